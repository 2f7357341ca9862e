// The page's fit to its window.
#include "ui/web/page_fit.h"

#include <array>
#include <string>

#include "ui/shared/control_names.h"
#include "ui/shared/form_description.h"
#include "ui/web/css_values.h"
#include "ui/web/dom.h"
#include "ui/web/page.h"
#include "ui/web/page_ids.h"

namespace trisym::web {

namespace {

// The modal windows that may be open.
constexpr std::array<std::string_view, 2> Dialogs{ids::MessageBox, ui::names::ExplanationForm};

// What a window keeps clear of the page's edges, in CSS pixels.
constexpr int Margin = 4;

constexpr std::string_view LayoutAttribute = "data-layout";
constexpr std::string_view ColumnLayout = "column";

// Judged by the form's described width, not its measured one, so the answer does not depend on the
// layout now in force. A form 600 wide needs a client width of 608: at 607 the page goes to one
// column.
bool PageInOneColumn() { return dom::ClientWidth() - 2 * Margin < ui::MainFormDescription().outer.width; }

}  // namespace

void FitDialog(std::string_view dialog) {
    // Measured at its own size first.
    dom::RemoveAttribute(dialog, LayoutAttribute);
    const bool fits = dom::OffsetWidth(dialog) <= dom::WindowWidth() - 2 * Margin &&
                      dom::OffsetHeight(dialog) <= dom::WindowHeight() - 2 * Margin;
    // A window that would fit still follows the page into one column.
    if (!fits || PageInOneColumn()) {
        dom::SetAttribute(dialog, LayoutAttribute, ColumnLayout);
    }
}

void FitPage() {
    if (!dom::Exists(ui::names::MainForm)) {
        return;
    }
    const bool column = PageInOneColumn();
    SetResultLinesBreakable(column);
    if (column) {
        dom::SetAttribute(dom::PageRoot, LayoutAttribute, ColumnLayout);
        // Clears the sizes set by the other branch, which would otherwise hold the stage at the
        // form's full size.
        dom::SetStyle(ids::Stage, "width", "");
        dom::SetStyle(ids::Stage, "height", "");
    } else {
        dom::RemoveAttribute(dom::PageRoot, LayoutAttribute);
        // Measured only once the attribute is gone, so that the stage takes the form's own size.
        dom::SetStyle(ids::Stage, "width", CssPixels(dom::OffsetWidth(ui::names::MainForm)));
        dom::SetStyle(ids::Stage, "height", CssPixels(dom::OffsetHeight(ui::names::MainForm)));
    }
    for (const std::string_view dialog : Dialogs) {
        // Existence is asked first; a closed window is left for the FitDialog call made when it is
        // shown.
        if (dom::Exists(dialog) && dom::Flag(dialog, "open")) {
            FitDialog(dialog);
        }
    }
}

}  // namespace trisym::web
