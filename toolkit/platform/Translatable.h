#pragma once

// Texts that a user sees, marked for translation where Qt cannot be used (the model, the
// journal's model, the resource tables). The text stays the English original, the key of its
// translation; the window's side translates it where it shows it, with the same context
// (Translations.h in the Qt half).
//
// Implements: Translatable and, for a text with a count (%n) whose translation has plural forms,
// TranslatableCount, which lupdate reads as QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP (the build
// passes it the aliases, translations/CMakeLists.txt): the context and the text must be string
// literals, and a comment for the translator goes on the line before, after "//:".
//
// Constant expressions: any thread.

constexpr const char* Translatable(const char* /*context*/, const char* text) {
    return text;
}

constexpr const char* TranslatableCount(const char* /*context*/, const char* text) {
    return text;
}
