// The program's message boxes: one OK button, no icon, modal for the whole
// program, the caption exactly as given (an empty one included).
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace trisym::qt {

// Shows the box and returns when the user has closed it.
void ShowMessage(QWidget* parent, const QString& text, const QString& caption);

// What every box of the program shares, this one and the standard exception
// display: modal for the whole program, plain text that assistive
// technology reads with the box, and a frame with only a close button (a
// minimised box would leave a blocked program with no window to bring back).
void PrepareBox(QMessageBox& box);

}  // namespace trisym::qt
