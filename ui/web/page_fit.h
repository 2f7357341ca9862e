// How the page fits its window: the main form at its own size, centred,
// or scaled down as a whole where the page is narrower than the form; a
// modal window the same way within the window. Every choice of scale and
// place is taken here, from the sizes the page reports.
#pragma once

#include <string_view>

namespace trisym::web {

// The main form, and every open modal window, fitted to the page.
void FitPage();
// One modal window, just shown.
void FitDialog(std::string_view dialog);

}  // namespace trisym::web
