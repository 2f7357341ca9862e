// The locale's name read for its language.
#include "cli/language.h"

namespace trisym::cli {

Language LanguageOfLocale(std::string_view lc_all, std::string_view lc_messages, std::string_view lang) {
    const std::string_view locale = !lc_all.empty() ? lc_all : !lc_messages.empty() ? lc_messages : lang;
    // The size is tested before locale[2] is read, as "ru" alone has no third character. That
    // character must end the language's name: "ru_RU" is Russian, "run" is not.
    const bool russian = locale.starts_with("ru") &&
                         (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
    return russian ? Language::Russian : Language::English;
}

}  // namespace trisym::cli
