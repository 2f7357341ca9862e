// The main window: two stacked input areas (decimal to ternary in front at
// start, ternary to decimal behind), a menu bar that switches them, button
// panels and the actions that run the conversion and help commands.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include "conversion_mode.h"

class QAction;
class QKeyEvent;
class QLineEdit;

namespace trisym::ui {

class ButtonPanel;
class CaptionPanel;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    [[nodiscard]] ConversionMode conversionMode() const { return mode_; }

    // Event handlers, one per row of the routing table.
    void FormActivate();
    void FClick();
    void DClick();
    void ENumKeyPress(const QKeyEvent& key);
    void EFKeyPress(const QKeyEvent& key);
    void Panel1Click();
    void Panel2Click();
    void Panel3Click();
    void Panel4Click();
    void Panel7Click();

    // Execute handlers of the actions.
    void ActGoExecute();
    void ActGoFExecute();
    void ActHelpExecute();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CopyToClipboard(const QString& text);

    ConversionMode mode_ = ConversionMode::DecimalToTernary;
    bool activated_ = false;
    bool centred_ = false;

    QWidget* Panel6 = nullptr;
    QLineEdit* EF = nullptr;
    ButtonPanel* Panel7 = nullptr;
    CaptionPanel* PanelF = nullptr;
    QWidget* Panel5 = nullptr;
    CaptionPanel* PTri = nullptr;
    ButtonPanel* Panel3 = nullptr;
    ButtonPanel* Panel1 = nullptr;
    QLineEdit* ENum = nullptr;
    QLineEdit* Edit1 = nullptr;
    ButtonPanel* Panel4 = nullptr;
    ButtonPanel* Panel2 = nullptr;

    QAction* ActGo = nullptr;
    QAction* ActHelp = nullptr;
    QAction* ActGoF = nullptr;
};

// The one main window, set by start-up.
inline QPointer<TForm1> Form1;

}  // namespace trisym::ui
