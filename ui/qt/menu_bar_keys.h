// The menu bar from the keyboard, every time. F10, as on Windows, puts the
// window's menu bar into the keyboard mode that Alt alone gives (Qt's own:
// Left and Right move along it, Enter chooses, Escape leaves it with the
// focus back where it was). And Alt keeps it there with a screen reader:
// Qt's accessibility bridge holds each key event until the reader has
// answered and then posts a copy; QApplication sends a posted key press
// through the shortcut override once more, which arms the menu bar's Alt
// anew, and the posted copy of the release then takes the menu bar out of
// the keyboard mode the real release had put it in. Whenever the answer
// came after the key was let go, Alt seemed to do nothing. Here an Alt's
// shortcut override that comes while the menu bar is in keyboard mode is
// kept from it.
#pragma once

#include <QObject>

class QMainWindow;

namespace trisym::qt {

class MenuBarKeys : public QObject {
public:
    // Watches `window`'s keys; made after its menu bar.
    explicit MenuBarKeys(QMainWindow* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the menu bar is in its keyboard mode (an item highlighted, or
    // the focus on it).
    bool MenuBarActive() const;
    // The keyboard mode by the menu bar's own way in: what its filter on
    // the window hears of Alt pressed alone and let go.
    void OpenMenuBar();

    QMainWindow* window_;
};

}  // namespace trisym::qt
