// The main form: two stacked input areas, the menu bar that switches them,
// button panels and the commands they run. Built from the shared form
// description; what the form does is the shared layer's (ui::MainForm),
// this class translates the page's events into it and takes what only the
// browser can do (the box that does not wait, the help tab, the program's
// end).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/shared/carry_out.h"
#include "ui/shared/command.h"
#include "ui/shared/command_dispatch.h"
#include "ui/shared/conversion_mode.h"
#include "ui/shared/main_form.h"
#include "ui/web/explanation_form.h"
#include "ui/web/main_form_view.h"

namespace trisym::web {

// A key as the page reports it: its key code and modifiers.
struct KeyDown {
    int keyCode = 0;
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool meta = false;
};

// Which form an event came from.
enum class PageForm { Other = 0, Main = 1, Explanation = 2 };

class TForm1 final : private ui::MainFormCommands {
public:
    // Builds the form in the page, the decimal-to-ternary area in front;
    // FormActivate follows once the page listens to its events.
    TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    [[nodiscard]] ui::ConversionMode conversionMode() const { return form_.Mode(); }

    // Event handlers.
    void FormActivate();
    void ENumKeyPress(int character);
    void EFKeyPress(int character);
    void Panel1Click();
    void Panel2Click();

    // Execute handlers of the actions.
    void ActGoExecute();
    void ActGoFExecute();
    void ActHelpExecute();

    // Runs a command, unless the program has ended.
    void Execute(ui::Command command);

    // The page's events. KeyDown returns true when the key is taken (the
    // browser does nothing more with it).
    bool PageKeyDown(PageForm form, int controlIndex, const KeyDown& key);
    void PageClick(PageForm form, int controlIndex);
    void PageMenuClick(int itemIndex);
    void MessageClosed();
    void CopyFinished(bool copied);

    // The standard exception display: a modal box captioned with the
    // application title, with a stop icon.
    void ShowException(const std::string& text);

private:
    // What each command does here.
    void DecimalToTernary() override;
    void TernaryToDecimal() override;
    void OpenHelp() override;
    void OpenExplanation() override;
    void EndProgram() override;
    void CloseExplanation() override;

    void Convert(ui::Command command);
    [[nodiscard]] bool Modal() const { return boxOpen_ || form2_ != nullptr; }

    bool ended_ = false;
    bool boxOpen_ = false;
    WebMainFormView view_;
    ui::MainForm form_{view_, *this};
    // A conversion whose message box is open: the rest once it is closed.
    std::optional<ui::StartedConversion> waiting_;
    std::unique_ptr<TForm2> form2_;
};

}  // namespace trisym::web
