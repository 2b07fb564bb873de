/*
 * Puts an apostrophe before text that would be taken for a formula and strips it again; both ways
 * share one test, so unguarding a guarded text gives back the original.
 */
#include "FormulaGuard.h"

namespace {

constexpr char kApostrophe = '\'';

bool StartsAFormula(char c) {
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

// Whether reading would take the first character of `cell` off.
bool LooksGuarded(std::string_view cell) {
    return cell.size() > 1 && cell[0] == kApostrophe &&
           (StartsAFormula(cell[1]) || cell[1] == kApostrophe);
}

}  // namespace

std::string CFormulaGuard::Guarded(std::string_view text) {
    // The text '=a is stored as ''=a, so that reading returns '=a.
    if (!text.empty() && (StartsAFormula(text[0]) || LooksGuarded(text))) {
        return kApostrophe + std::string(text);
    }
    return std::string(text);
}

std::string CFormulaGuard::Unguarded(std::string_view cell) {
    return std::string(LooksGuarded(cell) ? cell.substr(1) : cell);
}
