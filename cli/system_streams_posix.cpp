// Standard input, output and error through read(2) and write(2).
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "cli/system_streams.h"

namespace trisym::cli {

namespace {

class DescriptorSource : public ByteSource {
public:
    explicit DescriptorSource(int descriptor) : descriptor_(descriptor) {}

    std::size_t Read(std::span<char> buffer) override {
        for (;;) {
            const ssize_t count = read(descriptor_, buffer.data(), buffer.size());
            if (count >= 0) {
                return static_cast<std::size_t>(count);
            }
            if (errno != EINTR) {
                throw StreamFailure(std::string("cannot read the input: ") + std::strerror(errno));
            }
        }
    }

private:
    int descriptor_;
};

class DescriptorSink : public ByteSink {
public:
    DescriptorSink(int descriptor, const char* name) : descriptor_(descriptor), name_(name) {}

    void Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
            if (count >= 0) {
                bytes.remove_prefix(static_cast<std::size_t>(count));
            } else if (errno == EPIPE) {
                throw ClosedOutput();
            } else if (errno != EINTR) {
                throw StreamFailure(std::string("cannot write the ") + name_ + ": " + std::strerror(errno));
            }
        }
    }

private:
    int descriptor_;
    const char* name_;
};

}  // namespace

void PrepareSystemStreams() {
    std::signal(SIGPIPE, SIG_IGN);
#ifdef F_SETPIPE_SZ
    // A pipe as the input holds 64 KiB by default: larger, a read takes
    // as much as the writer is ahead, up to a block of the size the lines
    // are converted in at once. (Refused above the system's maximum:
    // then the pipe stays as it is.)
    static_cast<void>(fcntl(STDIN_FILENO, F_SETPIPE_SZ, 1 << 20));
#endif
}

ByteSource& SystemInput() {
    static DescriptorSource input(STDIN_FILENO);
    return input;
}

ByteSink& SystemOutput() {
    static DescriptorSink output(STDOUT_FILENO, "output");
    return output;
}

ByteSink& SystemErrors() {
    static DescriptorSink errors(STDERR_FILENO, "error messages");
    return errors;
}

}  // namespace trisym::cli
