// Standard input, output and error through ReadFile, WriteFile and, on a
// console, WriteConsoleW.
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/system_streams.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_api.h"
#include "platform/win32/win32_error.h"

namespace trisym::cli {

namespace {

// No handle at all (a program started without standard streams) reads as
// an empty input and writes nowhere.
bool Missing(HANDLE handle) { return handle == nullptr || handle == INVALID_HANDLE_VALUE; }

class HandleSource : public ByteSource {
public:
    explicit HandleSource(DWORD which) : handle_(GetStdHandle(which)) {}

    std::size_t Read(std::span<char> buffer) override {
        if (Missing(handle_)) {
            return 0;
        }
        DWORD count = 0;
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), 1u << 30));
        if (!ReadFile(handle_, buffer.data(), wanted, &count, nullptr)) {
            const DWORD error = GetLastError();
            // The writing end of a pipe has closed: the end of the input.
            if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) {
                return 0;
            }
            throw StreamFailure("cannot read the input: " + win32::FailureText("ReadFile", error));
        }
        return count;
    }

private:
    HANDLE handle_;
};

class HandleSink : public ByteSink {
public:
    HandleSink(DWORD which, const char* name) : handle_(GetStdHandle(which)), name_(name) {
        DWORD mode = 0;
        console_ = !Missing(handle_) && GetConsoleMode(handle_, &mode);
    }

    void Write(std::string_view bytes) override {
        if (Missing(handle_)) {
            return;
        }
        if (console_) {
            WriteToConsole(bytes);
        } else {
            WriteBytes(bytes);
        }
    }

private:
    [[noreturn]] void Fail(const char* call, DWORD error) const {
        // A pipe whose reader has gone: ERROR_NO_DATA on Windows, and
        // ERROR_PIPE_NOT_CONNECTED under Wine, where the pipe is a Unix one.
        if (error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED) {
            throw ClosedOutput();
        }
        throw StreamFailure(std::string("cannot write the ") + name_ + ": " + win32::FailureText(call, error));
    }

    void WriteBytes(std::string_view bytes) const {
        while (!bytes.empty()) {
            DWORD written = 0;
            const auto size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            if (!WriteFile(handle_, bytes.data(), size, &written, nullptr)) {
                Fail("WriteFile", GetLastError());
            }
            bytes.remove_prefix(written);
        }
    }

    // The console shows UTF-16 whatever its code page; pieces of a bounded
    // size, never split inside a surrogate pair.
    void WriteToConsole(std::string_view bytes) const {
        const std::wstring wide = win32::Wide(bytes);
        std::wstring_view rest(wide);
        constexpr std::size_t Piece = 8192;
        while (!rest.empty()) {
            std::size_t size = std::min(rest.size(), Piece);
            if (size < rest.size() && rest[size - 1] >= 0xD800 && rest[size - 1] <= 0xDBFF) {
                --size;
            }
            DWORD written = 0;
            if (!WriteConsoleW(handle_, rest.data(), static_cast<DWORD>(size), &written, nullptr)) {
                Fail("WriteConsoleW", GetLastError());
            }
            rest.remove_prefix(written > 0 ? written : size);
        }
    }

    HANDLE handle_;
    const char* name_;
    bool console_ = false;
};

}  // namespace

void PrepareSystemStreams() {
    // Nothing here goes through the C runtime's streams, but should
    // anything do, it gets the bytes as they are: no CR LF translation.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

ByteSource& SystemInput() {
    static HandleSource input(STD_INPUT_HANDLE);
    return input;
}

ByteSink& SystemOutput() {
    static HandleSink output(STD_OUTPUT_HANDLE, "output");
    return output;
}

ByteSink& SystemErrors() {
    static HandleSink errors(STD_ERROR_HANDLE, "error messages");
    return errors;
}

}  // namespace trisym::cli
