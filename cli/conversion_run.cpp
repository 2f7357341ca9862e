// The conversion loop over arguments or lines, and how a failure of the
// streams ends it.
#include "cli/conversion_run.h"

#include <optional>
#include <stdexcept>
#include <variant>

#include "cli/byte_order_mark.h"
#include "cli/error_report.h"
#include "cli/exit_status.h"
#include "cli/line_batch.h"
#include "cli/line_conversion.h"
#include "cli/line_reader.h"
#include "cli/options.h"
#include "cli/output_buffer.h"
#include "cli/worker_pool.h"

namespace trisym::cli {

namespace {

// Standard input that writes what has been converted before it waits for
// more: typed lines get their answers at once, and a file read in blocks
// gets its results written in blocks.
class FlushingSource : public ByteSource {
public:
    FlushingSource(ByteSource& source, ErrorReport& report) : source_(source), report_(report) {}

    std::size_t Read(std::span<char> buffer) override {
        report_.Flush();
        return source_.Read(buffer);
    }

private:
    ByteSource& source_;
    ErrorReport& report_;
};

void WriteQuietly(ByteSink& sink, std::string_view text) {
    try {
        sink.Write(text);
    } catch (const ClosedOutput&) {
    } catch (const StreamFailure&) {
    }
}

void ConvertArguments(const Options& options, OutputBuffer& results, ErrorReport& report) {
    std::uint64_t number = 0;
    for (const auto& argument : options.numbers) {
        ++number;
        if (const auto problem = ConvertLine(argument, options, results.Text())) {
            report.Add("argument", number, *problem, argument);
        }
        results.EndLine();
    }
}

// The whole lines of each block read are converted as a batch, a group of
// lines at a time (line_group.h); with several threads, by all of them at
// once (a file read in large blocks gives large batches; a line typed, one
// line). A line that crosses blocks is converted alone.
constexpr std::size_t BatchBlockSize = std::size_t{1} << 20;

void ConvertLines(const Options& options, ByteSource& input, OutputBuffer& results, ErrorReport& report,
                  std::size_t threads) {
    const std::size_t limit = LineLimit(options.direction);
    WorkerPool pool(threads > 1 ? threads - 1 : 0);
    LineBatch batch(options, pool, limit);
    FlushingSource source(input, report);
    // One thread converts each block as it comes, into the output's own
    // buffer: a block of the reader's own size keeps that buffer small.
    LineReader reader(source, limit, threads > 1 ? BatchBlockSize : LineReader::DefaultBlockSize);
    for (;;) {
        if (const auto whole = reader.NextWholeLines()) {
            batch.Convert(whole->lines, whole->first, results, report);
            continue;
        }
        const auto line = reader.Next();
        if (!line) {
            break;
        }
        // A file saved by a Windows editor starts with a byte order mark,
        // which is no part of its first number.
        const std::string_view text = line->number == 1 ? WithoutByteOrderMark(line->text) : line->text;
        if (line->tooLong) {
            report.Add("line", line->number, LineProblem::TooLong, text, true);
        } else if (const auto problem = ConvertLine(text, options, results.Text())) {
            report.Add("line", line->number, *problem, text);
        }
        results.EndLine();
    }
}

// The help and the version go to standard output, checked as the results
// are; a usage error goes to standard error, where a failure has nowhere
// to be said.
int WriteUsage(const UsageOutcome& usage, const StandardStreams& streams) {
    if (usage.toErrorStream) {
        WriteQuietly(streams.errors, usage.text);
        return usage.status;
    }
    try {
        streams.output.Write(usage.text);
    } catch (const ClosedOutput&) {
        // Whoever reads it has what they wanted.
    } catch (const StreamFailure& failure) {
        WriteQuietly(streams.errors, std::string(ProgramName) + ": " + failure.what() + "\n");
        return StreamFailed;
    }
    return usage.status;
}

}  // namespace

int RunConversion(std::span<const std::string> arguments, const StandardStreams& streams, Language language,
                  std::size_t threads) {
    const auto parsed = ParseOptions(arguments, language);
    if (const auto* usage = std::get_if<UsageOutcome>(&parsed)) {
        return WriteUsage(*usage, streams);
    }
    const auto& options = std::get<Options>(parsed);

    OutputBuffer results(streams.output);
    ErrorReport report(streams.errors, results, options);
    try {
        if (options.numbers.empty()) {
            ConvertLines(options, streams.input, results, report, threads);
        } else {
            ConvertArguments(options, results, report);
        }
        report.Flush();
    } catch (const ClosedOutput&) {
        // Whoever reads the results has stopped reading: end quietly.
        report.FlushMessages();
    } catch (const StreamFailure& failure) {
        // The results converted before a failed read still go out.
        report.AddMessage(failure.what());
        try {
            report.Flush();
        } catch (const std::runtime_error&) {
            report.FlushMessages();
        }
        return StreamFailed;
    }
    return report.Empty() ? Success : BadInput;
}

}  // namespace trisym::cli
