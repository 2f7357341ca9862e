// The main form: two stacked input areas, the menu bar that switches them,
// button panels and the commands they run. Built from the shared form
// description; the commands' logic, the routing and the carry-out are the
// shared layer's, this class routes the page's events to them and takes
// what only the browser can do (the box that does not wait, the help tab,
// the program's end).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/shared/carry_out.h"
#include "ui/shared/command.h"
#include "ui/shared/command_dispatch.h"
#include "ui/shared/conversion_mode.h"
#include "ui/web/form1_view.h"
#include "ui/web/trisym2.h"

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

    [[nodiscard]] ui::ConversionMode conversionMode() const { return mode_; }

    // Event handlers.
    void FormActivate();
    void FClick();
    void DClick();
    void ENumKeyPress(int character);
    void EFKeyPress(int character);
    void Panel1Click() override;
    void Panel2Click() override;

    // Execute handlers of the actions.
    void ActGoExecute() override;
    void ActGoFExecute() override;
    void ActHelpExecute() override;

    // The one dispatch from a command to what it does.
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
    void CloseExplanation() override;
    void SwitchTo(ui::ConversionMode mode);
    void KeyPress(std::string_view field, int character);
    void Convert(ui::Command command);
    [[nodiscard]] bool Modal() const { return boxOpen_ || form2_ != nullptr; }

    ui::ConversionMode mode_ = ui::ConversionMode::DecimalToTernary;
    bool ended_ = false;
    bool boxOpen_ = false;
    Form1View view_;
    // A conversion whose message box is open: the rest once it is closed.
    std::optional<ui::StartedConversion> waiting_;
    std::unique_ptr<TForm2> form2_;
};

}  // namespace trisym::web
