// Lines converted a group at a time: the plain ones (a decimal integer of up
// to 18 digits, or nothing but up to 45 ternary digits, as the core's
// one-pass readers take them) read first, their digits then computed side
// by side, so that the chains of steps of several lines overlap, and each
// written in its place with whole words; every other line goes to the
// caller's conversion, in its place. The results are those of ConvertLine,
// byte for byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "cli/options.h"
#include "core/small_conversion.h"

namespace trisym::cli {

class LineGroup {
public:
    // Lines a group holds: the lanes of the kernel.
    static constexpr std::size_t Size = any_size::SmallLanes;

    explicit LineGroup(const Options& options);

    // Appends the results of `texts` (at most Size lines, without their
    // line ends), each followed by an LF, to `out`: the plain ones here,
    // each other one by other(i, out) for its index i, in its place.
    template <typename Other>
    void Convert(std::span<const std::string_view> texts, std::string& out, Other&& other) const {
        Values values;
        Read(texts, values);
        std::size_t i = 0;
        while (i < texts.size()) {
            if (!values.plain[i]) {
                other(i, out);
                out.push_back('\n');
                ++i;
                continue;
            }
            // A run of plain lines, written into room made for them all.
            const std::size_t start = out.size();
            out.resize(start + (texts.size() - i) * Room);
            char* at = out.data() + start;
            for (; i < texts.size() && values.plain[i]; ++i) {
                at = Write(values, i, at);
            }
            out.resize(static_cast<std::size_t>(at - out.data()));
        }
    }

private:
    enum class Plain {
        None,     // every line to the caller (the explained forms)
        Ternary,  // decimal in, the whole ternary text out
        Before,   // decimal in, the digits before the comma out (-i)
        Decimal,  // ternary digits in, decimal out (-r)
    };
    // The room a plain line's result and its LF are written in.
    static constexpr std::size_t Room = any_size::SmallTextRoom;
    static_assert(Room >= any_size::SmallDecimalRoom + 1);
    struct Values {
        std::array<bool, Size> plain{};
        std::array<bool, Size> negative{};
        std::array<std::int64_t, Size> numbers{};  // magnitudes, or for Decimal the values
        std::array<any_size::SmallPlanes, Size> planes{};
    };

    void Read(std::span<const std::string_view> texts, Values& values) const;
    char* Write(const Values& values, std::size_t i, char* at) const;

    Plain plain_;
};

}  // namespace trisym::cli
