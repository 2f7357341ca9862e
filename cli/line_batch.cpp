// The lines split into as many parts as there are threads, at line ends,
// each converted into a buffer of its own; the buffers then written in
// order, each part's errors after its results.
#include "cli/line_batch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "cli/byte_order_mark.h"
#include "cli/line_conversion.h"
#include "cli/line_ends.h"

namespace trisym::cli {

// Runs on several threads at once for different parts: it writes only to `part` and `out` and
// reads the members shared by all. Lines are numbered from 0 within the part, because the counts
// of the parts before it are not known yet.
void LineBatch::ConvertPart(Part& part, std::string& out, bool first_of_input) const {
    part.problems.clear();
    std::uint64_t count = 0;
    std::string_view rest = part.lines;
    std::array<std::string_view, LineGroup::Size> texts;
    // Called for the lines the group does not take as plain. `count` still excludes the current
    // group, so count + i is the line's place in the part. A line with a problem leaves `to` as it
    // was, and the group's LF makes its result an empty line.
    const auto other = [&](std::size_t i, std::string& to) {
        const std::string_view text = texts[i];
        if (text.size() > limit_) {
            part.problems.push_back(Problem{count + i, LineProblem::TooLong, text.substr(0, limit_), true});
        } else if (const auto problem = ConvertLine(text, options_, to)) {
            part.problems.push_back(Problem{count + i, *problem, text, false});
        }
    };
    while (!rest.empty()) {
        std::size_t n = 0;
        for (; n < texts.size() && !rest.empty(); ++n) {
            const std::size_t length = FirstLineEnd(rest);  // each line has an LF
            std::string_view text = rest.substr(0, length);
            // Drops the LF too, so a last line without one would break this: the prefix would be
            // longer than what is left.
            rest.remove_prefix(length + 1);
            if (!text.empty() && text.back() == '\r') {
                text.remove_suffix(1);
            }
            if (first_of_input && count + n == 0) {
                text = WithoutByteOrderMark(text);
            }
            texts[n] = text;
        }
        group_.Convert(std::span<const std::string_view>(texts.data(), n), out, other);
        count += n;
    }
    part.count = count;
}

void LineBatch::Convert(std::string_view lines, std::uint64_t first, OutputBuffer& results, ErrorReport& report) {
    // 64 KiB makes 4 parts, or 2 when the pool has 2 threads; less than 16 KiB gives 0, raised to
    // 1.
    const std::size_t count = std::clamp<std::size_t>(lines.size() / BytesPerPart, 1, pool_.Threads());
    // Grows but never shrinks, so the parts' buffers can be used again for the next block.
    parts_.resize(std::max(parts_.size(), count));
    // Each part from the line after the end of the one before.
    std::size_t start = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t end = lines.size();
        if (i + 1 < count) {
            // A long line may carry the part before past this cut. With 64 KiB in 4 parts and a
            // first line of 40000 bytes, LF included, the second cut of 32768 is raised to 40000,
            // and that part comes out empty.
            end = std::max(start, (i + 1) * lines.size() / count);
            // Starts one byte before the cut, so that a cut just after an LF stays where it is.
            const std::size_t lf = lines.find('\n', end == 0 ? 0 : end - 1);
            end = lf == std::string_view::npos ? lines.size() : lf + 1;
        }
        parts_[i].lines = lines.substr(start, end - start);
        start = end;
    }
    // A single part writes straight into the results' text, which saves a copy.
    if (count == 1) {
        ConvertPart(parts_[0], results.Text(), first == 1);
    } else {
        pool_.Run(count, [&](std::size_t i) {
            parts_[i].out.clear();
            ConvertPart(parts_[i], parts_[i].out, first == 1 && i == 0);
        });
    }
    std::uint64_t number = first;
    for (std::size_t i = 0; i < count; ++i) {
        Part& part = parts_[i];
        // Before the part's errors, since adding one may flush the results. A single part has
        // already written its own.
        results.Append(count == 1 ? std::string_view() : std::string_view(part.out));
        for (const Problem& problem : part.problems) {
            report.Add("line", number + problem.line, problem.problem, problem.text, problem.cut);
        }
        number += part.count;
    }
}

}  // namespace trisym::cli
