// The program's exit statuses, as the manual page lists them.
#pragma once

namespace trisym::cli {

enum ExitStatus : int {
    Success = 0,       // every number converted (or --help, --version)
    BadInput = 1,      // at least one line or argument was not converted
    UsageError = 2,    // the command line itself is wrong
    StreamFailed = 3,  // the input could not be read or the output not written
};

}  // namespace trisym::cli
