// The whole program but its entry point: the command line read, the
// numbers converted from the arguments or from standard input, results
// and errors written, the exit status returned. The entry point supplies
// the system's streams; the tests supply their own.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "cli/byte_stream.h"
#include "cli/language.h"

namespace trisym::cli {

struct StandardStreams {
    ByteSource& input;
    ByteSink& output;
    ByteSink& errors;
};

// The arguments after the program's name, in UTF-8; the help in
// `language`; lines of standard input converted by `threads` threads at
// once (the same output and errors however many). Returns the exit status
// (ExitStatus).
int RunConversion(std::span<const std::string> arguments, const StandardStreams& streams,
                  Language language = Language::English, std::size_t threads = 1);

}  // namespace trisym::cli
