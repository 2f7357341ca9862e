// What each control of the windows is to a screen reader, whatever the
// toolkit: its role and the name it is read by. The windows show prompts and
// results in panels and use panels as buttons; each front-end maps these
// roles onto its platform's own (QAccessible, MSAA and UI Automation, ARIA)
// and takes the names from here.
#pragma once

#include <string_view>

#include "ui/shared/form_description.h"

namespace trisym::ui {

enum class AccessibleRole {
    Grouping,    // an area: holds controls, says nothing itself
    EditField,   // an edit field, named by its mode's prompt
    PushButton,  // a button panel, named by its caption; its default action clicks it
    ResultLine,  // a prompt panel: its prompt or result is spoken whenever it changes
    StaticText,  // a label, read line by line
    Hidden,      // not shown, never exposed (Edit1, the clipboard carrier)
};

AccessibleRole RoleOf(const ControlDescription& control);

// The name a screen reader gives the control: a button's caption; a field's
// prompt as its mode restores it, without the spaces that place it; nothing
// for the others, whose text is their caption as it stands.
std::string_view AccessibleNameOf(const ControlDescription& control);

// The result line a field's conversion writes, the one a screen reader
// names as describing the field (nullptr for other controls).
const ControlDescription* ResultLineOf(const ControlDescription& field,
                                       const FormDescription& form = MainFormDescription());

// What a field's description tells while its result line shows `lineText`:
// the result, without the spaces that place it; nothing while the line
// shows a prompt (at start, or restored after a message).
std::string_view FieldDescriptionFrom(std::string_view lineText);

}  // namespace trisym::ui
