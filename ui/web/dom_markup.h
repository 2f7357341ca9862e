// The document dom_markup.cpp keeps, written out: an element with all it
// holds as HTML, and the inline styles set on it and below it as CSS rules
// by id.
#pragma once

#include <string>
#include <string_view>

namespace trisym::web {

[[nodiscard]] std::string MarkupOf(std::string_view id);
[[nodiscard]] std::string StyleRulesOf(std::string_view id);

}  // namespace trisym::web
