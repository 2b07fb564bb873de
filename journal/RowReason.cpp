#include "RowReason.h"

std::string_view ReasonText(RowReason reason) {
    switch (reason) {
        case RowReason::None:
            return "";
        case RowReason::NoCargo:
            return "no cargo";
        case RowReason::CargoChanged:
            return "cargo changed during the run";
        case RowReason::Restarted:
            return "restarted during the run";
        case RowReason::ContinuedRun:
            return "continued run";
        case RowReason::NotReached:
            return "not reached";
    }
    return "";
}
