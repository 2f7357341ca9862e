// The symbols of the ternary digits both ways, for every conversion: +1 is
// written "1", 0 "0" and -1 "I"; on input "i" is also -1. Without branches,
// since the digits of large numbers are random.
#pragma once

namespace trisym {

// The symbol of a digit -1, 0 or +1.
constexpr char SymbolOf(int digit) { return "I01"[digit + 1]; }

// Whether `symbol` is one of "1", "0", "I", "i".
constexpr bool IsTernarySymbol(char symbol) {
    return symbol == '1' || symbol == '0' || symbol == 'I' || symbol == 'i';
}

// The digit of a symbol of IsTernarySymbol ('I' | 0x20 is 'i'; '1' and '0'
// have that bit already, so they never read as -1).
constexpr int DigitOf(char symbol) {
    return static_cast<int>(symbol == '1') - static_cast<int>((symbol | 0x20) == 'i');
}

}  // namespace trisym
