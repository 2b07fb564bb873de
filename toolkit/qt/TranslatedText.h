#pragma once

// A marked text (Translatable.h) in the user's language, for code that may not include Qt: the
// laboratory's own texts, shown through the toolkit.
//
// Implements: TranslateToUtf8 (Translations.cpp). User-interface thread only.

#include <string>
#include <string_view>

// `text` in the installed translations' language, in `context`, as UTF-8; the text itself where
// there is no translation.
std::string TranslateToUtf8(const char* context, std::string_view text);
