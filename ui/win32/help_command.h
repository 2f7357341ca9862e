// Opens the help page in the user's browser: the address set at build time,
// or else the page shipped in the folder of the executable.
#pragma once

#include <string>

namespace trisym::win32 {

// What ShellExecuteW is given: a URL, or a file path.
std::wstring HelpPageTarget();

// One request to open it; nothing is shown or reported by the program. The
// first one loads the shell and starts COM on the calling thread (the GUI
// thread); both last until the program exits.
void OpenHelpPage();

}  // namespace trisym::win32
