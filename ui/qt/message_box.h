// The program's message boxes: one OK button, no icon, modal for the whole
// program, the caption exactly as given (an empty one included).
#pragma once

#include <QString>

class QWidget;

namespace trisym::ui {

// Shows the box and returns when the user has closed it.
void ShowMessage(QWidget* parent, const QString& text, const QString& caption);

}  // namespace trisym::ui
