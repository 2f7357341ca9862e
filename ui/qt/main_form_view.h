// The main window as the shared carry-out sees it (ui/shared/main_form_view.h): its edit
// fields, prompt panels and hidden Edit1, found by name, and its message
// boxes. The order of the steps is the shared layer's; here is only how Qt
// takes each one.
#pragma once

#include <QHash>
#include <QString>

#include <string>
#include <string_view>

#include "ui/shared/main_form_view.h"

class QLineEdit;
class QWidget;

namespace trisym::qt {

class QtMainFormView final : public ui::MainFormView {
public:
    // `window` owns the message boxes; `controls` are its controls by name.
    QtMainFormView(QWidget* window, QHash<QString, QWidget*> controls);

    [[nodiscard]] std::string FieldText(std::string_view field) const override;
    void ShowMessage(const ui::Message& message) override;
    void SetCaption(std::string_view panel, std::string_view text) override;
    void ClearField(std::string_view field) override;
    void FocusField(std::string_view field) override;
    void CopyToClipboard(std::string_view text) override;
    void SendToBack(std::string_view area) override;

private:
    [[nodiscard]] QLineEdit* Field(std::string_view name) const;

    QWidget* window_;
    QHash<QString, QWidget*> controls_;
};

}  // namespace trisym::qt
