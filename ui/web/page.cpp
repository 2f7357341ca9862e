// The forms' elements, made and changed through the document primitives:
// which element each control is, its look, and what its events do.
#include "ui/web/page.h"

#include <cstddef>
#include <map>
#include <string>

#include "ui/shared/control_names.h"
#include "ui/shared/input_limits.h"
#include "ui/shared/texts.h"
#include "ui/web/clipboard_copy.h"
#include "ui/web/css_values.h"
#include "ui/web/dom.h"
#include "ui/web/field_paste.h"
#include "ui/web/page_events.h"
#include "ui/web/page_fit.h"
#include "ui/web/page_ids.h"

namespace trisym::web {

namespace {

using namespace ids;  // NOLINT(google-build-using-namespace): the page's own ids

// A form's client area starts below its title bar and, on the main form,
// its menu bar; these are the classic frame's sizes at 96 dots per inch.
constexpr int FrameWidth = 4;
constexpr int TitleBarHeight = 19;
constexpr int MenuBarHeight = 19;

// Each kind of control: its element and its class.
struct KindLook {
    std::string_view tag;
    std::string_view className;
};

KindLook LookOfKind(ui::ControlKind kind) {
    switch (kind) {
        case ui::ControlKind::Area:
            return {"div", "area"};
        case ui::ControlKind::Edit:
            return {"input", "edit"};
        case ui::ControlKind::ButtonPanel:
            return {"button", "button-panel"};
        case ui::ControlKind::PromptPanel:
            return {"div", "prompt"};
        case ui::ControlKind::Label:
            return {"div", "label"};
    }
    return {"div", "label"};
}

std::string PartId(std::string_view form, std::string_view part) {
    return std::string(form) + "-" + std::string(part);
}

const ui::FormDescription& DescriptionOf(std::string_view form) {
    return form == ui::names::MainForm ? ui::MainFormDescription() : ui::ExplanationFormDescription();
}

PageForm PageFormOf(std::string_view form) {
    return form == ui::names::MainForm ? PageForm::Main : PageForm::Explanation;
}

// Where the focus was when a modal window opened, to go back to.
std::string& BoxFocusBack() {
    static std::string id;
    return id;
}

std::string& FormFocusBack() {
    static std::string id;
    return id;
}

void FocusBack(std::string& remembered) {
    const std::string id = remembered;
    remembered.clear();
    if (!id.empty() && dom::Exists(id)) {
        dom::Focus(id);
    }
}

// The box's closings the page carried out itself, whose close events are
// still to come.
int& ClosingsAhead() {
    static int count = 0;
    return count;
}

// The box closed: the focus back where it was, and the conversion waiting
// for it carried on.
void BoxClosed() {
    FocusBack(BoxFocusBack());
    MessageBoxClosed();
}

// The texts the result lines show, by their ids, and whether they may
// break after their comma.
std::map<std::string, std::string, std::less<>>& ResultLines() {
    static std::map<std::string, std::string, std::less<>> lines;
    return lines;
}

bool& LinesBreakable() {
    static bool breakable = false;
    return breakable;
}

// A result line wrapped (the page in one column) breaks after its comma;
// it is one text otherwise, as a screen reader reads it.
void DrawResultLine(std::string_view id, std::string_view text) {
    const std::size_t comma = text.find(',');
    if (LinesBreakable() && comma != std::string_view::npos) {
        dom::SetBreakableText(id, text.substr(0, comma + 1), text.substr(comma + 1));
    } else {
        dom::SetProperty(id, "textContent", text);
    }
}

void CreatePart(std::string_view form, std::string_view part, std::string_view className) {
    const std::string id = PartId(form, part);
    dom::Create("div", id, form);
    dom::SetAttribute(id, "data-part", part);
    dom::SetProperty(id, "className", className);
}

void CreateMessageBox() {
    dom::Create("dialog", MessageBox, "");
    dom::SetProperty(MessageBox, "className", "form message-box");
    dom::SetAttribute(MessageBox, "role", "alertdialog");
    dom::SetAttribute(MessageBox, "aria-modal", "true");
    CreatePart(MessageBox, "caption", "caption");
    dom::Create("div", MessageBoxClient, MessageBox);
    dom::SetProperty(MessageBoxClient, "className", "client");
    dom::Create("div", MessageBoxIcon, MessageBoxClient);
    dom::SetAttribute(MessageBoxIcon, "data-part", "icon");
    dom::SetProperty(MessageBoxIcon, "className", "stop-icon");
    dom::SetAttribute(MessageBoxIcon, "aria-hidden", "true");
    dom::Create("div", MessageBoxText, MessageBoxClient);
    dom::SetAttribute(MessageBoxText, "data-part", "text");
    dom::SetProperty(MessageBoxText, "className", "message-text");
    dom::Create("button", MessageBoxOk, MessageBoxClient);
    dom::SetProperty(MessageBoxOk, "type", "button");
    dom::SetAttribute(MessageBoxOk, "data-part", "ok");
    dom::SetProperty(MessageBoxOk, "className", "ok");
    dom::SetProperty(MessageBoxOk, "textContent", "OK");
    dom::SetAttribute(MessageBox, "aria-describedby", MessageBoxText);
    // Its OK closes it and carries on at once, not at the dialog's close
    // event, which the browser sends later: keys pressed right after it
    // (the menu bar's F10) came before that event on a loaded machine, and
    // the focus it then put back took them away. The event carries on for
    // a close of the browser's own (a close request), and for no other.
    dom::OnClick(MessageBoxOk, [] {
        ++ClosingsAhead();
        dom::Close(MessageBox);
        BoxClosed();
    });
    // Its one button keeps the focus, as a box's does: a click beside it or
    // Tab leaves it there, so Enter and Space still close the box.
    dom::HoldFocusBeside(MessageBox, MessageBoxOk);
    dom::RefuseTab(MessageBox);
    dom::OnClose(MessageBox, [] {
        if (ClosingsAhead() > 0) {
            --ClosingsAhead();
            return;
        }
        BoxClosed();
    });
}

}  // namespace

std::string CssFont(const ui::FontDescription& font, int pixelSize) {
    std::string css = font.bold ? "bold " : "";
    css += std::to_string(pixelSize) + "px \"" + std::string(font.face) + "\"";
    return css;
}

void RemoveStaticForm() { dom::Remove(ui::names::MainForm); }

void CreateFormElement(const ui::FormDescription& form, bool dialog) {
    const std::string_view id = form.name;
    dom::Create(dialog ? "dialog" : "section", id, dialog ? "" : Stage);
    dom::SetProperty(id, "className", "form");
    dom::SetAttribute(id, "data-form", std::to_string(static_cast<int>(PageFormOf(id))));
    dom::SetStyle(id, "width", CssPixels(form.outer.width));
    dom::SetStyle(id, "height", CssPixels(form.outer.height));
    const std::string title = PartId(id, "caption");
    CreatePart(id, "caption", "caption");
    dom::SetStyle(title, "height", CssPixels(TitleBarHeight));
    dom::SetProperty(title, "textContent", form.caption);
    dom::SetAttribute(id, "aria-labelledby", title);
    const int menuHeight = form.menu.empty() ? 0 : MenuBarHeight;
    if (menuHeight > 0) {
        const std::string menu = PartId(id, "menu");
        CreatePart(id, "menu", "menu");
        dom::SetStyle(menu, "height", CssPixels(menuHeight));
        dom::SetStyle(menu, "background", CssColour(form.background));
    }
    const std::string client = PartId(id, "client");
    CreatePart(id, "client", "client");
    dom::SetStyle(client, "background", CssColour(form.background));
    dom::SetStyle(client, "font", CssFont(form.font, form.font.pixelHeight));
    dom::SetStyle(client, "height", CssPixels(form.outer.height - 2 * FrameWidth - TitleBarHeight - menuHeight));
    if (dialog) {
        // The title bar's close button, the window's system close.
        const std::string close = PartId(id, "close");
        dom::Create("button", close, id);
        dom::SetProperty(close, "type", "button");
        dom::SetProperty(close, "className", "title-close");
        dom::SetAttribute(close, "data-part", "close");
        dom::SetAttribute(close, "aria-label", ui::texts::Close);
        dom::SetNumber(close, "tabIndex", -1);
        dom::HoldFocus(close);
        dom::OnClick(close, [form = PageFormOf(id)] { TitleCloseClicked(form); });
        // The dialog's own cancel (Escape) is the main form's to take.
        dom::RefuseCancel(id);
    }
}

void CreateMenuItem(const ui::MenuItemDescription& item, int index) {
    const std::string id = PartId(ui::names::MainForm, item.name);
    dom::Create("button", id, PartId(ui::names::MainForm, "menu"));
    dom::SetProperty(id, "type", "button");
    dom::SetNumber(id, "tabIndex", -1);
    dom::SetAttribute(id, "data-name", item.name);
    dom::SetProperty(id, "textContent", item.caption);
    dom::HoldFocus(id);
    dom::OnClick(id, [index] { MenuItemClicked(index); });
}

void CreateControlElement(const ui::FormDescription& form, const ui::ControlDescription& control, int index,
                          const ControlLook& look) {
    const KindLook kind = LookOfKind(control.kind);
    const std::string id = PartId(form.name, control.name);
    dom::Create(kind.tag, id, PartId(form.name, control.parent.empty() ? "client" : control.parent));
    dom::SetAttribute(id, "data-name", control.name);
    dom::SetProperty(id, "className", kind.className);
    const ui::Rect& at = control.bounds;
    dom::SetStyle(id, "left", CssPixels(at.left));
    dom::SetStyle(id, "top", CssPixels(at.top));
    if (at.width > 0 || at.height > 0) {
        dom::SetStyle(id, "width", CssPixels(at.width));
        dom::SetStyle(id, "height", CssPixels(at.height));
        if (control.kind == ui::ControlKind::PromptPanel) {
            dom::SetStyle(id, "lineHeight", CssPixels(at.height));
        }
    }
    if (!control.systemColours) {
        dom::SetStyle(id, "background", CssColour(control.background));
        dom::SetStyle(id, "color", CssColour(control.foreground));
    }
    if (!control.font.face.empty()) {
        dom::SetStyle(id, "font", CssFont(control.font, look.pixelSize));
    }
    if (control.font.underline) {
        dom::SetStyle(id, "textDecoration", "underline");
    }
    if (control.kind == ui::ControlKind::Edit) {
        dom::SetProperty(id, "type", "text");
        dom::SetProperty(id, "autocomplete", "off");
        dom::SetFlag(id, "spellcheck", false);
        // A phone's keyboard: no capitals, no corrections, its Enter "go".
        dom::SetAttribute(id, "autocapitalize", "off");
        dom::SetAttribute(id, "autocorrect", "off");
        dom::SetAttribute(id, "enterkeyhint", "go");
        dom::SetNumber(id, "maxLength", ui::FieldMaxLength);
        dom::OnPaste(id, [id](std::u16string_view text) { PasteIntoField(id, text); });
    } else if (control.kind == ui::ControlKind::PromptPanel) {
        SetControlText(form.name, control.name, control.caption);
    } else {
        dom::SetProperty(id, "textContent", control.caption);
    }
    if (control.kind == ui::ControlKind::Label) {
        // Where its text scrolls (a small window), the keys scroll it.
        dom::SetNumber(id, "tabIndex", 0);
    }
    if (control.kind == ui::ControlKind::ButtonPanel) {
        dom::SetProperty(id, "type", "button");
        dom::SetNumber(id, "tabIndex", -1);  // panels are not tab stops, nor take the focus when clicked
        dom::HoldFocus(id);
        dom::OnClick(id, [form = PageFormOf(form.name), index] { ControlClicked(form, index); });
    }
    if (!control.visible) {
        dom::AddClass(id, "carrier");
        dom::SetNumber(id, "tabIndex", -1);
        dom::SetAttribute(id, "aria-hidden", "true");
    }
    if (!look.role.empty()) {
        dom::SetAttribute(id, "role", look.role);
    }
    if (!look.name.empty()) {
        dom::SetAttribute(id, "aria-label", look.name);
    }
    if (!look.describedBy.empty()) {
        dom::SetAttribute(id, "aria-describedby", PartId(form.name, look.describedBy));
    }
    if (!look.labelledBy.empty()) {
        dom::SetAttribute(id, "aria-labelledby", PartId(form.name, look.labelledBy));
    }
    if (look.live) {
        dom::SetAttribute(id, "aria-live", "polite");
    }
    dom::SetAttribute(id, "data-index", std::to_string(index));
}

ui::Size TextExtent(const ui::FontDescription& font, int pixelSize, std::string_view text) {
    const std::string css = CssFont(font, pixelSize);
    const double width = dom::TextWidth(css, text);
    const auto lines = static_cast<double>(std::count(text.begin(), text.end(), '\n') + 1);
    const double height = dom::LineHeight(css) * lines;
    // Whole pixels, rounded up: a text that needs part of a pixel needs it.
    const auto up = [](double value) {
        return static_cast<int>(value) + (value > static_cast<int>(value) ? 1 : 0);
    };
    return {up(width), up(height)};
}

void SetControlText(std::string_view form, std::string_view control, std::string_view text) {
    const std::string id = PartId(form, control);
    const ui::ControlDescription* description = ui::FindControl(DescriptionOf(form), control);
    if (description != nullptr && description->kind == ui::ControlKind::PromptPanel) {
        ResultLines()[id] = std::string(text);
        DrawResultLine(id, text);
    } else {
        dom::SetProperty(id, "textContent", text);
    }
}

void SetResultLinesBreakable(bool breakable) {
    if (LinesBreakable() == breakable) {
        return;
    }
    LinesBreakable() = breakable;
    for (const auto& [id, text] : ResultLines()) {
        DrawResultLine(id, text);
    }
}

void SetDescribedBy(std::string_view form, std::string_view control, std::string_view describer) {
    const std::string id = PartId(form, control);
    if (describer.empty()) {
        dom::RemoveAttribute(id, "aria-describedby");
    } else {
        dom::SetAttribute(id, "aria-describedby", PartId(form, describer));
    }
}

void SetControlPixelSize(std::string_view form, std::string_view control, int pixelSize) {
    dom::SetStyle(PartId(form, control), "fontSize", CssPixels(pixelSize));
}

std::string FieldValue(std::string_view form, std::string_view control) {
    return dom::Value(PartId(form, control));
}

void SetFieldValue(std::string_view form, std::string_view control, std::string_view text) {
    dom::SetProperty(PartId(form, control), "value", text);
}

void FocusControl(std::string_view form, std::string_view control) { dom::Focus(PartId(form, control)); }

void SendToBack(std::string_view form, std::string_view control) {
    const std::string focused = dom::FocusedId();
    dom::SendToBack(PartId(form, control));
    if (!focused.empty() && focused != dom::FocusedId()) {
        dom::Focus(focused);
    }
    // Only the buttons of the area in front can be clicked, by a screen
    // reader too; the fields behind stay reachable (Tab goes to them).
    const ui::FormDescription& description = DescriptionOf(form);
    const ui::ControlDescription* area = ui::FindControl(description, control);
    if (area == nullptr) {
        return;
    }
    for (const ui::ControlDescription& button : description.controls) {
        const ui::ControlDescription* holder =
            button.parent.empty() ? nullptr : ui::FindControl(description, button.parent);
        if (button.kind == ui::ControlKind::ButtonPanel && holder != nullptr && holder->parent == area->parent) {
            dom::SetFlag(PartId(form, button.name), "inert", button.parent == control);
        }
    }
}

void ShowMessageBox(std::string_view caption, std::string_view text, bool stopIcon) {
    if (!dom::Exists(MessageBox)) {
        CreateMessageBox();
    }
    dom::SetStyle(MessageBoxCaption, "height", CssPixels(TitleBarHeight));
    dom::SetProperty(MessageBoxCaption, "textContent", caption);
    dom::SetProperty(MessageBoxText, "textContent", text);
    dom::SetFlag(MessageBoxIcon, "hidden", !stopIcon);
    // Named by its caption, or by its message when it has none.
    dom::SetAttribute(MessageBox, "aria-labelledby", caption.empty() ? MessageBoxText : MessageBoxCaption);
    BoxFocusBack() = dom::FocusedId();
    dom::ShowModal(MessageBox);
    FitDialog(MessageBox);
    dom::Focus(MessageBoxOk);
}

void ShowModalForm(std::string_view form) {
    FormFocusBack() = dom::FocusedId();
    // The window itself takes the focus: its panel is no tab stop.
    dom::SetNumber(form, "tabIndex", -1);
    dom::ShowModal(form);
    FitDialog(form);
    // Its «Закрыть» takes the focus, to close it by Enter or Space.
    dom::Focus(PartId(form, ui::names::CloseExplanationButton));
}

void CloseModalForm(std::string_view form) {
    if (dom::Exists(form)) {
        dom::Close(form);
        dom::Remove(form);  // now, so the next opening finds no window left behind
    }
    FocusBack(FormFocusBack());
}

void CopyThroughField(std::string_view form, std::string_view field, std::string_view text) {
    CopyToClipboard(PartId(form, field), text);
}

void OpenHelpPage(std::string_view page) { dom::OpenTab(page); }

void SetPageState(std::string_view state) { dom::SetAttribute(dom::PageRoot, "data-state", state); }

void ShowEndedNotice(std::string_view text) {
    if (dom::Exists(ui::names::MainForm)) {
        dom::SetFlag(ui::names::MainForm, "inert", true);
    }
    dom::SetProperty(EndedNotice, "textContent", text);
    dom::SetFlag(EndedNotice, "hidden", false);
}

void ShowCopyNotice(std::string_view text) {
    dom::SetProperty(CopyNotice, "textContent", text);
    dom::SetFlag(CopyNotice, "hidden", text.empty());
}

void LoadFaces(std::string_view fonts) { dom::LoadFaces(fonts); }

void KeepForOffline() {
    if (!dom::FromFile()) {
        dom::RegisterWorker("worker.js");
    }
}

void ListenToPage() {
    // A click or tap on anything but a field (result lines, labels, the
    // background, title bars, the menu bar; the buttons hold it too)
    // leaves the focus where it is, as on the desktop.
    dom::HoldFocusOutside(dom::PageRoot, "input");
    dom::OnKeys();
    dom::OnResize();
    FitPage();
}

}  // namespace trisym::web
