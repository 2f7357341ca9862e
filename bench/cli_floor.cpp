// The floor that trisym-convert's throughput is measured against: a program
// that does the least a line filter of integers can do, reading standard
// input in 64 KiB blocks, parsing each line with std::from_chars and
// writing the number back with std::to_chars through one 64 KiB buffer.
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

void WriteAll(std::string& out) {
    std::string_view rest(out);
    while (!rest.empty()) {
        const ssize_t count = write(STDOUT_FILENO, rest.data(), rest.size());
        if (count < 0) {
            std::perror("write");
            std::exit(3);
        }
        rest.remove_prefix(static_cast<std::size_t>(count));
    }
    out.clear();
}

void Convert(std::string_view line, std::string& out) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error == std::errc() && end == line.data() + line.size()) {
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }
    out.push_back('\n');
}

}  // namespace

int main() {
    constexpr std::size_t Block = std::size_t{64} * 1024;
    std::vector<char> block(Block);
    std::string carry;  // a line that crosses blocks
    std::string out;
    out.reserve(2 * Block);
    for (;;) {
        const ssize_t count = read(STDIN_FILENO, block.data(), block.size());
        if (count < 0) {
            std::perror("read");
            return 3;
        }
        if (count == 0) {
            break;
        }
        std::string_view rest(block.data(), static_cast<std::size_t>(count));
        while (const void* lf = std::memchr(rest.data(), '\n', rest.size())) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(lf) - rest.data());
            if (carry.empty()) {
                Convert(rest.substr(0, length), out);
            } else {
                carry.append(rest.substr(0, length));
                Convert(carry, out);
                carry.clear();
            }
            rest.remove_prefix(length + 1);
        }
        carry.append(rest);
        if (out.size() >= Block) {
            WriteAll(out);
        }
    }
    if (!carry.empty()) {
        Convert(carry, out);
    }
    WriteAll(out);
    return 0;
}
