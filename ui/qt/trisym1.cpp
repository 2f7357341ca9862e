// The main window: layout, mode switching, event routing and the
// conversion and help commands.
#include "trisym1.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>

#include <memory>
#include <variant>

#include "active_window_keeper.h"
#include "button_panel.h"
#include "caption_panel.h"
#include "help_page.h"
#include "input_limits.h"
#include "integer_syntax.h"
#include "integer_to_ternary.h"
#include "message_box.h"
#include "ternary_to_integer.h"
#include "texts.h"
#include "trisym2.h"
#include "window_fonts.h"

namespace trisym::ui {

namespace {

const QColor FormColour(150, 154, 175);
const QColor PromptColour(203, 205, 216);
const QColor Navy(0, 0, 128);

constexpr std::int32_t DecimalLimit = 1'000'000'000;

void Paint(QWidget* widget, const QColor& background) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
}

QWidget* Area(const char* name, QWidget* parent) {
    auto* area = new QWidget(parent);
    area->setObjectName(name);
    area->setGeometry(16, 24, 730, 81);
    Paint(area, FormColour);
    return area;
}

CaptionPanel* PromptPanel(const char* name, const QString& caption, const QRect& geometry, QWidget* parent) {
    auto* panel = new CaptionPanel(caption, PromptColour, Navy, parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    panel->setFont(TahomaFont(16, true));
    return panel;
}

QLineEdit* EditField(const char* name, const QRect& geometry, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    edit->setMaxLength(FieldMaxLength);
    return edit;
}

ButtonPanel* Button(const char* name, const QString& caption, const QRect& geometry, QWidget* parent) {
    auto* button = new ButtonPanel(caption, FormColour, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

bool IsEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle(texts::ApplicationTitle);
    setFont(SansSerifFont(11));
    Paint(this, FormColour);
    // Outer 792 x 185 on a classic desktop: the client area with the menu.
    resize(784, 158);

    auto* client = new QWidget(this);
    setCentralWidget(client);

    // Creation order is stacking order: Panel5 comes after Panel6 and so
    // lies in front; Panel4 and Panel2 come last and stay in front of both.
    Panel6 = Area("Panel6", client);
    EF = EditField("EF", {16, 8, 153, 21}, Panel6);
    Panel7 = Button("Panel7", texts::Calculate, {200, 48, 113, 25}, Panel6);
    PanelF = PromptPanel("PanelF", texts::TernaryPrompt, {200, 5, 505, 25}, Panel6);

    Panel5 = Area("Panel5", client);
    PTri = PromptPanel("PTri", texts::IntegerPromptInitial, {168, 5, 537, 25}, Panel5);
    Panel3 = Button("Panel3", texts::Calculate, {168, 48, 113, 25}, Panel5);
    Panel1 = Button("Panel1", texts::WhatItMeans, {304, 48, 169, 25}, Panel5);
    ENum = EditField("ENum", {16, 8, 121, 21}, Panel5);

    // Carries clipboard copies; never seen.
    Edit1 = EditField("Edit1", {64, 0, 9, 21}, client);
    Edit1->setVisible(false);

    Panel4 = Button("Panel4", texts::HelpButton, {512, 72, 89, 25}, client);
    Panel2 = Button("Panel2", texts::Close, {624, 72, 97, 25}, client);

    // Tab goes back and forth between the two fields whatever the mode, so
    // the field behind can take the focus (and typing) unseen.
    setTabOrder(ENum, EF);

    auto* actionList = new QObject(this);
    actionList->setObjectName("ActionList1");
    auto action = [this, actionList](const char* name) {
        auto* act = new QAction(QString::fromLatin1(name), actionList);
        act->setObjectName(name);
        addAction(act);  // shortcuts of the window's actions work in every control
        return act;
    };
    ActGo = action("ActGo");
    ActHelp = action("ActHelp");
    ActGoF = action("ActGoF");
    ActHelp->setShortcut(QKeySequence(Qt::Key_F1));
    ActHelp->setShortcutContext(Qt::WindowShortcut);
    connect(ActGo, &QAction::triggered, this, &TForm1::ActGoExecute);
    connect(ActGoF, &QAction::triggered, this, &TForm1::ActGoFExecute);
    connect(ActHelp, &QAction::triggered, this, &TForm1::ActHelpExecute);

    QMenuBar* menu = menuBar();
    menu->setObjectName("MainMenu1");
    QAction* f = menu->addAction(texts::MenuDecimalToTernary);
    f->setObjectName("F");
    QAction* d = menu->addAction(texts::MenuTernaryToDecimal);
    d->setObjectName("D");
    connect(f, &QAction::triggered, this, &TForm1::FClick);
    connect(d, &QAction::triggered, this, &TForm1::DClick);

    connect(Panel1, &ButtonPanel::clicked, this, &TForm1::Panel1Click);
    connect(Panel2, &ButtonPanel::clicked, this, &TForm1::Panel2Click);
    connect(Panel3, &ButtonPanel::clicked, this, &TForm1::Panel3Click);
    connect(Panel4, &ButtonPanel::clicked, this, &TForm1::Panel4Click);
    connect(Panel7, &ButtonPanel::clicked, this, &TForm1::Panel7Click);

    ENum->installEventFilter(this);
    EF->installEventFilter(this);
}

bool TForm1::event(QEvent* event) {
    // Only the first activation counts: coming back from a message box, the
    // explanation window or another program leaves the focus where it was.
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        FormActivate();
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

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!centred_ && screen() != nullptr) {
        centred_ = true;
        const QRect frame = frameGeometry();
        move(screen()->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
}

void TForm1::FormActivate() { ENum->setFocus(); }

void TForm1::FClick() {
    Panel6->lower();
    ENum->setFocus();
    mode_ = ConversionMode::DecimalToTernary;
}

void TForm1::DClick() {
    Panel5->lower();
    EF->setFocus();
    mode_ = ConversionMode::TernaryToDecimal;
}

void TForm1::ENumKeyPress(const QKeyEvent& key) {
    if (IsEnter(key) && mode_ == ConversionMode::DecimalToTernary) {
        ActGo->trigger();
    }
}

void TForm1::EFKeyPress(const QKeyEvent& key) {
    if (IsEnter(key) && mode_ == ConversionMode::TernaryToDecimal) {
        ActGoF->trigger();
    }
}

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

void TForm1::Panel3Click() { ActGo->trigger(); }

void TForm1::Panel4Click() { ActHelp->trigger(); }

void TForm1::Panel7Click() { ActGoF->trigger(); }

void TForm1::ActGoExecute() {
    const QString text = ENum->text();
    if (text.isEmpty()) {
        PTri->setText(texts::IntegerPrompt);
        ENum->setFocus();
        return;
    }

    const std::optional<std::int32_t> n = ParseInteger(text.toStdString());
    if (!n) {
        ShowMessage(this, texts::ParseErrorText, texts::ParseErrorCaption);
        PTri->setText(texts::IntegerPrompt);
        ENum->setFocus();
        ENum->clear();
        return;
    }
    if (*n > DecimalLimit) {  // negative values pass whatever their size
        ShowMessage(this, texts::LimitText, texts::CannotCaption);
        PTri->setText(texts::IntegerPrompt);
        return;
    }

    const ConversionText result = IntegerToTernary(*n);
    PTri->setText(QString::fromStdString(result.ResultLine));
    CopyToClipboard(QString::fromStdString(result.ClipboardText));
}

void TForm1::ActGoFExecute() {
    const QString text = EF->text();
    if (text.isEmpty()) {
        return;
    }

    const TernaryOutcome outcome = TernaryToInteger(text.toStdString());
    if (std::holds_alternative<InvalidCharacters>(outcome)) {
        ShowMessage(this, texts::InvalidCharactersText, QString());
        PanelF->setText(texts::TernaryPrompt);
        EF->clear();
        return;
    }
    if (std::holds_alternative<TooBig>(outcome)) {
        ShowMessage(this, texts::TooBigText, texts::CannotCaption);
        PanelF->setText(texts::TernaryPrompt);
        return;
    }

    PanelF->setText(QString::fromStdString(std::get<Value>(outcome).Text.ResultLine));
    // What is copied is what the panel shows, from its 7th character on.
    CopyToClipboard(PanelF->text().mid(6));
}

void TForm1::ActHelpExecute() { QDesktopServices::openUrl(HelpPageUrl()); }

void TForm1::CopyToClipboard(const QString& text) {
    Edit1->setText(text);
    Edit1->selectAll();
    Edit1->copy();
}

}  // namespace trisym::ui
