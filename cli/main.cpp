// Entry point of trisym-convert: the arguments in UTF-8 (on Windows read as
// UTF-16 through wmain and converted), the system's streams, the exit
// status of the conversion.
#include <exception>
#include <string>
#include <vector>

#include "cli/conversion_run.h"
#include "cli/exit_status.h"
#include "cli/options.h"
#include "cli/system_streams.h"

#ifdef _WIN32
#include "platform/win32/wide_text.h"
#endif

namespace {

int Run(const std::vector<std::string>& arguments) {
    using namespace trisym::cli;
    PrepareSystemStreams();
    try {
        return RunConversion(arguments, StandardStreams{SystemInput(), SystemOutput(), SystemErrors()});
    } catch (const std::exception& failure) {
        // Out of memory, mostly: said, never silent.
        try {
            SystemErrors().Write(std::string(ProgramName) + ": " + failure.what() + "\n");
        } catch (const std::exception&) {
        }
        return StreamFailed;
    }
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(trisym::win32::Utf8(argv[i]));
    }
    return Run(arguments);
}
#else
int main(int argc, char** argv) { return Run(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc)); }
#endif
