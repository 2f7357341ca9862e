// The panel's look travels in its user data.
#include "panel_look.h"

namespace trisym::win32 {

const PanelLook* LookOf(HWND panel) {
    return reinterpret_cast<const PanelLook*>(GetWindowLongPtrW(panel, GWLP_USERDATA));
}

void KeepLook(HWND panel, LPARAM createStruct) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(createStruct);
    SetWindowLongPtrW(panel, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
}

}  // namespace trisym::win32
