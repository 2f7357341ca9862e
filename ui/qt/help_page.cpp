// The help page's address.
#include "ui/qt/help_page.h"

#include <QCoreApplication>
#include <QDir>

#include "ui/qt/qt_conversions.h"
#include "ui/shared/help_page_setting.h"

namespace trisym::qt {

QUrl HelpPageUrl() {
    const QString fixed = ToQString(ui::ConfiguredHelpPageUrl());
    if (!fixed.isEmpty()) {
        return QUrl(fixed);
    }
    const QDir folder(QCoreApplication::applicationDirPath());
    return QUrl::fromLocalFile(QDir::cleanPath(folder.filePath(ToQString(ui::ShippedHelpPagePath()))));
}

}  // namespace trisym::qt
