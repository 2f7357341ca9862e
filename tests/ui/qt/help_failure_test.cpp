// Help that cannot be opened, in a build of the window that has a folder of
// its own, with no help page beside it until a test puts one there: the
// page missing, and a page there but nothing to open it with (the offscreen
// platform opens nothing, as a desktop without xdg-open or a browser). F1
// and "Help = F1" each bring up the standard exception display once,
// naming the page and the reason, and the window goes on converting.
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <memory>

#include "tests/ui/qt/expected_texts.h"
#include "tests/ui/qt/modal_answerer.h"
#include "ui/qt/button_panel.h"
#include "ui/qt/caption_panel.h"
#include "ui/qt/main_form.h"
#include "ui/shared/help_page_setting.h"

using namespace trisym::test_support;  // NOLINT: the expected texts
using trisym::qt::ButtonPanel;
using trisym::qt::CaptionPanel;
using trisym::qt::TForm1;

namespace {

// Counts the requests that reach the desktop.
class UrlRequests : public QObject {
    Q_OBJECT

public:
    int count = 0;

public slots:
    void open(const QUrl&) { ++count; }
};

}  // namespace

class HelpFailureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aMissingPageIsShownOnEachRequest();
    void aPageWithNothingToOpenItIsShownOnEachRequest();

private:
    void expectDisplayOnEachRequest(std::string_view reason);
    void expectConversion();

    // Where the program looks for its page, seen from this build's folder.
    QString page_;
    bool madePage_ = false;
    std::unique_ptr<TForm1> form_;
};

void HelpFailureTest::initTestCase() {
    if (!trisym::ui::ConfiguredHelpPageUrl().empty()) {
        QSKIP("this build opens a help address given at build time");
    }
    page_ = QDir::cleanPath(QApplication::applicationDirPath() + "/../share/trisym/help/index.html");
}

void HelpFailureTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QApplication::clipboard()->setText("before");
}

void HelpFailureTest::cleanup() {
    form_.reset();
    if (madePage_) {
        QFile::remove(page_);
        QDir tree(QApplication::applicationDirPath() + "/..");
        for (const char* folder : {"share/trisym/help", "share/trisym", "share"}) {
            tree.rmdir(folder);
        }
        madePage_ = false;
    }
}

// F1 in the integer field, F1 again, then the "Help = F1" button: each
// shows the display once.
void HelpFailureTest::expectDisplayOnEachRequest(std::string_view reason) {
    auto* field = form_->findChild<QLineEdit*>("ENum");
    auto* button = form_->findChild<ButtonPanel*>("Panel4");
    QVERIFY(field != nullptr && button != nullptr);
    const std::function<void()> requests[] = {
        [field] { QTest::keyClick(field, Qt::Key_F1); },
        [field] { QTest::keyClick(field, Qt::Key_F1); },
        [button] { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); },
    };
    for (const auto& request : requests) {
        // As a user's next key, once the window is active again.
        QTRY_VERIFY(form_->isActiveWindow());
        const BoxRecorder recorder;
        request();
        QCOMPARE(recorder.boxes().size(), std::size_t{1});
        const SeenBox& box = recorder.boxes().front();
        QCOMPARE(box.title, QString("Trisym"));
        QCOMPARE(box.text, HelpFailureDisplay(page_, reason));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttonCount, 1);
        QVERIFY(box.hasOk);
        QCOMPARE(box.modality, Qt::ApplicationModal);
    }
}

void HelpFailureTest::expectConversion() {
    auto* field = form_->findChild<QLineEdit*>("ENum");
    field->setFocus();
    field->setText("5");
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(form_->findChild<CaptionPanel*>("PTri")->text(), QString("  =   1I1,I1"));
    QCOMPARE(QApplication::clipboard()->text(), QString("1I1"));
}

void HelpFailureTest::aMissingPageIsShownOnEachRequest() {
    QVERIFY2(!QFileInfo::exists(page_), qPrintable(page_ + " is there before the test"));
    // Were the request handed on, it would reach this handler.
    UrlRequests desktop;
    QDesktopServices::setUrlHandler("file", &desktop, "open");
    expectDisplayOnEachRequest(utf8::HelpPageMissing);
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(desktop.count, 0);
    if (!QTest::currentTestFailed()) {
        expectConversion();
    }
}

void HelpFailureTest::aPageWithNothingToOpenItIsShownOnEachRequest() {
    QVERIFY2(!QFileInfo::exists(page_), qPrintable(page_ + " is there before the test"));
    QVERIFY(QDir().mkpath(QFileInfo(page_).path()));
    QFile page(page_);
    QVERIFY(page.open(QIODevice::WriteOnly));
    madePage_ = true;
    page.write("<html><body>Trisym</body></html>\n");
    page.close();
    expectDisplayOnEachRequest(utf8::HelpNoProgram);
    if (!QTest::currentTestFailed()) {
        expectConversion();
    }
}

QTEST_MAIN(HelpFailureTest)
#include "help_failure_test.moc"
