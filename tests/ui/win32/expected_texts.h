// The expected texts of tests/support/expected_texts.h as the Win32 windows
// hold them, in UTF-16. They are decoded by win32::Wide, which the WideText
// test checks against the compiler's own wide literals; the explanation's
// line breaks are made here, not by the program's WideLines.
#pragma once

#include <string>
#include <string_view>

#include "platform/win32/wide_text.h"
#include "tests/support/expected_texts.h"

namespace trisym::test_support {

// The text with every "\n" as "\r\n", as a Windows label holds it.
inline std::wstring WithWindowsLineBreaks(std::string_view text) {
    std::wstring lines;
    for (const wchar_t c : win32::Wide(text)) {
        if (c == L'\n') {
            lines += L"\r\n";
        } else {
            lines += c;
        }
    }
    return lines;
}

inline const std::wstring MenuDecimalToTernary = win32::Wide(utf8::MenuDecimalToTernary);
inline const std::wstring MenuTernaryToDecimal = win32::Wide(utf8::MenuTernaryToDecimal);
inline const std::wstring IntegerPromptInitial = win32::Wide(utf8::IntegerPromptInitial);
inline const std::wstring IntegerPrompt = win32::Wide(utf8::IntegerPrompt);
inline const std::wstring TernaryPrompt = win32::Wide(utf8::TernaryPrompt);
// Message boxes keep the "\n" of their texts.
inline const std::wstring ParseErrorText = win32::Wide(utf8::ParseErrorText);
inline const std::wstring ParseErrorCaption = win32::Wide(utf8::ParseErrorCaption);
inline const std::wstring LimitText = win32::Wide(utf8::LimitText);
inline const std::wstring CannotCaption = win32::Wide(utf8::CannotCaption);
inline const std::wstring InvalidText = win32::Wide(utf8::InvalidText);
inline const std::wstring TooBigText = win32::Wide(utf8::TooBigText);
inline const std::wstring ExplanationCaption = win32::Wide(utf8::ExplanationCaption);
// Eleven lines, as the label holds them.
inline const std::wstring ExplanationLines = WithWindowsLineBreaks(utf8::ExplanationText);

}  // namespace trisym::test_support
