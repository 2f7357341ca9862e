// The main window's routing as tables: which character in which field in
// which mode runs which command, what each mode shows, the tab cycle, and
// the descriptions' consistency (every parent exists, every control lies
// inside its parent, every command is reachable).
#include "ui/shared/routing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tests/support/expected_texts.h"
#include "ui/shared/conversion_bindings.h"
#include "ui/shared/form_description.h"

namespace trisym::ui {
namespace {

namespace expected = test_support::utf8;

// Compares the form descriptions, and the functions that read them, with expected values; no
// window is created. Tests mostly look a control up by name with FindControl and then check its
// fields, or pass it on to KeyPressCommand. The conversion tests follow the chain from a field's
// Enter command to the binding that names its input field and result panel. The tests change no
// shared state, so they can run in any order.
constexpr auto Decimal = ConversionMode::DecimalToTernary;
constexpr auto Ternary = ConversionMode::TernaryToDecimal;

struct KeyCase {
    const char* field;
    int character;
    ConversionMode mode;
    Command expected;
};

// GoogleTest prints a failing row through this operator. The expected command is left out because
// the failed comparison reports it separately.
std::ostream& operator<<(std::ostream& os, const KeyCase& c) {
    return os << c.field << " char " << c.character << " mode " << static_cast<int>(c.mode);
}

class KeyRouting : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyRouting, RunsTheCommandOfItsRow) {
    const ControlDescription* field = FindControl(MainFormDescription(), GetParam().field);
    // Must stop the test here, since the next line dereferences the pointer.
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(KeyPressCommand(*field, GetParam().character, GetParam().mode), GetParam().expected);
}

// Enter is tried in both fields under both modes, so a rule that looked only at the field or only
// at the mode would fail a row. The suite has no name generator, so tests are numbered by
// position: a row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, KeyRouting,
                         ::testing::Values(KeyCase{"ENum", 13, Decimal,
                                                   Command::DecimalToTernary},  // Enter converts in its mode
                                           KeyCase{"ENum", 13, Ternary, Command::None},  // and not in the other
                                           KeyCase{"EF", 13, Ternary, Command::TernaryToDecimal},
                                           KeyCase{"EF", 13, Decimal, Command::None},
                                           KeyCase{"ENum", 10, Decimal, Command::None},  // Ctrl+Enter gives 10
                                           KeyCase{"EF", 10, Ternary, Command::None},
                                           KeyCase{"ENum", '5', Decimal, Command::None},  // typing is typing
                                           KeyCase{"EF", 'I', Ternary, Command::None},
                                           KeyCase{"Edit1", 13, Decimal, Command::None},     // the hidden carrier
                                           KeyCase{"Panel3", 13, Decimal, Command::None}));  // panels take no keys

// The two modes name the same two areas with the roles swapped. A view that moved only one of
// them, or left the focus in the area sent to the back, would fail here.
TEST(ModeView, EachModeShowsItsAreaAndFocusesItsField) {
    const ModeView decimal = ViewOf(Decimal);
    EXPECT_EQ(decimal.areaToBack, "Panel6");
    EXPECT_EQ(decimal.areaInFront, "Panel5");
    EXPECT_EQ(decimal.focus, "ENum");
    const ModeView ternary = ViewOf(Ternary);
    EXPECT_EQ(ternary.areaToBack, "Panel5");
    EXPECT_EQ(ternary.areaInFront, "Panel6");
    EXPECT_EQ(ternary.focus, "EF");
    // This focus is a constant that takes no mode; it equals the decimal mode's field.
    EXPECT_EQ(ActivationFocus, "ENum");
}

TEST(MainForm, MenuSwitchesToBothModesInOrder) {
    const auto menu = MainFormDescription().menu;
    // The size is asserted first because the entries are then read by index.
    ASSERT_EQ(menu.size(), 2U);
    EXPECT_EQ(menu[0].name, "F");
    EXPECT_EQ(menu[0].caption, expected::MenuDecimalToTernary);
    EXPECT_EQ(menu[0].mode, Decimal);
    EXPECT_EQ(menu[1].name, "D");
    EXPECT_EQ(menu[1].caption, expected::MenuTernaryToDecimal);
    EXPECT_EQ(menu[1].mode, Ternary);
}

TEST(MainForm, ButtonPanelsRunTheirCommands) {
    struct Row {
        const char* name;
        Command command;
        std::string_view caption;
    };
    for (const Row& row : {Row{"Panel3", Command::DecimalToTernary, expected::Calculate},
                           Row{"Panel7", Command::TernaryToDecimal, expected::Calculate},
                           Row{"Panel4", Command::OpenHelp, expected::HelpButton},
                           Row{"Panel1", Command::OpenExplanation, expected::WhatItMeans},
                           Row{"Panel2", Command::EndProgram, expected::Close}}) {
        const ControlDescription* panel = FindControl(MainFormDescription(), row.name);
        ASSERT_NE(panel, nullptr) << row.name;
        EXPECT_EQ(panel->kind, ControlKind::ButtonPanel) << row.name;
        EXPECT_EQ(panel->click, row.command) << row.name;
        EXPECT_EQ(panel->caption, row.caption) << row.name;
        EXPECT_TRUE(panel->font.underline) << row.name;
        EXPECT_EQ(panel->foreground, (Rgb{0, 0, 128})) << row.name;
    }
    // Both windows have a control named "Panel2" with different commands: EndProgram in the main
    // window, CloseExplanation here. A name is therefore only meaningful together with its form.
    const ControlDescription* close = FindControl(ExplanationFormDescription(), "Panel2");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->click, Command::CloseExplanation);
    EXPECT_EQ(close->background, (Rgb{192, 192, 192}));
}

TEST(MainForm, OnlyF1IsAShortcut) {
    int shortcuts = 0;
    for (const ActionDescription& action : MainFormDescription().actions) {
        if (!action.shortcut.empty()) {
            ++shortcuts;
            EXPECT_EQ(action.name, "ActHelp");
            EXPECT_EQ(action.command, Command::OpenHelp);
            EXPECT_EQ(action.shortcut, "F1");
        }
    }
    // The checks in the loop run only for actions with a shortcut and would pass if there were
    // none. The count makes the F1 action required and rules out a second one.
    EXPECT_EQ(shortcuts, 1);
}

TEST(TabCycle, GoesThroughBothFieldsWhateverTheMode) {
    const auto cycle = TabCycle(MainFormDescription());
    ASSERT_EQ(cycle.size(), 2U);  // Edit1 is hidden, panels are no tab stops
    EXPECT_EQ(cycle[0]->name, "ENum");
    EXPECT_EQ(cycle[1]->name, "EF");
    // The explanation window has no tab stops; this empty cycle is what makes NextInTabCycle throw
    // in the next test.
    EXPECT_TRUE(TabCycle(ExplanationFormDescription()).empty());
}

TEST(TabCycle, TabAndShiftTabGoRoundFromAnyControl) {
    struct Row {
        const char* from;
        bool backwards;
        const char* to;
    };
    // With two fields a step either way reaches the other one: backwards from ENum at index 0
    // wraps round to EF at index 1. From outside the cycle the direction does not matter, so Edit1
    // going backwards still gives ENum, not the last field.
    for (const Row& row :
         {Row{"ENum", false, "EF"}, Row{"EF", false, "ENum"}, Row{"ENum", true, "EF"}, Row{"EF", true, "ENum"},
          // from a control outside the cycle: its first field
          Row{"Panel3", false, "ENum"}, Row{"Edit1", true, "ENum"}}) {
        EXPECT_EQ(NextInTabCycle(row.from, row.backwards), row.to) << row.from << (row.backwards ? " back" : "");
    }
    // An empty cycle has no field to return, so the call throws instead of giving back an empty
    // name.
    EXPECT_THROW(NextInTabCycle("Panel2", false, ExplanationFormDescription()), std::logic_error);
}

TEST(ConversionBindings, EachConversionReadsItsFieldAndWritesItsPanel) {
    const ConversionBinding* decimal = BindingOf(Command::DecimalToTernary);
    ASSERT_NE(decimal, nullptr);
    EXPECT_EQ(decimal->field, "ENum");
    EXPECT_EQ(decimal->panel, "PTri");
    const ConversionBinding* ternary = BindingOf(Command::TernaryToDecimal);
    ASSERT_NE(ternary, nullptr);
    EXPECT_EQ(ternary->field, "EF");
    EXPECT_EQ(ternary->panel, "PanelF");
    // Commands that convert nothing have no binding, so callers of BindingOf must expect null.
    for (const Command other : {Command::None, Command::OpenHelp, Command::OpenExplanation, Command::EndProgram,
                                Command::CloseExplanation}) {
        EXPECT_EQ(BindingOf(other), nullptr);
    }
    // Every binding names controls of the main window of the right kinds, in
    // the same area, and the field is the one Enter converts in.
    for (const ConversionBinding& binding : ConversionBindings()) {
        const ControlDescription* field = FindControl(MainFormDescription(), binding.field);
        const ControlDescription* panel = FindControl(MainFormDescription(), binding.panel);
        ASSERT_NE(field, nullptr);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(field->kind, ControlKind::Edit);
        // Ties the two tables together: the command Enter runs in a field must lead back, through
        // its binding, to that same field. Changing one table without the other fails here.
        EXPECT_EQ(field->enter, binding.command);
        EXPECT_EQ(panel->kind, ControlKind::PromptPanel);
        EXPECT_EQ(field->parent, panel->parent);
    }
}

TEST(Descriptions, EveryControlLiesInsideAParentThatComesFirst) {
    for (const FormDescription* form : {&MainFormDescription(), &ExplanationFormDescription()}) {
        // Holds the controls already passed in list order, whereas the set below serves only to
        // find duplicate names.
        std::set<std::string_view> created;
        std::set<std::string_view> names;
        for (const ControlDescription& control : form->controls) {
            // Names must be unique within a form because controls are looked up by name; the two
            // forms may share names.
            EXPECT_TRUE(names.insert(control.name).second) << "two controls named " << control.name;
            // A control without a parent is measured against the client area, not the outer window
            // size.
            int width = form->client.width;
            int height = form->client.height;
            if (!control.parent.empty()) {
                // Besides checking the order, this guarantees that the lookup below finds the
                // parent, since the set holds only names from this form.
                ASSERT_TRUE(created.count(control.parent)) << control.name << " before its parent";
                const ControlDescription* parent = FindControl(*form, control.parent);
                EXPECT_EQ(parent->kind, ControlKind::Area) << control.name;
                width = parent->bounds.width;
                height = parent->bounds.height;
            }
            EXPECT_GE(control.bounds.left, 0) << control.name;
            EXPECT_GE(control.bounds.top, 0) << control.name;
            // Bounds are relative to the parent, so left plus width is compared with the parent's
            // width alone. A child at left 100 and 50 wide needs a parent at least 150 wide.
            EXPECT_LE(control.bounds.left + control.bounds.width, width) << control.name;
            EXPECT_LE(control.bounds.top + control.bounds.height, height) << control.name;
            // Added only after the checks, so a control that names itself as its parent fails.
            created.insert(control.name);
        }
    }
}

TEST(Descriptions, WindowsHaveTheirSizesAndCaptions) {
    const FormDescription& main = MainFormDescription();
    EXPECT_EQ(main.caption, "Trisym");
    EXPECT_EQ(main.outer.width, 792);
    EXPECT_EQ(main.outer.height, 185);
    EXPECT_EQ(main.background, (Rgb{150, 154, 175}));
    const FormDescription& explanation = ExplanationFormDescription();
    EXPECT_EQ(explanation.caption, expected::ExplanationCaption);
    EXPECT_EQ(explanation.outer.width, 893);
    EXPECT_EQ(explanation.outer.height, 337);
    EXPECT_EQ(explanation.background, (Rgb{192, 192, 192}));
    // Panel5 is created after Panel6, so the decimal area lies in front.
    const auto& controls = main.controls;
    // Subtracting the start of the array turns each found pointer into its index. This works only
    // while FindControl returns pointers into this same controls array.
    EXPECT_LT(FindControl(main, "Panel6") - controls.data(), FindControl(main, "Panel5") - controls.data());
}

}  // namespace
}  // namespace trisym::ui
