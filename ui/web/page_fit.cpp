// The page's fit to its window.
#include "ui/web/page_fit.h"

#include <algorithm>
#include <array>
#include <string>

#include "ui/shared/control_names.h"
#include "ui/web/css_values.h"
#include "ui/web/dom.h"
#include "ui/web/page_ids.h"

namespace trisym::web {

namespace {

// The modal windows that may be open.
constexpr std::array<std::string_view, 2> Dialogs{ids::MessageBox, ui::names::ExplanationForm};

// What a scaled-down window keeps clear of the page's edges, in CSS pixels.
constexpr int DialogMargin = 4;
constexpr int FormMargin = 4;

std::string Scale(double scale) { return "scale(" + CssNumber(scale) + ")"; }

}  // namespace

void FitDialog(std::string_view dialog) {
    const int width = std::max(dom::OffsetWidth(dialog), 1);
    const int height = dom::OffsetHeight(dialog);
    const double windowWidth = dom::WindowWidth();
    const double windowHeight = dom::WindowHeight();
    const double scale = std::min(1.0, (windowWidth - 2 * DialogMargin) / width);
    // A window wider than the screen: scaled down as a whole, centred.
    if (scale < 1) {
        dom::SetStyle(dialog, "transformOrigin", "0 0");
        dom::SetStyle(dialog, "transform", Scale(scale));
        dom::SetStyle(dialog, "margin", "0");
        dom::SetStyle(dialog, "inset", "auto");
        dom::SetStyle(dialog, "left", CssPixels((windowWidth - width * scale) / 2));
        dom::SetStyle(dialog, "top", CssPixels(std::max(0.0, (windowHeight - height * scale) / 2)));
    } else {
        for (const std::string_view property :
             {"transformOrigin", "transform", "margin", "inset", "left", "top"}) {
            dom::SetStyle(dialog, property, "");
        }
    }
}

void FitPage() {
    if (!dom::Exists(ui::names::MainForm)) {
        return;
    }
    const int width = dom::OffsetWidth(ui::names::MainForm);
    const int height = dom::OffsetHeight(ui::names::MainForm);
    // Narrower than the form: the whole form scaled down to the width, a
    // few pixels clear of the edges; never reflowed.
    const double room = dom::ClientWidth() - 2 * FormMargin;
    const double scale = std::min(1.0, room / width);
    dom::SetStyle(ids::Stage, "transform", scale < 1 ? Scale(scale) : "");
    dom::SetStyle(ids::Stage, "width", CssPixels(width));
    dom::SetStyle(ids::Stage, "height", CssPixels(height * scale));
    dom::SetStyle(ids::Stage, "marginLeft", scale < 1 ? CssPixels(FormMargin) : "");
    for (const std::string_view dialog : Dialogs) {
        if (dom::Exists(dialog) && dom::Flag(dialog, "open")) {
            FitDialog(dialog);
        }
    }
}

}  // namespace trisym::web
