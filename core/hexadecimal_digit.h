// The value of a hexadecimal digit, for both readers of integers (the
// window's field and the texts of any size).
#pragma once

namespace trisym {

// 0-9 for "0"-"9", 10-15 for "a"-"f" in either case, -1 for any other
// character.
constexpr int HexadecimalDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const int lower = c | 0x20;
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return -1;
}

}  // namespace trisym
