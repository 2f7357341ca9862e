// The document primitives of dom.h over a document of its own, for the
// build: the static page's form is made by the same code that makes it in
// the browser (page.cpp), then written out as HTML and its places and
// looks as CSS rules by id (the page's policy allows no style attribute).
// Nothing is measured (a caption keeps its designed size) and nothing
// listens.
#include "ui/web/dom_markup.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/web/dom.h"

namespace trisym::web {

namespace {

// Keeps a tree of elements in memory, reached through one index by id, and turns parts of it into
// HTML and CSS text. The dom calls look their element up with Find and edit its attributes,
// styles, text or place among its siblings; an id the index does not hold leaves the tree
// unchanged, except as a parent in Create. MarkupOf and StyleRulesOf walk down from the id given
// and show the tree as it stands, so they belong after the calls that build the form.
struct Element {
    std::string tag;
    std::string id;
    // Borrowed, and null for the body and for a holder Create makes on the spot; SendToBack leaves
    // such elements where they are.
    Element* parent = nullptr;
    // A list rather than a map: attributes are written in the order they were first set, and Set
    // keeps one entry to a name.
    std::vector<std::pair<std::string, std::string>> attributes;
    // Keyed by the camelCase names the callers pass; the hyphens come in WriteCss.
    std::vector<std::pair<std::string, std::string>> styles;
    // Kept unescaped; WriteHtml escapes it and puts it before the children.
    std::string text;
    // The parent owns its children. Each sits behind its own pointer, so its address stays the
    // same when the list grows or is reordered, which `parent` and the index rely on.
    std::vector<std::unique_ptr<Element>> children;
};

struct Document {
    Element body;
    // std::less<> lets Find look up a string_view without building a string first.
    std::map<std::string, Element*, std::less<>> byId;
};

// Made at the first call and shared by all later ones; nothing here resets it, so a second form is
// added to the same tree.
Document& TheDocument() {
    static Document document;
    return document;
}

Element* Find(std::string_view id) {
    Document& document = TheDocument();
    const auto found = document.byId.find(id);
    return found == document.byId.end() ? nullptr : found->second;
}

// A name already in the list keeps its place and takes the new value; a new name goes to the end.
void Set(std::vector<std::pair<std::string, std::string>>& list, std::string_view name, std::string_view value) {
    for (auto& [key, old] : list) {
        if (key == name) {
            old = std::string(value);
            return;
        }
    }
    list.emplace_back(std::string(name), std::string(value));
}

void Erase(std::vector<std::pair<std::string, std::string>>& list, std::string_view name) {
    std::erase_if(list, [&](const auto& entry) { return entry.first == name; });
}

// The attribute a property is written as.
std::string AttributeOf(std::string_view property) {
    // Lowercasing alone would give "classname", which HTML does not know.
    if (property == "className") {
        return "class";
    }
    std::string name;
    for (const char c : property) {
        // ASCII capitals only: tabIndex becomes tabindex, maxLength becomes maxlength.
        name += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return name;
}

// A style property in CSS: camelCase to hyphens.
std::string CssPropertyOf(std::string_view property) {
    std::string name;
    for (const char c : property) {
        if (c >= 'A' && c <= 'Z') {
            // Each capital becomes a hyphen and its small letter: backgroundColor gives
            // background-color.
            name += '-';
            name += static_cast<char>(c - 'A' + 'a');
        } else {
            name += c;
        }
    }
    return name;
}

// One pass over the source text, so the ampersand of an entity just written is not escaped again:
// a<b&c gives a&lt;b&amp;c.
std::string Escaped(std::string_view text, bool attribute) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                // WriteHtml puts values between double quotes, so a bare quote would end the value
                // early; in text it can stay.
                out += attribute ? "&quot;" : "\"";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Tags that HTML gives neither content nor an end tag; WriteHtml stops after their start tag.
bool Void(std::string_view tag) { return tag == "input" || tag == "wbr"; }

void WriteHtml(const Element& element, std::string& out) {
    out += "<" + element.tag;
    if (!element.id.empty()) {
        out += " id=\"" + Escaped(element.id, true) + "\"";
    }
    for (const auto& [name, value] : element.attributes) {
        out += " " + name;
        // An empty value is written as the bare name, as HTML writes a flag: SetFlag's hidden
        // comes out as " hidden".
        if (!value.empty()) {
            out += "=\"" + Escaped(value, true) + "\"";
        }
    }
    out += ">";
    if (Void(element.tag)) {
        return;
    }
    out += Escaped(element.text, false);
    for (const auto& child : element.children) {
        WriteHtml(*child, out);
    }
    out += "</" + element.tag + ">";
}

void WriteCss(const Element& element, std::string& out) {
    // A rule needs an id for its selector and at least one style for its body. An element without
    // either gets no rule, but its children are still visited.
    if (!element.styles.empty() && !element.id.empty()) {
        out += "#" + element.id + " {";
        for (const auto& [property, value] : element.styles) {
            out += " " + CssPropertyOf(property) + ": " + value + ";";
        }
        out += " }\n";
    }
    for (const auto& child : element.children) {
        WriteCss(*child, out);
    }
}

}  // namespace

// An unknown id gives an empty string, not an error.
std::string MarkupOf(std::string_view id) {
    std::string out;
    if (const Element* element = Find(id); element != nullptr) {
        WriteHtml(*element, out);
    }
    return out;
}

std::string StyleRulesOf(std::string_view id) {
    std::string out;
    if (const Element* element = Find(id); element != nullptr) {
        WriteCss(*element, out);
    }
    return out;
}

namespace dom {

void Create(std::string_view tag, std::string_view id, std::string_view parent) {
    Element* holder = parent.empty() ? &TheDocument().body : Find(parent);
    if (holder == nullptr) {
        // The page's own elements (index.html): a holder made on the spot.
        auto made = std::make_unique<Element>();
        made->tag = "div";
        made->id = std::string(parent);
        holder = made.get();
        // Indexed at once, so the next Create with this parent finds the same holder instead of
        // making a second one.
        TheDocument().byId.emplace(made->id, made.get());
        // The move hands over ownership without moving the element itself, so `holder` still
        // points to it below.
        TheDocument().body.children.push_back(std::move(made));
    }
    auto element = std::make_unique<Element>();
    element->tag = std::string(tag);
    element->id = std::string(id);
    element->parent = holder;
    // An element without an id is written out with its parent but cannot be reached by later
    // calls.
    if (!element->id.empty()) {
        // Assignment, not emplace: when an id is used again, the index names the newest element.
        TheDocument().byId[element->id] = element.get();
    }
    // Comes last, since `element` is empty after the move.
    holder->children.push_back(std::move(element));
}

void Remove(std::string_view /*id*/) {}

bool Exists(std::string_view id) { return Find(id) != nullptr; }

void SetProperty(std::string_view id, std::string_view name, std::string_view text) {
    Element* element = Find(id);
    if (element == nullptr) {
        return;
    }
    if (name == "textContent") {
        element->text = std::string(text);
        element->children.clear();
    } else if (name == "value") {
        // In a browser this property and its attribute are separate; as an attribute the text
        // becomes the field's starting value when the HTML is read.
        Set(element->attributes, "value", text);
    } else {
        Set(element->attributes, AttributeOf(name), text);
    }
}

void SetNumber(std::string_view id, std::string_view name, double value) {
    if (Element* element = Find(id); element != nullptr) {
        // The fraction is dropped first: 2.0 gives "2", where std::to_string of the double would
        // give "2.000000".
        Set(element->attributes, AttributeOf(name), std::to_string(static_cast<long long>(value)));
    }
}

void SetFlag(std::string_view id, std::string_view name, bool on) {
    Element* element = Find(id);
    if (element == nullptr) {
        return;
    }
    // HTML reads this attribute's value, and leaving it out does not mean false, so both states
    // are written.
    if (name == "spellcheck") {
        Set(element->attributes, "spellcheck", on ? "true" : "false");
    } else if (on) {
        Set(element->attributes, AttributeOf(name), "");
    } else {
        // A boolean attribute is on by being present, whatever its value, so off has to take it
        // away.
        Erase(element->attributes, AttributeOf(name));
    }
}

bool Flag(std::string_view /*id*/, std::string_view /*name*/) { return false; }

void SetStyle(std::string_view id, std::string_view property, std::string_view value) {
    if (Element* element = Find(id); element != nullptr) {
        // Clearing drops the entry, so WriteCss does not write a declaration without a value.
        if (value.empty()) {
            Erase(element->styles, property);
        } else {
            Set(element->styles, property, value);
        }
    }
}

void SetAttribute(std::string_view id, std::string_view name, std::string_view value) {
    if (Element* element = Find(id); element != nullptr) {
        // The name is stored as given, without the renaming SetProperty does.
        Set(element->attributes, name, value);
    }
}

void RemoveAttribute(std::string_view id, std::string_view name) {
    if (Element* element = Find(id); element != nullptr) {
        Erase(element->attributes, name);
    }
}

void AddClass(std::string_view id, std::string_view name) {
    if (Element* element = Find(id); element != nullptr) {
        std::string classes;
        for (const auto& [key, value] : element->attributes) {
            if (key == "class") {
                classes = value + " ";
            }
        }
        // Added after the classes already there: "a" then "b" gives "a b", and the first class
        // gets no leading space. A name already present is not looked for.
        Set(element->attributes, "class", classes + std::string(name));
    }
}

void SetBreakableText(std::string_view id, std::string_view head, std::string_view tail) {
    SetProperty(id, "textContent", std::string(head) + std::string(tail));
}

void SendToBack(std::string_view id) {
    Element* element = Find(id);
    if (element == nullptr || element->parent == nullptr) {
        return;
    }
    auto& siblings = element->parent->children;
    const auto at =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& e) { return e.get() == element; });
    // The element goes first and the others keep their order: moving c in a, b, c gives c, a, b.
    // Already first, it stays there.
    std::rotate(siblings.begin(), at, at + 1);
}

// From here on the questions get fixed answers and the actions do nothing, whatever the id; they
// exist so that code written against dom.h links without a browser.
std::string Value(std::string_view /*id*/) { return {}; }
int FieldLength(std::string_view /*id*/) { return 0; }
int SelectionStart(std::string_view /*id*/) { return 0; }
int SelectionEnd(std::string_view /*id*/) { return 0; }
void SetSelection(std::string_view /*id*/, int /*start*/, int /*end*/) {}
void SelectAll(std::string_view /*id*/) {}
void PasteText(std::string_view /*id*/, std::u16string_view /*text*/) {}
void Focus(std::string_view /*id*/) {}
std::string FocusedId() { return {}; }
void ShowModal(std::string_view /*dialog*/) {}
void Close(std::string_view /*dialog*/) {}
int OffsetWidth(std::string_view /*id*/) { return 0; }
int OffsetHeight(std::string_view /*id*/) { return 0; }
int WindowWidth() { return 0; }
int WindowHeight() { return 0; }
int ClientWidth() { return 0; }
double TextWidth(std::string_view /*font*/, std::string_view /*text*/) { return 0; }
double LineHeight(std::string_view /*font*/) { return 0; }
bool WriteClipboard(std::string_view /*text*/) { return false; }
bool CopySelection() { return false; }
void OpenTab(std::string_view /*address*/) {}
bool FromFile() { return true; }
void RegisterWorker(std::string_view /*script*/) {}
std::optional<std::string> SearchParameter(std::string_view /*name*/) { return std::nullopt; }
void ReplaceSearch(std::string_view /*name*/, std::string_view /*value*/) {}
void LoadFaces(std::string_view /*fonts*/) {}
void HoldFocus(std::string_view /*id*/) {}
void HoldFocusBeside(std::string_view /*id*/, std::string_view /*except*/) {}
void HoldFocusOutside(std::string_view /*id*/, std::string_view /*selector*/) {}
void OnClick(std::string_view /*id*/, Listener /*listener*/) {}
void OnClose(std::string_view /*dialog*/, Listener /*listener*/) {}
void RefuseCancel(std::string_view /*dialog*/) {}
void RefuseTab(std::string_view /*id*/) {}
void OnPaste(std::string_view /*field*/, std::function<void(std::u16string_view)> /*listener*/) {}
void OnKeys() {}
void OnResize() {}
void RunListener(int /*code*/, int /*argument*/) {}
// There is no buffer here, so the result must not be written through.
char16_t* PasteBuffer(int /*length*/) { return nullptr; }

}  // namespace dom

}  // namespace trisym::web
