// Fitting a caption to its room.
#include "ui/qt/fitted_caption.h"

#include "ui/qt/text_extent.h"

namespace trisym::qt {

void FittedCaption::Fit(const QFont& designed, const QString& caption) {
    font_ = room_ ? FittingFont(designed, caption, *room_) : designed;
}

}  // namespace trisym::qt
