// The standard exception display's text, and the guard every command
// handler runs in: an exception never leaves a handler, it is shown and the
// program goes on.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "ui/shared/texts.h"

namespace trisym::ui {

// The message with a "." appended when its last character sorts above ".".
std::string ExceptionDisplayText(std::string_view message);

// Runs `handler`; an exception it throws is turned into the display's text
// and handed to `show` (the front-end's stop-icon box, captioned with the
// application title). Returns false when the handler failed.
template <typename Handler, typename Show>
bool RunGuarded(Handler&& handler, Show&& show) noexcept {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& error) {
        show(ExceptionDisplayText(error.what()));
    } catch (...) {
        show(ExceptionDisplayText(texts::UnknownError));
    }
    return false;
}

}  // namespace trisym::ui
