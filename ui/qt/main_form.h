// The main window: two stacked input areas (decimal to ternary in front at
// start, ternary to decimal behind), a menu bar that switches them, button
// panels and the actions that run the conversion and help commands. Built
// from the shared form description; what the form does is the shared
// layer's (ui::MainForm), this class translates Qt's events into it and
// carries out what only Qt can do.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <string_view>

#include "ui/shared/command.h"
#include "ui/shared/command_dispatch.h"
#include "ui/shared/conversion_mode.h"
#include "ui/shared/main_form.h"

class QAction;
class QKeyEvent;
class QLineEdit;

namespace trisym::qt {

class QtMainFormView;

class TForm1 : public QMainWindow, private ui::MainFormCommands {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    [[nodiscard]] ui::ConversionMode conversionMode() const { return form_->Mode(); }
    // Whether the control of that name lies in the area behind, seen by no
    // one.
    [[nodiscard]] bool LiesBehind(const QString& name) const;

    // Event handlers.
    void FormActivate();
    void FClick();
    void DClick();
    void ENumKeyPress(const QKeyEvent& key);
    void EFKeyPress(const QKeyEvent& key);
    void Panel1Click();
    void Panel2Click();

    // Execute handlers of the actions.
    void ActGoExecute();
    void ActGoFExecute();
    void ActHelpExecute();

    // Runs a command where a key, a panel or the menu led to it: a
    // conversion or help through the action that carries it, the rest
    // through its handler. What the command throws is shown in the standard
    // exception display and the window goes on.
    void Execute(ui::Command command);
    void RunGuardedHandler(const std::function<void()>& handler);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What each command does here.
    void DecimalToTernary() override;
    void TernaryToDecimal() override;
    void OpenHelp() override;
    void OpenExplanation() override;
    void EndProgram() override;

    void BuildActions();
    void OnExecute(QAction* action, void (TForm1::*handler)());
    void BuildMenu();
    void ConnectButtonPanels();

    QHash<QString, QWidget*> controls_;
    std::unique_ptr<QtMainFormView> view_;
    std::unique_ptr<ui::MainForm> form_;
    QLineEdit* ENum = nullptr;
    QLineEdit* EF = nullptr;

    QAction* ActGo = nullptr;
    QAction* ActHelp = nullptr;
    QAction* ActGoF = nullptr;
};

// The one main window, set by start-up.
inline QPointer<TForm1> Form1;

}  // namespace trisym::qt
