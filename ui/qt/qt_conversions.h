// The shared layer's plain values as Qt values: UTF-8 texts, colours and
// sizes.
#pragma once

#include <QColor>
#include <QSize>
#include <QString>

#include <string_view>

#include "ui/shared/form_description.h"

namespace trisym::qt {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQColor(ui::Rgb colour) { return {colour.red, colour.green, colour.blue}; }

// A 96-dpi size is a size in Qt's logical pixels.
inline QSize ToQSize(ui::Size size) { return {size.width, size.height}; }

}  // namespace trisym::qt
