// How each of the window's own widget classes gets the accessible
// interface written for it: a factory, installed once per class, that
// Qt asks before its own whenever an object's interface is first needed.
// Qt's accessibility cache owns what the factory creates.
#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QObject>
#include <QString>

#include <mutex>

namespace trisym::qt {

// For objects of exactly the class `Widget`, an `Interface` made from the
// widget.
template <typename Widget, typename Interface>
void InstallAccessibleFactory() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            auto* widget = qobject_cast<Widget*>(object);
            if (widget != nullptr && className == QLatin1String(Widget::staticMetaObject.className())) {
                return new Interface(widget);
            }
            return nullptr;
        });
    });
}

}  // namespace trisym::qt
