// Opens the help page in the user's browser: the address set at build time,
// or else the page shipped in the folder of the executable.
#pragma once

#include <string>

namespace trisym::win32 {

// What ShellExecuteW is given: a URL, or a file path.
std::wstring HelpPageTarget();

// One request to open it. A page the system cannot open (no such file, no
// program registered for it, ...) throws the help failure (see
// ui/shared/help_failure.h) with the target and the system's reason. The
// first request loads the shell and starts COM on the calling thread (the
// GUI thread); both last until the program exits.
void OpenHelpPage();

}  // namespace trisym::win32
