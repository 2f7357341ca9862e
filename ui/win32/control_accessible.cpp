// A fresh object for each request: the control's window, its role and the
// name the form gives it, and the standard object it defers to. It keeps
// no pointer into the form, so a client may hold it after the window has
// gone; it then answers that it is no longer connected. Its calls come on
// the GUI thread (the apartment's), from a client's message or a COM call.
#include "ui/win32/control_accessible.h"

#include <atomic>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "ui/shared/accessible_role.h"
#include "ui/shared/texts.h"
#include "ui/win32/accessibility_runtime.h"
#include "ui/win32/accessible_exposure.h"
#include "ui/win32/button_panel.h"
#include "ui/win32/form_window.h"
#include "ui/win32/scoped_handles.h"
#include "ui/win32/wide_text.h"
#include "ui/win32/window_text.h"

// After windows.h and oleacc.h, which they need.
#include <servprov.h>
#include <uiautomationclient.h>
#include <uiautomationcore.h>

namespace trisym::win32 {

namespace {

using ui::AccessibleRole;

constexpr long PoliteLiveSetting = 1;  // UI Automation's LiveSetting: Polite

LONG MsaaRole(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::Grouping:
            return ROLE_SYSTEM_GROUPING;
        case AccessibleRole::EditField:
            return ROLE_SYSTEM_TEXT;
        case AccessibleRole::PushButton:
            return ROLE_SYSTEM_PUSHBUTTON;
        case AccessibleRole::ResultLine:
        case AccessibleRole::StaticText:
            return ROLE_SYSTEM_STATICTEXT;
        case AccessibleRole::Hidden:
            break;
    }
    return ROLE_SYSTEM_CLIENT;
}

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The controls of the area behind the other one: there, but not seen.
bool IsCovered(HWND control) {
    const FormWindow* form = FormWindow::OfControl(control);
    return form != nullptr && form->LiesBehind(control);
}

// A COM method's body: no exception crosses into the client's code.
template <typename Body>
HRESULT Guarded(Body&& body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

// IAccessible for every control; IAccessibleEx with its UI Automation
// provider for a result line, whose live setting MSAA cannot tell.
class ControlAccessible final : public IAccessible,
                                public IServiceProvider,
                                public IAccessibleEx,
                                public IRawElementProviderSimple {
public:
    ControlAccessible(HWND control, AccessibleRole role, std::wstring name, std::string_view resultLine,
                      ComReference<IAccessible> standard, const AccessibilityRuntime& runtime)
        : control_(control),
          role_(role),
          name_(std::move(name)),
          resultLine_(resultLine),
          standard_(std::move(standard)),
          runtime_(runtime) {}
    ControlAccessible(const ControlAccessible&) = delete;
    ControlAccessible& operator=(const ControlAccessible&) = delete;

    // --- IUnknown: one identity, counted references ---------------------

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        *object = nullptr;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
        } else if (iid == __uuidof(IServiceProvider)) {
            *object = static_cast<IServiceProvider*>(this);
        } else if (IsLiveRegion() && iid == __uuidof(IAccessibleEx)) {
            *object = static_cast<IAccessibleEx*>(this);
        } else if (IsLiveRegion() && iid == __uuidof(IRawElementProviderSimple)) {
            *object = static_cast<IRawElementProviderSimple*>(this);
        } else {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;  // COM's ownership: the last reference goes
        }
        return left;
    }

    // --- IDispatch: no type information; clients call IAccessible ---------

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) {
            return E_POINTER;
        }
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info != nullptr) {
            *info = nullptr;
        }
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // --- IAccessible: role, name, state and default action are the form's --

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return Decide(
            child, true, name, [&] { return standard_->get_accName(child, name); },
            [&](BSTR& own) { return Give(name_.empty() ? WindowText(control_) : name_, own); });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return Decide(
            child, true, role, [&] { return standard_->get_accRole(child, role); },
            [&](VARIANT& own) {
                own.vt = VT_I4;
                own.lVal = MsaaRole(role_);
                return S_OK;
            });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return Decide(
            child, true, state, [&] { return standard_->get_accState(child, state); },
            [&](VARIANT& own) {
                const bool known = SUCCEEDED(standard_->get_accState(child, &own)) && own.vt == VT_I4;
                const LONG standard = known ? own.lVal : 0;
                own.vt = VT_I4;
                own.lVal = StateOf(standard);
                return S_OK;
            });
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return Decide(
            child, role_ == AccessibleRole::PushButton, action,
            [&] { return standard_->get_accDefaultAction(child, action); },
            [&](BSTR& own) { return Give(Wide(ui::texts::PressAction), own); });
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return Connected([&] {
            if (!IsSelf(child) || role_ != AccessibleRole::PushButton) {
                return standard_->accDoDefaultAction(child);
            }
            return PressButtonPanel(control_) ? S_OK : E_FAIL;
        });
    }

    // --- IAccessible: the rest is the standard object's -------------------

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return Connected([&] { return standard_->get_accParent(parent); });
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return Connected([&] { return standard_->get_accChildCount(count); });
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return Connected([&] { return standard_->get_accChild(child, object); });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return Connected([&] { return standard_->get_accValue(child, value); });
    }
    // A field is described by its mode's last result, so that "where am I"
    // tells it; nothing while its result line shows a prompt.
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return Decide(
            child, !resultLine_.empty(), description,
            [&] { return standard_->get_accDescription(child, description); },
            [&](BSTR& own) {
                const HWND line = ExposedSibling(control_, resultLine_);
                const std::string text = line != nullptr ? Utf8(WindowText(line)) : std::string();
                return Give(Wide(ui::FieldDescriptionFrom(text)), own);
            });
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return Connected([&] { return standard_->get_accHelp(child, help); });
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return Connected([&] { return standard_->get_accHelpTopic(file, child, topic); });
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return Connected([&] { return standard_->get_accKeyboardShortcut(child, shortcut); });
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        return Connected([&] { return standard_->get_accFocus(focus); });
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        return Connected([&] { return standard_->get_accSelection(selection); });
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return Connected([&] { return standard_->accSelect(flags, child); });
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return Connected([&] { return standard_->accLocation(left, top, width, height, child); });
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return Connected([&] { return standard_->accNavigate(direction, start, end); });
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return Connected([&] { return standard_->accHitTest(left, top, child); });
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return Connected([&] { return standard_->put_accName(child, name); });
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return Connected([&] { return standard_->put_accValue(child, value); });
    }

    // --- IServiceProvider: the way from IAccessible to IAccessibleEx ------

    HRESULT STDMETHODCALLTYPE QueryService(REFGUID service, REFIID iid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        *object = nullptr;
        if (service == __uuidof(IAccessibleEx)) {
            return QueryInterface(iid, object);
        }
        return E_NOINTERFACE;
    }

    // --- IAccessibleEx: one element, the whole window ---------------------

    HRESULT STDMETHODCALLTYPE GetObjectForChild(long, IAccessibleEx** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        *object = nullptr;  // no child of its own
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetIAccessiblePair(IAccessible** accessible, long* child) override {
        if (accessible == nullptr || child == nullptr) {
            return E_POINTER;
        }
        AddRef();
        *accessible = this;
        *child = CHILDID_SELF;
        return S_OK;
    }
    // A whole window: UI Automation takes its runtime id from the window.
    HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) override {
        if (id != nullptr) {
            *id = nullptr;
        }
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ConvertReturnedElement(IRawElementProviderSimple* element,
                                                     IAccessibleEx** object) override {
        if (element == nullptr || object == nullptr) {
            return E_POINTER;
        }
        return element->QueryInterface(__uuidof(IAccessibleEx), reinterpret_cast<void**>(object));
    }

    // --- IRawElementProviderSimple: the live setting; MSAA tells the rest -

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
        if (options == nullptr) {
            return E_POINTER;
        }
        *options =
            static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** provider) override {
        if (provider == nullptr) {
            return E_POINTER;
        }
        *provider = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override {
        if (value == nullptr) {
            return E_POINTER;
        }
        value->vt = VT_EMPTY;
        return Connected([&] {
            if (property == UIA_LiveSettingPropertyId) {
                value->vt = VT_I4;
                value->lVal = PoliteLiveSetting;
            }
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override {
        if (host == nullptr) {
            return E_POINTER;
        }
        *host = nullptr;  // the MSAA object of the window hosts it
        return S_OK;
    }

    ~ControlAccessible() = default;

private:
    bool IsLiveRegion() const { return role_ == AccessibleRole::ResultLine; }

    // Nothing is done for a window that has gone.
    template <typename Body>
    HRESULT Connected(Body&& body) const noexcept {
        if (!IsWindow(control_)) {
            return CO_E_OBJNOTCONNECTED;
        }
        return Guarded(std::forward<Body>(body));
    }

    // A property of the control itself that the form decides, `own(*out)`;
    // a child's, or one the form leaves to the system, is the standard
    // object's, `standard()`.
    template <typename Out, typename Standard, typename Own>
    HRESULT Decide(const VARIANT& child, bool formDecides, Out* out, Standard&& standard,
                   Own&& own) const noexcept {
        return Connected([&] {
            if (!IsSelf(child) || !formDecides) {
                return standard();
            }
            if (out == nullptr) {
                return E_POINTER;
            }
            return own(*out);
        });
    }

    // A text handed to the client: S_FALSE and no string for an empty one.
    HRESULT Give(std::wstring_view text, BSTR& out) const {
        out = nullptr;
        if (text.empty()) {
            return S_FALSE;
        }
        out = runtime_.String(text);
        return out != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    // The standard object's state less what does not hold here: only a field
    // takes the focus; prompts and labels are read only; a button of a form
    // that takes no input now (under a modal window) is unavailable; a
    // control of the area behind is off screen.
    LONG StateOf(LONG standard) const {
        LONG state = standard;
        if (IsCovered(control_)) {
            state |= STATE_SYSTEM_OFFSCREEN;
        }
        if (role_ != AccessibleRole::EditField) {
            state &= ~(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
        }
        if (role_ == AccessibleRole::ResultLine || role_ == AccessibleRole::StaticText) {
            state |= STATE_SYSTEM_READONLY;
        }
        if (role_ == AccessibleRole::PushButton && !IsWindowEnabled(GetAncestor(control_, GA_ROOT))) {
            state |= STATE_SYSTEM_UNAVAILABLE;
        }
        return state;
    }

    std::atomic<ULONG> references_{1};
    const HWND control_;
    const AccessibleRole role_;
    const std::wstring name_;            // empty: the window's text as it stands
    const std::string_view resultLine_;  // a field's: the result line that describes it
    const ComReference<IAccessible> standard_;
    const AccessibilityRuntime& runtime_;
};

}  // namespace

LRESULT AccessibleObjectResult(HWND control, const ui::ControlDescription& description, WPARAM wParam) {
    const AccessibilityRuntime* runtime = AccessibilityRuntime::Get();
    if (runtime == nullptr) {
        return 0;
    }
    ComReference<IAccessible> standard = runtime->StandardObject(control);
    if (!standard) {
        return 0;
    }
    const ui::ControlDescription* line = ui::ResultLineOf(description);
    const ComReference<IAccessible> object(
        std::make_unique<ControlAccessible>(
            control, ui::RoleOf(description), Wide(ui::AccessibleNameOf(description)),
            line != nullptr ? line->name : std::string_view(), std::move(standard), *runtime)
            .release());
    return runtime->Result(wParam, object.get());
}

}  // namespace trisym::win32
