// Entry point of trisym-convert: the arguments in UTF-8 (on Windows read as
// UTF-16 through wmain and converted), the system's streams, the user's
// language, the exit status of the conversion.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/conversion_run.h"
#include "cli/exit_status.h"
#include "cli/language.h"
#include "cli/options.h"
#include "cli/system_streams.h"

#ifndef _WIN32
#include <sched.h>
#endif

#ifdef _WIN32
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_api.h"
#endif

namespace {

// The user's language: on Windows their interface language, elsewhere the
// locale of messages as the environment names it.
trisym::cli::Language UserLanguage() {
#ifdef _WIN32
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? trisym::cli::Language::Russian
                                                                     : trisym::cli::Language::English;
#else
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string_view(value != nullptr ? value : "");
    };
    return trisym::cli::LanguageOfLocale(variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"));
#endif
}

// One thread for each processor the program may run on, up to eight
// (beyond, writing the results is what takes the time).
std::size_t ConversionThreads() {
    std::size_t processors = std::thread::hardware_concurrency();
#ifndef _WIN32
    // Those the program is given (taskset, a container's share), not all
    // the machine has.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        processors = static_cast<std::size_t>(CPU_COUNT(&allowed));
    }
#endif
    return std::clamp<std::size_t>(processors, 1, 8);
}

int Run(const std::vector<std::string>& arguments) {
    using namespace trisym::cli;
    PrepareSystemStreams();
    try {
        return RunConversion(arguments, StandardStreams{SystemInput(), SystemOutput(), SystemErrors()},
                             UserLanguage(), ConversionThreads());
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
