// Wording and writing the error messages.
#include "cli/error_report.h"

#include "cli/text_excerpt.h"

namespace trisym::cli {

ErrorReport::ErrorReport(ByteSink& errors, OutputBuffer& results, const Options& options)
    : errors_(errors), results_(results), options_(options) {}

void ErrorReport::Add(std::string_view place, std::uint64_t number, LineProblem problem, std::string_view text,
                      bool cut) {
    // Counted even if the message is never written, so that Empty() tells whether something went
    // wrong.
    ++count_;
    text_ += ProgramName;
    text_ += ": ";
    text_ += place;
    text_ += ' ';
    text_ += std::to_string(number);
    text_ += ": ";
    if (problem == LineProblem::Empty) {
        text_ += "empty ";
        text_ += place;
    } else {
        text_ += Describe(problem, options_, text);
        text_ += ": ";
        text_ += QuotedExcerpt(text, cut);
    }
    text_ += '\n';
    if (text_.size() >= FlushSize) {
        Flush();
    }
}

void ErrorReport::AddMessage(std::string_view text) {
    ++count_;
    text_ += ProgramName;
    text_ += ": ";
    text_ += text;
    text_ += '\n';
}

void ErrorReport::Flush() {
    // The results go first, so that an error shows up after the output of the lines before it.
    results_.Flush();
    FlushMessages();
}

void ErrorReport::FlushMessages() {
    if (text_.empty()) {
        return;
    }
    // Both failures end here. The text is cleared either way, so messages that could not be
    // written are not tried again by the next flush.
    try {
        errors_.Write(text_);
    } catch (const ClosedOutput&) {
    } catch (const StreamFailure&) {
    }
    text_.clear();
}

}  // namespace trisym::cli
