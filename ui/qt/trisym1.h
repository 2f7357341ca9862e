// The main window: two stacked input areas (decimal to ternary in front at
// start, ternary to decimal behind), a menu bar that switches them, button
// panels and the actions that run the conversion and help commands. Built
// from the shared form description; the commands' logic and the carrying
// out of their outcomes are the shared layer's, this class routes Qt's
// events to them.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <string_view>

#include "ui/shared/command.h"
#include "ui/shared/conversion_mode.h"

class QAction;
class QKeyEvent;
class QLineEdit;

namespace trisym::qt {

class Form1View;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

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

    // Runs a command where a key, a panel or the menu led to it: through
    // the action that carries it, else through its handler. What the
    // command throws is shown in the standard exception display and the
    // window goes on.
    void Execute(ui::Command command);
    void RunGuardedHandler(const std::function<void()>& handler);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildActions();
    void OnExecute(QAction* action, void (TForm1::*handler)());
    [[nodiscard]] QAction* ActionOf(ui::Command command) const;
    void BuildMenu();
    void ConnectButtonPanels();
    void SwitchTo(ui::ConversionMode mode);
    void KeyPress(std::string_view field, const QKeyEvent& key);

    ui::ConversionMode mode_ = ui::ConversionMode::DecimalToTernary;
    bool activated_ = false;

    QHash<QString, QWidget*> controls_;
    std::unique_ptr<Form1View> view_;
    QLineEdit* ENum = nullptr;
    QLineEdit* EF = nullptr;

    QAction* ActGo = nullptr;
    QAction* ActHelp = nullptr;
    QAction* ActGoF = nullptr;
};

// The one main window, set by start-up.
inline QPointer<TForm1> Form1;

}  // namespace trisym::qt
