// TForm2: the explanation window, shown modally over the main window. Each
// opening makes a fresh one; it sets its text when activated.
#pragma once

#include <memory>

#include "ui/win32/form_builder.h"
#include "ui/win32/form_window.h"

namespace trisym::win32 {

class TForm2 final : public FormWindow {
public:
    // Not shown yet; `owner` is disabled while it is shown.
    explicit TForm2(HWND owner);
    ~TForm2() override;

    // Shows the window and runs messages until it is closed; the owner takes
    // input again afterwards.
    void ShowModal();

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void FormActivate();
    void Panel2Click();
    void Close() { closed_ = true; }

    HWND owner_;
    bool activated_ = false;
    bool closed_ = false;
};

// The explanation window while one is open, otherwise nullptr.
extern TForm2* Form2;

}  // namespace trisym::win32
