// The whole conversion in process, with streams of the test's own: results
// line for line, errors with their numbers, the exit statuses, and what a
// closed or failing output and a failing input do.
#include "cli/conversion_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "cli/exit_status.h"
#include "cli/line_conversion.h"
#include "cli/options.h"
#include "core/any_size_conversion.h"
#include "tests/support/chunked_source.h"

namespace trisym::cli {
namespace {

using test_support::ChunkedSource;
using test_support::StringSink;

struct Result {
    int status;
    std::string output;
    std::string errors;
};

Result RunWith(std::vector<std::string> arguments, std::string input = "") {
    ChunkedSource source(std::move(input));
    StringSink output;
    StringSink errors;
    const int status = RunConversion(arguments, StandardStreams{source, output, errors});
    return {status, output.text, errors.text};
}

std::string Ternary(std::string_view decimal, any_size::TernaryForm form = any_size::TernaryForm::Whole) {
    return std::get<std::string>(any_size::DecimalToTernary(decimal, form));
}

TEST(ConversionRun, ArgumentsGiveOneLineEach) {
    const auto result = RunWith({"5", "-5", "0", "1000000000000000000000"});
    EXPECT_EQ(result.status, Success);
    EXPECT_EQ(result.output, "1I1,I1\nI1I,1I\n0\n" + Ternary("1000000000000000000000") + "\n");
    EXPECT_EQ(result.errors, "");
}

TEST(ConversionRun, FormsAndDirections) {
    EXPECT_EQ(RunWith({"-i", "5", "-5"}).output, "1I1\nI1I\n");
    EXPECT_EQ(RunWith({"-r", "1I1", "1I1,I1", "i1i"}).output, "5\n5\n-5\n");
    EXPECT_EQ(RunWith({"--explain", "5"}).output, "1I1,I1 = 7 - 3 + 1 = 5\n");
    EXPECT_EQ(RunWith({"-r", "--explain", "1I1"}).output, "1I1,I1 = 7 - 3 + 1 = 5\n");
}

// Lines from standard input: one output line per input line, an empty one
// for each bad line, whose message names it.
TEST(ConversionRun, StandardInputLineForLine) {
    const auto result = RunWith({}, "5\r\n\n  -5  \nabc\n0x10\n1I1,1I\n   \n7");
    EXPECT_EQ(result.status, BadInput);
    EXPECT_EQ(result.output, "1I1,I1\n\nI1I,1I\n\n" + Ternary("16") + "\n\n\n" + Ternary("7") + "\n");
    EXPECT_EQ(result.errors,
              "trisym-convert: line 2: empty line\n"
              "trisym-convert: line 4: not an integer: \"abc\"\n"
              "trisym-convert: line 6: not an integer: \"1I1,1I\"\n"
              "trisym-convert: line 7: empty line\n");
}

// Lines converted a group at a time: plain lines (the group's own readers
// and writers) and every other kind (ConvertLine) mixed in one group, every
// count of lines from 1 to three groups and a part (so a group cut at every
// length and a last partial group), in each form, on one thread and on
// three: the output is the concatenation of ConvertLine's results line by
// line, and the messages those of the same texts given as arguments (which
// are converted one by one).
TEST(ConversionRun, GroupedLinesGiveWhatEachLineAloneGives) {
    std::mt19937_64 random(16);
    const std::vector<std::string> others = {"",
                                             " 5",
                                             "abc",
                                             "0x10",
                                             "$1f",
                                             "+",
                                             "-",
                                             "1I1,I1",
                                             "5\t",
                                             "12a",
                                             "9999999999999999999",
                                             "1234567890123456789012345",
                                             "-00000000000000000007",
                                             "1i0I"};
    const auto plain = [&](bool ternary) {
        std::string text;
        if (ternary) {
            const std::size_t length = 1 + random() % 45;
            for (std::size_t i = 0; i < length; ++i) {
                text += "10Ii"[random() % 4];
            }
            return text;
        }
        text = random() % 3 == 0 ? "-" : (random() % 2 == 0 ? "" : "+");
        const std::size_t digits = 1 + random() % 18;
        for (std::size_t i = 0; i < digits; ++i) {
            text += static_cast<char>('0' + random() % 10);
        }
        return text;
    };
    const std::vector<std::vector<std::string>> forms = {{}, {"-i"}, {"-r"}, {"--explain"}, {"-r", "--explain"}};
    for (const auto& form : forms) {
        Options options;
        options.direction = !form.empty() && form[0] == "-r" ? Direction::ToDecimal : Direction::ToTernary;
        options.integerPart = form.size() == 1 && form[0] == "-i";
        options.explain = !form.empty() && form.back() == "--explain";
        for (std::size_t count = 1; count <= 3 * 16 + 5; ++count) {
            std::vector<std::string> lines;
            for (std::size_t i = 0; i < count; ++i) {
                lines.push_back(random() % 4 == 0 ? others[random() % others.size()]
                                                  : plain(options.direction == Direction::ToDecimal));
            }
            std::string input;
            std::string expected;
            for (const std::string& line : lines) {
                input += line + "\n";
                ConvertLine(line, options, expected);
                expected += '\n';
            }
            std::vector<std::string> arguments = form;
            arguments.emplace_back("--");
            arguments.insert(arguments.end(), lines.begin(), lines.end());
            std::string messages = RunWith(arguments).errors;
            for (std::size_t at = 0; (at = messages.find(": argument ", at)) != std::string::npos;) {
                messages.replace(at, 11, ": line ");
            }
            for (std::size_t at = 0; (at = messages.find("empty argument", at)) != std::string::npos;) {
                messages.replace(at, 14, "empty line");
            }
            for (const std::size_t threads : {std::size_t{1}, std::size_t{3}}) {
                ChunkedSource source(input);
                StringSink output;
                StringSink errors;
                RunConversion(form, StandardStreams{source, output, errors}, Language::English, threads);
                ASSERT_EQ(output.text, expected) << count << " lines, " << threads << " threads, " << input;
                ASSERT_EQ(errors.text, messages) << count << " lines, " << threads << " threads";
            }
        }
    }
}

TEST(ConversionRun, TernaryErrorsSayWhy) {
    const auto result = RunWith({"-r"}, "1I1,I1\n1I1,1I\n12\n1I1\n");
    EXPECT_EQ(result.status, BadInput);
    EXPECT_EQ(result.output, "5\n\n\n5\n");
    EXPECT_EQ(result.errors,
              "trisym-convert: line 2: the part after the comma does not mirror the part before it: \"1I1,1I\"\n"
              "trisym-convert: line 3: not a ternary number (digits 1, 0, I): \"12\"\n");
}

TEST(ConversionRun, ArgumentErrorsAreNamedByPosition) {
    const auto result = RunWith({"5", "x", ""});
    EXPECT_EQ(result.status, BadInput);
    EXPECT_EQ(result.output, "1I1,I1\n\n\n");
    EXPECT_EQ(result.errors,
              "trisym-convert: argument 2: not an integer: \"x\"\n"
              "trisym-convert: argument 3: empty argument\n");
}

TEST(ConversionRun, NumbersAboveTheLimitAndLinesAboveTheLineLimit) {
    const std::string too_many(any_size::MaxDecimalDigits + 1, '9');
    const std::string far_too_long(3 * any_size::MaxDecimalDigits, '8');
    const auto result = RunWith({}, too_many + "\n" + far_too_long + "\n5\n");
    EXPECT_EQ(result.status, BadInput);
    EXPECT_EQ(result.output, "\n\n1I1,I1\n");
    EXPECT_EQ(result.errors, "trisym-convert: line 1: more than " + std::to_string(any_size::MaxDecimalDigits) +
                                 " digits: \"" + std::string(40, '9') + "\"\u2026\n" +
                                 "trisym-convert: line 2: too long: more than " +
                                 std::to_string(any_size::MaxDecimalDigits + 1 + 1024) + " characters: \"" +
                                 std::string(40, '8') + "\"\u2026\n");
}

// The limit an error names is the one that refused the text: decimal or
// hexadecimal, ternary, with --explain or without. (At the limits of
// --explain the text also converts; the larger limits take seconds to
// convert at, and the core's tests see to them.)
TEST(ConversionRun, EachLimitIsNamedForItsInput) {
    struct Row {
        std::vector<std::string> options;
        std::string prefix;
        char digit;
        std::size_t limit;
        std::string named;
    };
    const std::vector<Row> rows = {
        {{}, "", '9', any_size::MaxDecimalDigits, " digits"},
        {{}, "0x", 'f', any_size::MaxHexadecimalDigits, " hexadecimal digits"},
        {{"-r"}, "", '1', any_size::CommandLineTernaryDigits, " digits before the comma"},
        {{"--explain"}, "", '9', any_size::MaxExplainedDecimalDigits, " digits (with --explain)"},
        {{"--explain"},
         "-0x",
         'f',
         any_size::MaxExplainedHexadecimalDigits,
         " hexadecimal digits (with --explain)"},
        {{"-r", "--explain"},
         "",
         'I',
         any_size::MaxExplainedTernaryDigits,
         " digits before the comma (with --explain)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.prefix + row.digit + " " + row.named);
        const bool explain = std::find(row.options.begin(), row.options.end(), "--explain") != row.options.end();
        auto arguments = row.options;
        arguments.push_back(row.prefix + std::string(row.limit + 1, row.digit));
        if (explain) {
            arguments.push_back(row.prefix + std::string(row.limit, row.digit));
        }
        const auto result = RunWith(arguments);
        EXPECT_EQ(result.status, BadInput);
        EXPECT_EQ(result.errors.substr(0, result.errors.find(": \"")),
                  "trisym-convert: argument 1: more than " + std::to_string(row.limit) + row.named);
        EXPECT_EQ(result.errors.find("argument 2"), std::string::npos) << "at the limit it converts";
        EXPECT_EQ(result.output.substr(0, 1), "\n");
        if (explain) {
            EXPECT_GT(result.output.size(), 2u);
        }
    }
}

TEST(ConversionRun, UsageErrorsAndHelp) {
    const auto usage = RunWith({"--nonsense"});
    EXPECT_EQ(usage.status, UsageError);
    EXPECT_EQ(usage.output, "");
    EXPECT_NE(usage.errors.find("--nonsense"), std::string::npos);
    const auto help = RunWith({"--help"});
    EXPECT_EQ(help.status, Success);
    EXPECT_NE(help.output.find("Usage:"), std::string::npos);
    EXPECT_EQ(help.errors, "");
}

// Each read of the input comes after the results of every line before it
// have been written: typed lines get their answers at once.
TEST(ConversionRun, WritesTheResultsBeforeWaitingForInput) {
    class Typing : public ByteSource {
    public:
        explicit Typing(const StringSink& output) : output_(output) {}
        std::size_t Read(std::span<char> buffer) override {
            static const std::vector<std::string> typed = {"5\n", "-", "5\n", "x\n"};
            static const std::vector<std::string> seen_before = {"", "1I1,I1\n", "1I1,I1\n", "1I1,I1\nI1I,1I\n",
                                                                 "1I1,I1\nI1I,1I\n\n"};
            EXPECT_EQ(output_.text, seen_before.at(reads)) << "before read " << reads;
            if (reads == typed.size()) {
                ++reads;
                return 0;
            }
            const std::string& piece = typed[reads++];
            std::copy(piece.begin(), piece.end(), buffer.begin());
            return piece.size();
        }
        std::size_t reads = 0;

    private:
        const StringSink& output_;
    };
    for (const std::size_t threads : {1, 4}) {  // the same with lines converted by several threads
        StringSink output;
        StringSink errors;
        Typing typing(output);
        EXPECT_EQ(RunConversion({}, StandardStreams{typing, output, errors}, Language::English, threads),
                  BadInput);
        EXPECT_EQ(typing.reads, 5u);
        EXPECT_EQ(errors.text, "trisym-convert: line 3: not an integer: \"x\"\n");
    }
}

// Output and errors on one terminal: a message comes after the results of
// the lines before it.
TEST(ConversionRun, MessagesComeAfterTheResultsBeforeThem) {
    class Terminal : public ByteSink {
    public:
        explicit Terminal(std::string& screen) : screen_(screen) {}
        void Write(std::string_view bytes) override { screen_ += bytes; }

    private:
        std::string& screen_;
    };
    std::string screen;
    Terminal output(screen);
    Terminal errors(screen);
    ChunkedSource input("5\nx\n-5\n", [](std::size_t) { return 2; });
    EXPECT_EQ(RunConversion({}, StandardStreams{input, output, errors}), BadInput);
    EXPECT_EQ(screen, "1I1,I1\n\ntrisym-convert: line 2: not an integer: \"x\"\nI1I,1I\n");
}

class EndlessNumbers : public ByteSource {
public:
    std::size_t Read(std::span<char> buffer) override {
        for (std::size_t i = 0; i + 2 <= buffer.size(); i += 2) {
            buffer[i] = '5';
            buffer[i + 1] = '\n';
        }
        read += buffer.size() / 2 * 2;
        return buffer.size() / 2 * 2;
    }
    std::uint64_t read = 0;
};

// The reader of the output goes away: the run ends, quietly, with no
// error, though the input never ends.
TEST(ConversionRun, AClosedOutputEndsTheRunQuietly) {
    class ClosesAfterOneWrite : public ByteSink {
    public:
        void Write(std::string_view bytes) override {
            if (writes++ > 0) {
                throw ClosedOutput();
            }
            text += bytes;
        }
        int writes = 0;
        std::string text;
    } output;
    EndlessNumbers input;
    StringSink errors;
    EXPECT_EQ(RunConversion({}, StandardStreams{input, output, errors}), Success);
    EXPECT_EQ(errors.text, "");
    EXPECT_EQ(output.text.substr(0, 7), "1I1,I1\n");
    EXPECT_EQ(output.writes, 2);
}

TEST(ConversionRun, AFailingOutputIsSaidWithStatusThree) {
    class Full : public ByteSink {
    public:
        void Write(std::string_view) override { throw StreamFailure("cannot write the output: No space left"); }
    } output;
    EndlessNumbers input;
    StringSink errors;
    EXPECT_EQ(RunConversion({}, StandardStreams{input, output, errors}), StreamFailed);
    EXPECT_EQ(errors.text, "trisym-convert: cannot write the output: No space left\n");
}

// The help and the version are written as the results are: a failure is
// said with status 3, a reader gone ends the run quietly.
TEST(ConversionRun, HelpAndVersionAreCheckedWrites) {
    class Full : public ByteSink {
    public:
        void Write(std::string_view) override { throw StreamFailure("cannot write the output: No space left"); }
    } full;
    class Closed : public ByteSink {
    public:
        void Write(std::string_view) override { throw ClosedOutput(); }
    } closed;
    for (const std::string option : {"--help", "--version", "-h"}) {
        SCOPED_TRACE(option);
        ChunkedSource input("");
        StringSink errors;
        EXPECT_EQ(RunConversion(std::vector<std::string>{option}, StandardStreams{input, full, errors}),
                  StreamFailed);
        EXPECT_EQ(errors.text, "trisym-convert: cannot write the output: No space left\n");
        StringSink no_errors;
        EXPECT_EQ(RunConversion(std::vector<std::string>{option}, StandardStreams{input, closed, no_errors}),
                  Success);
        EXPECT_EQ(no_errors.text, "");
    }
}

// A byte order mark opens the first line only: skipped there, wherever the
// reads cut it; on a later line it is part of the line, and escaped.
TEST(ConversionRun, AByteOrderMarkAtTheStartIsSkipped) {
    for (const std::size_t chunk : {1, 2, 64}) {
        ChunkedSource input(
            "\xEF\xBB\xBF"
            "5\n\xEF\xBB\xBF"
            "5\n",
            [chunk](std::size_t) { return chunk; });
        StringSink output;
        StringSink errors;
        EXPECT_EQ(RunConversion({}, StandardStreams{input, output, errors}), BadInput);
        EXPECT_EQ(output.text, "1I1,I1\n\n");
        EXPECT_EQ(errors.text, "trisym-convert: line 2: not an integer: \"\\u{FEFF}5\"\n");
    }
    EXPECT_EQ(RunWith({"-r"},
                      "\xEF\xBB\xBF"
                      "1I1,I1\n")
                  .output,
              "5\n");
    EXPECT_EQ(RunWith({}, "\xEF\xBB\xBF").errors, "trisym-convert: line 1: empty line\n");
}

// Every way the window writes a hexadecimal number ("$10", "x10", "0x10",
// either case), of any size; no sign before "$" or "x", as in the window.
TEST(ConversionRun, HexadecimalAsTheWindowWritesIt) {
    const std::string big(200, 'f');
    const auto result = RunWith({"$10", "x10", "X10", "0x10", "0X10", "  $fF", "$" + big, "x" + big, "$0"});
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.output, Ternary("16") + "\n" + Ternary("16") + "\n" + Ternary("16") + "\n" + Ternary("16") +
                                 "\n" + Ternary("16") + "\n" + Ternary("255") + "\n" + Ternary("0x" + big) + "\n" +
                                 Ternary("0x" + big) + "\n0\n");
    const auto refused = RunWith({"--", "-$10", "+x10", "$", "x", "$-1", "$$1", "x0x1", "$1g"});
    EXPECT_EQ(refused.status, BadInput);
    EXPECT_EQ(refused.output, std::string(8, '\n'));
    for (const std::string text : {"-$10", "+x10", "$", "x", "$-1", "$$1", "x0x1", "$1g"}) {
        EXPECT_NE(refused.errors.find("not an integer: \"" + text + "\"\n"), std::string::npos) << text;
    }
    // Their limit is the hexadecimal one.
    const auto long_one = RunWith({"$" + std::string(any_size::MaxHexadecimalDigits + 1, '1')});
    EXPECT_EQ(long_one.errors.substr(0, long_one.errors.find(": \"")),
              "trisym-convert: argument 1: more than " + std::to_string(any_size::MaxHexadecimalDigits) +
                  " hexadecimal digits");
}

// Lines converted by several threads at once give, byte for byte, the
// output, the errors (with their line numbers) and the status that one
// thread gives: whatever the reads' sizes, across part boundaries, with
// errors of every kind, lines that cross blocks, a line far too long, a
// byte order mark and a last line without LF.
TEST(ConversionRun, SeveralThreadsGiveWhatOneGives) {
    std::string decimal = "\xEF\xBB\xBF-17\r\n";
    std::string ternary =
        "\xEF\xBB\xBF"
        "1I1,I1\n";
    std::uint64_t state = 12345;
    const auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 33;
    };
    for (int i = 0; i < 200000; ++i) {
        const auto pick = next() % 1000;
        const auto value = static_cast<std::int64_t>(next()) - (std::int64_t{1} << 30);
        if (pick == 0) {
            decimal += "abc\n";
            ternary += "12\n";
        } else if (pick == 1) {
            decimal += "\n";
            ternary += "   \r\n";
        } else if (pick == 2) {
            decimal += "$1F\r\n";
            ternary += "1I1,1I\n";
        } else if (i == 100000) {
            decimal += std::string(3 * any_size::MaxDecimalDigits, '7') + "\n";
            ternary += std::string(3 * any_size::CommandLineTernaryDigits, '1') + "\n";
        } else {
            decimal += std::to_string(value) + (pick % 2 == 0 ? "\r\n" : "\n");
            ternary += Ternary(std::to_string(value), any_size::TernaryForm::IntegerPart) + "\n";
        }
    }
    decimal += "42";
    ternary += "I";
    const auto run = [](const std::vector<std::string>& arguments, const std::string& input, std::size_t chunk,
                        std::size_t threads) {
        ChunkedSource source(input, [chunk](std::size_t) { return chunk; });
        StringSink output;
        StringSink errors;
        const int status =
            RunConversion(arguments, StandardStreams{source, output, errors}, Language::English, threads);
        return Result{status, output.text, errors.text};
    };
    for (const auto& [arguments, input] :
         {std::pair{std::vector<std::string>{}, decimal}, std::pair{std::vector<std::string>{"-r"}, ternary},
          std::pair{std::vector<std::string>{"-i"}, decimal}}) {
        const Result one = run(arguments, input, std::size_t{1} << 30, 1);
        EXPECT_EQ(one.status, BadInput);
        EXPECT_EQ(std::count(one.output.begin(), one.output.end(), '\n'), 200002);
        EXPECT_NE(one.errors.find("trisym-convert: line 100002: too long"), std::string::npos);
        EXPECT_EQ(one.errors.find("line 1:"), std::string::npos) << "the byte order mark is skipped";
        EXPECT_GT(std::count(one.errors.begin(), one.errors.end(), '\n'), 100);
        for (const std::size_t chunk : {std::size_t{1} << 30, std::size_t{65536}, std::size_t{4099}}) {
            for (const std::size_t threads : {2, 3, 8}) {
                SCOPED_TRACE(std::to_string(chunk) + " bytes a read, " + std::to_string(threads) + " threads");
                const Result several = run(arguments, input, chunk, threads);
                EXPECT_EQ(several.status, one.status);
                EXPECT_TRUE(several.output == one.output);
                EXPECT_EQ(several.errors, one.errors);
            }
        }
    }
}

TEST(ConversionRun, AFailingInputIsSaidAfterTheResultsReadBeforeIt) {
    class FailsSecondTime : public ByteSource {
    public:
        std::size_t Read(std::span<char> buffer) override {
            if (reads++ > 0) {
                throw StreamFailure("cannot read the input: Is a directory");
            }
            buffer[0] = '5';
            buffer[1] = '\n';
            return 2;
        }
        int reads = 0;
    } input;
    StringSink output;
    StringSink errors;
    EXPECT_EQ(RunConversion({}, StandardStreams{input, output, errors}), StreamFailed);
    EXPECT_EQ(output.text, "1I1,I1\n");
    EXPECT_EQ(errors.text, "trisym-convert: cannot read the input: Is a directory\n");
}

}  // namespace
}  // namespace trisym::cli
