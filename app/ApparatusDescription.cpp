#include "ApparatusDescription.h"

#include <cmath>

#include "Device.h"
#include "NumberText.h"

namespace {

std::string Grams(double kilograms) {
    return std::to_string(static_cast<long>(std::lround(kilograms * 1000.0))) + " g";
}

std::string CargoText(const CDevice& device) {
    std::string weights;
    for (int i = 0; i < CDevice::kCargoCount; ++i) {
        const CCargo& cargo = device.GetCargo()[i];
        if (cargo.IsSelected()) {
            weights += (weights.empty() ? "" : ", ") + Grams(cargo.GetMass());
        }
    }
    if (weights.empty()) {
        return "No cargo";
    }
    return "Cargo " + weights + " (" + FormatDialogDouble(device.GetMass()) + " kg)";
}

std::string PulleyText(const CDevice& device) {
    return device.GetPulley() == CDevice::kBigPulley ? "the big pulley" : "the small pulley";
}

}  // namespace

std::string DescribeSetUp(const CDevice& device, double heightCm) {
    return CargoText(device) + " on " + PulleyText(device) +
           "; rod weights at R = " + FormatDialogDouble(device.GetWeightRadius()) +
           " m; height marker at " + FormatDialogDouble(heightCm) + " cm";
}

std::string DescribeRun(bool running, double lastTime) {
    if (running) {
        return "the cargo is falling";
    }
    return "last run " + FormatDialogDouble(lastTime) + " s";
}

std::string DescribeApparatus(const std::string& setUp, const std::string& run) {
    return setUp + "; " + run + ".";
}
