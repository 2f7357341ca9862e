// A subclass of the control's window (window_subclass.h), with the
// control's description in a window property. Whatever subclasses the
// window later (the fields' keys) comes first and hands the messages on.
#include "ui/win32/accessible_exposure.h"

#include "platform/win32/win32_error.h"
#include "ui/shared/accessible_role.h"
#include "ui/win32/control_accessible.h"
#include "ui/win32/guarded_message.h"
#include "ui/win32/window_subclass.h"

namespace trisym::win32 {

namespace {

// Lets a screen reader ask a control's window what it is and hear when its caption changes.
// ExposeAccessibly stores the description and installs AccessibleProc, which looks up the
// description and the previous procedure from the two window properties on each message. It
// answers requests for the client object, announces new text, and undoes both properties when the
// window goes. ExposedSibling reads the same description property to find a control by name.
constexpr wchar_t ProcedureProperty[] = L"Trisym.AccessibleProcedure";
constexpr wchar_t DescriptionProperty[] = L"Trisym.AccessibleDescription";

// The object ids of WM_GETOBJECT travel as a DWORD in lParam.
bool AsksForClient(LPARAM objectId) {
    // OBJID_CLIENT is negative, so a 64-bit lParam may hold it sign-extended or zero-extended;
    // comparing the low 32 bits matches both.
    return static_cast<DWORD>(objectId) == static_cast<DWORD>(static_cast<LONG>(OBJID_CLIENT));
}

void AnnounceCaption(HWND control, const ui::ControlDescription& description) {
    switch (ui::RoleOf(description)) {
        case ui::AccessibleRole::ResultLine:
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
            NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, control, OBJID_CLIENT, CHILDID_SELF);
            break;
        case ui::AccessibleRole::StaticText:
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
            break;
        default:  // named by the form, not by their text
            break;
    }
}

LRESULT CALLBACK AccessibleProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const WNDPROC procedure = ProcedureBefore(control, ProcedureProperty);
    const auto* description = static_cast<const ui::ControlDescription*>(GetPropW(control, DescriptionProperty));
    switch (message) {
        case WM_GETOBJECT:
            if (AsksForClient(lParam)) {
                LRESULT result = 0;
                RunGuardedFor(control, [&] { result = AccessibleObjectResult(control, *description, wParam); });
                // Zero means no object could be handed out, and the request then falls through to
                // the previous procedure.
                if (result != 0) {
                    return result;
                }
            }
            break;
        case WM_SETTEXT: {
            // The text is set first, so that a client reacting to the event reads the new caption,
            // and a refused change announces nothing.
            const LRESULT result = CallWindowProcW(procedure, control, message, wParam, lParam);
            if (result != FALSE) {
                AnnounceCaption(control, *description);
            }
            return result;
        }
        case WM_NCDESTROY:
            // `procedure` was read before the switch, so this last message still reaches it below.
            RestoreProcedure(control, ProcedureProperty);
            RemovePropW(control, DescriptionProperty);
            break;
        default:
            break;
    }
    return CallWindowProcW(procedure, control, message, wParam, lParam);
}

}  // namespace

void ExposeAccessibly(HWND control, const ui::ControlDescription& description) {
    if (ui::RoleOf(description) == ui::AccessibleRole::Hidden) {
        return;
    }
    // Stored before subclassing, because AccessibleProc dereferences the description without a
    // null check.
    Checked(SetPropW(control, DescriptionProperty, const_cast<ui::ControlDescription*>(&description)), "SetPropW");
    SubclassWindow(control, AccessibleProc, ProcedureProperty);
}

HWND ExposedSibling(HWND control, std::string_view name) {
    for (HWND sibling = GetWindow(GetParent(control), GW_CHILD); sibling != nullptr;
         sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        // Windows never exposed, hidden controls among them, give nullptr here and are passed
        // over.
        const auto* description =
            static_cast<const ui::ControlDescription*>(GetPropW(sibling, DescriptionProperty));
        if (description != nullptr && description->name == name) {
            return sibling;
        }
    }
    return nullptr;
}

}  // namespace trisym::win32
