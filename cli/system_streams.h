// The process's own standard input, output and error as byte streams,
// unbuffered (the conversion buffers), in binary: line ends are the line
// reader's business on every system. On Windows the console gets its text
// as UTF-16, so that it shows UTF-8 output as it is; files and pipes get
// the bytes.
#pragma once

#include "cli/byte_stream.h"

namespace trisym::cli {

// Called once before the streams are used: binary mode on Windows; on
// Linux SIGPIPE ignored, so that a closed pipe is seen as EPIPE and the
// program ends quietly as the conversion decides.
void PrepareSystemStreams();

ByteSource& SystemInput();
ByteSink& SystemOutput();
ByteSink& SystemErrors();

}  // namespace trisym::cli
