// Whatever the user's locale, the texts Qt draws for the program are
// Russian: the fields' context menu and the message box button. Runs with
// the program's own application object, under English and C locales.
#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>

#include "tests/ui/qt/modal_answerer.h"
#include "ui/qt/main_form.h"
#include "ui/qt/message_box.h"
#include "ui/qt/trisym_application.h"

using trisym::qt::TForm1;
using trisym::test_support::ModalAnswerer;

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void localeIsNotRussian();
    void contextMenu_data();
    void contextMenu();
    void messageBoxButton();
};

void TranslationTest::localeIsNotRussian() {
    // Else the test would prove nothing.
    QVERIFY(QLocale::system().language() != QLocale::Russian);
}

void TranslationTest::contextMenu_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("ENum") << "ENum";
    QTest::newRow("EF") << "EF";
}

void TranslationTest::contextMenu() {
    QFETCH(QString, field);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* edit = form.findChild<QLineEdit*>(field);
    edit->setText("1I1");
    edit->selectAll();
    QStringList items;
    QTimer::singleShot(50, this, [&items] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator()) {
                    items << action->text();
                }
            }
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &event);
    const QStringList expected = {"&Отменить действие\tCtrl+Z", "&Повторить действие\tCtrl+Y", "&Вырезать\tCtrl+X",
                                  "&Копировать\tCtrl+C",        "В&ставить\tCtrl+V",           "Удалить",
                                  "Выделить всё\tCtrl+A"};
    QCOMPARE(items, expected);
    // Nothing but Cyrillic before the key's name.
    const QRegularExpression russian("^[&А-Яа-яЁё ]+$");
    for (const QString& item : items) {
        QVERIFY2(russian.match(item.section('\t', 0, 0)).hasMatch(), qPrintable(item));
    }
}

void TranslationTest::messageBoxButton() {
    // Qt's Russian translation keeps "OK", as Russian dialogs write it.
    QString button;
    ModalAnswerer answerer([&button](QWidget* modal) {
        button = qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->text();
    });
    trisym::qt::ShowMessage(nullptr, "Введены недопустимые символы!", "");
    QCOMPARE(button, QString("OK"));
}

int main(int argc, char* argv[]) {
    trisym::qt::TrisymApplication application(argc, argv);
    TranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "translation_test.moc"
