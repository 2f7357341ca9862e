// The help page's address, and its opening. Qt's desktop services say only
// whether a program was started for the page: false when no handler, no
// xdg-open and no browser were found (and always on a platform without
// desktop services). A local page is looked for first, since a launcher
// started for a missing file would fail where the program cannot see it.
#include "ui/qt/help_page.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include <string>

#include "ui/qt/qt_conversions.h"
#include "ui/shared/help_failure.h"
#include "ui/shared/help_page_setting.h"
#include "ui/shared/texts.h"

namespace trisym::qt {

QUrl HelpPageUrl() {
    const QString fixed = ToQString(ui::ConfiguredHelpPageUrl());
    if (!fixed.isEmpty()) {
        return QUrl(fixed);
    }
    const QDir folder(QCoreApplication::applicationDirPath());
    return QUrl::fromLocalFile(QDir::cleanPath(folder.filePath(ToQString(ui::ShippedHelpPagePath()))));
}

void OpenHelpPage() {
    const QUrl page = HelpPageUrl();
    const std::string shown = (page.isLocalFile() ? page.toLocalFile() : page.toString()).toStdString();
    if (page.isLocalFile() && !QFileInfo(page.toLocalFile()).isFile()) {
        ui::ThrowHelpFailure(shown, ui::texts::HelpPageMissing);
    }
    if (!QDesktopServices::openUrl(page)) {
        ui::ThrowHelpFailure(shown, ui::texts::HelpNoProgram);
    }
}

}  // namespace trisym::qt
