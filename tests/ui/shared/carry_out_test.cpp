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

namespace trisym::ui {
namespace {

namespace expected = test_support::utf8;

class RecordingView final : public View {
public:
    std::map<std::string, std::string, std::less<>> fields;
    std::vector<std::string> calls;

    [[nodiscard]] std::string FieldText(std::string_view field) const override {
        const auto it = fields.find(field);
        return it == fields.end() ? std::string() : it->second;
    }
    void ShowMessage(const Message& message) override {
        calls.push_back("message [" + std::string(message.caption) + "] " + std::string(message.text));
    }
    void SetCaption(std::string_view panel, std::string_view text) override {
        calls.push_back("caption " + std::string(panel) + " = '" + std::string(text) + "'");
    }
    void ClearField(std::string_view field) override { calls.push_back("clear " + std::string(field)); }
    void FocusField(std::string_view field) override { calls.push_back("focus " + std::string(field)); }
    void CopyThroughEdit1(std::string_view text) override { calls.push_back("copy '" + std::string(text) + "'"); }
};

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
        view.fields["ENum"] = "untouched";
        view.fields["EF"] = "untouched";
        field = GetParam().command == Command::ActGo ? "ENum" : "EF";
        view.fields[field] = GetParam().fieldText;
    }

    RecordingView view;
    const char* field = nullptr;
};

TEST_P(CarryOutOrder, RunsTheStepsOfItsOutcomeInOrder) {
    EXPECT_TRUE(RunConversion(GetParam().command, view));
    EXPECT_EQ(view.calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfOutcome, CarryOutOrder,
    ::testing::Values(
        // A message, then the prompt, the focus and the cleared field.
        Case{"ParseError",
             Command::ActGo,
             "12a",
             {Message(expected::ParseErrorCaption, expected::ParseErrorText),
              Caption("PTri", expected::IntegerPrompt), "focus ENum", "clear ENum"}},
        // A message, then the prompt; the field keeps its text.
        Case{"Limit",
             Command::ActGo,
             "1000000001",
             {Message(expected::CannotCaption, expected::LimitText), Caption("PTri", expected::IntegerPrompt)}},
        Case{"TooBig",
             Command::ActGoF,
             "10000000000000000000000",
             {Message(expected::CannotCaption, expected::TooBigText), Caption("PanelF", expected::TernaryPrompt)}},
        // A message, the prompt and the cleared field, with no focus move.
        Case{"InvalidCharacters",
             Command::ActGoF,
             "12",
             {Message("", expected::InvalidText), Caption("PanelF", expected::TernaryPrompt), "clear EF"}},
        // A result, then its copy.
        Case{"DecimalResult", Command::ActGo, "5", {Caption("PTri", "  =   1I1,I1"), "copy '1I1'"}},
        Case{"NegativeResult", Command::ActGo, "-5", {Caption("PTri", "  =   I1I,1I"), "copy 'I1I'"}},
        Case{"TernaryResult", Command::ActGoF, "1I1", {Caption("PanelF", "      5"), "copy '5'"}},
        // An empty field: the prompt and the focus, or nothing at all.
        Case{"EmptyIntegerField", Command::ActGo, "", {Caption("PTri", expected::IntegerPrompt), "focus ENum"}},
        Case{"EmptyTernaryField", Command::ActGoF, "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The carry-out in two halves, as a window whose box does not wait runs it:
// the start touches nothing, and its message shown by the window then the
// rest give the same steps in the same order as the whole.
TEST_P(CarryOutOrder, InTwoHalvesRunsTheSameStepsAfterTheMessage) {
    const std::optional<StartedConversion> started = StartConversion(GetParam().command, view);
    ASSERT_TRUE(started.has_value());
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(started->binding->field, field);
    if (started->outcome.message) {
        view.ShowMessage(*started->outcome.message);
    }
    CarryOutAfterMessage(started->outcome, *started->binding, view);
    EXPECT_EQ(view.calls, GetParam().calls);
}

TEST(CarryOut, OtherCommandsAreNoConversions) {
    RecordingView view;
    for (const Command command :
         {Command::None, Command::ActHelp, Command::Explain, Command::Terminate, Command::CloseWindow}) {
        EXPECT_FALSE(RunConversion(command, view));
        EXPECT_FALSE(StartConversion(command, view).has_value());
    }
    EXPECT_TRUE(view.calls.empty());
}

}  // namespace
}  // namespace trisym::ui
