// The help page's address.
#include "help_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace trisym::ui {

QUrl HelpPageUrl() {
    const QString fixed = QStringLiteral(TRISYM_HELP_PAGE_URL);
    if (!fixed.isEmpty()) {
        return QUrl(fixed);
    }
    // The executable sits in <prefix>/bin in both trees.
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString page = QDir::cleanPath(bin.filePath(QStringLiteral(TRISYM_HELP_PAGE_RELATIVE)));
    if (QFileInfo::exists(page)) {
        return QUrl::fromLocalFile(page);
    }
    return QUrl::fromLocalFile(QStringLiteral(TRISYM_HELP_PAGE_SOURCE));
}

}  // namespace trisym::ui
