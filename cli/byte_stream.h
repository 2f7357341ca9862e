// The program's standard streams as the converter sees them: a source of
// bytes and sinks of bytes, so that the conversion runs the same on Linux,
// on Windows and in the tests, which feed it chunks of their choosing.
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace trisym::cli {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads at most buffer.size() bytes into buffer, waiting for at least
    // one; 0 at the end of the input. Throws StreamFailure.
    virtual std::size_t Read(std::span<char> buffer) = 0;
};

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Writes all of bytes. Throws ClosedOutput or StreamFailure.
    virtual void Write(std::string_view bytes) = 0;
};

// The reader of the output has gone (a closed pipe, as after `| head -1`):
// nothing more will be read, so the program ends quietly.
class ClosedOutput : public std::runtime_error {
public:
    ClosedOutput() : std::runtime_error("the output was closed") {}
};

// Reading or writing failed for another reason (a full disk, a folder as
// the input); the text says why, in the system's words.
class StreamFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace trisym::cli
