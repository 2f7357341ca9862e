// The windows as an X server shows them: each grabbed from the screen with
// ImageMagick's import, in device pixels, and no text pixel (navy or black)
// lies outside the controls that carry text or touches their edges, where
// a text running past its control would be cut. Runs under Xvfb, with the
// scale and faces its CTest entry chooses.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QTest>

#include <memory>

#include "tests/ui/qt/expected_texts.h"
#include "tests/ui/qt/test_faces.h"
#include "ui/qt/button_panel.h"
#include "ui/qt/caption_panel.h"
#include "ui/qt/explanation_form.h"
#include "ui/qt/main_form.h"

using namespace trisym::test_support;  // NOLINT: the expected texts
using trisym::qt::ButtonPanel;
using trisym::qt::CaptionPanel;
using trisym::qt::TForm1;
using trisym::qt::TForm2;

namespace {

const QString LongestLine = "  =   1I0010I10101I1001001001,001001001I10101I0100I1";

// Navy text, or its anti-aliased edge on any of the window colours; black
// text (labels, the menu).
bool IsTextPixel(QRgb pixel) {
    const int red = qRed(pixel);
    const int green = qGreen(pixel);
    const int blue = qBlue(pixel);
    const bool navy = blue - std::max(red, green) > 40 && red < 120;
    const bool black = red < 80 && green < 80 && blue < 80;
    return navy || black;
}

struct Room {
    QString name;
    QRect rect;  // logical, in the window
    bool mustHoldText;
};

QRect InWindow(const QWidget* control) {
    return {control->mapTo(control->window(), QPoint(0, 0)), control->size()};
}

QImage Grab(QWidget* window, const QString& path) {
    QProcess::execute("import", {"-window", QString::number(window->winId()), "png:" + path});
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class ScreenshotTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindow_data();
    void mainWindow();
    void explanationWindow();

private:
    void expectTextOnlyInside(QWidget* window, const QList<Room>& rooms, const QString& shot);

    QDir folder_;  // the shots stay for a look after a failure
};

void ScreenshotTest::initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == "xcb", "runs on an X server");
    RegisterTestFaces();
    const QString name = QString("screenshots-%1-%2")
                             .arg(IntendedFaces() ? "intended" : "fallback")
                             .arg(QGuiApplication::primaryScreen()->devicePixelRatio());
    QVERIFY(QDir().mkpath(name));
    folder_ = QDir(name);
}

void ScreenshotTest::expectTextOnlyInside(QWidget* window, const QList<Room>& rooms, const QString& shot) {
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::qWait(300);  // painted and flushed to the server
    const QImage image = Grab(window, folder_.filePath(shot));
    const qreal scale = window->devicePixelRatioF();
    QCOMPARE(image.size(), (QSizeF(window->size()) * scale).toSize());  // scaled as a whole
    // Device pixels inside each room, less its outermost pixel.
    QList<QRect> inner;
    for (const Room& room : rooms) {
        const QRectF device(QPointF(room.rect.topLeft()) * scale, QSizeF(room.rect.size()) * scale);
        inner << device.toAlignedRect().adjusted(1, 1, -1, -1);
    }
    QList<int> counts(rooms.size(), 0);
    int strays = 0;
    QPoint firstStray;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!IsTextPixel(image.pixel(x, y))) {
                continue;
            }
            bool inside = false;
            for (qsizetype i = 0; i < inner.size(); ++i) {
                if (inner[i].contains(x, y)) {
                    ++counts[i];
                    inside = true;
                }
            }
            if (!inside && strays++ == 0) {
                firstStray = {x, y};
            }
        }
    }
    QVERIFY2(strays == 0, qPrintable(QString("%1 text pixels outside the controls, the first at %2, %3 (see %4)")
                                         .arg(strays)
                                         .arg(firstStray.x())
                                         .arg(firstStray.y())
                                         .arg(folder_.absoluteFilePath(shot))));
    for (qsizetype i = 0; i < rooms.size(); ++i) {
        if (rooms[i].mustHoldText) {
            QVERIFY2(counts[i] > 0, qPrintable(rooms[i].name + " shows no text"));
        }
    }
}

void ScreenshotTest::mainWindow_data() {
    QTest::addColumn<bool>("ternary");
    QTest::addColumn<QString>("line");
    QTest::newRow("decimal, initial prompt") << false << IntegerPromptInitial;
    QTest::newRow("decimal, line of 1,000,000,000") << false << LongestLine;
    QTest::newRow("ternary, prompt") << true << TernaryPrompt;
    QTest::newRow("ternary, result") << true << "      -969323029";
}

void ScreenshotTest::mainWindow() {
    QFETCH(bool, ternary);
    QFETCH(QString, line);
    TForm1 form;
    form.show();
    if (ternary) {
        form.DClick();
    }
    auto* panel = form.findChild<CaptionPanel*>(ternary ? "PanelF" : "PTri");
    panel->setText(line);
    QList<Room> rooms = {{"menu", InWindow(form.menuBar()), true}, {panel->objectName(), InWindow(panel), true}};
    const QStringList buttons =
        ternary ? QStringList{"Panel7", "Panel4", "Panel2"} : QStringList{"Panel3", "Panel1", "Panel4", "Panel2"};
    for (const QString& name : buttons) {
        rooms << Room{name, InWindow(form.findChild<ButtonPanel*>(name)), true};
    }
    // The field's frame may be dark; it holds no text here.
    rooms << Room{"field", InWindow(form.findChild<QLineEdit*>(ternary ? "EF" : "ENum")), false};
    expectTextOnlyInside(&form, rooms, QString("main-%1.png").arg(QTest::currentDataTag()).replace(' ', '-'));
}

void ScreenshotTest::explanationWindow() {
    TForm2 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* label = form.findChild<QLabel*>("Label1");
    QTRY_VERIFY(!label->text().isEmpty());
    auto* close = form.findChild<ButtonPanel*>("Panel2");
    // The text's room: as far from the right edge as from the left, above
    // the button (its first column and row belong to the text).
    const QRect room(label->pos() - QPoint(1, 1), QPoint(form.width() - label->x(), close->y()));
    expectTextOnlyInside(&form, {{"Label1", room, true}, {"Panel2", InWindow(close), true}}, "explanation.png");
}

QTEST_MAIN(ScreenshotTest)
#include "screenshot_test.moc"
