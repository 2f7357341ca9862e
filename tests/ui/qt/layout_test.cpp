// Every text of both windows, measured in the font its control really draws
// with, lies wholly inside its control, and every control inside its
// window: in both modes, with the intended faces and with a fall-back face
// only, at any scale (the CTest entries choose faces and scale).
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "core/integer_to_ternary.h"
#include "tests/ui/qt/expected_texts.h"
#include "tests/ui/qt/modal_answerer.h"
#include "tests/ui/qt/test_faces.h"
#include "ui/qt/button_panel.h"
#include "ui/qt/caption_panel.h"
#include "ui/qt/explanation_form.h"
#include "ui/qt/main_form.h"
#include "ui/qt/message_box.h"
#include "ui/qt/text_extent.h"
#include "ui/shared/form_description.h"
#include "ui/shared/text_fit.h"

using namespace trisym::test_support;  // NOLINT: the expected texts
using trisym::qt::ButtonPanel;
using trisym::qt::CaptionPanel;
using trisym::qt::TextExtent;
using trisym::qt::TForm1;
using trisym::qt::TForm2;

namespace {

// A prefix of 6 characters, then 23 digits, the comma and 22 digits: 52 characters. The wide line
// made from it further down skips the prefix by that 6.
const QString LongestLine = "  =   1I0010I10101I1001001001,001001001I10101I0100I1";  // 1,000,000,000

// The control's rectangle in its window's coordinates, so that controls with different parents can
// be compared.
QRect InWindow(const QWidget* control) {
    return {control->mapTo(control->window(), QPoint(0, 0)), control->size()};
}

// The control lies inside its window, and nothing in front hides it.
void ExpectShownWhole(QWidget* control) {
    QWidget* window = control->window();
    QVERIFY2(window->rect().contains(InWindow(control)), qPrintable(control->objectName()));
    const QRect at = InWindow(control);
    // A QRect's bottom right is its last pixel, not one past it: at x = 10 with width 113 it is
    // 122, still inside the control. The two corners and the centre stand for the whole area.
    for (const QPoint corner : {at.topLeft(), at.bottomRight(), at.center()}) {
        QWidget* hit = window->childAt(corner);
        // childAt() gives the innermost widget at the point, which may be a child of the control,
        // so that counts as the control too.
        QVERIFY2(hit == control || control->isAncestorOf(hit),
                 qPrintable(control->objectName() + " is covered by " + (hit ? hit->objectName() : "nothing")));
    }
}

// Compares sizes only: where the room lies does not matter, and a text exactly as large as its
// room fits.
void ExpectFits(const QString& what, const QFont& font, const QString& text, const QRect& room) {
    const QSize extent = TextExtent(font, text);
    // Logged for texts that fit as well, with the face really in use, so the room left can be read
    // from a passing run.
    qInfo("%s: %d x %d px in %s %d px, room %d x %d", qPrintable(what), extent.width(), extent.height(),
          qPrintable(QFontInfo(font).family()), QFontInfo(font).pixelSize(), room.width(), room.height());
    QVERIFY2(extent.width() <= room.width() && extent.height() <= room.height(),
             qPrintable(QString("%1: %2 x %3 does not fit %4 x %5")
                            .arg(what)
                            .arg(extent.width())
                            .arg(extent.height())
                            .arg(room.width())
                            .arg(room.height())));
}

// The font a caption is shown in is its control's own but for the pixel
// size: the largest from the control's own down at which the caption fits
// its room, or the smallest legible one where none does.
void ExpectLargestFitting(const QString& what, const QFont& shown, const QFont& own, const QString& text,
                          QSize room) {
    QCOMPARE(shown.family(), own.family());
    QCOMPARE(shown.bold(), own.bold());
    QCOMPARE(shown.underline(), own.underline());
    QVERIFY2(
        shown.pixelSize() <= own.pixelSize() && shown.pixelSize() >= trisym::ui::SmallestPixelSize,
        qPrintable(QString("%1: %2 px, its own %3 px").arg(what).arg(shown.pixelSize()).arg(own.pixelSize())));
    // At the smallest size the text is allowed not to fit, so nothing is asked of it there.
    if (shown.pixelSize() > trisym::ui::SmallestPixelSize) {
        ExpectFits(what, shown, text, QRect(QPoint(0, 0), room));
    }
    // Trying one size up is enough, as text grows with its size. With its own size 16 and 13
    // shown, 14 must be too wide or too high. A caption shown at its own size has no larger one to
    // try.
    if (shown.pixelSize() < own.pixelSize()) {
        QFont larger = shown;
        larger.setPixelSize(shown.pixelSize() + 1);
        const QSize extent = TextExtent(larger, text);
        QVERIFY2(extent.width() > room.width() || extent.height() > room.height(),
                 qPrintable(what + ": a larger size fits too"));
    }
}

// Takes the room from the form's description and not from the widget, so the fitting is checked
// against a figure the widget did not supply. The name has to be that of a control in the main
// form.
QSize CaptionRoomOf(const char* name) {
    const auto* control = trisym::ui::FindControl(trisym::ui::MainFormDescription(), name);
    const trisym::ui::Size room = trisym::ui::CaptionRoom(*control);
    return {room.width, room.height};
}

}  // namespace

// Each test brings the wanted mode to the front, because a covered control fails
// ExpectShownWhole(), then sets or reads a text and measures it in the font the control reports as
// shown. The panels have two fonts: font() is the control's own and shownFont() the one fitted to
// the present text. Checks that hold only for the intended faces stand behind IntendedFaces(); the
// others must pass with a fall-back face too.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterTestFaces(); }
    void init();
    void cleanup() { form_.reset(); }

    void windowKeepsItsLogicalSize();
    void promptPanels_data();
    void promptPanels();
    void buttonPanels_data();
    void buttonPanels();
    void captionsAreFittedWhenSetAndWhenTheFontChanges();
    void menuCommands();
    void editFields();
    void explanationWindow();
    void messageBoxes_data();
    void messageBoxes();

private:
    void showMode(const QString& mode);

    std::unique_ptr<TForm1> form_;
};

void LayoutTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

// Any mode but "ternary" means the decimal one.
void LayoutTest::showMode(const QString& mode) {
    if (mode == "ternary") {
        form_->DClick();
    } else {
        form_->FClick();
    }
}

void LayoutTest::windowKeepsItsLogicalSize() {
    // Scaled as a whole: the logical geometry is the form's at every scale.
    const auto& description = trisym::ui::MainFormDescription();
    QCOMPARE(form_->size(), QSize(description.client.width, description.client.height));
    for (const auto& control : description.controls) {
        auto* widget = form_->findChild<QWidget*>(QString::fromUtf8(control.name.data(), control.name.size()));
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->pos(), QPoint(control.bounds.left, control.bounds.top));
        // A control described without a width is checked for its position only.
        if (control.bounds.width > 0) {
            QCOMPARE(widget->size(), QSize(control.bounds.width, control.bounds.height));
        }
    }
}

void LayoutTest::promptPanels_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("text");
    QTest::newRow("initial integer prompt") << "decimal"
                                            << "PTri" << IntegerPromptInitial;
    QTest::newRow("restored integer prompt") << "decimal"
                                             << "PTri" << IntegerPrompt;
    QTest::newRow("line of 1,000,000,000") << "decimal"
                                           << "PTri" << LongestLine;
    // The most negative 32-bit integer. Its line is made by the converter itself and not written
    // out here, as this test is about room, not digits.
    QTest::newRow("line of -2147483648")
        << "decimal"
        << "PTri" << QString::fromStdString(trisym::IntegerToTernary(INT32_MIN).ResultLine);
    QTest::newRow("ternary prompt") << "ternary"
                                    << "PanelF" << TernaryPrompt;
    QTest::newRow("largest decimal result") << "ternary"
                                            << "PanelF"
                                            << "      969323029";
    QTest::newRow("smallest decimal result") << "ternary"
                                             << "PanelF"
                                             << "      -969323029";
}

void LayoutTest::promptPanels() {
    QFETCH(QString, mode);
    QFETCH(QString, panel);
    QFETCH(QString, text);
    showMode(mode);
    auto* prompt = form_->findChild<CaptionPanel*>(panel);
    QVERIFY(prompt != nullptr);
    prompt->setText(text);
    ExpectShownWhole(prompt);
    // Measured in the fitted font. With font() a text that had been shrunk to fit would be judged
    // at the wrong size.
    ExpectFits(panel, prompt->shownFont(), text, prompt->rect());
    QCOMPARE(QFontInfo(prompt->shownFont()).family(), ExpectedFace("Tahoma"));
    // A fall-back face may be wider, so there the text only has to fit and may be smaller than 16
    // pixels.
    if (IntendedFaces()) {
        QCOMPARE(prompt->shownFont().pixelSize(), 16);  // the intended face needs no shrinking
    }
}

void LayoutTest::buttonPanels_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Рассчитать, ternary") << "ternary"
                                         << "Panel7" << Calculate;
    QTest::newRow("Рассчитать, decimal") << "decimal"
                                         << "Panel3" << Calculate;
    QTest::newRow("Что означает эта запись") << "decimal"
                                             << "Panel1" << WhatItMeans;
    // These two panels stay in front in both modes and are tested in each. The mode is part of the
    // row's name to keep the names different.
    for (const char* mode : {"decimal", "ternary"}) {
        QTest::addRow("Help = F1, %s", mode) << mode << "Panel4" << HelpButton;
        QTest::addRow("Закрыть, %s", mode) << mode << "Panel2" << Close;
    }
}

void LayoutTest::buttonPanels() {
    QFETCH(QString, mode);
    QFETCH(QString, panel);
    QFETCH(QString, caption);
    showMode(mode);
    auto* button = form_->findChild<ButtonPanel*>(panel);
    QVERIFY(button != nullptr);
    QCOMPARE(button->caption(), caption);
    ExpectShownWhole(button);
    // The caption has less space than the panel's rectangle, so it is measured against
    // captionRoom().
    ExpectFits(panel, button->shownFont(), caption, button->captionRoom());
    QCOMPARE(QFontInfo(button->shownFont()).family(), ExpectedFace("MS Sans Serif"));
}

// Fitting has to start again from the control's own size each time. If it went on from the size
// last shown, the text could only ever shrink, and the short text after the wide one would stay
// small.
void LayoutTest::captionsAreFittedWhenSetAndWhenTheFontChanges() {
    auto* prompt = form_->findChild<CaptionPanel*>("PTri");
    auto* button = form_->findChild<ButtonPanel*>("Panel3");
    // Adds the first 20 digits once more after the full line, 72 characters in place of 52.
    const QString wideLine = LongestLine + LongestLine.mid(6, 20);  // too wide at 16 px in any face
    const QString wideCaption = "Рассчитать и скопировать";
    // A wide text shrinks the font, a short one after it has it back.
    for (const QString& text : {wideLine, IntegerPrompt, LongestLine}) {
        prompt->setText(text);
        ExpectLargestFitting("PTri", prompt->shownFont(), prompt->font(), text, CaptionRoomOf("PTri"));
        // Makes sure the wide text really forced a smaller size; otherwise the return to a larger
        // one would prove nothing.
        if (text == wideLine) {
            QVERIFY(prompt->shownFont().pixelSize() < prompt->font().pixelSize());
        }
    }
    for (const QString& caption : {wideCaption, QString("Рассчитать")}) {
        button->setCaption(caption);
        ExpectLargestFitting("Panel3", button->shownFont(), button->font(), caption, CaptionRoomOf("Panel3"));
        if (caption == wideCaption) {
            QVERIFY(button->shownFont().pixelSize() < button->font().pixelSize());
        }
    }
    // A new font is fitted again, the text kept.
    QFont promptFont = prompt->font();
    // The new own size is also the new upper limit, so the shown size may no longer go above 10.
    // The panel still holds LongestLine, the last text set in the loop.
    promptFont.setPixelSize(10);
    prompt->setFont(promptFont);
    ExpectLargestFitting("PTri", prompt->shownFont(), prompt->font(), LongestLine, CaptionRoomOf("PTri"));
    QFont buttonFont = button->font();
    // Bold text is wider, so the size that fitted before may not fit now.
    buttonFont.setBold(true);
    button->setFont(buttonFont);
    ExpectLargestFitting("Panel3", button->shownFont(), button->font(), "Рассчитать", CaptionRoomOf("Panel3"));
}

void LayoutTest::menuCommands() {
    QMenuBar* menu = form_->menuBar();
    ExpectShownWhole(menu);
    const auto actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    for (QAction* action : actions) {
        const QRect item = menu->actionGeometry(action);
        QVERIFY(menu->rect().contains(item));
        // The item's rectangle includes the space around its text, and only its size is used.
        ExpectFits(action->text(), menu->font(), action->text(), item);
    }
}

void LayoutTest::editFields() {
    for (const QString& mode : {QString("decimal"), QString("ternary")}) {
        showMode(mode);
        // Only the field of the mode in front is checked.
        auto* field = form_->findChild<QLineEdit*>(mode == "decimal" ? "ENum" : "EF");
        ExpectShownWhole(field);
        // A line of the longest text it converts shows whole.
        field->setText(mode == "decimal" ? "-2147483648" : QString(22, 'I'));
        // The hint's height covers one line of text with the field's frame and margins, so a field
        // at least that high does not cut the line.
        QVERIFY(field->minimumSizeHint().height() <= field->height());
    }
}

void LayoutTest::explanationWindow() {
    TForm2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* label = form.findChild<QLabel*>("Label1");
    // Waits for the text, which may be set only once the window has become active.
    QTRY_COMPARE(label->text(), ExplanationText);
    // Ten line breaks make 11 lines. With word wrap off the label adds none of its own, so the
    // measured height is that of these lines.
    QCOMPARE(label->text().count('\n') + 1, 11);
    QVERIFY(!label->wordWrap());
    const auto& description = trisym::ui::ExplanationFormDescription();
    QCOMPARE(form.size(), QSize(description.client.width, description.client.height));
    auto* close = form.findChild<ButtonPanel*>("Panel2");
    ExpectShownWhole(close);
    ExpectFits("Panel2", close->shownFont(), close->caption(), close->captionRoom());
    ExpectShownWhole(label);
    ExpectFits("Label1", label->font(), ExplanationText, label->rect());
    // As far from the right edge as from the left, and clear of the button.
    QVERIFY2(InWindow(label).right() < form.width() - label->x(), qPrintable(QString::number(label->width())));
    // bottom() is the label's last row and top() the button's first, so a strict comparison means
    // that they share no row.
    QVERIFY(InWindow(label).bottom() < InWindow(close).top());
    QCOMPARE(QFontInfo(label->font()).family(), ExpectedFace("Tahoma"));
    if (IntendedFaces()) {
        QCOMPARE(label->font().pixelSize(), 13);
    }
}

void LayoutTest::messageBoxes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::newRow("parse error") << ParseErrorText << ParseErrorCaption;
    QTest::newRow("limit") << LimitText << CannotCaption;
    QTest::newRow("invalid characters") << InvalidText << "";
    QTest::newRow("too big") << TooBigText << CannotCaption;
}

void LayoutTest::messageBoxes() {
    QFETCH(QString, text);
    QFETCH(QString, caption);
    // Set as the callback's last step. A failed check inside the callback returns only from there,
    // and without a box it does not run at all; in both cases the flag stays false and the test
    // fails at the end.
    bool checked = false;
    ModalAnswerer answerer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        // The box has its final layout only once it is on the screen, so it is not measured
        // before.
        QVERIFY(QTest::qWaitForWindowExposed(box));
        const auto labels = box->findChildren<QLabel*>();
        // A message box may hold other labels, such as the one for its icon, so the right one is
        // found by its text and by being visible.
        const auto shows = std::find_if(labels.begin(), labels.end(),
                                        [&](const QLabel* l) { return l->isVisible() && l->text() == text; });
        QVERIFY(shows != labels.end());
        ExpectShownWhole(*shows);
        ExpectFits("message", (*shows)->font(), text, (*shows)->contentsRect());
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        ExpectShownWhole(ok);
        // Keeps 2 pixels free on each side for the button's edge: 80 x 24 would leave 76 x 20 for
        // the caption.
        ExpectFits("OK", ok->font(), ok->text(), ok->rect().adjusted(2, 2, -2, -2));
        checked = true;
    });
    // Returns after the box is closed, so the locals the callback refers to are still alive while
    // it runs.
    trisym::qt::ShowMessage(form_.get(), text, caption);
    QVERIFY(checked);
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
