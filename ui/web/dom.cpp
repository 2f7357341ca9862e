// The document calls, each a few lines of script run in place (EM_JS). They
// find elements, set what C++ decided and report events back through the
// exported handlers of page_events.cpp; no decision is taken here.
#include "ui/web/dom.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <string>

#include "ui/shared/control_names.h"
#include "ui/shared/input_limits.h"

// Each runs in place in the page; they take NUL-terminated UTF-8.
// clang-format off
EM_JS(void, JsCreateForm, (const char* id, const char* caption, int outerWidth, int outerHeight, int background,
                           const char* font, int dialog, int frame, int titleHeight, int menuHeight), {
    const form = document.createElement(dialog ? 'dialog' : 'section');
    form.id = UTF8ToString(id);
    form.className = 'form';
    form.style.width = outerWidth + 'px';
    form.style.height = outerHeight + 'px';
    const title = document.createElement('div');
    title.dataset.part = 'caption';
    title.className = 'caption';
    title.style.height = titleHeight + 'px';
    title.textContent = UTF8ToString(caption);
    title.id = form.id + '-caption';
    form.setAttribute('aria-labelledby', title.id);
    form.append(title);
    if (menuHeight > 0) {
        const menu = document.createElement('div');
        menu.dataset.part = 'menu';
        menu.className = 'menu';
        menu.style.height = menuHeight + 'px';
        menu.style.background = '#' + background.toString(16).padStart(6, '0');
        form.append(menu);
    }
    const client = document.createElement('div');
    client.dataset.part = 'client';
    client.className = 'client';
    client.style.background = '#' + background.toString(16).padStart(6, '0');
    client.style.font = UTF8ToString(font);
    client.style.height = (outerHeight - 2 * frame - titleHeight - menuHeight) + 'px';
    form.append(client);
    if (!dialog) {
        document.getElementById('Stage').append(form);
    } else {
        // Escape is taken and dropped, as on the desktop: only «Закрыть» closes it.
        form.addEventListener('cancel', (event) => event.preventDefault());
        document.body.append(form);
    }
});

EM_JS(void, JsCreateMenuItem, (const char* name, const char* caption, int index), {
    const item = document.createElement('button');
    item.type = 'button';
    item.tabIndex = -1;
    item.dataset.name = UTF8ToString(name);
    item.textContent = UTF8ToString(caption);
    item.addEventListener('mousedown', (event) => event.preventDefault());  // the focus stays
    item.addEventListener('click', () => _TrisymMenuClick(index));
    document.querySelector('#Form1 [data-part=menu]').append(item);
});

EM_JS(void, JsCreateControl, (const char* formId, int formCode, int index, int kind, const char* name,
                              const char* parent, int left, int top, int width, int height, const char* caption,
                              int background, int foreground, int systemColours, const char* font, int underline,
                              int visible, const char* role, const char* label, const char* describedBy,
                              const char* labelledBy, int live, int maxLength), {
    const id = UTF8ToString(formId);
    const form = document.getElementById(id);
    const parentName = UTF8ToString(parent);
    const container = parentName ? form.querySelector('[data-name="' + parentName + '"]')
                                 : form.querySelector('[data-part=client]');
    // 0 area, 1 edit, 2 button panel, 3 prompt panel, 4 label (ui::ControlKind).
    const tag = ['div', 'input', 'button', 'div', 'div'][kind];
    const element = document.createElement(tag);
    const controlName = UTF8ToString(name);
    element.dataset.name = controlName;
    element.id = id + '-' + controlName;
    element.className = ['area', 'edit', 'button-panel', 'prompt', 'label'][kind];
    const style = element.style;
    style.left = left + 'px';
    style.top = top + 'px';
    if (width > 0 || height > 0) {
        style.width = width + 'px';
        style.height = height + 'px';
        if (kind === 3) style.lineHeight = height + 'px';
    }
    if (!systemColours) {
        style.background = '#' + background.toString(16).padStart(6, '0');
        style.color = '#' + foreground.toString(16).padStart(6, '0');
    }
    const css = UTF8ToString(font);
    if (css) style.font = css;
    if (underline) style.textDecoration = 'underline';
    if (kind === 1) {
        element.type = 'text';
        element.autocomplete = 'off';
        element.spellcheck = false;
        element.maxLength = maxLength;
        // A paste keeps its first line, and no more than the room left
        // (TrisymPastedLength); the browser would join its lines.
        element.addEventListener('paste', (event) => {
            const text = event.clipboardData ? event.clipboardData.getData('text/plain') : "";
            const start = element.selectionStart;
            const end = element.selectionEnd;
            const room = Math.max(0, element.maxLength - element.value.length + (end - start));
            const buffer = _TrisymPasteBuffer(text.length) >> 1;
            for (let i = 0; i < text.length; ++i) HEAPU16[buffer + i] = text.charCodeAt(i);
            const kept = text.slice(0, _TrisymPastedLength(text.length, room));
            event.preventDefault();
            if (kept || start !== end) {
                element.setRangeText(kept, start, end, 'end');
                element.dispatchEvent(new InputEvent('input', {inputType: 'insertFromPaste', data: kept}));
            }
        });
    } else {
        element.textContent = UTF8ToString(caption);
    }
    if (kind === 2) {
        element.type = 'button';
        element.tabIndex = -1;  // panels are not tab stops, nor take the focus when clicked
        element.addEventListener('mousedown', (event) => event.preventDefault());
        element.addEventListener('click', () => _TrisymClick(formCode, index));
    }
    if (!visible) {
        element.classList.add('carrier');
        element.tabIndex = -1;
        element.setAttribute('aria-hidden', 'true');
    }
    const ariaRole = UTF8ToString(role);
    if (ariaRole) element.setAttribute('role', ariaRole);
    const ariaLabel = UTF8ToString(label);
    if (ariaLabel) element.setAttribute('aria-label', ariaLabel);
    const description = UTF8ToString(describedBy);
    if (description) element.setAttribute('aria-describedby', id + '-' + description);
    const labelSource = UTF8ToString(labelledBy);
    if (labelSource) element.setAttribute('aria-labelledby', id + '-' + labelSource);
    if (live) element.setAttribute('aria-live', 'polite');
    element.dataset.index = index;
    container.append(element);
});

EM_JS(double, JsTextWidth, (const char* font, const char* text), {
    const canvas = JsTextWidth.canvas || (JsTextWidth.canvas = document.createElement('canvas'));
    const context = canvas.getContext('2d');
    context.font = UTF8ToString(font);
    const lines = UTF8ToString(text).split('\n');
    return Math.max(...lines.map((line) => context.measureText(line).width));
});

EM_JS(double, JsTextHeight, (const char* font, const char* text), {
    const canvas = JsTextWidth.canvas || (JsTextWidth.canvas = document.createElement('canvas'));
    const context = canvas.getContext('2d');
    context.font = UTF8ToString(font);
    const metrics = context.measureText('Ag');
    return (metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent) * UTF8ToString(text).split('\n').length;
});

EM_JS(void, JsSetText, (const char* selector, const char* text), {
    document.querySelector(UTF8ToString(selector)).textContent = UTF8ToString(text);
});

EM_JS(void, JsSetDescribedBy, (const char* selector, const char* describer), {
    const element = document.querySelector(UTF8ToString(selector));
    const id = UTF8ToString(describer);
    if (id) {
        element.setAttribute('aria-describedby', id);
    } else {
        element.removeAttribute('aria-describedby');
    }
});

EM_JS(void, JsSetPixelSize, (const char* selector, int pixelSize), {
    document.querySelector(UTF8ToString(selector)).style.fontSize = pixelSize + 'px';
});

EM_JS(int, JsValueLength, (const char* selector), {
    return lengthBytesUTF8(document.querySelector(UTF8ToString(selector)).value);
});

EM_JS(void, JsReadValue, (const char* selector, char* buffer, int size), {
    stringToUTF8(document.querySelector(UTF8ToString(selector)).value, buffer, size);
});

EM_JS(void, JsSetValue, (const char* selector, const char* text), {
    document.querySelector(UTF8ToString(selector)).value = UTF8ToString(text);
});

EM_JS(void, JsFocus, (const char* selector), {
    document.querySelector(UTF8ToString(selector)).focus();
});

EM_JS(void, JsSendToBack, (const char* selector), {
    const element = document.querySelector(UTF8ToString(selector));
    const focused = document.activeElement;
    element.parentElement.prepend(element);
    if (focused && focused !== document.activeElement) focused.focus();
    // Only the buttons of the area in front can be clicked, by a screen
    // reader too; the fields behind stay reachable (Tab goes to them).
    for (const area of element.parentElement.children) {
        for (const button of area.querySelectorAll('button')) button.inert = area === element;
    }
});

EM_JS(void, JsShowMessageBox, (const char* caption, const char* text, int stopIcon, int titleHeight), {
    let box = document.getElementById('MessageBox');
    if (!box) {
        box = document.createElement('dialog');
        box.id = 'MessageBox';
        box.className = 'form message-box';
        box.setAttribute('role', 'alertdialog');
        box.setAttribute('aria-modal', 'true');
        box.innerHTML = '<div data-part="caption" class="caption" id="MessageBox-caption"></div>' +
            '<div class="client"><div data-part="icon" class="stop-icon" aria-hidden="true"></div>' +
            '<div data-part="text" class="message-text" id="MessageBox-text"></div>' +
            '<button type="button" data-part="ok" class="ok">OK</button></div>';
        box.setAttribute('aria-describedby', 'MessageBox-text');
        const ok = box.querySelector('[data-part=ok]');
        ok.addEventListener('click', () => box.close());
        // Its one button keeps the focus, as a box's does: a click beside it
        // or Tab leaves it there, so Enter and Space still close the box.
        box.addEventListener('mousedown', (event) => { if (event.target !== ok) event.preventDefault(); });
        box.addEventListener('keydown', (event) => { if (event.key === 'Tab') event.preventDefault(); });
        box.addEventListener('close', () => {
            const back = JsShowMessageBox.focusBack;
            JsShowMessageBox.focusBack = null;
            if (back && back.isConnected) back.focus();
            _TrisymMessageClosed();
        });
        document.body.append(box);
    }
    const title = box.querySelector('[data-part=caption]');
    title.style.height = titleHeight + 'px';
    title.textContent = UTF8ToString(caption);
    box.querySelector('[data-part=text]').textContent = UTF8ToString(text);
    box.querySelector('[data-part=icon]').hidden = !stopIcon;
    // Named by its caption, or by its message when it has none.
    box.setAttribute('aria-labelledby', title.textContent ? 'MessageBox-caption' : 'MessageBox-text');
    JsShowMessageBox.focusBack = document.activeElement;
    box.showModal();
    fitDialog(box);
    box.querySelector('[data-part=ok]').focus();
});

EM_JS(void, JsShowModalForm, (const char* id), {
    const form = document.getElementById(UTF8ToString(id));
    JsShowModalForm.focusBack = document.activeElement;
    // The window itself takes the focus: its panel is no tab stop.
    form.tabIndex = -1;
    form.showModal();
    form.focus();
    fitDialog(form);
});

EM_JS(void, JsCloseModalForm, (const char* id), {
    const form = document.getElementById(UTF8ToString(id));
    if (form) {
        form.close();
        form.remove();  // now, so the next opening finds no window left behind
    }
    const back = JsShowModalForm.focusBack;
    JsShowModalForm.focusBack = null;
    if (back && back.isConnected) back.focus();
});

EM_JS(void, JsCopy, (const char* selector, const char* text), {
    const field = document.querySelector(UTF8ToString(selector));
    const value = UTF8ToString(text);
    field.value = value;
    field.setSelectionRange(0, value.length);  // selected, the focus left where it is
    // The selection copy of the hidden field, as the desktop windows copy.
    const selectionCopy = () => {
        const focused = document.activeElement;
        field.value = value;
        field.focus();
        field.select();
        let copied = false;
        try {
            copied = document.execCommand('copy');
        } catch (error) {
            copied = false;
        }
        if (focused && focused.isConnected) focused.focus();
        if (copied) _TrisymCopyDone(); else _TrisymCopyFailed();
    };
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(value).then(() => _TrisymCopyDone(), selectionCopy);
    } else {
        selectionCopy();
    }
});

EM_JS(void, JsOpen, (const char* page), {
    window.open(UTF8ToString(page), '_blank', 'noopener');
});

EM_JS(void, JsSetState, (const char* state), {
    document.documentElement.dataset.state = UTF8ToString(state);
});

EM_JS(void, JsShowEnded, (const char* text), {
    const form = document.getElementById('Form1');
    if (form) form.inert = true;
    const notice = document.getElementById('Ended');
    notice.textContent = UTF8ToString(text);
    notice.hidden = false;
});

EM_JS(void, JsShowCopyNotice, (const char* text), {
    const notice = document.getElementById('CopyNotice');
    notice.textContent = UTF8ToString(text);
    notice.hidden = !notice.textContent;
});

EM_JS(void, JsListen, (), {
    // The form of an event's target: 1 the main form, 2 the explanation
    // window, 0 anything else (a message box, the page itself).
    const formOf = (element) => {
        const form = element && element.closest ? element.closest('.form') : null;
        return form ? (form.id === 'Form1' ? 1 : form.id === 'Form2' ? 2 : 0) : 0;
    };
    document.addEventListener('keydown', (event) => {
        const target = event.target;
        const control = target && target.closest ? target.closest('[data-index]') : null;
        const index = control ? Number(control.dataset.index) : -1;
        // An input method composing a character sends no key of its own.
        if (event.isComposing) return;
        if (_TrisymKeyDown(formOf(target), index, event.keyCode, event.ctrlKey, event.altKey, event.shiftKey,
                           event.metaKey)) {
            event.preventDefault();
        }
    }, true);
    // A window wider than the screen: scaled down as a whole, centred.
    globalThis.fitDialog = (dialog) => {
        const width = dialog.offsetWidth || 1;
        const height = dialog.offsetHeight;
        const scale = Math.min(1, (window.innerWidth - 8) / width);
        const style = dialog.style;
        if (scale < 1) {
            style.transformOrigin = '0 0';
            style.transform = 'scale(' + scale + ')';
            style.margin = '0';
            style.inset = 'auto';
            style.left = (window.innerWidth - width * scale) / 2 + 'px';
            style.top = Math.max(0, (window.innerHeight - height * scale) / 2) + 'px';
        } else {
            for (const property of ['transformOrigin', 'transform', 'margin', 'inset', 'left', 'top']) {
                style[property] = "";
            }
        }
    };
    const fit = () => {
        const stage = document.getElementById('Stage');
        const form = document.getElementById('Form1');
        if (!form) return;
        const width = form.offsetWidth;
        const height = form.offsetHeight;
        // Narrower than the form: the whole form scaled down to the width,
        // a few pixels clear of the edges; never reflowed.
        const margin = 4;
        const room = document.documentElement.clientWidth - 2 * margin;
        const scale = Math.min(1, room / width);
        stage.style.transform = scale < 1 ? 'scale(' + scale + ')' : "";
        stage.style.width = width + 'px';
        stage.style.height = height * scale + 'px';
        stage.style.marginLeft = scale < 1 ? margin + 'px' : "";
        document.querySelectorAll('dialog[open]').forEach(fitDialog);
    };
    window.addEventListener('resize', fit);
    fit();
});

EM_JS(void, JsLoadFaces, (const char* fonts), {
    const faces = UTF8ToString(fonts).split('\n').filter((font) => font);
    Promise.all(faces.map((font) => document.fonts.load(font))).then(() => _TrisymStart(), () => _TrisymStart());
});
// clang-format on

namespace trisym::web {

namespace {

// JavaScript gets NUL-terminated UTF-8.
std::string Z(std::string_view text) { return std::string(text); }

int Packed(ui::Rgb colour) { return (colour.red << 16) | (colour.green << 8) | colour.blue; }

// A form's client area starts below its title bar and, on the main form,
// its menu bar; these are the classic frame's sizes at 96 dots per inch.
constexpr int FrameWidth = 4;
constexpr int TitleBarHeight = 19;
constexpr int MenuBarHeight = 19;

std::string Selector(std::string_view form, std::string_view control) {
    return "#" + Z(form) + " [data-name=\"" + Z(control) + "\"]";
}

}  // namespace

std::string CssFont(const ui::FontDescription& font, int pixelSize) {
    std::string css = font.bold ? "bold " : "";
    css += std::to_string(pixelSize) + "px \"" + std::string(font.face) + "\"";
    return css;
}

void CreateFormElement(const ui::FormDescription& form, bool dialog) {
    const std::string css = CssFont(form.font, form.font.pixelHeight);
    const int menuHeight = form.menu.empty() ? 0 : MenuBarHeight;
    JsCreateForm(Z(form.name).c_str(), Z(form.caption).c_str(), form.outer.width, form.outer.height,
                 Packed(form.background), css.c_str(), dialog ? 1 : 0, FrameWidth, TitleBarHeight, menuHeight);
}

void CreateMenuItem(const ui::MenuItemDescription& item, int index) {
    JsCreateMenuItem(Z(item.name).c_str(), Z(item.caption).c_str(), index);
}

void CreateControlElement(const ui::FormDescription& form, const ui::ControlDescription& control, int index,
                          const ControlLook& look) {
    const std::string css = control.font.face.empty() ? std::string() : CssFont(control.font, look.pixelSize);
    const int formCode = form.name == ui::names::MainForm ? 1 : 2;
    const ui::Rect& at = control.bounds;
    JsCreateControl(Z(form.name).c_str(), formCode, index, static_cast<int>(control.kind), Z(control.name).c_str(),
                    Z(control.parent).c_str(), at.left, at.top, at.width, at.height, Z(control.caption).c_str(),
                    Packed(control.background), Packed(control.foreground), control.systemColours ? 1 : 0,
                    css.c_str(), control.font.underline ? 1 : 0, control.visible ? 1 : 0, Z(look.role).c_str(),
                    Z(look.name).c_str(), Z(look.describedBy).c_str(), Z(look.labelledBy).c_str(),
                    look.live ? 1 : 0, ui::FieldMaxLength);
}

ui::Size TextExtent(const ui::FontDescription& font, int pixelSize, std::string_view text) {
    const std::string css = CssFont(font, pixelSize);
    const std::string line = Z(text);
    const double width = JsTextWidth(css.c_str(), line.c_str());
    const double height = JsTextHeight(css.c_str(), line.c_str());
    // Whole pixels, rounded up: a text that needs part of a pixel needs it.
    const auto up = [](double value) {
        return static_cast<int>(value) + (value > static_cast<int>(value) ? 1 : 0);
    };
    return {up(width), up(height)};
}

void SetControlText(std::string_view form, std::string_view control, std::string_view text) {
    JsSetText(Selector(form, control).c_str(), Z(text).c_str());
}

void SetDescribedBy(std::string_view form, std::string_view control, std::string_view describer) {
    const std::string id = describer.empty() ? std::string() : Z(form) + "-" + Z(describer);
    JsSetDescribedBy(Selector(form, control).c_str(), id.c_str());
}

void SetControlPixelSize(std::string_view form, std::string_view control, int pixelSize) {
    JsSetPixelSize(Selector(form, control).c_str(), pixelSize);
}

std::string FieldValue(std::string_view form, std::string_view control) {
    const std::string selector = Selector(form, control);
    std::string value(static_cast<std::size_t>(JsValueLength(selector.c_str())) + 1, '\0');
    JsReadValue(selector.c_str(), value.data(), static_cast<int>(value.size()));
    value.pop_back();
    return value;
}

void SetFieldValue(std::string_view form, std::string_view control, std::string_view text) {
    JsSetValue(Selector(form, control).c_str(), Z(text).c_str());
}

void FocusControl(std::string_view form, std::string_view control) { JsFocus(Selector(form, control).c_str()); }

void SendToBack(std::string_view form, std::string_view control) { JsSendToBack(Selector(form, control).c_str()); }

void ShowMessageBox(std::string_view caption, std::string_view text, bool stopIcon) {
    JsShowMessageBox(Z(caption).c_str(), Z(text).c_str(), stopIcon ? 1 : 0, TitleBarHeight);
}

void ShowModalForm(std::string_view form) { JsShowModalForm(Z(form).c_str()); }

void CloseModalForm(std::string_view form) { JsCloseModalForm(Z(form).c_str()); }

void CopyThroughField(std::string_view form, std::string_view field, std::string_view text) {
    JsCopy(Selector(form, field).c_str(), Z(text).c_str());
}

void OpenHelpPage(std::string_view page) { JsOpen(Z(page).c_str()); }

void SetPageState(std::string_view state) { JsSetState(Z(state).c_str()); }

void ShowEndedNotice(std::string_view text) { JsShowEnded(Z(text).c_str()); }

void ShowCopyNotice(std::string_view text) { JsShowCopyNotice(Z(text).c_str()); }

void ListenToPage() { JsListen(); }

void LoadFaces(std::string_view fonts) { JsLoadFaces(Z(fonts).c_str()); }

}  // namespace trisym::web
