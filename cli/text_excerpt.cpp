// Escaping and cutting a quoted line.
#include "cli/text_excerpt.h"

#include <algorithm>
#include <array>

namespace trisym::cli {

namespace {

// The length of the valid UTF-8 sequence at the start of text, or 0.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    if (byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// The same, for a printable character only: C1 controls (U+0080 to
// U+009F) are escaped as bytes, as the C0 ones are.
std::size_t PrintableSequenceLength(std::string_view text) {
    const std::size_t length = Utf8SequenceLength(text);
    if (length == 2 && static_cast<unsigned char>(text[0]) == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
        return 0;
    }
    return length;
}

// The code point of a valid sequence of `length` bytes.
char32_t CodePoint(std::string_view sequence, std::size_t length) {
    const auto byte = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(sequence[i]));
    };
    static constexpr std::array<char32_t, 5> LeadMask = {0, 0, 0x1F, 0x0F, 0x07};
    char32_t code = byte(0) & LeadMask[length];
    for (std::size_t i = 1; i < length; ++i) {
        code = code << 6 | (byte(i) & 0x3F);
    }
    return code;
}

// Characters that a terminal shows as nothing, as a space that is not one,
// or that change the direction or the layout of the line: format
// characters (the marks, embeddings, overrides and isolates of
// bidirectional text among them), spaces other than U+0020, line and
// paragraph separators, fillers and variation selectors, private use and
// noncharacters. (C1 controls are escaped as bytes, as the C0 ones.)
struct Range {
    char32_t first;
    char32_t last;
};
constexpr auto Unseen = std::to_array<Range>({
    {0x00A0, 0x00A0},     // no-break space
    {0x00AD, 0x00AD},     // soft hyphen
    {0x034F, 0x034F},     // combining grapheme joiner
    {0x0600, 0x0605},     // Arabic signs spanning numbers
    {0x061C, 0x061C},     // Arabic letter mark
    {0x06DD, 0x06DD},     // end of ayah
    {0x070F, 0x070F},     // Syriac abbreviation mark
    {0x0890, 0x0891},     // Arabic pound and piastre marks above
    {0x08E2, 0x08E2},     // disputed end of ayah
    {0x115F, 0x1160},     // Hangul fillers
    {0x1680, 0x1680},     // ogham space mark
    {0x17B4, 0x17B5},     // Khmer inherent vowels
    {0x180B, 0x180F},     // Mongolian variation selectors and vowel separator
    {0x2000, 0x200F},     // spaces, zero-width characters, left-to-right and right-to-left marks
    {0x2028, 0x202F},     // line and paragraph separators, embeddings and overrides, narrow no-break space
    {0x205F, 0x206F},     // medium mathematical space, word joiner, invisible operators, isolates
    {0x3000, 0x3000},     // ideographic space
    {0x3164, 0x3164},     // Hangul filler
    {0xD800, 0xF8FF},     // (surrogates are no UTF-8) private use
    {0xFDD0, 0xFDEF},     // noncharacters
    {0xFE00, 0xFE0F},     // variation selectors
    {0xFEFF, 0xFEFF},     // zero-width no-break space, the byte order mark
    {0xFFA0, 0xFFA0},     // halfwidth Hangul filler
    {0xFFF0, 0xFFFB},     // interlinear annotation
    {0x110BD, 0x110BD},   // Kaithi number sign
    {0x110CD, 0x110CD},   // Kaithi number sign above
    {0x13430, 0x1343F},   // Egyptian hieroglyph format controls
    {0x1BCA0, 0x1BCA3},   // shorthand format controls
    {0x1D173, 0x1D17A},   // musical symbol format controls
    {0xE0000, 0xE0FFF},   // tags, variation selectors supplement
    {0xF0000, 0x10FFFF},  // private use planes
});

bool IsUnseen(char32_t code) {
    if ((code & 0xFFFE) == 0xFFFE) {
        return true;  // the two noncharacters at the end of every plane
    }
    return std::any_of(Unseen.begin(), Unseen.end(),
                       [code](const Range& range) { return code >= range.first && code <= range.last; });
}

constexpr std::array<char, 16> Hex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                      '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

// "\u{202E}": at least four hexadecimal digits, in capitals as Unicode
// writes them.
void AppendCodePointEscape(char32_t code, std::string& out) {
    out += "\\u{";
    int shift = code > 0xFFFFF ? 20 : code > 0xFFFF ? 16 : 12;
    for (; shift >= 0; shift -= 4) {
        const char digit = Hex[(code >> shift) & 0xF];
        out += digit >= 'a' ? static_cast<char>(digit - 'a' + 'A') : digit;
    }
    out += '}';
}

void AppendEscaped(unsigned char byte, std::string& out) {
    switch (byte) {
        case '\t':
            out += "\\t";
            return;
        case '\r':
            out += "\\r";
            return;
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        default:
            break;
    }
    out += "\\x";
    out += Hex[byte >> 4];
    out += Hex[byte & 0xF];
}

}  // namespace

std::string QuotedExcerpt(std::string_view text, bool cut) {
    std::string out = "\"";
    std::size_t characters = 0;
    std::size_t i = 0;
    while (i < text.size() && characters < ExcerptCharacters) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
            out += static_cast<char>(byte);
            ++i;
        } else if (const std::size_t length = byte >= 0x80 ? PrintableSequenceLength(text.substr(i)) : 0;
                   length > 0) {
            if (const char32_t code = CodePoint(text.substr(i), length); IsUnseen(code)) {
                AppendCodePointEscape(code, out);
            } else {
                out.append(text.substr(i, length));
            }
            i += length;
        } else {
            AppendEscaped(byte, out);
            ++i;
        }
        ++characters;
    }
    out += '"';
    if (cut || i < text.size()) {
        out += "\u2026";
    }
    return out;
}

}  // namespace trisym::cli
