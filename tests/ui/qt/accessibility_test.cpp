// What assistive technology finds in the windows: button panels are buttons
// with their captions as names and a press action that works; the prompt
// and result lines are notifications, spoken when shown anew; each field is
// named by its prompt and described by its mode's last result; a message
// box reads its text once; the area behind, its line and buttons are not
// showing; Edit1 is left unselected; the explanation reads line by line.
// And the panels still look and act as before.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "tests/ui/qt/expected_texts.h"
#include "tests/ui/qt/modal_answerer.h"
#include "tests/ui/qt/test_faces.h"
#include "ui/qt/button_panel.h"
#include "ui/qt/caption_panel.h"
#include "ui/qt/explanation_form.h"
#include "ui/qt/main_form.h"
#include "ui/qt/message_box.h"

using namespace trisym::test_support;  // NOLINT: the expected texts
using trisym::qt::ButtonPanel;
using trisym::qt::CaptionPanel;
using trisym::qt::TForm1;
using trisym::qt::TForm2;

// Each test gets a fresh TForm1 from init() and loses it in cleanup(), so no test sees the mode,
// texts or results left by another. QTest runs a slot once for each row of its _data slot, with
// init() and cleanup() around each row. The tests drive the form by key, mouse or a direct call,
// then read it back through QAccessible. The explanation window is built inside the tests that
// need it, and a message box is read from a callback while it is open.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterTestFaces(); }
    void init();
    void cleanup() { form_.reset(); }

    void buttonPanelsAreButtons_data();
    void buttonPanelsAreButtons();
    void explanationCloseIsAButton();
    void pressActionRunsTheCommand();
    void promptsAreNotifications_data();
    void promptsAreNotifications();
    void fieldsAreNamedByTheirPrompts_data();
    void fieldsAreNamedByTheirPrompts();
    void messageBoxReadsItsText_data();
    void messageBoxReadsItsText();
    void fieldsAreDescribedByTheirResults();
    void areaBehindIsNotShowing();
    void edit1IsLeftUnselected();
    void explanationReadsLineByLine();
    void panelsKeepTheirLookAndClicks();

private:
    std::unique_ptr<TForm1> form_;
};

// A failure here keeps QTest from running the test itself, so the tests may take form_ as built
// and exposed.
void AccessibilityTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

namespace {

// QVERIFY and QCOMPARE return from this helper only, not from the test that called it, so a caller
// must not rely on the panel after a failure here. Both callers make it their last statement.
void ExpectButton(QWidget* panel, const QString& caption) {
    // The interface belongs to Qt's accessibility cache and must not be deleted here.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(panel);
    QVERIFY(button != nullptr);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), caption);
    QVERIFY(!button->state().focusable);  // not a tab stop
    QAccessibleActionInterface* actions = button->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

}  // namespace

// Panel7 and Panel3 carry the same caption, one in each mode. Panel7 lies behind when the form
// opens, and its role, name and action are still expected to be there.
void AccessibilityTest::buttonPanelsAreButtons_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Panel7") << "Panel7" << Calculate;
    QTest::newRow("Panel3") << "Panel3" << Calculate;
    QTest::newRow("Panel1") << "Panel1" << WhatItMeans;
    QTest::newRow("Panel4") << "Panel4" << HelpButton;
    QTest::newRow("Panel2") << "Panel2" << Close;
}

void AccessibilityTest::buttonPanelsAreButtons() {
    QFETCH(QString, panel);
    QFETCH(QString, caption);
    ExpectButton(form_->findChild<QWidget*>(panel), caption);
}

void AccessibilityTest::explanationCloseIsAButton() {
    // The form is not shown: role, name and actions must be there without a window on the screen.
    TForm2 form;
    ExpectButton(form.findChild<QWidget*>("Panel2"), Close);
}

// Runs a conversion by the accessible press action alone, with no mouse or key event.
void AccessibilityTest::pressActionRunsTheCommand() {
    form_->findChild<QLineEdit*>("ENum")->setText("5");
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(form_->findChild<QWidget*>("Panel3"));
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Waits with the event loop running, because the press may take effect only after doAction()
    // has returned.
    QTRY_COMPARE(form_->findChild<CaptionPanel*>("PTri")->text(), QString("  =   1I1,I1"));
}

void AccessibilityTest::promptsAreNotifications_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("PTri") << "PTri"
                          << "ENum"
                          << "5" << IntegerPromptInitial << "  =   1I1,I1";
    QTest::newRow("PanelF") << "PanelF"
                            << "EF"
                            << "1I1" << TernaryPrompt << "      5";
}

// The interface is fetched once, before the conversion, and read again after it, so its name has
// to follow the panel's text. For PTri that is the initial prompt, then "  =   1I1,I1" after 5 and
// Return.
void AccessibilityTest::promptsAreNotifications() {
    QFETCH(QString, panel);
    QFETCH(QString, field);
    QFETCH(QString, input);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(form_->findChild<QWidget*>(panel));
    QVERIFY(text != nullptr);
    QCOMPARE(text->role(), QAccessible::Notification);
    // The panel's name is its text unchanged, leading spaces included.
    QCOMPARE(text->text(QAccessible::Name), before);
    // EF belongs to the ternary mode, which has to be brought to the front before its field is
    // used.
    if (field == "EF") {
        form_->DClick();
    }
    form_->findChild<QLineEdit*>(field)->setText(input);
    QTest::keyClick(form_->findChild<QLineEdit*>(field), Qt::Key_Return);
    QCOMPARE(text->text(QAccessible::Name), after);  // the line shown now
}

// These names are the prompts without the leading spaces that centre them in the panels, unlike
// the names of the panels themselves.
void AccessibilityTest::fieldsAreNamedByTheirPrompts_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::newRow("ENum") << "ENum"
                          << "Введите целое число и нажмите Enter";
    QTest::newRow("EF") << "EF"
                        << "Введите троичное число (до запятой!) и нажмите Enter";
}

void AccessibilityTest::fieldsAreNamedByTheirPrompts() {
    QFETCH(QString, field);
    QFETCH(QString, name);
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(form_->findChild<QWidget*>(field));
    QCOMPARE(edit->role(), QAccessible::EditableText);
    QCOMPARE(edit->text(QAccessible::Name), name);
}

void AccessibilityTest::messageBoxReadsItsText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::newRow("with a caption") << LimitText << CannotCaption;
    QTest::newRow("without a caption") << InvalidText << "";
}

// The answerer has to exist before ShowMessage(), which returns only when the box is closed. The
// callback copies what it reads into locals, and the comparisons come afterwards, where a failure
// ends the test and not just the callback.
void AccessibilityTest::messageBoxReadsItsText() {
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QString name;
    QString description;
    bool childReadsText = false;
    ModalAnswerer answerer([&](QWidget* modal) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(modal);
        name = box->text(QAccessible::Name);
        description = box->text(QAccessible::Description);
        // Once one child has matched, the flag stays true. The match needs both the static text
        // role and exactly the message as its name.
        for (int i = 0; i < box->childCount(); ++i) {
            QAccessibleInterface* child = box->child(i);
            childReadsText = childReadsText ||
                             (child->role() == QAccessible::StaticText && child->text(QAccessible::Name) == text);
        }
    });
    trisym::qt::ShowMessage(form_.get(), text, caption);
    QVERIFY(answerer.answered());
    // A box without a caption is named by its message: InvalidText with "" gives InvalidText as
    // the name, while LimitText is named by CannotCaption.
    QCOMPARE(name, caption.isEmpty() ? text : caption);
    QCOMPARE(description, QString());  // read once, from its label
    QVERIFY(childReadsText);
}

namespace {

QString DescriptionOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// This is the state told to assistive technology, which may differ from QWidget::isVisible(): a
// covered panel is visible to Qt and invisible here.
bool ShowingToAssistiveTechnology(QWidget* widget) {
    return !QAccessible::queryAccessibleInterface(widget)->state().invisible;
}

}  // namespace

// Goes through five conversions in one window and checks both fields after each, so a result that
// leaks into the other mode's field, or is wrongly cleared there, shows at once.
void AccessibilityTest::fieldsAreDescribedByTheirResults() {
    auto* decimal = form_->findChild<QLineEdit*>("ENum");
    auto* ternary = form_->findChild<QLineEdit*>("EF");
    QCOMPARE(DescriptionOf(decimal), QString());
    QCOMPARE(DescriptionOf(ternary), QString());
    // One conversion and the descriptions both fields must have after it. "12a" empties the
    // decimal field's description and leaves the ternary one at "5"; the later "12", where 2 is no
    // ternary digit, empties the ternary one and leaves "=   I1I,1I".
    struct Step {
        QLineEdit* field;
        QString input;
        QString decimalDescription;
        QString ternaryDescription;
    };
    // Each field tells its own mode's last result; a message restores the
    // prompt and leaves nothing to tell.
    const Step steps[] = {
        {decimal, "5", "=   1I1,I1", ""},   {ternary, "1I1", "=   1I1,I1", "5"}, {decimal, "12a", "", "5"},
        {decimal, "-5", "=   I1I,1I", "5"}, {ternary, "12", "=   I1I,1I", ""},
    };
    for (const Step& step : steps) {
        step.field == ternary ? form_->DClick() : form_->FClick();
        step.field->setText(step.input);
        // Closes the message that "12a" and "12" bring up, without which keyClick() would wait in
        // the open box. It is made anew for each step and has nothing to do where the conversion
        // succeeds.
        const ModalAnswerer answerer;
        QTest::keyClick(step.field, Qt::Key_Return);
        QCOMPARE(DescriptionOf(decimal), step.decimalDescription);
        QCOMPARE(DescriptionOf(ternary), step.ternaryDescription);
    }
}

// Checks the start, the change to the ternary mode and the way back, since each change must both
// hide one area and show the other again.
void AccessibilityTest::areaBehindIsNotShowing() {
    const QStringList decimalArea{"Panel5", "PTri", "Panel3", "Panel1"};
    const QStringList ternaryArea{"Panel6", "PanelF", "Panel7"};
    const QStringList always{"ENum", "EF", "Panel4", "Panel2"};  // the fields stay in the Tab cycle
    // A failed QVERIFY2 leaves only this lambda, so the mode changes below still run. The
    // control's name is the failure message, as the loops would not tell which one failed.
    auto expectShowing = [this, &always](const QStringList& front, const QStringList& behind) {
        for (const QString& name : front + always) {
            QVERIFY2(ShowingToAssistiveTechnology(form_->findChild<QWidget*>(name)), qPrintable(name));
        }
        for (const QString& name : behind) {
            QVERIFY2(!ShowingToAssistiveTechnology(form_->findChild<QWidget*>(name)), qPrintable(name));
            QVERIFY2(form_->findChild<QWidget*>(name)->isVisible(), qPrintable(name));  // only covered
        }
    };
    expectShowing(decimalArea, ternaryArea);
    form_->DClick();
    expectShowing(ternaryArea, decimalArea);
    form_->FClick();
    expectShowing(decimalArea, ternaryArea);
    // Edit1 is in neither area nor among the controls that always show.
    QVERIFY(!ShowingToAssistiveTechnology(form_->findChild<QWidget*>("Edit1")));
}

// Edit1 and the clipboard both hold only the digits before the comma, "1I1", while PTri shows the
// whole "1I1,I1". The text must be there without a selection.
void AccessibilityTest::edit1IsLeftUnselected() {
    auto* field = form_->findChild<QLineEdit*>("ENum");
    field->setText("5");
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("1I1"));
    auto* edit1 = form_->findChild<QLineEdit*>("Edit1");
    QCOMPARE(edit1->text(), QString("1I1"));
    QVERIFY(!edit1->hasSelectedText());
}

void AccessibilityTest::explanationReadsLineByLine() {
    TForm2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Called directly, because the wait above is for exposure, not for activation.
    form.FormActivate();
    auto* label = form.findChild<QLabel*>("Label1");
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(text->role(), QAccessible::StaticText);
    QAccessibleTextInterface* lines = text->textInterface();
    QVERIFY(lines != nullptr);
    QCOMPARE(lines->text(0, lines->characterCount()), ExplanationText);
    // Line by line, from every offset of each line; each line below the
    // one before, where the label draws it, and found again at its place.
    const QStringList expected = ExplanationText.split('\n');
    // Fixes the number of lines, so a lost or added line break fails here and not as a confusing
    // offset below.
    QCOMPARE(expected.size(), 11);
    int offset = 0;
    int lastTop = -1;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // A line's text includes its line break, except for the last line. A line of 10 characters
        // at offset 0 thus has size 11 and ends at 11, where the next one starts.
        const QString line = expected[i] + (i + 1 < expected.size() ? "\n" : "");
        // Tries the line's first offset and its last, which is the line break in all but the last
        // line. In a blank line both are the same offset.
        for (const int at : {offset, offset + static_cast<int>(line.size()) - 1}) {
            // Starts at -1, which no line has as a bound, so a call that leaves them unset fails
            // the comparisons.
            int start = -1;
            int end = -1;
            QCOMPARE(lines->textAtOffset(at, QAccessible::LineBoundary, &start, &end), line);
            QCOMPARE(start, offset);
            QCOMPARE(end, offset + static_cast<int>(line.size()));
        }
        // A blank line has no drawn character to find, so its place is not checked, but the offset
        // still moves past its line break.
        if (!expected[i].isEmpty()) {
            const QRect first = lines->characterRect(offset);
            QVERIFY(first.top() > lastTop);
            // Character rectangles are in screen coordinates, so the label's own rectangle is
            // moved there before the two are compared.
            QVERIFY(label->rect().translated(label->mapToGlobal(QPoint(0, 0))).contains(first));
            QCOMPARE(lines->offsetAtPoint(first.center()), offset);
            lastTop = first.top();
        }
        offset += static_cast<int>(line.size());
    }
}

void AccessibilityTest::panelsKeepTheirLookAndClicks() {
    auto* shown = form_->findChild<ButtonPanel*>("Panel1");
    // Also stops the test before shown is used if no such panel was found.
    QVERIFY(qobject_cast<QAbstractButton*>(shown) != nullptr);
    QCOMPARE(shown->focusPolicy(), Qt::NoFocus);
    QCOMPARE(shown->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(shown->font().underline());
    QCOMPARE(shown->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    // Filled with the panel colour, not a push button's, inside the bevels.
    const QImage look = shown->grab().toImage();
    QCOMPARE(look.pixelColor(4, 4), QColor(150, 154, 175));
    // The mirror of the point (4, 4): in a panel 113 pixels wide, columns run from 0 to 112 and
    // this is column 108.
    QCOMPARE(look.pixelColor(look.width() - 5, look.height() - 5), QColor(150, 154, 175));

    QWidget window;
    window.resize(200, 100);
    // Declared after its parent window, so it is destroyed first and leaves the parent's children.
    // In the opposite order the window would delete an object that lives on the stack.
    ButtonPanel panel("Рассчитать", QColor(150, 154, 175), QColor(0, 0, 128), &window);
    panel.setGeometry(10, 10, 113, 25);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(&panel, &ButtonPanel::clicked);
    QTest::mouseClick(&panel, Qt::LeftButton, {}, panel.rect().center());
    QCOMPARE(clicks.count(), 1);
    QVERIFY(QApplication::focusWidget() != &panel);
    // Pressed inside, released outside: no click; a right click is none.
    QTest::mousePress(&panel, Qt::LeftButton, {}, panel.rect().center());
    QVERIFY(panel.isDown());
    // The point is relative to the panel, which is 113 x 25, so it lies outside it. In the window
    // it is (160, 90), still inside 200 x 100.
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(150, 80));
    QTest::mouseClick(&panel, Qt::RightButton, {}, panel.rect().center());
    // Still the one click from above.
    QCOMPARE(clicks.count(), 1);
}

// Supplies main() with a QApplication. The moc file has to be included because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
