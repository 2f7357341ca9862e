// The exported handlers and their guard.
#include "ui/web/page_events.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "ui/shared/exception_display.h"
#include "ui/shared/form_description.h"
#include "ui/shared/texts.h"
#include "ui/web/clipboard_copy.h"
#include "ui/web/dom.h"
#include "ui/web/form_builder.h"
#include "ui/web/main_form.h"
#include "ui/web/page.h"
#include "ui/web/page_address.h"
#include "ui/web/page_fit.h"
#include "ui/web/page_keys.h"

namespace trisym::web {

namespace {

// The one main form, made at start-up.
std::unique_ptr<TForm1> Form1;

// Before the form exists (start-up), its box is shown alone.
void ShowExceptionText(const std::string& text) {
    if (Form1 != nullptr) {
        Form1->ShowException(text);
    } else {
        ShowMessageBox(ui::texts::ApplicationTitle, text, true);
    }
}

// The one guarded entry: every handler runs in it. False when the handler
// failed (and its error was shown).
template <typename Handler>
bool Guarded(Handler&& handler) {
    return ui::RunGuarded(std::forward<Handler>(handler), ShowExceptionText);
}

// A key as the page reports it: its code and modifiers (1 Ctrl, 2 Alt,
// 4 Shift, 8 Meta).
KeyDown KeyOf(int keyCode, int modifiers) {
    return {keyCode, (modifiers & 1) != 0, (modifiers & 2) != 0, (modifiers & 4) != 0, (modifiers & 8) != 0};
}

}  // namespace

void StartWhenFacesAreLoaded() {
    Guarded([] { LoadFaces(FacesOf(ui::MainFormDescription()) + FacesOf(ui::ExplanationFormDescription())); });
}

void ControlClicked(PageForm form, int controlIndex) {
    if (Form1 != nullptr) {
        Form1->PageClick(form, controlIndex);
    }
}

void MenuItemClicked(int itemIndex) {
    if (Form1 != nullptr) {
        Form1->PageMenuClick(itemIndex);
        ShowMode(Form1->conversionMode());
    }
}

void TitleCloseClicked(PageForm form) {
    if (Form1 != nullptr && form == PageForm::Explanation) {
        Form1->Execute(ui::Command::CloseExplanation);
    }
}

void MessageBoxClosed() {
    if (Form1 != nullptr) {
        Form1->MessageClosed();
    }
}

void CopyFinished(bool copied) {
    if (Form1 != nullptr) {
        Form1->CopyFinished(copied);
    }
}

}  // namespace trisym::web

using trisym::web::Form1;
using trisym::web::Guarded;

extern "C" {

// Start-up, once the faces are loaded: the form built and shown, the
// focus in ENum. A failure here is shown and the program ends.
EMSCRIPTEN_KEEPALIVE void TrisymFacesLoaded() {
    const bool started = Guarded([] {
        trisym::web::RemoveStaticForm();
        Form1 = std::make_unique<trisym::web::TForm1>();
        trisym::web::PrepareKeyboard();
        trisym::web::ShowMode(Form1->conversionMode());
        trisym::web::ListenToPage();
        Form1->FormActivate();
        if (const auto request = trisym::web::RequestInAddress()) {
            Form1->OpenWith(request->mode, request->text);
            trisym::web::ShowMode(Form1->conversionMode());
        }
        trisym::web::SetPageState("ready");
        trisym::web::KeepForOffline();
    });
    if (!started) {
        Form1.reset();
        trisym::web::ShowEndedNotice(trisym::ui::texts::ProgramEnded);
        trisym::web::SetPageState("ended");
    }
}

// A key anywhere in the page: the form and the control it went to (0 and
// -1 for none), its key code and modifiers (1 Ctrl, 2 Alt, 4 Shift, 8
// Meta). Non-zero: the browser does nothing more with it.
EMSCRIPTEN_KEEPALIVE int TrisymKeyDown(int form, int controlIndex, int keyCode, int modifiers) {
    bool taken = false;
    Guarded([&] {
        if (Form1 != nullptr) {
            taken = trisym::web::KeyDownOnPage(*Form1, static_cast<trisym::web::PageForm>(form), controlIndex,
                                               trisym::web::KeyOf(keyCode, modifiers));
        }
    });
    return taken ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int TrisymKeyUp(int keyCode, int modifiers) {
    bool taken = false;
    Guarded([&] {
        if (Form1 != nullptr) {
            taken = trisym::web::KeyUpOnPage(trisym::web::KeyOf(keyCode, modifiers));
        }
    });
    return taken ? 1 : 0;
}

// An element's listener (dom.h), by the code it was given.
EMSCRIPTEN_KEEPALIVE void TrisymClicked(int code) {
    Guarded([&] { trisym::web::dom::RunListener(code, 0); });
}

EMSCRIPTEN_KEEPALIVE void TrisymClosed(int code) {
    Guarded([&] { trisym::web::dom::RunListener(code, 0); });
}

// A paste into a field: the page writes the pasted text's UTF-16 units
// into the buffer, then hands it to the field's listener.
EMSCRIPTEN_KEEPALIVE char16_t* TrisymPasteBuffer(int length) { return trisym::web::dom::PasteBuffer(length); }

EMSCRIPTEN_KEEPALIVE void TrisymPasted(int code, int length) {
    Guarded([&] { trisym::web::dom::RunListener(code, length); });
}

EMSCRIPTEN_KEEPALIVE void TrisymClipboardWritten(int written) {
    Guarded([&] { trisym::web::ClipboardWritten(written != 0); });
}

EMSCRIPTEN_KEEPALIVE void TrisymResized() {
    Guarded([] { trisym::web::FitPage(); });
}

}  // extern "C"
