#include "ProbeMain.h"

#include <utility>

#include "ProbeApplication.h"
#include "ProbeDialog.h"
#include "ProbeOptions.h"

namespace {

constexpr int kBadOptions = 2;
constexpr int kNoDialog = 1;

}  // namespace

int CProbeMain::Run(int argc, char** argv, std::map<std::string, double> known,
                    const Probe& probe) {
    const CProbeOptions options(argc, argv, std::move(known));
    return options.Valid() ? probe(options) : kBadOptions;
}

// `argc` outlives the application, which keeps a reference to it.
int CProbeMain::RunOnDialog(int argc, char** argv, std::map<std::string, double> known,
                            const DialogProbe& probe) {
    return Run(argc, argv, std::move(known), [&](const CProbeOptions& options) {
        CProbeApplication application(argc, argv);
        CProbeDialog dialog;
        return CProbeApplication::Open(dialog) ? probe(options, dialog) : kNoDialog;
    });
}
