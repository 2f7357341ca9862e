// The help page's address.
#include "help_page.h"

#include <QCoreApplication>
#include <QDir>

#include "help_page_setting.h"
#include "qt_conversions.h"

namespace trisym::ui {

QUrl HelpPageUrl() {
    const QString fixed = ToQString(ConfiguredHelpPageUrl());
    if (!fixed.isEmpty()) {
        return QUrl(fixed);
    }
    const QDir folder(QCoreApplication::applicationDirPath());
    return QUrl::fromLocalFile(QDir::cleanPath(folder.filePath(ToQString(ShippedHelpPagePath()))));
}

}  // namespace trisym::ui
