// How the page fits its window. Where the main form fits the page's width
// at its own size it is drawn at that size, centred (and browser zoom
// enlarges it); where it does not (a phone, a high zoom, a narrow window)
// the page is laid out in one column (data-layout="column", the rules of
// trisym.css). A modal window the same way: at its size where it fits the
// window both ways and the page is not in one column, in one column
// within the window otherwise. Every choice of layout is taken here.
#pragma once

#include <string_view>

namespace trisym::web {

// The main form, and every open modal window, fitted to the page.
void FitPage();
// One modal window, just shown.
void FitDialog(std::string_view dialog);

}  // namespace trisym::web
