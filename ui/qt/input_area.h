// An input area of the main window: a plain panel holding its mode's field,
// prompt line and buttons. The area of the mode not chosen lies behind the
// other; to assistive technology it is then not showing, so a screen
// reader's review of the window finds nothing of it, while its field keeps
// its place in the Tab cycle.
#pragma once

#include <QWidget>

namespace trisym::qt {

class InputArea : public QWidget {
    Q_OBJECT

public:
    explicit InputArea(QWidget* parent = nullptr);
};

}  // namespace trisym::qt
