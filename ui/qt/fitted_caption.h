// The font a caption is drawn in: its control's own font, made smaller by
// the one fitting rule (text_fit.h) where the caption would not fit the room
// the control's description gives it. Chosen when the caption or the font is
// set, never while painting, so a text is fitted once.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include <optional>

namespace trisym::qt {

class FittedCaption {
public:
    // Without a room the caption is drawn in the control's own font.
    explicit FittedCaption(std::optional<QSize> room = std::nullopt) : room_(room) {}

    // Chooses the font for `caption`, starting from the control's `designed`
    // font.
    void Fit(const QFont& designed, const QString& caption);

    [[nodiscard]] const QFont& font() const { return font_; }

private:
    std::optional<QSize> room_;
    QFont font_;
};

}  // namespace trisym::qt
