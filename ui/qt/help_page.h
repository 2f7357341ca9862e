// Where the help page is.
#pragma once

#include <QUrl>

namespace trisym::qt {

// The address fixed at build time, or, when none was given, the program's
// own page, found from the executable's folder the same way in the
// installed tree and the build tree (<prefix>/share/trisym/help/index.html).
QUrl HelpPageUrl();

}  // namespace trisym::qt
