#pragma once

// The opening that every probe's main shares: the command line read against the options the
// probe knows, a wrong one said on the standard error stream with exit status 2; then the probe
// itself, whose result is the program's exit status. A probe of the laboratory's dialog in this
// process gets the application as the program makes it and the dialog built, shown and painted
// first; exit status 1 if it was not.

#include <functional>
#include <map>
#include <string>

class CProbeDialog;
class CProbeOptions;

class CProbeMain {
public:
    using Probe = std::function<int(const CProbeOptions& options)>;
    using DialogProbe = std::function<int(const CProbeOptions& options, CProbeDialog& dialog)>;

    // `known` maps each option's name (without "--") to its default value.
    static int Run(int argc, char** argv, std::map<std::string, double> known, const Probe& probe);
    static int RunOnDialog(int argc, char** argv, std::map<std::string, double> known,
                           const DialogProbe& probe);
};
