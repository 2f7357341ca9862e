// The digit store: one signed number of the mirror-symmetric ternary
// notation (base b = phi^2, digits 1, 0 and I = -1), one digit per cell,
// and the unit increment with its two-sided carry 1 + 1 = 1I1.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

namespace trisym {

// Number of cells; position d (-50..49) lives in cell d + PositionBias.
inline constexpr int CellCount = 100;
inline constexpr int PositionBias = 50;
inline constexpr int LowestPosition = -PositionBias;
inline constexpr int HighestPosition = CellCount - PositionBias - 1;

struct DigitStore {
    // 1: the cell's digit is 0.
    std::array<std::uint8_t, CellCount> ZeroFlag{};
    // Read only when ZeroFlag is 0: 1 means +1, 0 means -1. Never cleared
    // in bulk; it is rewritten whenever a digit leaves 0.
    std::array<std::uint8_t, CellCount> PlusFlag{};

    // Every position becomes 0; PlusFlag is left as it is.
    void ResetDigits();

    // Adds b^d to the stored number, carrying into d + 1 and then d - 1.
    // Throws std::out_of_range for a position outside -50..49, including a
    // carry that would run off either end (counting never comes close).
    void IncrementAt(int d);

    // The digit (+1, 0, -1) at position d in -50..49.
    [[nodiscard]] int DigitAt(int d) const { return CellDigit(CellOf(d)); }

    // Direct cell access (cell = position + PositionBias, 0..99).
    void SetCell(int cell, int digit) {
        ZeroFlag.at(cell) = digit == 0 ? 1 : 0;
        if (digit != 0) {
            PlusFlag[cell] = digit > 0 ? 1 : 0;
        }
    }
    [[nodiscard]] int CellDigit(int cell) const {
        if (ZeroFlag.at(cell) == 1) {
            return 0;
        }
        return PlusFlag[cell] == 1 ? 1 : -1;
    }

    // The cell of a position; throws std::out_of_range outside -50..49.
    static int CellOf(int position);

    friend bool operator==(const DigitStore&, const DigitStore&) = default;
};

// The program's one store. It starts with every byte zero, so each cell
// reads -1 until the first reset.
DigitStore& ModuleDigitStore();

inline int DigitStore::CellOf(int position) {
    if (position < LowestPosition || position > HighestPosition) {
        throw std::out_of_range("digit position outside the store");
    }
    return position + PositionBias;
}

}  // namespace trisym
