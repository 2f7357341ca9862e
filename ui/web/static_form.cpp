// Writes the static page's main form, run by the build under Node.js: the
// form as the program first shows it (the decimal-to-ternary area in
// front, the menu's mode checked, the Tab stops), its fields read-only
// until the program is there. Prints the HTML, a line "/* rules */", then
// the CSS rules of its places and looks.
#include <cstdio>
#include <string>

#include "ui/shared/control_names.h"
#include "ui/shared/form_description.h"
#include "ui/shared/routing.h"
#include "ui/web/css_values.h"
#include "ui/web/dom.h"
#include "ui/web/dom_markup.h"
#include "ui/web/form_builder.h"
#include "ui/web/page.h"
#include "ui/web/page_ids.h"
#include "ui/web/page_keys.h"

int main() {
    using namespace trisym;  // NOLINT(google-build-using-namespace): a small program of its own
    const ui::FormDescription& form = ui::MainFormDescription();
    web::BuildForm(form, false);
    web::SendToBack(form.name, ui::ViewOf(ui::ConversionMode::DecimalToTernary, form).areaToBack);
    web::PrepareKeyboard();
    web::ShowMode(ui::ConversionMode::DecimalToTernary);
    for (const ui::ControlDescription& control : form.controls) {
        if (control.kind == ui::ControlKind::Edit) {
            web::dom::SetFlag(std::string(form.name) + "-" + std::string(control.name), "readOnly", true);
        }
    }
    // Its holder as wide as the form, so that the page centres it.
    web::dom::SetStyle(web::ids::Stage, "width", web::CssPixels(form.outer.width));
    const std::string markup = web::MarkupOf(form.name);
    const std::string rules = web::StyleRulesOf(web::ids::Stage);
    std::printf("%s\n/* rules */\n%s", markup.c_str(),
                rules.c_str());  // NOLINT(cppcoreguidelines-pro-type-vararg)
    return 0;
}
