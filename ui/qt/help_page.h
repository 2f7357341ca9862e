// Where the help page is, and the help command that opens it.
#pragma once

#include <QUrl>

namespace trisym::qt {

// The address fixed at build time, or, when none was given, the program's
// own page, found from the executable's folder the same way in the
// installed tree and the build tree (<prefix>/share/trisym/help/index.html).
QUrl HelpPageUrl();

// Hands the page to the desktop. A local page that is not there, or a
// desktop with nothing to open it with, throws the help failure (see
// ui/shared/help_failure.h) naming the page and the reason.
void OpenHelpPage();

}  // namespace trisym::qt
