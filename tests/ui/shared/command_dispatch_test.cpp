// Which handler each command runs, as a table: every command of the list,
// each to exactly one part of the main form (or none).
#include "ui/shared/command_dispatch.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace trisym::ui {
namespace {

// Overrides all six handlers, each adding its own name, so the list shows a wrong handler, a
// second call and a missing call alike.
class RecordingForm final : public MainFormCommands {
public:
    std::vector<std::string> calls;

    void DecimalToTernary() override { calls.emplace_back("DecimalToTernary"); }
    void TernaryToDecimal() override { calls.emplace_back("TernaryToDecimal"); }
    void OpenHelp() override { calls.emplace_back("OpenHelp"); }
    void OpenExplanation() override { calls.emplace_back("OpenExplanation"); }
    void EndProgram() override { calls.emplace_back("EndProgram"); }
    void CloseExplanation() override { calls.emplace_back("CloseExplanation"); }
};

// Only the handlers every main window has.
class PlainForm final : public MainFormCommands {
public:
    // One counter for every overridden handler is enough, since the test expects that none of them
    // runs.
    int calls = 0;

    void DecimalToTernary() override { ++calls; }
    void TernaryToDecimal() override { ++calls; }
    void OpenHelp() override { ++calls; }
    void OpenExplanation() override { ++calls; }
    void EndProgram() override { ++calls; }
};

TEST(CommandDispatch, EachCommandRunsItsOneHandler) {
    // None has an empty list: it must run no handler at all.
    const struct {
        Command command;
        std::vector<std::string> calls;
    } table[] = {
        {Command::None, {}},
        {Command::DecimalToTernary, {"DecimalToTernary"}},
        {Command::TernaryToDecimal, {"TernaryToDecimal"}},
        {Command::OpenHelp, {"OpenHelp"}},
        {Command::OpenExplanation, {"OpenExplanation"}},
        {Command::EndProgram, {"EndProgram"}},
        {Command::CloseExplanation, {"CloseExplanation"}},
    };
    // Stops the build when a command is added before Count without a row here. It compares numbers
    // only, so a row repeated in place of another would still pass.
    static_assert(std::size(table) == static_cast<std::size_t>(Command::Count), "a row for every command");
    for (const auto& row : table) {
        // A new form for each row, so the calls of earlier rows do not add up.
        RecordingForm form;
        RunCommand(row.command, form);
        EXPECT_EQ(form.calls, row.calls) << static_cast<int>(row.command);
    }
}

// PlainForm does not override CloseExplanation, so the command ends in the inherited handler. That
// this class can be created at all shows the base gives that handler a body; were it pure virtual,
// the test would not compile. The count stays 0 only if the command is not sent to one of the
// other five handlers instead.
TEST(CommandDispatch, AWindowThatClosesItsExplanationItselfIgnoresCloseExplanation) {
    PlainForm form;
    RunCommand(Command::CloseExplanation, form);
    RunCommand(Command::None, form);
    EXPECT_EQ(form.calls, 0);
}

}  // namespace
}  // namespace trisym::ui
