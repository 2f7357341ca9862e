// The exported handlers and their guard.
#include "ui/web/page_events.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "ui/shared/exception_display.h"
#include "ui/shared/form_description.h"
#include "ui/shared/pasted_text.h"
#include "ui/shared/texts.h"
#include "ui/web/dom.h"
#include "ui/web/form_builder.h"
#include "ui/web/main_form.h"

namespace trisym::web {

namespace {

// The one main form, made at start-up.
std::unique_ptr<TForm1> Form1;

// The text of a paste being taken, as UTF-16.
std::u16string PasteBuffer;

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

}  // namespace

void StartWhenFacesAreLoaded() {
    Guarded([] { LoadFaces(FacesOf(ui::MainFormDescription()) + FacesOf(ui::ExplanationFormDescription())); });
}

}  // namespace trisym::web

using trisym::web::Form1;
using trisym::web::Guarded;

extern "C" {

// Start-up, once the faces are loaded: the form built and shown, the
// focus in ENum. A failure here is shown and the program ends.
EMSCRIPTEN_KEEPALIVE void TrisymStart() {
    const bool started = Guarded([] {
        Form1 = std::make_unique<trisym::web::TForm1>();
        trisym::web::ListenToPage();
        Form1->FormActivate();
        trisym::web::SetPageState("ready");
    });
    if (!started) {
        Form1.reset();
        trisym::web::ShowEndedNotice(trisym::ui::texts::ProgramEnded);
        trisym::web::SetPageState("ended");
    }
}

EMSCRIPTEN_KEEPALIVE int TrisymKeyDown(int form, int controlIndex, int keyCode, int ctrl, int alt, int shift,
                                       int meta) {
    bool taken = false;
    Guarded([&] {
        if (Form1 != nullptr) {
            const trisym::web::KeyDown key{keyCode, ctrl != 0, alt != 0, shift != 0, meta != 0};
            taken = Form1->PageKeyDown(static_cast<trisym::web::PageForm>(form), controlIndex, key);
        }
    });
    return taken ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void TrisymClick(int form, int controlIndex) {
    Guarded([&] {
        if (Form1 != nullptr) {
            Form1->PageClick(static_cast<trisym::web::PageForm>(form), controlIndex);
        }
    });
}

EMSCRIPTEN_KEEPALIVE void TrisymMenuClick(int itemIndex) {
    Guarded([&] {
        if (Form1 != nullptr) {
            Form1->PageMenuClick(itemIndex);
        }
    });
}

EMSCRIPTEN_KEEPALIVE void TrisymMessageClosed() {
    Guarded([] {
        if (Form1 != nullptr) {
            Form1->MessageClosed();
        }
    });
}

// A paste into a field: the page writes the pasted text's UTF-16 units
// into the buffer, then asks how many of them the field keeps.
EMSCRIPTEN_KEEPALIVE char16_t* TrisymPasteBuffer(int length) {
    trisym::web::PasteBuffer.assign(static_cast<std::size_t>(std::max(length, 0)), u'\0');
    return trisym::web::PasteBuffer.data();
}

EMSCRIPTEN_KEEPALIVE int TrisymPastedLength(int length, int room) {
    const std::u16string_view text(
        trisym::web::PasteBuffer.data(),
        std::min(static_cast<std::size_t>(std::max(length, 0)), trisym::web::PasteBuffer.size()));
    return static_cast<int>(trisym::ui::PastedLength(text, static_cast<std::size_t>(std::max(room, 0))));
}

EMSCRIPTEN_KEEPALIVE void TrisymCopyDone() {
    Guarded([] {
        if (Form1 != nullptr) {
            Form1->CopyFinished(true);
        }
    });
}

EMSCRIPTEN_KEEPALIVE void TrisymCopyFailed() {
    Guarded([] {
        if (Form1 != nullptr) {
            Form1->CopyFinished(false);
        }
    });
}

}  // extern "C"
