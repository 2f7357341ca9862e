// Pastes through the real X11 clipboard, owned by another program: a paste
// of any size lands as its first line, cut to the field's limit, and Enter
// then ends in the message the field's text deserves, the next conversion
// working as before. Runs under Xvfb. How fast a paste is belongs to
// bench/paste_bench; here a wait far beyond that only tells a frozen window
// (the uncut paste took minutes) from a working one.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <memory>

#include "tests/ui/qt/expected_texts.h"
#include "tests/ui/qt/modal_answerer.h"
#include "tests/ui/qt/test_faces.h"
#include "ui/qt/caption_panel.h"
#include "ui/qt/main_form.h"
#include "ui/shared/input_limits.h"

using namespace trisym::test_support;  // NOLINT: the expected texts
using trisym::qt::CaptionPanel;
using trisym::qt::TForm1;

namespace {

constexpr qsizetype Mebibyte = 1 << 20;

enum class Way { CtrlV, ShiftInsert, ContextMenu, MiddleButton };
enum class Ends { ParseError, Invalid, TooBig, Result };

// Hands `text` to xclip, which owns the selection until someone else takes it.
bool OfferFromAnotherProgram(const QByteArray& text, QClipboard::Mode mode) {
    QTemporaryFile file;
    if (!file.open() || file.write(text) != text.size()) {
        return false;
    }
    file.close();
    const QString selection = mode == QClipboard::Selection ? "primary" : "clipboard";
    return QProcess::execute("xclip", {"-selection", selection, "-i", file.fileName()}) == 0;
}

}  // namespace

class PasteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void paste_data();
    void paste();
    void drop_data();
    void drop();

private:
    QLineEdit* field(const QString& name) { return form_->findChild<QLineEdit*>(name); }
    void pasteBy(Way way, QLineEdit* into);

    std::unique_ptr<TForm1> form_;
};

void PasteTest::initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == "xcb", "runs on an X server");
    RegisterTestFaces();
}

void PasteTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void PasteTest::cleanup() {
    form_.reset();
    QApplication::clipboard()->clear(QClipboard::Clipboard);  // xclip lets go and ends
    QApplication::clipboard()->clear(QClipboard::Selection);
}

// Through the X server, as a user's keys and clicks come: their timestamps
// are what the selection owner checks a request against.
void PasteTest::pasteBy(Way way, QLineEdit* into) {
    into->setFocus();
    const QPoint at = into->mapToGlobal(QPoint(5, 5)) * into->devicePixelRatioF();
    const QStringList mouse = {"mousemove", QString::number(at.x()), QString::number(at.y()), "click"};
    switch (way) {
        case Way::CtrlV:
            QCOMPARE(QProcess::execute("xdotool", {"key", "ctrl+v"}), 0);
            break;
        case Way::ShiftInsert:
            QCOMPARE(QProcess::execute("xdotool", {"key", "shift+Insert"}), 0);
            break;
        case Way::ContextMenu: {
            bool chosen = false;
            QTimer chooser;
            connect(&chooser, &QTimer::timeout, this, [&chosen] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (menu == nullptr) {
                    return;
                }
                for (QAction* action : menu->actions()) {
                    if (action->objectName() == "edit-paste") {
                        action->trigger();
                        chosen = true;
                    }
                }
                menu->close();
            });
            chooser.start(20);
            QCOMPARE(QProcess::execute("xdotool", mouse + QStringList{"3"}), 0);
            QTRY_VERIFY(chosen);
            break;
        }
        case Way::MiddleButton:
            QCOMPARE(QProcess::execute("xdotool", mouse + QStringList{"2"}), 0);
            break;
    }
}

void PasteTest::paste_data() {
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<Way>("way");
    QTest::addColumn<QByteArray>("offered");
    QTest::addColumn<QString>("lands");  // what the field then holds
    QTest::addColumn<Ends>("ends");
    QTest::addColumn<QString>("line");  // the prompt panel afterwards

    const qsizetype limit = trisym::ui::FieldMaxLength;
    const QByteArray sevens(4 * Mebibyte + 1, '7');
    const QByteArray ones(4 * Mebibyte + 1, '1');
    QTest::newRow("4 MiB + 1 digits, Ctrl+V")
        << "ENum" << Way::CtrlV << sevens << QString(limit, '7') << Ends::ParseError << IntegerPrompt;
    QTest::newRow("64 MiB digits, Ctrl+V") << "ENum" << Way::CtrlV << QByteArray(64 * Mebibyte, '7')
                                           << QString(limit, '7') << Ends::ParseError << IntegerPrompt;
    QTest::newRow("64 MiB digits, context menu") << "ENum" << Way::ContextMenu << QByteArray(64 * Mebibyte, '7')
                                                 << QString(limit, '7') << Ends::ParseError << IntegerPrompt;
    QTest::newRow("4 MiB + 1 ones, Ctrl+V")
        << "EF" << Way::CtrlV << ones << QString(limit, '1') << Ends::TooBig << TernaryPrompt;
    QTest::newRow("64 MiB ones, Shift+Insert") << "EF" << Way::ShiftInsert << QByteArray(64 * Mebibyte, '1')
                                               << QString(limit, '1') << Ends::TooBig << TernaryPrompt;
    QTest::newRow("64 MiB letters, middle button") << "EF" << Way::MiddleButton << QByteArray(64 * Mebibyte, 'x')
                                                   << QString(limit, 'x') << Ends::Invalid << TernaryPrompt;
    QTest::newRow("5 and a line break")
        << "ENum" << Way::CtrlV << QByteArray("5\n") << "5" << Ends::Result << "  =   1I1,I1";
    QTest::newRow("1I1, CR LF") << "EF" << Way::CtrlV << QByteArray("1I1\r\n") << "1I1" << Ends::Result
                                << "      5";
    QTest::newRow("1I1, CR alone, context menu")
        << "EF" << Way::ContextMenu << QByteArray("1I1\rx") << "1I1" << Ends::Result << "      5";
    QTest::newRow("a line, then 64 MiB") << "ENum" << Way::MiddleButton << "-5\n" + QByteArray(64 * Mebibyte, 'x')
                                         << "-5" << Ends::Result << "  =   I1I,1I";
}

void PasteTest::paste() {
    QFETCH(QString, fieldName);
    QFETCH(Way, way);
    QFETCH(QByteArray, offered);
    QFETCH(QString, lands);
    QFETCH(Ends, ends);
    QFETCH(QString, line);

    if (fieldName == "EF") {
        form_->DClick();
    }
    QLineEdit* into = field(fieldName);
    auto* panel = form_->findChild<CaptionPanel*>(fieldName == "EF" ? "PanelF" : "PTri");
    const QClipboard::Mode mode = way == Way::MiddleButton ? QClipboard::Selection : QClipboard::Clipboard;
    QVERIFY(OfferFromAnotherProgram(offered, mode));
    // Once Qt has heard that it no longer owns it.
    QTRY_VERIFY(!(mode == QClipboard::Selection ? QApplication::clipboard()->ownsSelection()
                                                : QApplication::clipboard()->ownsClipboard()));

    QElapsedTimer timer;
    timer.start();
    pasteBy(way, into);
    QTRY_COMPARE_WITH_TIMEOUT(into->text().size(), lands.size(), HangGuardMs);
    const qint64 pasteTime = timer.elapsed();
    QVERIFY(into->text() == lands);  // not QCOMPARE: megabytes in a failure message

    timer.restart();
    ModalAnswerer answerer;
    QTest::keyClick(into, Qt::Key_Return);
    if (ends == Ends::Result) {
        QVERIFY(!answerer.answered());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(answerer.box().has_value(), HangGuardMs);
        QCOMPARE(answerer.box()->text, ends == Ends::ParseError ? ParseErrorText
                                       : ends == Ends::TooBig   ? TooBigText
                                                                : InvalidText);
    }
    const qint64 enterTime = timer.elapsed();
    qInfo("%lld characters offered: pasted in %lld ms, Enter answered in %lld ms",
          static_cast<long long>(offered.size()), static_cast<long long>(pasteTime),
          static_cast<long long>(enterTime));
    QCOMPARE(panel->text(), line);

    // The window still converts.
    form_->FClick();
    field("ENum")->setText("5");
    QTest::keyClick(field("ENum"), Qt::Key_Return);
    QCOMPARE(form_->findChild<CaptionPanel*>("PTri")->text(), QString("  =   1I1,I1"));
}

// A dragged text dropped into a field arrives the same way.
void PasteTest::drop_data() {
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("lands");
    QTest::newRow("5 and a line break") << "5\n"
                                        << "5";
    QTest::newRow("64 MiB") << QString(64 * Mebibyte, '7') << QString(trisym::ui::FieldMaxLength, '7');
}

void PasteTest::drop() {
    QFETCH(QString, dropped);
    QFETCH(QString, lands);
    QLineEdit* into = field("ENum");
    QMimeData data;
    data.setText(dropped);
    // Qt delivers a drop only to the widget a drag entered.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(into, &enter);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(into, &event);
    QCOMPARE(into->text().size(), lands.size());
    QVERIFY(into->text() == lands);
}

QTEST_MAIN(PasteTest)
#include "paste_test.moc"
