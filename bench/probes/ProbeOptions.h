#pragma once

// The command line of a probe: options of the form "--name value", each a number, and the
// program's name. Unknown options are refused, so that a mistyped one does not go unnoticed.

#include <map>
#include <string>

class CProbeOptions {
public:
    // `known` maps each option's name (without "--") to its default value.
    CProbeOptions(int argc, char** argv, std::map<std::string, double> known);

    bool Valid() const { return m_bValid; }
    double Number(const std::string& name) const { return m_values.at(name); }
    // "--seconds 5 --runs 1": the options with their defaults, for the usage line.
    std::string Usage() const;

private:
    std::map<std::string, double> m_values;
    bool m_bValid = true;
};
