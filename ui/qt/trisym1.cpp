// The main window: built from its description, mode switching, event
// routing, and carrying out the conversion and help commands.
#include "ui/qt/trisym1.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>

#include <memory>

#include "ui/qt/active_window_keeper.h"
#include "ui/qt/button_panel.h"
#include "ui/qt/caption_panel.h"
#include "ui/qt/form_builder.h"
#include "ui/qt/help_page.h"
#include "ui/qt/message_box.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/trisym2.h"
#include "ui/qt/trisym_application.h"
#include "ui/shared/exception_display.h"
#include "ui/shared/form_description.h"
#include "ui/shared/routing.h"

namespace trisym::qt {

namespace {

// The character a key press types, as a Windows edit field would get it:
// Enter is 13, Ctrl+Enter 10, Alt+Enter none.
int CharacterOf(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        // Alt is tested first, so Ctrl+Alt+Enter types nothing either.
        if (key.modifiers() & Qt::AltModifier) {
            return 0;
        }
        return (key.modifiers() & Qt::ControlModifier) ? 10 : ui::EnterCharacter;
    }
    const QString text = key.text();
    // Keys without text, such as the arrows, give 0; otherwise only the first UTF-16 unit counts.
    return text.isEmpty() ? 0 : text.front().unicode();
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    const ui::FormDescription& form = ui::MainFormDescription();
    ApplyFormLook(this, form);
    KeepCentredByFrame(this);
    auto* client = new QWidget(this);
    setCentralWidget(client);

    controls_ = BuildControls(form, client);
    ENum = Control<QLineEdit>(controls_, "ENum");
    EF = Control<QLineEdit>(controls_, "EF");
    Edit1 = Control<QLineEdit>(controls_, "Edit1");
    PTri = Control<CaptionPanel>(controls_, "PTri");
    PanelF = Control<CaptionPanel>(controls_, "PanelF");

    // Tab goes round the fields whatever the mode, so the field behind can
    // take the focus (and typing) unseen.
    const auto cycle = ui::TabCycle(form);
    // Writing i + 1 < size() rather than i < size() - 1 keeps an empty cycle from wrapping round
    // to a huge count. Fields A, B, C give the pairs A-B and B-C.
    for (std::size_t i = 0; i + 1 < cycle.size(); ++i) {
        setTabOrder(controls_.value(ToQString(cycle[i]->name)), controls_.value(ToQString(cycle[i + 1]->name)));
    }

    BuildActions();
    BuildMenu();
    ConnectButtonPanels();
    ENum->installEventFilter(this);
    EF->installEventFilter(this);
}

// Makes one QAction per described action and runs its handler under the exception guard. The
// object names set here are what the findChild calls at the end look up; a name that is not
// described leaves its pointer null.
void TForm1::BuildActions() {
    auto* actionList = new QObject(this);
    actionList->setObjectName("ActionList1");
    for (const ui::ActionDescription& description : ui::MainFormDescription().actions) {
        auto* action = new QAction(ToQString(description.name), actionList);
        action->setObjectName(ToQString(description.name));
        if (!description.shortcut.empty()) {
            action->setShortcut(QKeySequence(ToQString(description.shortcut)));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        addAction(action);  // shortcuts of the window's actions work in every control
        connect(action, &QAction::triggered, this, [this, command = description.command] {
            RunGuardedHandler([this, command] {
                switch (command) {
                    case ui::Command::ActGo:
                        ActGoExecute();
                        break;
                    case ui::Command::ActGoF:
                        ActGoFExecute();
                        break;
                    case ui::Command::ActHelp:
                        ActHelpExecute();
                        break;
                    default:
                        break;
                }
            });
        });
    }
    // findChild searches all descendants by default, so it reaches the actions below the list
    // object.
    ActGo = findChild<QAction*>("ActGo");
    ActHelp = findChild<QAction*>("ActHelp");
    ActGoF = findChild<QAction*>("ActGoF");
}

void TForm1::BuildMenu() {
    QMenuBar* menu = menuBar();
    menu->setObjectName("MainMenu1");
    for (const ui::MenuItemDescription& item : ui::MainFormDescription().menu) {
        QAction* action = menu->addAction(ToQString(item.caption));
        action->setObjectName(ToQString(item.name));
        const bool decimal = item.mode == ui::ConversionMode::DecimalToTernary;
        connect(action, &QAction::triggered, this,
                [this, decimal] { RunGuardedHandler([this, decimal] { decimal ? FClick() : DClick(); }); });
    }
}

void TForm1::ConnectButtonPanels() {
    for (const ui::ControlDescription& control : ui::MainFormDescription().controls) {
        if (control.kind != ui::ControlKind::ButtonPanel) {
            continue;
        }
        // The temporary string supplies a null-terminated name and lives until the call has
        // returned.
        auto* panel = Control<ButtonPanel>(controls_, std::string(control.name).c_str());
        connect(panel, &ButtonPanel::clicked, this, [this, command = control.click] { Execute(command); });
    }
}

// Commands that have an action are triggered through it, so a panel click, a key and the shortcut
// run the same connected handler, and a disabled action stays without effect. Explain and
// Terminate have no action here and go straight to their handlers under the guard.
void TForm1::Execute(ui::Command command) {
    switch (command) {
        case ui::Command::ActGo:
            ActGo->trigger();
            break;
        case ui::Command::ActGoF:
            ActGoF->trigger();
            break;
        case ui::Command::ActHelp:
            ActHelp->trigger();
            break;
        case ui::Command::Explain:
            RunGuardedHandler([this] { Panel1Click(); });
            break;
        case ui::Command::Terminate:
            RunGuardedHandler([this] { Panel2Click(); });
            break;
        case ui::Command::None:
        case ui::Command::CloseWindow:
        case ui::Command::Count:
            break;
    }
}

void TForm1::RunGuardedHandler(const std::function<void()>& handler) {
    ui::RunGuarded(handler, [](const std::string& text) { ShowExceptionText(ToQString(text)); });
}

bool TForm1::event(QEvent* event) {
    // Only the first activation counts: coming back from a message box, the
    // explanation window or another program leaves the focus where it was.
    if (event->type() == QEvent::WindowActivate && !activated_) {
        // Set before the handler runs, so that an activation arriving during it does not start it
        // again.
        activated_ = true;
        FormActivate();
    }
    return QMainWindow::event(event);
}

// Sees the field's key presses before the field does, so a command started here reads the text as
// it was before the key.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (watched == ENum) {
            ENumKeyPress(key);
        } else if (watched == EF) {
            EFKeyPress(key);
        }
    }
    return false;  // the key still reaches the field itself
}

void TForm1::FormActivate() { controls_.value(ToQString(ui::ActivationFocus))->setFocus(); }

void TForm1::FClick() { SwitchTo(ui::ConversionMode::DecimalToTernary); }

void TForm1::DClick() { SwitchTo(ui::ConversionMode::TernaryToDecimal); }

// Nothing is hidden: lowering one area beneath its siblings uncovers the other. KeyPress passes
// mode_ on when it looks up a command, so it must change together with the view.
void TForm1::SwitchTo(ui::ConversionMode mode) {
    const ui::ModeView view = ui::ViewOf(mode);
    controls_.value(ToQString(view.areaToBack))->lower();
    controls_.value(ToQString(view.focus))->setFocus();
    mode_ = mode;
}

void TForm1::ENumKeyPress(const QKeyEvent& key) { KeyPress("ENum", key); }

void TForm1::EFKeyPress(const QKeyEvent& key) { KeyPress("EF", key); }

// The field's description, the typed character and the current mode together decide the command.
// Enter in ENum, for example, is passed on as character 13; a field without a description is
// ignored.
void TForm1::KeyPress(const char* field, const QKeyEvent& key) {
    const ui::ControlDescription* description = ui::FindControl(ui::MainFormDescription(), field);
    if (description != nullptr) {
        Execute(ui::KeyPressCommand(*description, CharacterOf(key), mode_));
    }
}

void TForm1::Panel1Click() {
    // A fresh window for each opening, gone when its showing returns.
    const ActiveWindowKeeper keeper;
    // The unique_ptr destroys the window on return, ahead of its parent, and Form2, a QPointer,
    // turns null by itself. exec() runs its own event loop until the window closes. The keeper,
    // declared first, is destroyed last, after the window has gone.
    auto form = std::make_unique<TForm2>(this);
    Form2 = form.get();
    form->exec();
}

void TForm1::Panel2Click() {
    close();
    // The end of the program does not hang on this being the last window open.
    QCoreApplication::quit();
}

void TForm1::ActGoExecute() { CarryOut(ui::DecimalToTernaryCommand(ENum->text().toStdString()), PTri, ENum); }

void TForm1::ActGoFExecute() { CarryOut(ui::TernaryToDecimalCommand(EF->text().toStdString()), PanelF, EF); }

void TForm1::ActHelpExecute() { QDesktopServices::openUrl(HelpPageUrl()); }

// Does what the outcome asks, in a fixed order; parts that are not set are skipped, and several
// may apply at once. The message comes first, so the field is cleared only after it has been
// reported.
void TForm1::CarryOut(const ui::CommandOutcome& outcome, CaptionPanel* panel, QLineEdit* field) {
    if (outcome.message) {
        ShowMessage(this, ToQString(outcome.message->text), ToQString(outcome.message->caption));
    }
    if (outcome.panelText) {
        panel->setText(ToQString(*outcome.panelText));
    }
    if (outcome.focusField) {
        field->setFocus();
    }
    if (outcome.clearField) {
        field->clear();
    }
    if (outcome.clipboard) {
        CopyToClipboard(ToQString(*outcome.clipboard));
    }
}

// Uses Edit1 as a go-between: copy() takes only the selection, so the text must be selected first.
// With an empty text there is no selection and the clipboard keeps what it had.
void TForm1::CopyToClipboard(const QString& text) {
    Edit1->setText(text);
    Edit1->selectAll();
    Edit1->copy();
}

}  // namespace trisym::qt
