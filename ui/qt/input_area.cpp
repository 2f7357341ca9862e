// The input area and its accessible interface.
#include "ui/qt/input_area.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/qt/accessible_factory.h"
#include "ui/qt/accessible_roles.h"
#include "ui/qt/covered_widget.h"

namespace trisym::qt {

namespace {

// Reports the input area to assistive technology as a grouping whose state is worked out at each
// query, by passing the widget's ordinary state through WithCover; the InputArea constructor
// registers this interface through InstallAccessibleFactory.
class AccessibleInputArea : public QAccessibleWidget {
public:
    explicit AccessibleInputArea(InputArea* area)
        : QAccessibleWidget(area, QtRoleOf(ui::AccessibleRole::Grouping)) {}

    [[nodiscard]] QAccessible::State state() const override {
        return WithCover(QAccessibleWidget::state(), *widget());
    }
};

}  // namespace

InputArea::InputArea(QWidget* parent) : QWidget(parent) {
    InstallAccessibleFactory<InputArea, AccessibleInputArea>();
}

}  // namespace trisym::qt
