// The carry-out of a conversion command's outcome, through a view that
// records every call: which steps run, on which controls, in which order,
// for every kind of outcome.
#include "ui/shared/carry_out.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/expected_texts.h"
#include "tests/support/recording_view.h"

namespace trisym::ui {
namespace {

namespace expected = test_support::utf8;

using test_support::RecordingView;

struct Case {
    const char* name;
    Command command;
    const char* fieldText;
    std::vector<std::string> calls;
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

std::string Caption(const char* panel, std::string_view text) {
    return "caption " + std::string(panel) + " = '" + std::string(text) + "'";
}

std::string Message(std::string_view caption, std::string_view text) {
    return "message [" + std::string(caption) + "] " + std::string(text);
}

class CarryOutOrder : public ::testing::TestWithParam<Case> {
protected:
    // The field of the case's command holds its text, the other field
    // something that must stay untouched.
    void SetUp() override {
        view_.fields["ENum"] = "untouched";
        view_.fields["EF"] = "untouched";
        field_ = GetParam().command == Command::DecimalToTernary ? "ENum" : "EF";
        view_.fields[field_] = GetParam().fieldText;
    }

    RecordingView view_;
    const char* field_ = nullptr;
};

TEST_P(CarryOutOrder, RunsTheStepsOfItsOutcomeInOrder) {
    EXPECT_TRUE(RunConversion(GetParam().command, view_));
    EXPECT_EQ(view_.calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfOutcome, CarryOutOrder,
    ::testing::Values(
        // A message, then the prompt, the focus and the cleared field.
        Case{"ParseError",
             Command::DecimalToTernary,
             "12a",
             {Message(expected::ParseErrorCaption, expected::ParseErrorText),
              Caption("PTri", expected::IntegerPrompt), "focus ENum", "clear ENum"}},
        // A message, then the prompt; the field keeps its text.
        Case{"Limit",
             Command::DecimalToTernary,
             "1000000001",
             {Message(expected::CannotCaption, expected::LimitText), Caption("PTri", expected::IntegerPrompt)}},
        Case{"TooBig",
             Command::TernaryToDecimal,
             "10000000000000000000000",
             {Message(expected::CannotCaption, expected::TooBigText), Caption("PanelF", expected::TernaryPrompt)}},
        // A message, the prompt and the cleared field, with no focus move.
        Case{"InvalidCharacters",
             Command::TernaryToDecimal,
             "12",
             {Message("", expected::InvalidText), Caption("PanelF", expected::TernaryPrompt), "clear EF"}},
        // A result, then its copy.
        Case{"DecimalResult", Command::DecimalToTernary, "5", {Caption("PTri", "  =   1I1,I1"), "copy '1I1'"}},
        Case{"NegativeResult", Command::DecimalToTernary, "-5", {Caption("PTri", "  =   I1I,1I"), "copy 'I1I'"}},
        Case{"TernaryResult", Command::TernaryToDecimal, "1I1", {Caption("PanelF", "      5"), "copy '5'"}},
        // An empty field: the prompt and the focus, or nothing at all.
        Case{"EmptyIntegerField",
             Command::DecimalToTernary,
             "",
             {Caption("PTri", expected::IntegerPrompt), "focus ENum"}},
        Case{"EmptyTernaryField", Command::TernaryToDecimal, "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The carry-out in two halves, as a window whose box does not wait runs it:
// the start touches nothing, and its message shown by the window then the
// rest give the same steps in the same order as the whole.
TEST_P(CarryOutOrder, InTwoHalvesRunsTheSameStepsAfterTheMessage) {
    const std::optional<StartedConversion> started = StartConversion(GetParam().command, view_);
    ASSERT_TRUE(started.has_value());
    EXPECT_TRUE(view_.calls.empty());
    EXPECT_EQ(started->binding->field, field_);
    if (started->outcome.message) {
        view_.ShowMessage(*started->outcome.message);
    }
    CarryOutAfterMessage(started->outcome, *started->binding, view_);
    EXPECT_EQ(view_.calls, GetParam().calls);
}

TEST(CarryOut, OtherCommandsAreNoConversions) {
    RecordingView view;
    for (const Command command : {Command::None, Command::OpenHelp, Command::OpenExplanation, Command::EndProgram,
                                  Command::CloseExplanation}) {
        EXPECT_FALSE(RunConversion(command, view));
        EXPECT_FALSE(StartConversion(command, view).has_value());
    }
    EXPECT_TRUE(view.calls.empty());
}

}  // namespace
}  // namespace trisym::ui
