// The main form's handlers, its routing of the page's events, and the one
// dispatch from a command to what only the page does.
#include "ui/web/main_form.h"

#include <utility>

#include "ui/shared/control_names.h"
#include "ui/shared/form_description.h"
#include "ui/shared/help_page_setting.h"
#include "ui/shared/routing.h"
#include "ui/shared/texts.h"
#include "ui/web/dom.h"
#include "ui/web/form_builder.h"

namespace trisym::web {

namespace {

constexpr int TabKey = 9;
constexpr int EnterKey = 13;
constexpr int F1Key = 112;

const ui::ControlDescription* ControlAt(const ui::FormDescription& form, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= form.controls.size()) {
        return nullptr;
    }
    return &form.controls[static_cast<std::size_t>(index)];
}

}  // namespace

TForm1::TForm1() {
    BuildForm(ui::MainFormDescription(), false);
    // The area of the other mode lies behind, as created.
    view_.SendToBack(form_.AreaBehind());
}

void TForm1::FormActivate() { form_.Activate(); }

void TForm1::ENumKeyPress(int character) { form_.KeyPress(ui::names::DecimalField, character); }

void TForm1::EFKeyPress(int character) { form_.KeyPress(ui::names::TernaryField, character); }

void TForm1::DecimalToTernary() { ActGoExecute(); }

void TForm1::TernaryToDecimal() { ActGoFExecute(); }

void TForm1::OpenHelp() { ActHelpExecute(); }

void TForm1::OpenExplanation() { Panel1Click(); }

void TForm1::EndProgram() { Panel2Click(); }

void TForm1::Panel1Click() {
    // A fresh window for each opening, gone when it is closed.
    form2_ = std::make_unique<TForm2>();
    form2_->ShowModal();
}

void TForm1::Panel2Click() {
    // A page cannot close a tab it did not open: the program ends in place.
    ended_ = true;
    ShowEndedNotice(ui::texts::ProgramEnded);
    SetPageState("ended");
}

void TForm1::ActGoExecute() { Convert(ui::Command::DecimalToTernary); }

void TForm1::ActGoFExecute() { Convert(ui::Command::TernaryToDecimal); }

void TForm1::ActHelpExecute() {
    const std::string_view configured = ui::ConfiguredHelpPageUrl();
    OpenHelpPage(configured.empty() ? ui::ShippedHelpPagePath() : configured);
}

void TForm1::Convert(ui::Command command) {
    std::optional<ui::StartedConversion> started = ui::StartConversion(command, view_);
    if (!started) {
        return;
    }
    if (started->outcome.message) {
        // The rest waits until the box is closed.
        boxOpen_ = true;
        view_.ShowMessage(*started->outcome.message);
        waiting_ = std::move(started);
        return;
    }
    ui::CarryOutAfterMessage(started->outcome, *started->binding, view_);
}

void TForm1::MessageClosed() {
    boxOpen_ = false;
    if (waiting_) {
        const ui::StartedConversion started = std::move(*waiting_);
        waiting_.reset();
        ui::CarryOutAfterMessage(started.outcome, *started.binding, view_);
    }
}

void TForm1::Execute(ui::Command command) {
    if (!ended_) {
        form_.Run(command);
    }
}

void TForm1::CloseExplanation() {
    if (form2_ != nullptr) {
        form2_->Panel2Click();
        form2_.reset();
    }
}

bool TForm1::PageKeyDown(PageForm form, int controlIndex, const KeyDown& key) {
    if (ended_) {
        return false;
    }
    const bool modifiers = key.ctrl || key.alt || key.shift || key.meta;
    if (key.keyCode == F1Key && !modifiers) {
        // The action's shortcut, in any control of the main form; taken
        // whatever is open, so the browser's own help never opens.
        if (!Modal()) {
            Execute(ui::Command::OpenHelp);
        }
        return true;
    }
    if (Modal()) {
        return false;  // a box or Form2 handles its own keys
    }
    const ui::FormDescription& description = ui::MainFormDescription();
    const ui::ControlDescription* control =
        form == PageForm::Main ? ControlAt(description, controlIndex) : nullptr;
    // Tab goes round the fields, from the page around the form too (a click
    // beside the form takes the focus out of it): it comes back to the first.
    if (key.keyCode == TabKey && !key.ctrl && !key.alt && !key.meta) {
        const std::string_view current = control != nullptr ? control->name : std::string_view{};
        FocusControl(ui::names::MainForm, form_.NextInTabCycle(current, key.shift));
        return true;
    }
    if (key.keyCode == EnterKey && control != nullptr) {
        const int character = ui::EnterKeyCharacter(key.ctrl, key.alt);
        if (control->name == ui::names::DecimalField) {
            ENumKeyPress(character);
        } else if (control->name == ui::names::TernaryField) {
            EFKeyPress(character);
        }
        // The key still reaches the field itself (which does nothing with
        // it), but not a box it opened: its OK has the focus now.
        return Modal();
    }
    return false;
}

void TForm1::PageClick(PageForm form, int controlIndex) {
    const bool main = form == PageForm::Main;
    if (main == Modal()) {
        return;  // only the form in front takes clicks
    }
    const ui::ControlDescription* control =
        ControlAt(main ? ui::MainFormDescription() : ui::ExplanationFormDescription(), controlIndex);
    if (control == nullptr || ended_) {
        return;
    }
    if (main) {
        form_.Click(control->name);
    } else if (control->kind == ui::ControlKind::ButtonPanel) {
        form_.Run(control->click);
    }
}

void TForm1::PageMenuClick(int itemIndex) {
    const auto menu = ui::MainFormDescription().menu;
    if (ended_ || Modal() || itemIndex < 0 || static_cast<std::size_t>(itemIndex) >= menu.size()) {
        return;
    }
    form_.ChooseMenuItem(menu[static_cast<std::size_t>(itemIndex)].name);
}

void TForm1::CopyFinished(bool copied) { ShowCopyNotice(copied ? std::string_view{} : ui::texts::CopyFailed); }

void TForm1::ShowException(const std::string& text) {
    boxOpen_ = true;
    ShowMessageBox(ui::texts::ApplicationTitle, text, true);
}

}  // namespace trisym::web
