// The line reader against a plain split of the whole text, for texts with
// CR LF, empty lines, no final LF and lines over the limit, fed in every
// chunking: whole, byte by byte, in random sizes, with blocks of any size.
#include "cli/line_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/chunked_source.h"
#include "tests/support/plain_line_split.h"

namespace trisym::cli {
namespace {

using test_support::ChunkedSource;

// Holds its own copy of the text, so the collected lines can still be compared after the reader
// that produced them, a local of the functions below, is gone.
struct ExpectedLine {
    std::uint64_t number;
    std::string text;
    bool tooLong;
    bool operator==(const ExpectedLine&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExpectedLine; without it a failed comparison would not show the lines readably.
void PrintTo(const ExpectedLine& line, std::ostream* os) {
    *os << line.number << ":\"" << line.text << "\"" << (line.tooLong ? " (too long)" : "");
}

// The oracle, with texts of their own.
std::vector<ExpectedLine> PlainSplit(std::string_view text, std::size_t limit) {
    std::vector<ExpectedLine> lines;
    for (const auto& line : test_support::PlainLineSplit(text, limit)) {
        lines.push_back({line.number, std::string(line.text), line.tooLong});
    }
    return lines;
}

std::vector<ExpectedLine> ReadAll(ChunkedSource& source, std::size_t limit, std::size_t block_size) {
    LineReader reader(source, limit, block_size);
    std::vector<ExpectedLine> lines;
    while (const auto line = reader.Next()) {
        lines.push_back({line->number, std::string(line->text), line->tooLong});
    }
    // The end has to be stable: asking again after the first empty result must give an empty
    // result too.
    EXPECT_FALSE(reader.Next().has_value()) << "a line after the end";
    return lines;
}

// The same, taking the whole lines of each block at once wherever the
// reader offers them, and line by line elsewhere.
std::vector<ExpectedLine> ReadAllInWholes(ChunkedSource& source, std::size_t limit, std::size_t block_size) {
    LineReader reader(source, limit, block_size);
    std::vector<ExpectedLine> lines;
    for (;;) {
        // Tried first on every turn. An empty result here does not mean the end of the input, only
        // that no batch is on offer now; the end is decided by Next() alone.
        if (const auto whole = reader.NextWholeLines()) {
            // The splitting below rests on this: with a final LF, find() succeeds for each line
            // and the "+ 1" has an LF to remove.
            EXPECT_EQ(whole->lines.back(), '\n');
            // A batch carries only the number of its first line, so the others are counted from
            // it. A later Next() or batch must continue that count, or the comparison with the
            // oracle fails.
            std::uint64_t number = whole->first;
            std::string_view rest = whole->lines;
            while (!rest.empty()) {
                std::string_view text = rest.substr(0, rest.find('\n'));
                // Done before the CR is cut off, while text.size() still counts it: for "7\r\n"
                // the text is "7\r", and 2 + 1 characters go.
                rest.remove_prefix(text.size() + 1);
                if (!text.empty() && text.back() == '\r') {
                    text.remove_suffix(1);
                }
                // The limit is measured without the CR of a CR LF: with limit 5, "12345\r\n" is
                // not too long, while "123456\r\n" is, and keeps "12345".
                lines.push_back({number++, std::string(text.substr(0, limit)), text.size() > limit});
            }
            continue;
        }
        const auto line = reader.Next();
        if (!line) {
            break;
        }
        lines.push_back({line->number, std::string(line->text), line->tooLong});
    }
    EXPECT_FALSE(reader.NextWholeLines().has_value()) << "lines after the end";
    return lines;
}

struct Case {
    const char* name;
    std::string text;
    std::size_t limit;
};

const std::vector<Case>& Cases() {
    // In "limit plus cr without lf" the CR is followed by 6, so it belongs to a line of 7
    // characters, which is over the limit of 5. The length 8 in the last case keeps the NUL inside
    // the literal and also takes in its terminating NUL, so that text ends with a third line, a
    // single NUL without LF.
    static const std::vector<Case> cases = {
        {"plain", "5\n-7\n1000000000000000000000\n", 100},
        {"crlf", "5\r\n-7\r\n12\r\n", 100},
        {"no final lf", "5\n7", 100},
        {"cr at the very end", "5\n7\r", 100},
        {"empty lines", "\n\n5\n\n\r\n", 100},
        {"only lf", "\n", 100},
        {"empty input", "", 100},
        {"cr inside a line stays", "1\r2\n\r\r\n", 100},
        {"lone cr lines", "\r\n\r", 100},
        {"over the limit then a line", "123456\n42\n", 5},
        {"at the limit", "12345\n12345\r\n", 5},
        {"one over, with crlf", "123456\r\n7\n", 5},
        {"limit plus cr without lf", "12345\r6\n", 5},
        {"long last line without lf", "1\n" + std::string(50, 'x'), 5},
        {"several long lines", std::string(20, 'a') + "\n" + std::string(7, 'b') + "\r\n\n" + std::string(9, 'c'),
         6},
        {"limit zero", "\n5\n\r\n", 0},
        {"nul and high bytes", std::string("a\0b\n\xff\xfe\n", 8), 100},
    };
    return cases;
}

TEST(LineReader, GivesThePlainSplitInEveryChunking) {
    // A fixed seed, so a failure comes back when the test is run again with the same standard
    // library.
    std::mt19937 random(2024);
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        const auto expected = PlainSplit(c.text, c.limit);
        // The tiny blocks make a CR and its LF, or the limit itself, fall on both sides of a
        // block's edge; the default size holds each of these short texts whole.
        for (const std::size_t block :
             {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, LineReader::DefaultBlockSize}) {
            SCOPED_TRACE("block " + std::to_string(block));
            ChunkedSource whole(c.text);
            EXPECT_EQ(ReadAll(whole, c.limit, block), expected) << "read whole";
            ChunkedSource bytes(c.text, [](std::size_t) { return 1; });
            EXPECT_EQ(ReadAll(bytes, c.limit, block), expected) << "read byte by byte";
            for (int round = 0; round < 20; ++round) {
                // The 1 + keeps the range valid for the empty text, where it becomes 1 to 1.
                std::uniform_int_distribution<std::size_t> size(1, 1 + c.text.size());
                ChunkedSource chunks(c.text, [&](std::size_t) { return size(random); });
                EXPECT_EQ(ReadAll(chunks, c.limit, block), expected) << "read in random chunks";
            }
        }
    }
}

TEST(LineReader, RandomTextsInRandomChunksGiveThePlainSplit) {
    std::mt19937 random(7);
    // Half of the characters are line ends or parts of them, so empty lines, lone CRs and CR CR LF
    // turn up often.
    const std::string alphabet = "\n\r5x";
    for (int round = 0; round < 2000; ++round) {
        std::string text(std::uniform_int_distribution<std::size_t>(0, 60)(random), ' ');
        for (auto& c : text) {
            c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        }
        // Lines average only a few characters here, so limits from 0 to 8 give lines on both sides
        // of the limit.
        const std::size_t limit = std::uniform_int_distribution<std::size_t>(0, 8)(random);
        const std::size_t block = std::uniform_int_distribution<std::size_t>(1, 16)(random);
        ChunkedSource chunks(
            text, [&](std::size_t) { return std::uniform_int_distribution<std::size_t>(1, 9)(random); });
        ASSERT_EQ(ReadAll(chunks, limit, block), PlainSplit(text, limit))
            << "text \"" << text << "\" limit " << limit << " block " << block;
    }
}

TEST(LineReader, WholeLinesAtOnceGiveThePlainSplitToo) {
    std::mt19937 random(11);
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        const auto expected = PlainSplit(c.text, c.limit);
        // The table is fed whole here; the random rounds below add the chunked reads, where
        // batches and single lines can alternate.
        for (const std::size_t block :
             {std::size_t{1}, std::size_t{3}, std::size_t{7}, LineReader::DefaultBlockSize}) {
            ChunkedSource whole(c.text);
            EXPECT_EQ(ReadAllInWholes(whole, c.limit, block), expected) << "block " << block;
        }
    }
    const std::string alphabet = "\n\r5x";
    for (int round = 0; round < 2000; ++round) {
        std::string text(std::uniform_int_distribution<std::size_t>(0, 60)(random), ' ');
        for (auto& c : text) {
            c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        }
        const std::size_t limit = std::uniform_int_distribution<std::size_t>(0, 8)(random);
        const std::size_t block = std::uniform_int_distribution<std::size_t>(1, 16)(random);
        ChunkedSource chunks(
            text, [&](std::size_t) { return std::uniform_int_distribution<std::size_t>(1, 9)(random); });
        ASSERT_EQ(ReadAllInWholes(chunks, limit, block), PlainSplit(text, limit))
            << "text \"" << text << "\" limit " << limit << " block " << block;
    }
}

// An endless line is given as too long once the limit is passed: the
// reader neither waits for its end nor keeps it.
TEST(LineReader, ReportsAnEndlessLineAsSoonAsItPassesTheLimit) {
    // Never returns 0, so a reader that looked for the line's end before answering would hang. The
    // count of bytes handed out shows how far it went.
    class Endless : public ByteSource {
    public:
        std::size_t Read(std::span<char> buffer) override {
            std::fill(buffer.begin(), buffer.end(), '7');
            read += buffer.size();
            return buffer.size();
        }
        std::uint64_t read = 0;
    } endless;
    constexpr std::size_t Limit = 100'000;
    LineReader reader(endless, Limit, 4096);
    const auto line = reader.Next();
    ASSERT_TRUE(line.has_value());
    EXPECT_TRUE(line->tooLong);
    EXPECT_EQ(line->number, 1u);
    EXPECT_EQ(line->text, std::string(Limit, '7'));
    // Allows one block beyond the limit and two characters: 104,098 bytes. With reads of a full
    // 4096 bytes, 25 of them (102,400) pass the limit, and a 26th (106,496) would fail.
    EXPECT_LE(endless.read, Limit + 2 + 4096) << "read on after the limit was passed";
}

// A long line, then the next line: the next line keeps its number and its
// text, whether the long one ended inside a block or across many.
TEST(LineReader, TheLineAfterALongOneStillComes) {
    const std::string text = std::string(1'000'000, '1') + "\r\n42\n" + std::string(10, '2') + "\n43";
    // With blocks of 3 the long line spans over 300,000 of them; 2,000,000 exceeds the whole text,
    // so the long line ends inside the first block.
    for (const std::size_t block : {std::size_t{3}, std::size_t{4096}, std::size_t{2'000'000}}) {
        ChunkedSource source(text);
        const auto lines = ReadAll(source, 8, block);
        // Must be an ASSERT: the indexing below needs four lines.
        ASSERT_EQ(lines.size(), 4u);
        // A line that is too long still gives its first 8 characters, the limit passed to ReadAll,
        // and counts as one line, however many blocks it crossed.
        EXPECT_EQ(lines[0], (ExpectedLine{1, "11111111", true}));
        EXPECT_EQ(lines[1], (ExpectedLine{2, "42", false}));
        EXPECT_EQ(lines[2], (ExpectedLine{3, "22222222", true}));
        EXPECT_EQ(lines[3], (ExpectedLine{4, "43", false}));
    }
}

}  // namespace
}  // namespace trisym::cli
