// Fitting a text to the room of its control. The windows were drawn for
// faces a machine may lack; a wider face is drawn at a smaller pixel size,
// chosen once per text, rather than cut off. Every front-end measures with
// its own toolkit and chooses the size here.
#pragma once

#include "ui/shared/form_description.h"

namespace trisym::ui {

// Below this a text would no longer be legible; it is cut off instead.
inline constexpr int SmallestPixelSize = 8;

// The largest pixel size from `designed` down to SmallestPixelSize at which
// the text fits `room`; `extentAt(pixelSize)` measures the text drawn at
// that size, in the units of `room`.
template <typename Measure>
int FittingPixelSize(int designed, Size room, Measure&& extentAt) {
    int size = designed;
    while (size > SmallestPixelSize) {
        const Size extent = extentAt(size);
        if (extent.width <= room.width && extent.height <= room.height) {
            break;
        }
        --size;
    }
    return size;
}

// A button panel's outer and inner bevel, one pixel each, on every side.
inline constexpr int ButtonBevelWidth = 2;

// The room a control's caption may take (96-dpi pixels): inside the bevels
// of a button panel; all of a prompt panel but its last column, since a text
// that reaches it looks cut off; the whole of any other control.
Size CaptionRoom(const ControlDescription& control);

// The room of the explanation window's label (96-dpi pixels): as far from
// the window's right edge as from its left, and clear of the button below.
Size ExplanationLabelRoom(const FormDescription& form = ExplanationFormDescription());

}  // namespace trisym::ui
