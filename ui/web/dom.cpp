// The document primitives of dom.js, called with NUL-terminated copies of
// the texts, and the listeners the page reports by their codes.
#include "ui/web/dom.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The primitives of dom.js (--js-library); texts are NUL-terminated UTF-8.
extern "C" {
// Gives the C++ side typed access to the page's elements through C functions written in
// JavaScript. Calls outwards copy their texts into CText and turn flags into 0 or 1. Calls back
// arrive as numbers: OnClick, OnClose and OnPaste store a function in one shared table and pass
// its code to the page, and RunListener looks the code up. A paste needs PasteBuffer first, for
// the room its text goes into, and then RunListener with the length.
void DomCreate(const char* tag, const char* id, const char* parent);
void DomRemove(const char* id);
int DomExists(const char* id);
void DomSetText(const char* id, const char* name, const char* text);
void DomSetNumber(const char* id, const char* name, double value);
void DomSetFlag(const char* id, const char* name, int on);
int DomFlag(const char* id, const char* name);
void DomSetStyle(const char* id, const char* property, const char* value);
void DomSetAttribute(const char* id, const char* name, const char* value);
void DomRemoveAttribute(const char* id, const char* name);
void DomAddClass(const char* id, const char* name);
void DomSetBreakableText(const char* id, const char* head, const char* tail);
void DomSendToBack(const char* id);
// Gives the length in bytes without the NUL, which Value uses to size the buffer for DomReadValue.
int DomValueLength(const char* id);
void DomReadValue(const char* id, char* buffer, int size);
int DomFieldLength(const char* id);
int DomSelectionStart(const char* id);
int DomSelectionEnd(const char* id);
void DomSetSelection(const char* id, int start, int end);
void DomSelectAll(const char* id);
// The length counts UTF-16 code units, not bytes or characters.
void DomPasteText(const char* id, const char16_t* text, int length);
void DomFocus(const char* id);
void DomFocusedId(char* buffer, int size);
void DomShowModal(const char* id);
void DomClose(const char* id);
int DomOffsetWidth(const char* id);
int DomOffsetHeight(const char* id);
int DomWindowWidth();
int DomWindowHeight();
int DomClientWidth();
double DomTextWidth(const char* font, const char* text);
double DomLineHeight(const char* font);
int DomWriteClipboard(const char* text);
int DomCopySelection();
void DomOpenTab(const char* address);
int DomFromFile();
void DomRegisterWorker(const char* script);
// Returns the length of the value without its NUL, or a negative number when the parameter is
// absent; with a null buffer and size 0 it only measures.
int DomSearchParameter(const char* name, char* buffer, int size);
void DomReplaceSearch(const char* name, const char* value);
void DomLoadFaces(const char* fonts);
void DomHoldFocus(const char* id);
void DomHoldFocusBeside(const char* id, const char* except);
void DomHoldFocusOutside(const char* id, const char* selector);
void DomOnClick(const char* id, int code);
void DomOnClose(const char* id, int code);
void DomRefuseCancel(const char* id);
void DomRefuseTab(const char* id);
void DomOnPaste(const char* id, int code);
void DomOnKeys();
void DomOnResize();
}

namespace trisym::web::dom {

namespace {

// A NUL-terminated copy of a text, for as long as the call it is made for.
class CText {
public:
    // The copy is needed because a string_view need not end in a NUL. A NUL inside the text would
    // end it early for the C side.
    explicit CText(std::string_view text) : text_(text) {}
    // Implicit, so that a CText can stand directly as an argument. The temporary dies at the end
    // of the full expression, so the pointer must not be kept after the call.
    operator const char*() const { return text_.c_str(); }  // NOLINT(google-explicit-constructor)

private:
    std::string text_;
};

// The listeners, by code: an element's listener for one event keeps its
// code when it is set again (the explanation window is built anew for each
// opening), so the table does not grow.
struct Listeners {
    // Keys are the element id, a space and the event, such as "help click"; values are indexes
    // into functions.
    std::map<std::string, int, std::less<>> codes;
    // Entries are replaced but never removed, so a code once given out stays valid.
    std::vector<std::function<void(int)>> functions;

    int Add(std::string_view id, std::string_view event, std::function<void(int)> listener) {
        const std::string key = std::string(id) + " " + std::string(event);
        const auto found = codes.find(key);
        if (found != codes.end()) {
            // Only the function changes; a listener already registered on the page under this code
            // now runs the new one.
            functions[static_cast<std::size_t>(found->second)] = std::move(listener);
            return found->second;
        }
        // The code is the index the next push_back fills: 0 for the first listener, 1 for the
        // second.
        const int code = static_cast<int>(functions.size());
        functions.push_back(std::move(listener));
        codes.emplace(key, code);
        return code;
    }
};

// Built at the first call, so it is ready even when a listener is set during static
// initialisation.
Listeners& AllListeners() {
    static Listeners listeners;
    return listeners;
}

// The one buffer pasted text passes through: PasteBuffer sizes it and the listener set by OnPaste
// reads it. The two-argument PasteText below is a different function, which sends text to a field.
std::u16string& PasteText() {
    static std::u16string text;
    return text;
}

// Element ids and the focus are short; this is room enough for any.
constexpr int IdRoom = 256;

}  // namespace

void Create(std::string_view tag, std::string_view id, std::string_view parent) {
    DomCreate(CText(tag), CText(id), CText(parent));
}

void Remove(std::string_view id) { DomRemove(CText(id)); }

bool Exists(std::string_view id) { return DomExists(CText(id)) != 0; }

void SetProperty(std::string_view id, std::string_view name, std::string_view text) {
    DomSetText(CText(id), CText(name), CText(text));
}

void SetNumber(std::string_view id, std::string_view name, double value) {
    DomSetNumber(CText(id), CText(name), value);
}

void SetFlag(std::string_view id, std::string_view name, bool on) {
    DomSetFlag(CText(id), CText(name), on ? 1 : 0);
}

bool Flag(std::string_view id, std::string_view name) { return DomFlag(CText(id), CText(name)) != 0; }

void SetStyle(std::string_view id, std::string_view property, std::string_view value) {
    DomSetStyle(CText(id), CText(property), CText(value));
}

void SetAttribute(std::string_view id, std::string_view name, std::string_view value) {
    DomSetAttribute(CText(id), CText(name), CText(value));
}

void RemoveAttribute(std::string_view id, std::string_view name) { DomRemoveAttribute(CText(id), CText(name)); }

void AddClass(std::string_view id, std::string_view name) { DomAddClass(CText(id), CText(name)); }

void SetBreakableText(std::string_view id, std::string_view head, std::string_view tail) {
    DomSetBreakableText(CText(id), CText(head), CText(tail));
}

void SendToBack(std::string_view id) { DomSendToBack(CText(id)); }

std::string Value(std::string_view id) {
    const CText element(id);
    // One byte more than the text for the NUL: a value of 3 bytes gets a buffer of 4, and pop_back
    // then drops the NUL, leaving 3.
    std::string value(static_cast<std::size_t>(DomValueLength(element)) + 1, '\0');
    DomReadValue(element, value.data(), static_cast<int>(value.size()));
    value.pop_back();
    return value;
}

int FieldLength(std::string_view id) { return DomFieldLength(CText(id)); }

int SelectionStart(std::string_view id) { return DomSelectionStart(CText(id)); }

int SelectionEnd(std::string_view id) { return DomSelectionEnd(CText(id)); }

void SetSelection(std::string_view id, int start, int end) { DomSetSelection(CText(id), start, end); }

void SelectAll(std::string_view id) { DomSelectAll(CText(id)); }

void PasteText(std::string_view id, std::u16string_view text) {
    // Keeps a NUL-terminated copy alive until the call below has returned.
    const std::u16string kept(text);
    DomPasteText(CText(id), kept.c_str(), static_cast<int>(kept.size()));
}

void Focus(std::string_view id) { DomFocus(CText(id)); }

std::string FocusedId() {
    std::string id(IdRoom, '\0');
    DomFocusedId(id.data(), IdRoom);
    // The buffer starts as all zeros, so the first NUL marks the end of the id, and an untouched
    // buffer gives an empty string. Resizing relies on a NUL being within the 256 bytes.
    id.resize(id.find('\0'));
    return id;
}

void ShowModal(std::string_view dialog) { DomShowModal(CText(dialog)); }

void Close(std::string_view dialog) { DomClose(CText(dialog)); }

int OffsetWidth(std::string_view id) { return DomOffsetWidth(CText(id)); }

int OffsetHeight(std::string_view id) { return DomOffsetHeight(CText(id)); }

int WindowWidth() { return DomWindowWidth(); }

int WindowHeight() { return DomWindowHeight(); }

int ClientWidth() { return DomClientWidth(); }

double TextWidth(std::string_view font, std::string_view text) { return DomTextWidth(CText(font), CText(text)); }

double LineHeight(std::string_view font) { return DomLineHeight(CText(font)); }

// True means that the write was begun, not that it succeeded: CopyToClipboard then queues the copy
// until ClipboardWritten brings the outcome. On false it falls back at once.
bool WriteClipboard(std::string_view text) { return DomWriteClipboard(CText(text)) != 0; }

bool CopySelection() { return DomCopySelection() != 0; }

void OpenTab(std::string_view address) { DomOpenTab(CText(address)); }

bool FromFile() { return DomFromFile() != 0; }

void RegisterWorker(std::string_view script) { DomRegisterWorker(CText(script)); }

std::optional<std::string> SearchParameter(std::string_view name) {
    const CText key(name);
    // The first call only measures. A negative length means no such parameter, which callers can
    // tell from a parameter present but empty: that one has length 0 and gives an empty string.
    const int length = DomSearchParameter(key, nullptr, 0);
    if (length < 0) {
        return std::nullopt;
    }
    std::string value(static_cast<std::size_t>(length) + 1, '\0');
    // The same key is read again, now into a buffer with room for the NUL, which is removed
    // afterwards.
    DomSearchParameter(key, value.data(), static_cast<int>(value.size()));
    value.pop_back();
    return value;
}

void ReplaceSearch(std::string_view name, std::string_view value) { DomReplaceSearch(CText(name), CText(value)); }

void LoadFaces(std::string_view fonts) { DomLoadFaces(CText(fonts)); }

void HoldFocus(std::string_view id) { DomHoldFocus(CText(id)); }

void HoldFocusBeside(std::string_view id, std::string_view except) {
    DomHoldFocusBeside(CText(id), CText(except));
}

void HoldFocusOutside(std::string_view id, std::string_view selector) {
    DomHoldFocusOutside(CText(id), CText(selector));
}

void OnClick(std::string_view id, Listener listener) {
    // The table holds functions taking an int, so the listener is wrapped in one that ignores it.
    // Setting a click listener again for the same id reuses its code.
    DomOnClick(CText(id), AllListeners().Add(id, "click", [listener = std::move(listener)](int) { listener(); }));
}

void OnClose(std::string_view dialog, Listener listener) {
    DomOnClose(CText(dialog),
               AllListeners().Add(dialog, "close", [listener = std::move(listener)](int) { listener(); }));
}

void RefuseCancel(std::string_view dialog) { DomRefuseCancel(CText(dialog)); }

void RefuseTab(std::string_view id) { DomRefuseTab(CText(id)); }

void OnPaste(std::string_view field, std::function<void(std::u16string_view)> listener) {
    // The argument RunListener passes on is the length of the pasted text in UTF-16 code units.
    const int code = AllListeners().Add(field, "paste", [listener = std::move(listener)](int length) {
        const std::u16string& text = PasteText();
        // A negative length counts as 0, and substr stops at the buffer's end if the length is
        // larger. The view points into the shared buffer, which the next PasteBuffer call
        // overwrites, so a listener that keeps the text must copy it.
        listener(std::u16string_view(text).substr(0, static_cast<std::size_t>(std::max(length, 0))));
    });
    DomOnPaste(CText(field), code);
}

void OnKeys() { DomOnKeys(); }

void OnResize() { DomOnResize(); }

// Called with a code that Add gave out; a code outside the table is ignored. The argument matters
// to paste listeners, while click and close listeners drop it.
void RunListener(int code, int argument) {
    const Listeners& listeners = AllListeners();
    if (code >= 0 && static_cast<std::size_t>(code) < listeners.functions.size()) {
        // A copy: the listener may set listeners (and so replace itself).
        const std::function<void(int)> listener = listeners.functions[static_cast<std::size_t>(code)];
        listener(argument);
    }
}

// Makes room for the given number of UTF-16 code units, all zero, and returns where to write them.
// Assigning may move the storage, so a pointer from an earlier call must not be used again. A
// negative length gives an empty buffer.
char16_t* PasteBuffer(int length) {
    PasteText().assign(static_cast<std::size_t>(std::max(length, 0)), u'\0');
    return PasteText().data();
}

}  // namespace trisym::web::dom
