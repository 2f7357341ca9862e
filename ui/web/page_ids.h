// The ids of the page's own elements (index.html) and of the message box,
// which are no control of a form.
#pragma once

#include <string_view>

namespace trisym::web::ids {

inline constexpr std::string_view Stage = "Stage";  // holds the main form
inline constexpr std::string_view EndedNotice = "Ended";
inline constexpr std::string_view CopyNotice = "CopyNotice";
inline constexpr std::string_view MessageBox = "MessageBox";
inline constexpr std::string_view MessageBoxCaption = "MessageBox-caption";
inline constexpr std::string_view MessageBoxClient = "MessageBox-client";
inline constexpr std::string_view MessageBoxIcon = "MessageBox-icon";
inline constexpr std::string_view MessageBoxText = "MessageBox-text";
inline constexpr std::string_view MessageBoxOk = "MessageBox-ok";

}  // namespace trisym::web::ids
