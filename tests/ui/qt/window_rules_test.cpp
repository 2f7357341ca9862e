// Small rules of the windows: only a plain Enter converts (Ctrl+Enter and
// Alt+Enter type other characters); message boxes offer only a close
// button; windows are centred by their frame. Offscreen windows here have
// frames, as under a window manager.
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "tests/ui/qt/expected_texts.h"
#include "tests/ui/qt/modal_answerer.h"
#include "tests/ui/qt/test_faces.h"
#include "ui/qt/caption_panel.h"
#include "ui/qt/explanation_form.h"
#include "ui/qt/main_form.h"
#include "ui/qt/message_box.h"
#include "ui/qt/trisym_application.h"
#include "ui/shared/form_description.h"

using namespace trisym::test_support;  // NOLINT: the expected texts
using trisym::qt::CaptionPanel;
using trisym::qt::TForm1;
using trisym::qt::TForm2;

class WindowRulesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterTestFaces(); }
    void init();
    void cleanup() { form_.reset(); }

    void onlyPlainEnterConverts_data();
    void onlyPlainEnterConverts();
    void boxesOfferOnlyClosing_data();
    void boxesOfferOnlyClosing();
    void windowsAreCentredByTheirFrame();
    void windowsLieInsideTheScreen();
    void explanationWindowOffersNoMinimising();
    void firstFocusComesWhenTheWindowIsFirstSeen();
    void menuBarFromTheKeyboard_data();
    void menuBarFromTheKeyboard();

private:
    std::unique_ptr<TForm1> form_;
};

void WindowRulesTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void WindowRulesTest::onlyPlainEnterConverts_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("converts");
    for (const char* field : {"ENum", "EF"}) {
        for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
            const char* keyName = key == Qt::Key_Return ? "Return" : "keypad Enter";
            QTest::addRow("%s, %s", field, keyName) << field << key << Qt::KeyboardModifiers() << true;
            QTest::addRow("%s, Shift+%s", field, keyName)
                << field << key << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
            QTest::addRow("%s, Ctrl+%s", field, keyName)
                << field << key << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
            QTest::addRow("%s, Alt+%s", field, keyName)
                << field << key << Qt::KeyboardModifiers(Qt::AltModifier) << false;
            QTest::addRow("%s, Ctrl+Alt+%s", field, keyName)
                << field << key << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << false;
        }
    }
}

void WindowRulesTest::onlyPlainEnterConverts() {
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, converts);
    const bool ternary = field == "EF";
    if (ternary) {
        form_->DClick();
    }
    auto* edit = form_->findChild<QLineEdit*>(field);
    auto* panel = form_->findChild<CaptionPanel*>(ternary ? "PanelF" : "PTri");
    const QString before = panel->text();
    edit->setText(ternary ? "1I1" : "5");
    QTest::keyClick(edit, Qt::Key(key), modifiers);
    QCOMPARE(panel->text(), converts ? QString(ternary ? "      5" : "  =   1I1,I1") : before);
}

void WindowRulesTest::boxesOfferOnlyClosing_data() {
    QTest::addColumn<bool>("exceptionDisplay");
    QTest::newRow("message box") << false;
    QTest::newRow("standard exception display") << true;
}

void WindowRulesTest::boxesOfferOnlyClosing() {
    QFETCH(bool, exceptionDisplay);
    Qt::WindowFlags flags;
    ModalAnswerer answerer([&flags](QWidget* modal) { flags = modal->windowFlags(); });
    if (exceptionDisplay) {
        trisym::qt::ShowExceptionText("Сбой.");
    } else {
        trisym::qt::ShowMessage(form_.get(), LimitText, "НЕ МОГУ !");
    }
    QVERIFY(answerer.answered());
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));  // only the hints asked for
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

namespace {

void ExpectCentredByFrame(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    QVERIFY2(frame != window->geometry(), "the window has a frame");
    const QRect screen = window->screen()->availableGeometry();
    // As much room left as right, above as below (to the odd pixel).
    const int horizontal = (frame.left() - screen.left()) - (screen.right() - frame.right());
    const int vertical = (frame.top() - screen.top()) - (screen.bottom() - frame.bottom());
    QVERIFY2(std::abs(horizontal) <= 1 && std::abs(vertical) <= 1,
             qPrintable(QString("%1, %2 off centre").arg(horizontal).arg(vertical)));
}

}  // namespace

void WindowRulesTest::windowsAreCentredByTheirFrame() {
    ExpectCentredByFrame(form_.get());
    TForm2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ExpectCentredByFrame(&form);
}

namespace {

// Inside the screen's free area, frame and all: of its described size
// where that fits, else as large as the free area in that direction.
void ExpectInsideTheScreen(const QWidget* window, const trisym::ui::FormDescription& form) {
    const QRect frame = window->frameGeometry();
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY2(screen.contains(frame), qPrintable(QString("%1: frame %2,%3 %4x%5 on %6x%7")
                                                    .arg(window->windowTitle())
                                                    .arg(frame.x())
                                                    .arg(frame.y())
                                                    .arg(frame.width())
                                                    .arg(frame.height())
                                                    .arg(screen.width())
                                                    .arg(screen.height())));
    const QSize margins = frame.size() - window->size();
    const QSize room = screen.size() - margins;
    QCOMPARE(window->width(), std::min(form.client.width, room.width()));
    QCOMPARE(window->height(), std::min(form.client.height, room.height()));
}

}  // namespace

// On the test's desktop-sized screen both keep their size; on a 1280 x 1024
// screen at 1.5 times (853 x 682 logical pixels) the explanation window is
// as wide as the screen.
void WindowRulesTest::windowsLieInsideTheScreen() {
    ExpectInsideTheScreen(form_.get(), trisym::ui::MainFormDescription());
    TForm2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ExpectInsideTheScreen(&form, trisym::ui::ExplanationFormDescription());
    const bool small = form.screen()->availableGeometry().width() < 1000;
    QCOMPARE(form.width() < trisym::ui::ExplanationFormDescription().client.width, small);
}

// A modal window, as the system's dialogs are: a title bar with a close
// button and no minimise button, so it cannot be put away while the main
// window waits for it.
void WindowRulesTest::explanationWindowOffersNoMinimising() {
    const TForm2 form(form_.get());
    const Qt::WindowFlags flags = form.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));  // only the hints asked for
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(form.parentWidget(), form_.get());
}

// Started minimised (the window manager's iconic state), the window may be
// active before it is seen: the focus goes to ENum when it is restored,
// wherever it was meanwhile, and only then.
void WindowRulesTest::firstFocusComesWhenTheWindowIsFirstSeen() {
    form_.reset();
    TForm1 form;
    form.setWindowState(Qt::WindowMinimized);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(form.isMinimized());
    auto* ternary = form.findChild<QLineEdit*>("EF");
    auto* integer = form.findChild<QLineEdit*>("ENum");
    ternary->setFocus();
    QCOMPARE(QApplication::focusWidget(), ternary);
    form.setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(!form.isMinimized());
    QTRY_COMPARE(QApplication::focusWidget(), integer);
    // Once: minimised and restored again, the focus stays where it was put.
    ternary->setFocus();
    form.setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(form.isMinimized());
    form.setWindowState(Qt::WindowNoState);
    form.activateWindow();
    QTRY_VERIFY(!form.isMinimized());
    QTest::qWait(50);
    QCOMPARE(QApplication::focusWidget(), ternary);
}

// Alt alone and F10 put the menu bar into its keyboard mode, from either
// field; Right and Enter choose the ternary mode, Escape leaves the menu
// bar with the focus back where it was. "held": each key event comes a
// second time, posted, as a screen reader's accessibility bridge hands
// back the keys it held (here after the key was let go).
void WindowRulesTest::menuBarFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("escape");
    for (const bool held : {false, true}) {
        for (const bool escape : {false, true}) {
            const char* how = held ? "held and handed back" : "as typed";
            const char* then = escape ? "Escape" : "Right, Enter";
            QTest::addRow("Alt %s, %s", how, then) << int(Qt::Key_Alt) << held << escape;
            QTest::addRow("F10 %s, %s", how, then) << int(Qt::Key_F10) << held << escape;
        }
    }
}

void WindowRulesTest::menuBarFromTheKeyboard() {
    QFETCH(int, key);
    QFETCH(bool, held);
    QFETCH(bool, escape);
    auto* integer = form_->findChild<QLineEdit*>("ENum");
    auto* ternary = form_->findChild<QLineEdit*>("EF");
    QMenuBar* bar = form_->menuBar();
    QTRY_COMPARE(QApplication::focusWidget(), integer);
    const Qt::KeyboardModifiers pressed = key == Qt::Key_Alt ? Qt::AltModifier : Qt::NoModifier;
    QTest::keyPress(integer, Qt::Key(key), pressed);
    QTest::keyRelease(integer, Qt::Key(key), Qt::NoModifier);
    if (held) {
        QCoreApplication::postEvent(integer, new QKeyEvent(QEvent::KeyPress, key, pressed));
        QCoreApplication::postEvent(integer, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
    QVERIFY2(bar->activeAction() != nullptr, "the menu bar is not in its keyboard mode");
    QCOMPARE(bar->activeAction()->objectName(), QString("F"));
    QCOMPARE(QApplication::focusWidget(), bar);
    if (escape) {
        QTest::keyClick(bar, Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), integer);
        QCOMPARE(bar->activeAction(), nullptr);
        return;
    }
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->activeAction()->objectName(), QString("D"));
    QTest::keyClick(bar, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), ternary);
    QCOMPARE(bar->activeAction(), nullptr);
    // And again from the ternary field, back to the decimal mode.
    QTest::keyPress(ternary, Qt::Key(key), pressed);
    QTest::keyRelease(ternary, Qt::Key(key), Qt::NoModifier);
    QVERIFY(bar->activeAction() != nullptr);
    QTest::keyClick(bar, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), integer);
}

QTEST_MAIN(WindowRulesTest)
#include "window_rules_test.moc"
