// The input area and its accessible interface.
#include "ui/qt/input_area.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <mutex>

#include "ui/qt/covered_widget.h"

namespace trisym::qt {

namespace {

class AccessibleInputArea : public QAccessibleWidget {
public:
    explicit AccessibleInputArea(InputArea* area) : QAccessibleWidget(area, QAccessible::Grouping) {}

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = state.invisible || IsCoveredBySibling(*widget());
        return state;
    }
};

QAccessibleInterface* AccessibleInputAreaFactory(const QString& className, QObject* object) {
    auto* area = qobject_cast<InputArea*>(object);
    if (area != nullptr && className == QLatin1String(InputArea::staticMetaObject.className())) {
        return new AccessibleInputArea(area);
    }
    return nullptr;
}

}  // namespace

InputArea::InputArea(QWidget* parent) : QWidget(parent) {
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(AccessibleInputAreaFactory); });
}

}  // namespace trisym::qt
