// Which handler each command runs, as a table: every command of the list,
// each to exactly one handler named as the forms name it (or none).
#include "ui/shared/command_dispatch.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace trisym::ui {
namespace {

class RecordingForm final : public MainFormCommands {
public:
    std::vector<std::string> calls;

    void ActGoExecute() override { calls.emplace_back("ActGoExecute"); }
    void ActGoFExecute() override { calls.emplace_back("ActGoFExecute"); }
    void ActHelpExecute() override { calls.emplace_back("ActHelpExecute"); }
    void Panel1Click() override { calls.emplace_back("Panel1Click"); }
    void Panel2Click() override { calls.emplace_back("Panel2Click"); }
    void CloseExplanation() override { calls.emplace_back("CloseExplanation"); }
};

// Only the handlers every main window has.
class PlainForm final : public MainFormCommands {
public:
    int calls = 0;

    void ActGoExecute() override { ++calls; }
    void ActGoFExecute() override { ++calls; }
    void ActHelpExecute() override { ++calls; }
    void Panel1Click() override { ++calls; }
    void Panel2Click() override { ++calls; }
};

TEST(CommandDispatch, EachCommandRunsItsOneHandler) {
    const struct {
        Command command;
        std::vector<std::string> calls;
    } table[] = {
        {Command::None, {}},
        {Command::ActGo, {"ActGoExecute"}},
        {Command::ActGoF, {"ActGoFExecute"}},
        {Command::ActHelp, {"ActHelpExecute"}},
        {Command::Explain, {"Panel1Click"}},
        {Command::Terminate, {"Panel2Click"}},
        {Command::CloseWindow, {"CloseExplanation"}},
    };
    static_assert(std::size(table) == static_cast<std::size_t>(Command::Count), "a row for every command");
    for (const auto& row : table) {
        RecordingForm form;
        RunCommand(row.command, form);
        EXPECT_EQ(form.calls, row.calls) << static_cast<int>(row.command);
    }
}

TEST(CommandDispatch, AWindowThatClosesItsExplanationItselfIgnoresCloseWindow) {
    PlainForm form;
    RunCommand(Command::CloseWindow, form);
    RunCommand(Command::None, form);
    EXPECT_EQ(form.calls, 0);
}

}  // namespace
}  // namespace trisym::ui
