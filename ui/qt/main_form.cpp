// The main window: built from its description, mode switching, and event
// routing to the shared commands and the window's own handlers.
#include "ui/qt/main_form.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>

#include <memory>
#include <stdexcept>

#include "ui/qt/active_window_keeper.h"
#include "ui/qt/button_panel.h"
#include "ui/qt/covered_widget.h"
#include "ui/qt/explanation_form.h"
#include "ui/qt/form_builder.h"
#include "ui/qt/help_page.h"
#include "ui/qt/main_form_view.h"
#include "ui/qt/menu_bar_keys.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/trisym_application.h"
#include "ui/qt/window_placement.h"
#include "ui/shared/carry_out.h"
#include "ui/shared/control_names.h"
#include "ui/shared/exception_display.h"
#include "ui/shared/form_description.h"
#include "ui/shared/routing.h"

namespace trisym::qt {

namespace {

// The character a key press types, as a Windows edit field would get it.
int CharacterOf(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        return ui::EnterKeyCharacter((key.modifiers() & Qt::ControlModifier) != 0U,
                                     (key.modifiers() & Qt::AltModifier) != 0U);
    }
    const QString text = key.text();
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
    view_ = std::make_unique<QtMainFormView>(this, controls_);
    form_ = std::make_unique<ui::MainForm>(*view_, static_cast<ui::MainFormCommands&>(*this), form);
    ENum = Control<QLineEdit>(controls_, ui::names::DecimalField);
    EF = Control<QLineEdit>(controls_, ui::names::TernaryField);

    // Tab goes round the fields whatever the mode, so the field behind can
    // take the focus (and typing) unseen.
    const auto cycle = ui::TabCycle(form);
    for (std::size_t i = 0; i + 1 < cycle.size(); ++i) {
        setTabOrder(Control<QWidget>(controls_, cycle[i]->name), Control<QWidget>(controls_, cycle[i + 1]->name));
    }

    BuildActions();
    BuildMenu();
    ConnectButtonPanels();
    ENum->installEventFilter(this);
    EF->installEventFilter(this);
}

TForm1::~TForm1() = default;

void TForm1::BuildActions() {
    auto* actionList = new QObject(this);
    actionList->setObjectName(ToQString(ui::names::ActionList));
    for (const ui::ActionDescription& description : ui::MainFormDescription().actions) {
        auto* action = new QAction(ToQString(description.name), actionList);
        action->setObjectName(ToQString(description.name));
        if (!description.shortcut.empty()) {
            action->setShortcut(QKeySequence(ToQString(description.shortcut)));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        addAction(action);  // shortcuts of the window's actions work in every control
    }
    ActGo = findChild<QAction*>(ToQString(ui::names::DecimalToTernaryAction));
    ActHelp = findChild<QAction*>(ToQString(ui::names::HelpAction));
    ActGoF = findChild<QAction*>(ToQString(ui::names::TernaryToDecimalAction));
    OnExecute(ActGo, &TForm1::ActGoExecute);
    OnExecute(ActHelp, &TForm1::ActHelpExecute);
    OnExecute(ActGoF, &TForm1::ActGoFExecute);
}

void TForm1::OnExecute(QAction* action, void (TForm1::*handler)()) {
    if (action == nullptr) {
        throw std::logic_error("the form has no such action");
    }
    connect(action, &QAction::triggered, this,
            [this, handler] { RunGuardedHandler([this, handler] { (this->*handler)(); }); });
}

void TForm1::BuildMenu() {
    QMenuBar* menu = menuBar();
    menu->setObjectName(ToQString(ui::names::MainMenu));
    for (const ui::MenuItemDescription& item : ui::MainFormDescription().menu) {
        QAction* action = menu->addAction(ToQString(item.caption));
        action->setObjectName(ToQString(item.name));
        connect(action, &QAction::triggered, this,
                [this, name = item.name] { RunGuardedHandler([this, name] { form_->ChooseMenuItem(name); }); });
    }
    // Alt every time, a screen reader running or not, and F10.
    new MenuBarKeys(this);
}

void TForm1::ConnectButtonPanels() {
    for (const ui::ControlDescription& control : ui::MainFormDescription().controls) {
        if (control.kind != ui::ControlKind::ButtonPanel) {
            continue;
        }
        auto* panel = Control<ButtonPanel>(controls_, control.name);
        connect(panel, &ButtonPanel::clicked, this,
                [this, name = control.name] { RunGuardedHandler([this, name] { form_->Click(name); }); });
    }
}

void TForm1::Execute(ui::Command command) {
    RunGuardedHandler([this, command] { form_->Run(command); });
}

// A conversion or help runs through its action, whose Execute handler runs
// guarded on its own.
void TForm1::DecimalToTernary() { ActGo->trigger(); }

void TForm1::TernaryToDecimal() { ActGoF->trigger(); }

void TForm1::OpenHelp() { ActHelp->trigger(); }

void TForm1::OpenExplanation() { Panel1Click(); }

void TForm1::EndProgram() { Panel2Click(); }

bool TForm1::LiesBehind(const QString& name) const { return form_->LiesBehind(name.toStdString()); }

void TForm1::RunGuardedHandler(const std::function<void()>& handler) {
    ui::RunGuarded(handler, [](const std::string& text) { ShowExceptionText(ToQString(text)); });
}

bool TForm1::event(QEvent* event) {
    // Only the first activation counts: coming back from a message box, the
    // explanation window or another program leaves the focus where it was.
    // Started minimised (iconic), the window is first seen when restored,
    // which may come while it is already active.
    if (event->type() == QEvent::WindowActivate ||
        (event->type() == QEvent::WindowStateChange && isActiveWindow())) {
        form_->Activate(isMinimized());
    }
    return QMainWindow::event(event);
}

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

void TForm1::FormActivate() { form_->Activate(); }

void TForm1::FClick() { form_->ChooseMode(ui::ConversionMode::DecimalToTernary); }

void TForm1::DClick() { form_->ChooseMode(ui::ConversionMode::TernaryToDecimal); }

void TForm1::ENumKeyPress(const QKeyEvent& key) { form_->KeyPress(ui::names::DecimalField, CharacterOf(key)); }

void TForm1::EFKeyPress(const QKeyEvent& key) { form_->KeyPress(ui::names::TernaryField, CharacterOf(key)); }

void TForm1::Panel1Click() {
    // A fresh window for each opening, gone when its showing returns.
    const ActiveWindowKeeper keeper;
    auto form = std::make_unique<TForm2>(this);
    Form2 = form.get();
    form->exec();
}

void TForm1::Panel2Click() {
    close();
    QCoreApplication::quit();
}

void TForm1::ActGoExecute() { ui::RunConversion(ui::Command::DecimalToTernary, *view_); }

void TForm1::ActGoFExecute() { ui::RunConversion(ui::Command::TernaryToDecimal, *view_); }

void TForm1::ActHelpExecute() { OpenHelpPage(); }

}  // namespace trisym::qt
