// The conversion commands: parse or validate, call the core, and say what
// the window shows afterwards.
#include "ui/shared/conversion_commands.h"

#include <variant>

#include "core/conversion_limit.h"
#include "core/integer_syntax.h"
#include "core/integer_to_ternary.h"
#include "core/ternary_to_integer.h"
#include "ui/shared/texts.h"

namespace trisym::ui {

// Turns a field's text into a CommandOutcome; a member left unset means that part of the window
// stays as it is. Both commands return early on empty or refused input, and otherwise move the
// core's line into the panel text and its other text into the clipboard.
CommandOutcome DecimalToTernaryCommand(std::string_view fieldText) {
    CommandOutcome outcome;
    if (fieldText.empty()) {
        outcome.panelText = std::string(texts::IntegerPrompt);
        outcome.focusField = true;
        return outcome;
    }

    const std::optional<std::int32_t> n = ParseInteger(fieldText);
    // Tests the optional, not the number, so a parsed 0 goes on to the conversion.
    if (!n) {
        outcome.message = Message{texts::ParseErrorText, texts::ParseErrorCaption};
        outcome.panelText = std::string(texts::IntegerPrompt);
        outcome.focusField = true;
        outcome.clearField = true;
        return outcome;
    }
    // Here clearField stays false, so the number remains in the field, whereas a parse failure
    // empties it.
    if (*n > ConversionLimit) {  // negative values pass whatever their size
        outcome.message = Message{texts::LimitText, texts::CannotCaption};
        outcome.panelText = std::string(texts::IntegerPrompt);
        return outcome;
    }

    ConversionText result = IntegerToTernary(*n);
    outcome.panelText = std::move(result.ResultLine);
    outcome.clipboard = std::move(result.ClipboardText);
    return outcome;
}

CommandOutcome TernaryToDecimalCommand(std::string_view fieldText) {
    CommandOutcome outcome;
    // Unlike the decimal command, this one neither restores its prompt nor takes the focus.
    if (fieldText.empty()) {
        return outcome;  // nothing at all
    }

    TernaryOutcome result = TernaryToInteger(fieldText);
    if (std::holds_alternative<InvalidCharacters>(result)) {
        outcome.message = Message{texts::InvalidCharactersText, texts::InvalidCharactersCaption};
        outcome.panelText = std::string(texts::TernaryPrompt);
        outcome.clearField = true;
        return outcome;
    }
    if (std::holds_alternative<TooBig>(result)) {
        outcome.message = Message{texts::TooBigText, texts::CannotCaption};
        outcome.panelText = std::string(texts::TernaryPrompt);
        return outcome;
    }

    // std::get throws for any alternative but Value, so both refusals must have returned before
    // this.
    ConversionText& text = std::get<Value>(result).text;
    outcome.panelText = std::move(text.ResultLine);
    outcome.clipboard = std::move(text.ClipboardText);
    return outcome;
}

}  // namespace trisym::ui
