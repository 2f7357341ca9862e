// The main form's event routing and states as one table: each row starts
// the form in a mode, delivers one event, and expects the steps the view
// and the commands were asked for, in order, and the mode after it. Then
// the rules read off the same form: the Enter character, the area behind,
// the Tab cycle.
#include "ui/shared/main_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/recording_view.h"
#include "ui/shared/control_names.h"

namespace trisym::ui {
namespace {

constexpr auto Decimal = ConversionMode::DecimalToTernary;
constexpr auto Ternary = ConversionMode::TernaryToDecimal;

// Writes each command it is asked to run into the view's list, so one list
// shows the order of everything.
class RecordingCommands final : public MainFormCommands {
public:
    explicit RecordingCommands(std::vector<std::string>& calls) : calls_(calls) {}

    void DecimalToTernary() override { calls_.emplace_back("run DecimalToTernary"); }
    void TernaryToDecimal() override { calls_.emplace_back("run TernaryToDecimal"); }
    void OpenHelp() override { calls_.emplace_back("run OpenHelp"); }
    void OpenExplanation() override { calls_.emplace_back("run OpenExplanation"); }
    void EndProgram() override { calls_.emplace_back("run EndProgram"); }
    void CloseExplanation() override { calls_.emplace_back("run CloseExplanation"); }

private:
    std::vector<std::string>& calls_;
};

struct Fixture {
    test_support::RecordingView view;
    RecordingCommands commands{view.calls};
    MainForm form{view, commands};

    // Brings the form into `mode` the way a user would, then forgets the
    // steps that took.
    void StartIn(ConversionMode mode) {
        form.ChooseMode(mode);
        view.calls.clear();
    }
};

struct EventRow {
    const char* event;
    ConversionMode start;
    std::function<void(MainForm&)> deliver;
    std::vector<std::string> calls;
    ConversionMode after;
};

std::ostream& operator<<(std::ostream& os, const EventRow& row) {
    return os << row.event << " from mode " << static_cast<int>(row.start);
}

class MainFormRouting : public ::testing::TestWithParam<EventRow> {};

TEST_P(MainFormRouting, TakesTheStepsOfItsRow) {
    const EventRow& row = GetParam();
    Fixture fixture;
    fixture.StartIn(row.start);
    row.deliver(fixture.form);
    EXPECT_EQ(fixture.view.calls, row.calls);
    EXPECT_EQ(fixture.form.Mode(), row.after);
}

void Key(MainForm& form, std::string_view field, int character) { form.KeyPress(field, character); }

INSTANTIATE_TEST_SUITE_P(
    Table, MainFormRouting,
    ::testing::Values(
        // FormActivate: the focus to ENum, whatever the mode.
        EventRow{"FormActivate", Decimal, [](MainForm& f) { f.Activate(); }, {"focus ENum"}, Decimal},
        EventRow{"FormActivate", Ternary, [](MainForm& f) { f.Activate(); }, {"focus ENum"}, Ternary},
        // FClick and DClick: the other area to the back, the focus, the mode.
        EventRow{"FClick",
                 Ternary,
                 [](MainForm& f) { f.ChooseMode(Decimal); },
                 {"to back Panel6", "focus ENum"},
                 Decimal},
        EventRow{"FClick",
                 Decimal,
                 [](MainForm& f) { f.ChooseMode(Decimal); },
                 {"to back Panel6", "focus ENum"},
                 Decimal},
        EventRow{"DClick",
                 Decimal,
                 [](MainForm& f) { f.ChooseMode(Ternary); },
                 {"to back Panel5", "focus EF"},
                 Ternary},
        EventRow{"DClick",
                 Ternary,
                 [](MainForm& f) { f.ChooseMode(Ternary); },
                 {"to back Panel5", "focus EF"},
                 Ternary},
        // The menu's items by name.
        EventRow{"menu F",
                 Ternary,
                 [](MainForm& f) { f.ChooseMenuItem("F"); },
                 {"to back Panel6", "focus ENum"},
                 Decimal},
        EventRow{"menu D",
                 Decimal,
                 [](MainForm& f) { f.ChooseMenuItem("D"); },
                 {"to back Panel5", "focus EF"},
                 Ternary},
        EventRow{"menu unknown", Decimal, [](MainForm& f) { f.ChooseMenuItem("Panel1"); }, {}, Decimal},
        // ENumKeyPress and EFKeyPress: Enter (13) runs the field's action in
        // its own mode only; any other character nothing.
        EventRow{"ENumKeyPress 13",
                 Decimal,
                 [](MainForm& f) { Key(f, "ENum", 13); },
                 {"run DecimalToTernary"},
                 Decimal},
        EventRow{"ENumKeyPress 13", Ternary, [](MainForm& f) { Key(f, "ENum", 13); }, {}, Ternary},
        EventRow{"ENumKeyPress 10", Decimal, [](MainForm& f) { Key(f, "ENum", 10); }, {}, Decimal},
        EventRow{"ENumKeyPress 5", Decimal, [](MainForm& f) { Key(f, "ENum", '5'); }, {}, Decimal},
        EventRow{
            "EFKeyPress 13", Ternary, [](MainForm& f) { Key(f, "EF", 13); }, {"run TernaryToDecimal"}, Ternary},
        EventRow{"EFKeyPress 13", Decimal, [](MainForm& f) { Key(f, "EF", 13); }, {}, Decimal},
        EventRow{"Edit1 13", Decimal, [](MainForm& f) { Key(f, "Edit1", 13); }, {}, Decimal},
        // The button panels run their commands whatever the mode.
        EventRow{
            "Panel3Click", Ternary, [](MainForm& f) { f.Click("Panel3"); }, {"run DecimalToTernary"}, Ternary},
        EventRow{
            "Panel7Click", Decimal, [](MainForm& f) { f.Click("Panel7"); }, {"run TernaryToDecimal"}, Decimal},
        EventRow{"Panel4Click", Ternary, [](MainForm& f) { f.Click("Panel4"); }, {"run OpenHelp"}, Ternary},
        EventRow{"Panel1Click", Decimal, [](MainForm& f) { f.Click("Panel1"); }, {"run OpenExplanation"}, Decimal},
        EventRow{"Panel2Click", Ternary, [](MainForm& f) { f.Click("Panel2"); }, {"run EndProgram"}, Ternary},
        // Clicks on what is not a button do nothing.
        EventRow{"PTri click", Decimal, [](MainForm& f) { f.Click("PTri"); }, {}, Decimal},
        EventRow{"Panel5 click", Decimal, [](MainForm& f) { f.Click("Panel5"); }, {}, Decimal},
        // F1, the action's shortcut, and the explanation's «Закрыть».
        EventRow{"F1", Decimal, [](MainForm& f) { f.Run(Command::OpenHelp); }, {"run OpenHelp"}, Decimal},
        EventRow{"Form2 Panel2Click",
                 Decimal,
                 [](MainForm& f) { f.Run(Command::CloseExplanation); },
                 {"run CloseExplanation"},
                 Decimal}));

TEST(MainFormActivation, OnlyTheFirstActivationMovesTheFocus) {
    Fixture fixture;
    EXPECT_TRUE(fixture.form.Activate());
    fixture.form.ChooseMode(Ternary);
    fixture.view.calls.clear();
    // Back from a box, the explanation window or another program.
    EXPECT_FALSE(fixture.form.Activate());
    EXPECT_FALSE(fixture.form.Activate());
    EXPECT_TRUE(fixture.view.calls.empty());
}

// Started minimised, the window is active before anyone sees it: the
// first activation is the first one while it is not minimised.
TEST(MainFormActivation, AnActivationWhileMinimisedIsNotTheFirst) {
    Fixture fixture;
    EXPECT_FALSE(fixture.form.Activate(true));
    EXPECT_FALSE(fixture.form.Activate(true));
    EXPECT_TRUE(fixture.view.calls.empty());
    EXPECT_TRUE(fixture.form.Activate(false));
    EXPECT_EQ(fixture.view.calls, std::vector<std::string>{"focus ENum"});
    fixture.view.calls.clear();
    EXPECT_FALSE(fixture.form.Activate(true));
    EXPECT_FALSE(fixture.form.Activate(false));
    EXPECT_TRUE(fixture.view.calls.empty());
}

TEST(MainFormEnter, TheCharacterAWindowsEditGets) {
    EXPECT_EQ(EnterKeyCharacter(false, false), 13);
    EXPECT_EQ(EnterKeyCharacter(true, false), 10);
    EXPECT_EQ(EnterKeyCharacter(false, true), 0);
    EXPECT_EQ(EnterKeyCharacter(true, true), 0);
}

TEST(MainFormAreas, TheAreaBehindAndEverythingInItAreNotSeen) {
    Fixture fixture;
    const struct {
        ConversionMode mode;
        std::vector<std::string_view> behind;
        std::vector<std::string_view> seen;
    } table[] = {
        {Decimal,
         {names::TernaryArea, names::TernaryField, names::TernaryCalculate, names::DecimalResultLine},
         {names::DecimalArea, names::DecimalField, names::TernaryResultLine, names::DecimalCalculate,
          names::ExplainButton, names::HelpButton, names::CloseProgramButton, names::ClipboardCarrier}},
        {Ternary,
         {names::DecimalArea, names::DecimalField, names::TernaryResultLine, names::DecimalCalculate,
          names::ExplainButton},
         {names::TernaryArea, names::TernaryField, names::TernaryCalculate, names::DecimalResultLine,
          names::HelpButton, names::CloseProgramButton}},
    };
    for (const auto& row : table) {
        fixture.form.ChooseMode(row.mode);
        EXPECT_NE(fixture.form.AreaInFront(), fixture.form.AreaBehind());
        for (const std::string_view control : row.behind) {
            EXPECT_TRUE(fixture.form.LiesBehind(control)) << control << " in mode " << static_cast<int>(row.mode);
        }
        for (const std::string_view control : row.seen) {
            EXPECT_FALSE(fixture.form.LiesBehind(control)) << control << " in mode " << static_cast<int>(row.mode);
        }
    }
    EXPECT_FALSE(fixture.form.LiesBehind("no such control"));
}

TEST(MainFormTab, GoesRoundBothFieldsWhateverTheMode) {
    Fixture fixture;
    for (const ConversionMode mode : {Decimal, Ternary}) {
        fixture.form.ChooseMode(mode);
        EXPECT_EQ(fixture.form.NextInTabCycle(names::DecimalField, false), names::TernaryField);
        EXPECT_EQ(fixture.form.NextInTabCycle(names::TernaryField, false), names::DecimalField);
        EXPECT_EQ(fixture.form.NextInTabCycle(names::DecimalField, true), names::TernaryField);
        EXPECT_EQ(fixture.form.NextInTabCycle("", false), names::DecimalField);
    }
}

}  // namespace
}  // namespace trisym::ui
