// The main window driven as a user drives it: keys, clicks and menu
// commands, with every message box read while it is up and then closed.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

#include "core/integer_to_ternary.h"
#include "tests/ui/qt/expected_texts.h"
#include "tests/ui/qt/modal_answerer.h"
#include "ui/qt/button_panel.h"
#include "ui/qt/caption_panel.h"
#include "ui/qt/explanation_form.h"
#include "ui/qt/main_form.h"
#include "ui/qt/window_fonts.h"

using namespace trisym::test_support;  // NOLINT: the expected texts
using trisym::qt::ButtonPanel;
using trisym::qt::CaptionPanel;
using trisym::qt::TForm1;
using trisym::qt::TForm2;
using trisym::ui::ConversionMode;

namespace {

// Expected texts taken from the converter itself. Rows built with them check how the window reads
// its input and shows the result, not whether the digits are right; the literal rows pin the
// digits.
QString LineOf(std::int32_t n) { return QString::fromStdString(trisym::IntegerToTernary(n).ResultLine); }
QString DigitsOf(std::int32_t n) { return QString::fromStdString(trisym::IntegerToTernary(n).ClipboardText); }

// Counts requests to open the help page.
class HelpRequests : public QObject {
    Q_OBJECT

public:
    // Set back to zero in init(), while last keeps its value from one test to the next. Check the
    // count before relying on last.
    int count = 0;
    QUrl last;

public slots:
    void open(const QUrl& url) {
        ++count;
        last = url;
    }
};

}  // namespace

// Qt Test runs the private slots as tests, apart from the four reserved names initTestCase,
// cleanupTestCase, init and cleanup. A slot ending in _data fills the table for the slot of the
// same name without the ending, which then runs once per row.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void startsInDecimalModeWithFocusInTheIntegerField();
    void decimalCommand_data();
    void decimalCommand();
    void ternaryCommand_data();
    void ternaryCommand();
    void emptyTernaryFieldChangesNothing();
    void enterRoutesByMode();
    void buttonsConvertButOnlyTheAreaInFrontTakesClicks();
    void menuSwitchesAreasAndKeepsCaptions();
    void tabReachesTheFieldBehind();
    void focusReturnsAfterEachBox();
    void decimalPromptTakesTheFocusToItsField();
    void helpOpensOnePagePerRequest();
    void explanationWindowOpensModallyAndGoes();
    void explanationWindowStaysOpenOnEscape();
    void mainWindowTakesNoInputWhileABoxIsOpen();
    void exceptionInACommandIsShownAndTheWindowGoesOn();

private:
    // Finds a widget by object name and type at any depth. A missing one ends the whole run
    // through qFatal, so callers use the result without a null check.
    template <typename T>
    T* child(const char* name) {
        T* widget = form_->findChild<T*>(name);
        if (widget == nullptr) {
            qFatal("no child %s", name);
        }
        return widget;
    }
    void typeInto(const char* field, const QString& text);
    void clickMenu(const char* name);
    void clickPanel(const char* name);
    QWidget* frontAreaAt(const char* panel);
    QString inputReachingTheMainWindow();

    // Made anew in init() and dropped in cleanup(), so modes, captions and field texts never pass
    // from one test or data row to the next.
    std::unique_ptr<TForm1> form_;
    // Lives as long as the test object, since the URL handlers registered in initTestCase() point
    // to it across all the tests.
    HelpRequests help_;
};

void MainWindowTest::initTestCase() {
    // Comes before init() builds the first form, so that the substitutions are in place when its
    // widgets choose their fonts.
    trisym::qt::RegisterFontSubstitutions();
    // All three schemes go to the recorder because the help page may be a local file or a web
    // address. Without this a help request would start a real viewer on the test machine.
    QDesktopServices::setUrlHandler("file", &help_, "open");
    QDesktopServices::setUrlHandler("https", &help_, "open");
    QDesktopServices::setUrlHandler("http", &help_, "open");
}

void MainWindowTest::cleanupTestCase() {
    // Unhooks the recorder while it still exists; the handler table is global to the application
    // and would otherwise outlast this object's use.
    for (const char* scheme : {"file", "https", "http"}) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

void MainWindowTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    // The focus checks depend on this wait: QApplication::focusWidget() is null as long as no
    // window of the application is active. If it fails, Qt Test skips the test body but still
    // calls cleanup().
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    help_.count = 0;
    // A marker that no conversion produces. A test that still finds "before" afterwards knows that
    // nothing was copied.
    QApplication::clipboard()->setText("before");
}

void MainWindowTest::cleanup() { form_.reset(); }

void MainWindowTest::typeInto(const char* field, const QString& text) {
    auto* edit = child<QLineEdit>(field);
    // The focus is moved first because later checks look at where it ends up. setText then
    // replaces the whole content in one step, without single key events.
    edit->setFocus();
    edit->setText(text);
}

void MainWindowTest::clickMenu(const char* name) {
    QMenuBar* menu = form_->menuBar();
    auto* action = form_->findChild<QAction*>(name);
    // A failed QVERIFY returns only from this helper. The calling test is marked as failed but
    // runs on to its next statement.
    QVERIFY(action != nullptr);
    // A menu bar action has no widget of its own, so the click goes to the bar at the centre of
    // the action's rectangle. This works only for actions placed directly on the bar.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

void MainWindowTest::clickPanel(const char* name) {
    auto* panel = child<ButtonPanel>(name);
    // Clicked where it is seen: whatever lies in front of it gets the click.
    QWidget* window = panel->window();
    const QPoint at = panel->mapTo(window, panel->rect().center());
    // childAt gives the topmost visible widget at that point. For a button in the covered area
    // this is a widget of the area in front, so the click misses the button just as a user's
    // would.
    QWidget* target = window->childAt(at);
    QVERIFY(target != nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, at));
}

// Which of the two areas is seen at the spot of a given control.
QWidget* MainWindowTest::frontAreaAt(const char* panel) {
    auto* widget = child<QWidget>(panel);
    // A point just inside the control's top left corner, in form coordinates, so that the hit test
    // happens where the control itself lies.
    const QPoint at = widget->mapTo(form_.get(), QPoint(2, 2));
    QWidget* hit = form_->childAt(at);
    // Climbs from the widget that was hit to the area holding it. The result is null when neither
    // area is among its parents, and the callers read objectName() from it unchecked.
    while (hit != nullptr && hit->objectName() != "Panel5" && hit->objectName() != "Panel6") {
        hit = hit->parentWidget();
    }
    return hit;
}

// Clicks, a menu command and F1 sent to the main window through the window
// system, as a user's would be while a modal window is up (events sent to
// a widget directly would pass any modal window); names whatever got
// through.
QString MainWindowTest::inputReachingTheMainWindow() {
    // The state before any input. Each route is judged by its difference from here, so the caller
    // must start in decimal mode and with PTri not already showing the line for 5; otherwise a
    // click that got through would leave no trace.
    const QString line = child<CaptionPanel>("PTri")->text();
    const ConversionMode mode = form_->conversionMode();
    const int help = help_.count;
    // Gives Panel3 something valid to convert, so that a click reaching it changes the line. The
    // field keeps the 5 afterwards.
    child<QLineEdit>("ENum")->setText("5");
    // Events given to the QWindow pass through Qt's modality check, which events given to a
    // QWidget skip. The handle exists because init() has shown the form.
    QWindow* window = form_->windowHandle();
    auto clickAt = [&](QWidget* widget, QPoint at) {
        QTest::mouseClick(window, Qt::LeftButton, {}, widget->mapTo(form_.get(), at));
    };
    clickAt(child<QWidget>("Panel3"), QPoint(10, 10));
    clickAt(child<QWidget>("Panel4"), QPoint(10, 10));
    auto* menu = form_->menuBar();
    // The menu click follows the one on Panel3, because a change of mode would put Panel3's area
    // behind the other and its click would then miss.
    clickAt(menu, menu->actionGeometry(form_->findChild<QAction*>("D")).center());
    QTest::keyClick(window, Qt::Key_F1);
    QStringList through;
    if (child<CaptionPanel>("PTri")->text() != line) {
        through << "Panel3";
    }
    // Panel4 and F1 both raise this counter, so "help" is reported once whether one or both of
    // them got through.
    if (help_.count != help) {
        through << "help";
    }
    if (form_->conversionMode() != mode) {
        through << "menu";
    }
    // The names come in the fixed order Panel3, help, menu, which lets callers compare the whole
    // string.
    return through.isEmpty() ? QString("none") : through.join(", ");
}

void MainWindowTest::startsInDecimalModeWithFocusInTheIntegerField() {
    QCOMPARE(form_->windowTitle(), QString("Trisym"));
    // Retries for a while, since the window system may deliver focus changes only after show() has
    // returned.
    QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>("ENum"));
    QCOMPARE(form_->conversionMode(), ConversionMode::DecimalToTernary);
    QCOMPARE(frontAreaAt("Panel5")->objectName(), QString("Panel5"));
    // The first prompt has an expected text of its own. After an empty or refused input the tests
    // expect IntegerPrompt instead.
    QCOMPARE(child<CaptionPanel>("PTri")->text(), IntegerPromptInitial);
    QCOMPARE(child<CaptionPanel>("PanelF")->text(), TernaryPrompt);
    // The lookup also proves that Edit1 exists, as child() would stop the run otherwise; it is
    // there but hidden.
    QVERIFY(!child<QLineEdit>("Edit1")->isVisible());
    // The menu bar holds two commands and no submenus.
    const auto actions = form_->menuBar()->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->text(), MenuDecimalToTernary);
    QCOMPARE(actions[1]->text(), MenuTernaryToDecimal);
    QVERIFY(actions[0]->menu() == nullptr && actions[1]->menu() == nullptr);
}

// Limit and ParseError raise a box, Result and Empty do not. The field keeps its text after Limit
// and is emptied after ParseError, while Empty only brings the prompt back.
enum class DecimalOutcome { Result, ParseError, Limit, Empty };
// InvalidCharacters empties the field and TooBig keeps the text. Both raise a box and bring the
// prompt back.
enum class TernaryOutcome { Result, InvalidCharacters, TooBig };

void MainWindowTest::decimalCommand_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<DecimalOutcome>("outcome");
    QTest::addColumn<QString>("line");    // PTri afterwards
    QTest::addColumn<QString>("copied");  // clipboard afterwards
    QTest::addColumn<QString>("fieldAfter");

    // Same marker as init() puts on the clipboard: these rows expect that nothing is copied.
    const QString none = "before";
    // For accepted inputs whose digits are not spelled out. The number n is what the text must be
    // read as, and the field must keep the text as typed.
    auto result = [](const char* tag, const QString& input, std::int32_t n) {
        QTest::newRow(tag) << input << DecimalOutcome::Result << LineOf(n) << DigitsOf(n) << input;
    };
    QTest::newRow("5") << "5" << DecimalOutcome::Result << "  =   1I1,I1"
                       << "1I1"
                       << "5";
    QTest::newRow("-5") << "-5" << DecimalOutcome::Result << "  =   I1I,1I"
                        << "I1I"
                        << "-5";
    // A single digit has nothing to mirror, so the line has no comma.
    QTest::newRow("0") << "0" << DecimalOutcome::Result << "  =   0"
                       << "0"
                       << "0";
    // Eight hex digits are taken as a signed 32-bit pattern, so all bits set means -1 and not
    // 4294967295.
    QTest::newRow("$FFFFFFFF") << "$FFFFFFFF" << DecimalOutcome::Result << "  =   I"
                               << "I"
                               << "$FFFFFFFF";
    // The greatest accepted value; one more is the "above the limit" row.
    QTest::newRow("one billion") << "1000000000" << DecimalOutcome::Result
                                 << "  =   1I0010I10101I1001001001,001001001I10101I0100I1"
                                 << "1I0010I10101I1001001001"
                                 << "1000000000";
    result("spaces before", "   5", 5);
    result("$10", "$10", 16);
    result("x10", "x10", 16);
    result("0x10", "0x10", 16);
    // The limit holds on the positive side only: numbers below minus one billion convert, down to
    // the smallest 32-bit integer.
    result("most negative", "-2147483648", INT32_MIN);
    result("negative beyond the limit", "-1000000001", -1'000'000'001);

    QTest::newRow("above the limit") << "1000000001" << DecimalOutcome::Limit << IntegerPrompt << none
                                     << "1000000001";
    // $3B9ACA01 is 1000000001, so the limit applies to the value and not to the way it is written.
    QTest::newRow("hex above the limit")
        << "$3B9ACA01" << DecimalOutcome::Limit << IntegerPrompt << none << "$3B9ACA01";
    // One more than the greatest signed 32-bit integer. It already fails as a number, so the parse
    // box comes up and not the limit box.
    QTest::newRow("2147483648") << "2147483648" << DecimalOutcome::ParseError << IntegerPrompt << none << "";
    QTest::newRow("eleven nines") << "99999999999" << DecimalOutcome::ParseError << IntegerPrompt << none << "";
    // Spaces are accepted before the number but not after it.
    QTest::newRow("space after") << "5 " << DecimalOutcome::ParseError << IntegerPrompt << none << "";
    QTest::newRow("space between") << "1 2" << DecimalOutcome::ParseError << IntegerPrompt << none << "";
    // A minus sign goes with decimal digits only, not with the $ form.
    QTest::newRow("-$10") << "-$10" << DecimalOutcome::ParseError << IntegerPrompt << none << "";
    QTest::newRow("letters") << "пять" << DecimalOutcome::ParseError << IntegerPrompt << none << "";
    QTest::newRow("empty") << "" << DecimalOutcome::Empty << IntegerPrompt << none << "";
}

void MainWindowTest::decimalCommand() {
    QFETCH(QString, input);
    QFETCH(DecimalOutcome, outcome);
    QFETCH(QString, line);
    QFETCH(QString, copied);
    QFETCH(QString, fieldAfter);

    auto* ptri = child<CaptionPanel>("PTri");
    auto* panelF = child<CaptionPanel>("PanelF");
    QString lineWhileOpen;
    // Set up before the key press, because the box comes up during the command and the callback
    // reads the line while it is still open. lineWhileOpen is declared first so that it outlives
    // the answerer that refers to it.
    ModalAnswerer answerer([&](QWidget*) { lineWhileOpen = ptri->text(); });
    typeInto("ENum", input);
    QTest::keyClick(child<QLineEdit>("ENum"), Qt::Key_Return);

    if (outcome == DecimalOutcome::Result || outcome == DecimalOutcome::Empty) {
        QVERIFY(!answerer.answered());
    } else {
        QTRY_VERIFY(answerer.box().has_value());
        const auto& box = *answerer.box();
        QCOMPARE(box.text, outcome == DecimalOutcome::Limit ? LimitText : ParseErrorText);
        QCOMPARE(box.title, outcome == DecimalOutcome::Limit ? CannotCaption : ParseErrorCaption);
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttonCount, 1);
        QVERIFY(box.hasOk);
        QCOMPARE(box.modality, Qt::ApplicationModal);
        QCOMPARE(lineWhileOpen, IntegerPromptInitial);  // changed only once the box is closed
    }
    QCOMPARE(ptri->text(), line);
    QCOMPARE(QApplication::clipboard()->text(), copied);
    QCOMPARE(child<QLineEdit>("ENum")->text(), fieldAfter);
    QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>("ENum"));
    // The other area and the mode must stay as they were, whatever the outcome.
    QCOMPARE(panelF->text(), TernaryPrompt);
    QCOMPARE(form_->conversionMode(), ConversionMode::DecimalToTernary);
}

void MainWindowTest::ternaryCommand_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<TernaryOutcome>("outcome");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("fieldAfter");

    QTest::newRow("1I1") << "1I1" << TernaryOutcome::Result << "      5"
                         << "5"
                         << "1I1";
    QTest::newRow("I") << "I" << TernaryOutcome::Result << "      -1"
                       << "-1"
                       << "I";
    // Lower case counts as the same digit, 3 - 1 = 2, and the field keeps the letter as it was
    // typed.
    QTest::newRow("lower-case i") << "1i" << TernaryOutcome::Result << "      2"
                                  << "2"
                                  << "1i";
    // The longest accepted input in this table. With one more digit the sum of the weights would
    // be 2537720636, beyond a signed 32-bit integer.
    QTest::newRow("22 ones") << QString(22, '1') << TernaryOutcome::Result << "      969323029"
                             << "969323029" << QString(22, '1');
    QTest::newRow("12") << "12" << TernaryOutcome::InvalidCharacters << TernaryPrompt << "before"
                        << "";
    // The comma is refused here although the decimal area's result line contains one; the copied
    // text has none and can be typed back.
    QTest::newRow("comma") << "1,1" << TernaryOutcome::InvalidCharacters << TernaryPrompt << "before"
                           << "";
    QTest::newRow("23 symbols") << QString(23, 'I') << TernaryOutcome::TooBig << TernaryPrompt << "before"
                                << QString(23, 'I');
}

void MainWindowTest::ternaryCommand() {
    QFETCH(QString, input);
    QFETCH(TernaryOutcome, outcome);
    QFETCH(QString, line);
    QFETCH(QString, copied);
    QFETCH(QString, fieldAfter);

    // Comes first because in decimal mode Enter in this field does nothing.
    clickMenu("D");
    auto* panelF = child<CaptionPanel>("PanelF");
    // Differs from the prompt, so the test can tell the prompt being put back from a caption that
    // was never touched.
    panelF->setText("earlier result");
    QString lineWhileOpen;
    ModalAnswerer answerer([&](QWidget*) { lineWhileOpen = panelF->text(); });
    typeInto("EF", input);
    QTest::keyClick(child<QLineEdit>("EF"), Qt::Key_Return);

    if (outcome == TernaryOutcome::Result) {
        QVERIFY(!answerer.answered());
    } else {
        QTRY_VERIFY(answerer.box().has_value());
        const auto& box = *answerer.box();
        QCOMPARE(box.text, outcome == TernaryOutcome::TooBig ? TooBigText : InvalidText);
        QCOMPARE(box.title, outcome == TernaryOutcome::TooBig ? CannotCaption : QString());
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttonCount, 1);
        QCOMPARE(lineWhileOpen, QString("earlier result"));
    }
    QCOMPARE(panelF->text(), line);
    QCOMPARE(QApplication::clipboard()->text(), copied);
    QCOMPARE(child<QLineEdit>("EF")->text(), fieldAfter);
    QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>("EF"));
    QCOMPARE(child<CaptionPanel>("PTri")->text(), IntegerPromptInitial);
    QCOMPARE(form_->conversionMode(), ConversionMode::TernaryToDecimal);
}

void MainWindowTest::emptyTernaryFieldChangesNothing() {
    clickMenu("D");
    auto* panelF = child<CaptionPanel>("PanelF");
    // Set by hand to look like a finished result. Enter and the button must both leave it alone,
    // whereas an empty integer field brings its prompt back.
    panelF->setText("      5");
    ModalAnswerer answerer;
    QTest::keyClick(child<QLineEdit>("EF"), Qt::Key_Return);
    clickPanel("Panel7");
    QCOMPARE(panelF->text(), QString("      5"));
    QCOMPARE(QApplication::clipboard()->text(), QString("before"));
    QVERIFY(!answerer.answered());
}

void MainWindowTest::enterRoutesByMode() {
    auto* ptri = child<CaptionPanel>("PTri");
    auto* panelF = child<CaptionPanel>("PanelF");
    child<QLineEdit>("ENum")->setText("5");
    child<QLineEdit>("EF")->setText("1I1");

    // Decimal mode: Enter in the ternary field does nothing.
    QTest::keyClick(child<QLineEdit>("EF"), Qt::Key_Return);
    QCOMPARE(panelF->text(), TernaryPrompt);
    QTest::keyClick(child<QLineEdit>("ENum"), Qt::Key_Enter);  // the keypad's Enter too
    QCOMPARE(ptri->text(), QString("  =   1I1,I1"));

    clickMenu("D");
    // A 7 would give another line than 5, so the unchanged line below shows that Enter was ignored
    // in this mode.
    child<QLineEdit>("ENum")->setText("7");
    QTest::keyClick(child<QLineEdit>("ENum"), Qt::Key_Return);
    QCOMPARE(ptri->text(), QString("  =   1I1,I1"));
    QTest::keyClick(child<QLineEdit>("EF"), Qt::Key_Return);
    QCOMPARE(panelF->text(), QString("      5"));
    // The decimal conversion had put 1I1 here, so the 5 can only come from the ternary one.
    QCOMPARE(QApplication::clipboard()->text(), QString("5"));
}

void MainWindowTest::buttonsConvertButOnlyTheAreaInFrontTakesClicks() {
    auto* ptri = child<CaptionPanel>("PTri");
    auto* panelF = child<CaptionPanel>("PanelF");
    // The two inputs stand for the same number: 1000 has its single 1 at weight 18. Either button
    // therefore gives a result that is easy to tell from a prompt.
    child<QLineEdit>("ENum")->setText("18");
    child<QLineEdit>("EF")->setText("1000");

    clickPanel("Panel7");  // behind Panel5: the click lands on the decimal area
    QCOMPARE(panelF->text(), TernaryPrompt);
    clickPanel("Panel3");
    QCOMPARE(ptri->text(), QString("  =   1000,001"));
    QCOMPARE(QApplication::clipboard()->text(), QString("1000"));

    clickMenu("D");
    // Changes the input so that a click wrongly reaching Panel3 would show as a new line.
    child<QLineEdit>("ENum")->setText("5");
    clickPanel("Panel3");
    QCOMPARE(ptri->text(), QString("  =   1000,001"));
    clickPanel("Panel7");
    QCOMPARE(panelF->text(), QString("      18"));
    QCOMPARE(QApplication::clipboard()->text(), QString("18"));
}

void MainWindowTest::menuSwitchesAreasAndKeepsCaptions() {
    auto* ptri = child<CaptionPanel>("PTri");
    auto* panelF = child<CaptionPanel>("PanelF");
    typeInto("ENum", "10");
    QTest::keyClick(child<QLineEdit>("ENum"), Qt::Key_Return);

    clickMenu("D");
    QCOMPARE(form_->conversionMode(), ConversionMode::TernaryToDecimal);
    QCOMPARE(frontAreaAt("Panel6")->objectName(), QString("Panel6"));
    QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>("EF"));
    typeInto("EF", "11");
    QTest::keyClick(child<QLineEdit>("EF"), Qt::Key_Return);

    clickMenu("D");  // the current mode again only moves the focus
    QCOMPARE(form_->conversionMode(), ConversionMode::TernaryToDecimal);
    clickMenu("F");
    QCOMPARE(form_->conversionMode(), ConversionMode::DecimalToTernary);
    QCOMPARE(frontAreaAt("Panel5")->objectName(), QString("Panel5"));
    QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>("ENum"));
    // 10 is 7 + 3, hence 110 with the mirrored 11 after the comma; 11 typed in the other field is
    // 3 + 1 = 4. Both captions must outlive the switches.
    QCOMPARE(ptri->text(), QString("  =   110,11"));
    QCOMPARE(panelF->text(), QString("      4"));
    clickMenu("D");
    QCOMPARE(ptri->text(), QString("  =   110,11"));
    QCOMPARE(panelF->text(), QString("      4"));
}

void MainWindowTest::tabReachesTheFieldBehind() {
    auto* enumField = child<QLineEdit>("ENum");
    auto* ef = child<QLineEdit>("EF");
    // The covered field stays in the tab order, and the second Tab leads straight back, so the
    // focus goes round between these two fields.
    QTest::keyClick(enumField, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), ef);
    QTest::keyClicks(ef, "1I");  // typed unseen behind the decimal area
    QCOMPARE(ef->text(), QString("1I"));
    QTest::keyClick(ef, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), enumField);
}

void MainWindowTest::focusReturnsAfterEachBox() {
    // A box raised from the ternary area's button while the focus sits in
    // the integer field: the focus comes back to the integer field.
    clickMenu("D");
    child<QLineEdit>("EF")->setText("x");
    child<QLineEdit>("ENum")->setFocus();
    {
        // The inner block ends this answerer before the next box is provoked, so each box is met
        // by one answerer of its own.
        ModalAnswerer answerer;
        clickPanel("Panel7");
        QTRY_VERIFY(answerer.box().has_value());
    }
    QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>("ENum"));
    QCOMPARE(child<QLineEdit>("EF")->text(), QString());

    // The limit box leaves the focus where it was, in the ternary field.
    clickMenu("F");
    child<QLineEdit>("ENum")->setText("1000000001");
    child<QLineEdit>("EF")->setFocus();
    {
        ModalAnswerer answerer;
        clickPanel("Panel3");
        QTRY_VERIFY(answerer.box().has_value());
    }
    QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>("EF"));
}

void MainWindowTest::decimalPromptTakesTheFocusToItsField() {
    // With the focus in the ternary field behind, the decimal area's button
    // brings the prompt back and the focus to the integer field: at once
    // for an empty field, once the box is closed for a number it cannot
    // read (the field emptied).
    for (const QString& input : {QString(), QString("пять")}) {
        auto* ptri = child<CaptionPanel>("PTri");
        ptri->setText("earlier result");
        child<QLineEdit>("ENum")->setText(input);
        child<QLineEdit>("EF")->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>("EF"));
        ModalAnswerer answerer;
        clickPanel("Panel3");
        // No retry is needed, as clickPanel returns with the command done: the empty field raises
        // no box, the unreadable word raises one.
        QCOMPARE(answerer.answered(), !input.isEmpty());
        QCOMPARE(ptri->text(), IntegerPrompt);
        QCOMPARE(child<QLineEdit>("ENum")->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>("ENum"));
    }
}

void MainWindowTest::helpOpensOnePagePerRequest() {
    for (const char* mode : {"F", "D"}) {
        clickMenu(mode);
        for (const char* field : {"ENum", "EF"}) {
            const int before = help_.count;
            QTest::keyClick(child<QLineEdit>(field), Qt::Key_F1);
            QCOMPARE(help_.count, before + 1);
            // F1 counts only without modifiers; the count must stay at the one request made by the
            // plain key.
            QTest::keyClick(child<QLineEdit>(field), Qt::Key_F1, Qt::ShiftModifier);
            QTest::keyClick(child<QLineEdit>(field), Qt::Key_F1, Qt::ControlModifier);
            QCOMPARE(help_.count, before + 1);
        }
    }
    clickMenu("F");
    clickPanel("Panel4");
    // Four plain F1 presses, two modes times two fields, and one click on Panel4.
    QCOMPARE(help_.count, 5);
    QVERIFY(help_.last.isValid());
    // A local page must exist on disk. For a web address only the form of the URL is checked, so
    // the test needs no network.
    if (help_.last.isLocalFile()) {
        QVERIFY2(QFileInfo::exists(help_.last.toLocalFile()), qPrintable(help_.last.toString()));
    }
}

void MainWindowTest::explanationWindowOpensModallyAndGoes() {
    child<QLineEdit>("ENum")->setFocus();
    // The second round shows that the window can be opened again after it has gone.
    for (int opening = 0; opening < 2; ++opening) {
        QString title;
        QString text;
        QString inputWhileOpen;
        // Runs inside the modal showing. A failed QVERIFY here leaves only the lambda, so the
        // results are carried out in variables and compared after clickPanel has returned.
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* form2 = qobject_cast<TForm2*>(modal);
            QVERIFY(form2 != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(form2));
            QTRY_COMPARE(QApplication::activeWindow(), form2);  // its text is set on activation
            title = form2->windowTitle();
            text = form2->findChild<QLabel*>("Label1")->text();
            // Whatever this key does is not counted below, since inputReachingTheMainWindow()
            // reads the help counter only when it starts.
            QTest::keyClick(form2, Qt::Key_F1);
            inputWhileOpen = inputReachingTheMainWindow();
            auto* close = form2->findChild<ButtonPanel*>("Panel2");
            QCOMPARE(close->caption(), Close);
            QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
        });
        clickPanel("Panel1");
        QVERIFY(answerer.answered());
        QCOMPARE(title, ExplanationCaption);
        QCOMPARE(text, ExplanationText);
        QCOMPARE(inputWhileOpen, QString("none"));
        QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>("ENum"));
        // Retried because the window may be deleted only on a later turn of the event loop. Once
        // it is gone, the global Form2 must be null too.
        QTRY_VERIFY(form_->findChildren<TForm2*>().isEmpty());
        QVERIFY(trisym::qt::Form2.isNull());
    }
}

void MainWindowTest::explanationWindowStaysOpenOnEscape() {
    // Escape, sent through the window system as a user's key is, leaves the
    // window open and modal; then its "Закрыть", or the system's close
    // command (the title bar's button, Alt+F4), ends its showing.
    for (const bool bySystem : {false, true}) {
        bool openAfterEscape = false;
        bool modalAfterEscape = false;
        bool closed = false;
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* form2 = qobject_cast<TForm2*>(modal);
            QVERIFY(form2 != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(form2));
            QTest::keyClick(form2->windowHandle(), Qt::Key_Escape);
            // Lets a close caused by Escape take effect before the state is read; otherwise the
            // checks could pass too early.
            QApplication::processEvents();
            // The window must be visible and still be the one Form2 points to, so hiding it and
            // clearing the pointer would both be noticed.
            openAfterEscape = form2->isVisible() && trisym::qt::Form2 == form2;
            modalAfterEscape = QApplication::activeModalWidget() == form2;
            if (bySystem) {
                form2->windowHandle()->close();
            } else {
                auto* close = form2->findChild<ButtonPanel*>("Panel2");
                QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
            }
            closed = !form2->isVisible();
            if (!closed) {
                form2->done(QDialog::Rejected);  // so that a failure does not hang the test
            }
        });
        clickPanel("Panel1");  // returns when the window's showing has ended
        QVERIFY(answerer.answered());
        QVERIFY2(openAfterEscape, "Escape closed the window");
        QVERIFY2(modalAfterEscape, "the window is no longer modal after Escape");
        QVERIFY2(closed, bySystem ? "the system's close left the window open" : "Panel2 left the window open");
        QTRY_VERIFY(form_->findChildren<TForm2*>().isEmpty());
        QVERIFY(trisym::qt::Form2.isNull());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
}

void MainWindowTest::mainWindowTakesNoInputWhileABoxIsOpen() {
    QString inputWhileOpen;
    ModalAnswerer answerer([&](QWidget*) { inputWhileOpen = inputReachingTheMainWindow(); });
    typeInto("ENum", "1000000001");
    QTest::keyClick(child<QLineEdit>("ENum"), Qt::Key_Return);
    QTRY_VERIFY(answerer.box().has_value());
    QCOMPARE(inputWhileOpen, QString("none"));
    // Once it is closed the same clicks work again.
    QCOMPARE(inputReachingTheMainWindow(), QString("Panel3, help, menu"));
}

void MainWindowTest::exceptionInACommandIsShownAndTheWindowGoesOn() {
    ModalAnswerer answerer;
    // The exception must end inside RunGuardedHandler; if it came out, it would leave this test
    // function as well.
    form_->RunGuardedHandler([] { throw std::runtime_error("Access violation at address 0"); });
    QTRY_VERIFY(answerer.box().has_value());
    QCOMPARE(answerer.box()->title, QString("Trisym"));
    // The box adds a full stop to the exception's message, and its critical icon sets it apart
    // from the command boxes, which have none.
    QCOMPARE(answerer.box()->text, QString("Access violation at address 0."));
    QCOMPARE(answerer.box()->icon, QMessageBox::Critical);
    QCOMPARE(answerer.box()->buttonCount, 1);
    // An ordinary conversion afterwards shows that the window still works.
    typeInto("ENum", "5");
    QTest::keyClick(child<QLineEdit>("ENum"), Qt::Key_Return);
    QCOMPARE(child<CaptionPanel>("PTri")->text(), QString("  =   1I1,I1"));
    QCOMPARE(QApplication::clipboard()->text(), QString("1I1"));
}

// Supplies main() with a QApplication and runs the slots above. The moc output is included below
// because the Q_OBJECT classes are defined in a source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
