// The two texts every successful conversion produces.
#pragma once

#include <string>

namespace trisym {

struct ConversionText {
    std::string ResultLine;     // what the result panel shows
    std::string ClipboardText;  // what is copied to the clipboard

    friend bool operator==(const ConversionText&, const ConversionText&) = default;
};

}  // namespace trisym
