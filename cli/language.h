// The language of the help: Russian where the user's language is Russian,
// English otherwise. Linux says it in the locale's environment variables,
// Windows in the user's interface language (the entry point asks it).
#pragma once

#include <string_view>

namespace trisym::cli {

enum class Language {
    English,
    Russian,
};

// The language of messages as POSIX chooses their locale: the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty (empty for none
// set); Russian when it names Russian ("ru", "ru_RU.UTF-8", "ru_UA@...").
Language LanguageOfLocale(std::string_view lc_all, std::string_view lc_messages, std::string_view lang);

}  // namespace trisym::cli
