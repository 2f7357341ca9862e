// Owning handles for GDI objects, so fonts and brushes go when their owner
// goes.
#pragma once

#include <memory>
#include <type_traits>

#include "ui/win32/win32_api.h"

namespace trisym::win32 {

struct GdiObjectDeleter {
    void operator()(void* object) const noexcept { DeleteObject(static_cast<HGDIOBJ>(object)); }
};

template <typename Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

using Font = GdiObject<HFONT>;
using Brush = GdiObject<HBRUSH>;

}  // namespace trisym::win32
