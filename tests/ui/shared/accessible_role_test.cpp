// What a screen reader is told of each control of both windows, as a table
// written from what a user sees: buttons by their captions, fields by their
// mode's prompt, the result lines spoken on change, Edit1 never exposed.
#include "ui/shared/accessible_role.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "tests/support/expected_texts.h"
#include "ui/shared/conversion_commands.h"
#include "ui/shared/form_description.h"

namespace trisym::ui {
namespace {

namespace expected = test_support::utf8;

// One row of the table: what RoleOf, AccessibleNameOf and ResultLineOf must give for a control.
// The views point at string literals or named constants, so a row owns no text.
struct Expected {
    AccessibleRole role;
    std::string_view name;
    // The name of the result line that describes the control. Left out, it is empty, which stands
    // for a null answer from ResultLineOf.
    std::string_view describedBy = {};
};

// Checks the table against the form in both directions: every control needs a row, and the equal
// counts catch a row whose control is gone, provided the form's control names are distinct. The
// ASSERT lines return from this helper only, so they end the comparison at the first unknown
// control, while the EXPECT lines let the remaining controls be checked.
void ExpectExactly(const FormDescription& form, const std::map<std::string, Expected>& table) {
    ASSERT_EQ(form.controls.size(), table.size()) << form.name;
    for (const ControlDescription& control : form.controls) {
        // The map has std::string keys and the default ordering, so find needs a std::string, not
        // a string_view.
        const auto row = table.find(std::string(control.name));
        ASSERT_NE(row, table.end()) << control.name;
        EXPECT_EQ(RoleOf(control), row->second.role) << control.name;
        EXPECT_EQ(AccessibleNameOf(control), row->second.name) << control.name;
        const ControlDescription* line = ResultLineOf(control, form);
        // A null line becomes an empty view, so a control without a line compares equal to a row
        // that leaves describedBy out.
        EXPECT_EQ(line == nullptr ? std::string_view{} : line->name, row->second.describedBy) << control.name;
    }
}

TEST(AccessibleRole, MainFormReadsAsItLooks) {
    const std::string_view integerPrompt = "Введите целое число и нажмите Enter";
    const std::string_view ternaryPrompt = "Введите троичное число (до запятой!) и нажмите Enter";
    ExpectExactly(MainFormDescription(), {
                                             {"Panel6", {AccessibleRole::Grouping, ""}},
                                             {"EF", {AccessibleRole::EditField, ternaryPrompt, "PanelF"}},
                                             {"Panel7", {AccessibleRole::PushButton, expected::Calculate}},
                                             {"PanelF", {AccessibleRole::ResultLine, ""}},
                                             {"Panel5", {AccessibleRole::Grouping, ""}},
                                             {"PTri", {AccessibleRole::ResultLine, ""}},
                                             {"Panel3", {AccessibleRole::PushButton, expected::Calculate}},
                                             {"Panel1", {AccessibleRole::PushButton, expected::WhatItMeans}},
                                             {"ENum", {AccessibleRole::EditField, integerPrompt, "PTri"}},
                                             {"Edit1", {AccessibleRole::Hidden, ""}},
                                             {"Panel4", {AccessibleRole::PushButton, expected::HelpButton}},
                                             {"Panel2", {AccessibleRole::PushButton, expected::Close}},
                                         });
}

TEST(AccessibleRole, ExplanationFormReadsAsItLooks) {
    ExpectExactly(ExplanationFormDescription(), {
                                                    {"Label1", {AccessibleRole::StaticText, ""}},
                                                    {"Panel2", {AccessibleRole::PushButton, expected::Close}},
                                                });
}

// A field is described by its line while that shows a result, from the
// commands' own outcomes: a conversion's line, not the prompts a start or a
// message leaves.
TEST(AccessibleRole, FieldIsDescribedByItsResultOnly) {
    // An outcome without panel text becomes "no line", which matches none of the results below, so
    // the check fails instead of reading an empty optional.
    const auto lineOf = [](const CommandOutcome& outcome) { return outcome.panelText.value_or("no line"); };
    // The spaces in front of the line are dropped and those inside it stay: the panel text "  =
    // 1I1,I1" is described as "=   1I1,I1", and "      5" further down as "5".
    EXPECT_EQ(FieldDescriptionFrom(lineOf(DecimalToTernaryCommand("5"))), "=   1I1,I1");
    EXPECT_EQ(FieldDescriptionFrom(lineOf(DecimalToTernaryCommand("0"))), "=   0");
    EXPECT_EQ(FieldDescriptionFrom(lineOf(TernaryToDecimalCommand("1I1"))), "5");
    EXPECT_EQ(FieldDescriptionFrom(lineOf(TernaryToDecimalCommand("I"))), "-1");
    // One input for each way to end without a result: an empty field, a parse error, one above the
    // limit of 1000000000, an invalid digit, and 23 symbols where 22 are the most. Each leaves a
    // prompt in the line, and a prompt must give an empty description.
    for (const CommandOutcome& prompt :
         {DecimalToTernaryCommand(""), DecimalToTernaryCommand("12a"), DecimalToTernaryCommand("1000000001"),
          TernaryToDecimalCommand("12"), TernaryToDecimalCommand(std::string(23, 'I'))}) {
        ASSERT_TRUE(prompt.panelText.has_value());
        EXPECT_EQ(FieldDescriptionFrom(*prompt.panelText), "") << *prompt.panelText;
    }
    // The captions the result lines start with count as prompts too, so a field has no description
    // before the first conversion.
    for (const ControlDescription& control : MainFormDescription().controls) {
        if (RoleOf(control) == AccessibleRole::ResultLine) {
            EXPECT_EQ(FieldDescriptionFrom(control.caption), "") << control.name;
        }
    }
}

}  // namespace
}  // namespace trisym::ui
