// Whatever is pasted into the two fields ends in the message and field
// state that its text calls for, and the window then converts as before.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <memory>

#include "tests/ui/qt/expected_texts.h"
#include "tests/ui/qt/modal_answerer.h"
#include "ui/qt/caption_panel.h"
#include "ui/qt/main_form.h"
#include "ui/qt/window_fonts.h"

using namespace trisym::test_support;  // NOLINT: the expected texts
using trisym::qt::CaptionPanel;
using trisym::qt::TForm1;

namespace {

// 1,048,576 characters.
constexpr int Megabyte = 1 << 20;

}  // namespace

// Each row pastes one text into a fresh window, presses Return, checks the message and what is
// left in the field, and then converts 5 in the same window to show that nothing lingers.
class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { trisym::qt::RegisterFontSubstitutions(); }
    void init();
    void cleanup() { form_.reset(); }

    void pasteIntoTheIntegerField_data();
    void pasteIntoTheIntegerField();
    void pasteIntoTheTernaryField_data();
    void pasteIntoTheTernaryField();

private:
    QLineEdit* field(const char* name) { return form_->findChild<QLineEdit*>(name); }
    void paste(const char* name, const QString& text);
    void expectNextConversionWorks();

    std::unique_ptr<TForm1> form_;
};

void HostileInputTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

// Goes through the clipboard and Ctrl+V as a user would, so the field's own length limit and
// filtering apply, which setText() alone would not show in full.
void HostileInputTest::paste(const char* name, const QString& text) {
    QApplication::clipboard()->setText(text);
    field(name)->setFocus();
    QTest::keyClick(field(name), Qt::Key_V, Qt::ControlModifier);
}

// Switches back to the decimal mode first, since the ternary test leaves the other one in front.
// The clipboard still holds the pasted text, so finding "1I1" there proves that this conversion
// copied its result.
void HostileInputTest::expectNextConversionWorks() {
    form_->FClick();
    field("ENum")->setText("5");
    QTest::keyClick(field("ENum"), Qt::Key_Return);
    QCOMPARE(form_->findChild<CaptionPanel*>("PTri")->text(), QString("  =   1I1,I1"));
    QCOMPARE(QApplication::clipboard()->text(), QString("1I1"));
}

void HostileInputTest::pasteIntoTheIntegerField_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("a megabyte of digits") << QString(Megabyte, '7');
    // QLineEdit holds 32,767 characters by default. Cut there, the text would lose its x and
    // become plain zeros.
    QTest::newRow("past the default edit limit") << QString(40'000, '0') + "x";
    // The NUL is added as a QChar, because a string literal would end at it.
    QTest::newRow("NUL") << QString("5") + QChar(0) + "5";
    QTest::newRow("right-to-left mark") << QString(QChar(0x200F)) + "5";
    QTest::newRow("Cyrillic letters") << "5И";
    QTest::newRow("combining accent") << QString("5") + QChar(0x0301);
    QTest::newRow("emoji") << QString("5") + QString::fromUtf8("\xF0\x9F\x98\x80");
    // Unicode counts these as digits, yet they must be refused like letters.
    QTest::newRow("full-width digits") << QString::fromUtf8("\xEF\xBC\x95");
}

void HostileInputTest::pasteIntoTheIntegerField() {
    QFETCH(QString, text);
    paste("ENum", text);
    QCOMPARE(field("ENum")->text(), text);  // arrived whole
    ModalAnswerer answerer;
    QTest::keyClick(field("ENum"), Qt::Key_Return);
    // box() is empty until a message has been seen, so it must have a value before it is read
    // below. The time limit ends the test if the conversion hangs.
    QTRY_VERIFY_WITH_TIMEOUT(answerer.box().has_value(), HangGuardMs);
    QCOMPARE(answerer.box()->text, ParseErrorText);
    QCOMPARE(field("ENum")->text(), QString());
    expectNextConversionWorks();
}

enum class Expected { Invalid, TooBig };

void HostileInputTest::pasteIntoTheTernaryField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Expected>("expected");
    QTest::newRow("a megabyte of ones") << QString(Megabyte, '1') << Expected::TooBig;
    // An invalid character decides over the length, even as the last of a megabyte: the whole text
    // has to be looked at before it is called too big.
    QTest::newRow("a megabyte of ones, then x") << QString(Megabyte, '1') + "x" << Expected::Invalid;
    QTest::newRow("x, then a megabyte of ones") << "x" + QString(Megabyte, '1') << Expected::Invalid;
    // Leading zeros count: the text is too big by its length, not by its value.
    QTest::newRow("past the default edit limit") << QString(40'000, '0') + "1" << Expected::TooBig;
    QTest::newRow("NUL") << QString("1") + QChar(0) << Expected::Invalid;
    QTest::newRow("right-to-left mark") << QString(QChar(0x200F)) + "1I" << Expected::Invalid;
    QTest::newRow("Cyrillic I") << QString::fromUtf8("1\xD0\x86") << Expected::Invalid;
    QTest::newRow("Greek Iota") << QString::fromUtf8("1\xCE\x99") << Expected::Invalid;
    QTest::newRow("Cyrillic En") << QString::fromUtf8("1\xD0\x98") << Expected::Invalid;
    QTest::newRow("combining accent") << QString("1I") + QChar(0x0301) << Expected::Invalid;
    QTest::newRow("emoji") << QString("1") + QString::fromUtf8("\xF0\x9F\x98\x80") << Expected::Invalid;
}

void HostileInputTest::pasteIntoTheTernaryField() {
    QFETCH(QString, text);
    QFETCH(Expected, expected);
    form_->DClick();
    paste("EF", text);
    QCOMPARE(field("EF")->text(), text);
    ModalAnswerer answerer;
    QTest::keyClick(field("EF"), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(answerer.box().has_value(), HangGuardMs);
    QCOMPARE(answerer.box()->text, expected == Expected::TooBig ? TooBigText : InvalidText);
    // A number that is too big stays in the field; invalid text is removed.
    QCOMPARE(field("EF")->text(), expected == Expected::TooBig ? text : QString());
    expectNextConversionWorks();
}

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
