// The main window: two stacked input areas (decimal to ternary in front at
// start, ternary to decimal behind), a menu bar that switches them, button
// panels and the actions that run the conversion and help commands. Built
// from the shared form description; the commands' logic is the shared
// layer's, this class only carries their outcomes out.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>

#include "ui/shared/command.h"
#include "ui/shared/conversion_commands.h"
#include "ui/shared/conversion_mode.h"

class QAction;
class QKeyEvent;
class QLineEdit;

namespace trisym::qt {

class CaptionPanel;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    [[nodiscard]] ui::ConversionMode conversionMode() const { return mode_; }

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

    // Runs a command where a key, a panel or the menu led to it. What the
    // command throws is shown in the standard exception display and the
    // window goes on.
    void Execute(ui::Command command);
    void RunGuardedHandler(const std::function<void()>& handler);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildActions();
    void BuildMenu();
    void ConnectButtonPanels();
    void SwitchTo(ui::ConversionMode mode);
    void KeyPress(const char* field, const QKeyEvent& key);
    void CarryOut(const ui::CommandOutcome& outcome, CaptionPanel* panel, QLineEdit* field);
    void CopyToClipboard(const QString& text);

    ui::ConversionMode mode_ = ui::ConversionMode::DecimalToTernary;
    bool activated_ = false;

    QHash<QString, QWidget*> controls_;
    QLineEdit* ENum = nullptr;
    QLineEdit* EF = nullptr;
    QLineEdit* Edit1 = nullptr;
    CaptionPanel* PTri = nullptr;
    CaptionPanel* PanelF = nullptr;

    QAction* ActGo = nullptr;
    QAction* ActHelp = nullptr;
    QAction* ActGoF = nullptr;
};

// The one main window, set by start-up.
inline QPointer<TForm1> Form1;

}  // namespace trisym::qt
