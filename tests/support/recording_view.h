// A main form view that writes down every step asked of it, in order, for
// the shared layer's tests: what a window would do, as lines of text.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/shared/main_form_view.h"

namespace trisym::test_support {

class RecordingView final : public ui::MainFormView {
public:
    std::map<std::string, std::string, std::less<>> fields;
    std::vector<std::string> calls;

    [[nodiscard]] std::string FieldText(std::string_view field) const override {
        const auto it = fields.find(field);
        return it == fields.end() ? std::string() : it->second;
    }
    void ShowMessage(const ui::Message& message) override {
        calls.push_back("message [" + std::string(message.caption) + "] " + std::string(message.text));
    }
    void SetCaption(std::string_view panel, std::string_view text) override {
        calls.push_back("caption " + std::string(panel) + " = '" + std::string(text) + "'");
    }
    void ClearField(std::string_view field) override { calls.push_back("clear " + std::string(field)); }
    void FocusField(std::string_view field) override { calls.push_back("focus " + std::string(field)); }
    void CopyToClipboard(std::string_view text) override { calls.push_back("copy '" + std::string(text) + "'"); }
    void SendToBack(std::string_view area) override { calls.push_back("to back " + std::string(area)); }
};

}  // namespace trisym::test_support
