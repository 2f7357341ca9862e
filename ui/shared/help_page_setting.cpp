// The help page setting, filled in by the build.
#include "ui/shared/help_page_setting.h"

namespace trisym::ui {

std::string_view ConfiguredHelpPageUrl() { return TRISYM_HELP_PAGE_URL; }

std::string_view ShippedHelpPagePath() { return TRISYM_HELP_PAGE_RELATIVE; }

}  // namespace trisym::ui
