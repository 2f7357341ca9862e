// The command line's line reader on arbitrary bytes in arbitrary chunks:
// the same lines as a plain split of the whole text, no line longer than
// the limit, never a crash. The first bytes choose the limit, the block
// size and the chunking.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/line_reader.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/plain_line_split.h"

namespace {

// Hands the text out in chunks of 1 to 64 bytes, sizes from a small
// generator seeded by the input.
class Chunks : public trisym::cli::ByteSource {
public:
    Chunks(std::string_view text, std::uint32_t seed) : text_(text), state_(seed | 1) {}

    std::size_t Read(std::span<char> buffer) override {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        const std::size_t size = std::min({std::size_t{1} + state_ % 64, buffer.size(), text_.size()});
        std::copy_n(text_.data(), size, buffer.data());
        text_.remove_prefix(size);
        return size;
    }

private:
    std::string_view text_;
    std::uint32_t state_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    const std::size_t limit = data[0] % 64;
    const std::size_t block = 1 + data[1] % 64;
    const std::uint32_t seed = data[2];
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);

    const auto expected = trisym::test_support::PlainLineSplit(text, limit);
    Chunks chunks(text, seed);
    trisym::cli::LineReader reader(chunks, limit, block);
    std::size_t count = 0;
    while (const auto line = reader.Next()) {
        FUZZ_CHECK(count < expected.size());
        FUZZ_CHECK(line->text.size() <= limit);
        FUZZ_CHECK(line->number == expected[count].number);
        FUZZ_CHECK(line->tooLong == expected[count].tooLong);
        FUZZ_CHECK(line->text == expected[count].text);
        ++count;
    }
    FUZZ_CHECK(count == expected.size());
    FUZZ_CHECK(!reader.Next().has_value());
    return 0;
}
