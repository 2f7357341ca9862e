// The expected texts of tests/support/expected_texts.h as the Qt window
// holds them, decoded by Qt (QString::fromUtf8), not by the program.
#pragma once

#include <QString>

#include <string_view>

#include "tests/support/expected_texts.h"

namespace trisym::test_support {

// The length is passed on, so the view need not end in a NUL. It counts bytes, not characters: a
// Cyrillic letter is two bytes here and one QChar in the result.
inline QString QtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Built at start-up, so another file's static initialiser must not read them.
inline const QString MenuDecimalToTernary = QtText(utf8::MenuDecimalToTernary);
inline const QString MenuTernaryToDecimal = QtText(utf8::MenuTernaryToDecimal);
inline const QString Calculate = QtText(utf8::Calculate);
inline const QString WhatItMeans = QtText(utf8::WhatItMeans);
inline const QString HelpButton = QtText(utf8::HelpButton);
inline const QString Close = QtText(utf8::Close);
// PTri has two prompts: this one when the window opens, the next when it is restored after a
// message.
inline const QString IntegerPromptInitial = QtText(utf8::IntegerPromptInitial);
inline const QString IntegerPrompt = QtText(utf8::IntegerPrompt);
inline const QString TernaryPrompt = QtText(utf8::TernaryPrompt);
inline const QString ParseErrorText = QtText(utf8::ParseErrorText);
inline const QString ParseErrorCaption = QtText(utf8::ParseErrorCaption);
inline const QString LimitText = QtText(utf8::LimitText);
inline const QString CannotCaption = QtText(utf8::CannotCaption);
inline const QString InvalidText = QtText(utf8::InvalidText);
inline const QString TooBigText = QtText(utf8::TooBigText);
inline const QString ExplanationCaption = QtText(utf8::ExplanationCaption);
inline const QString ExplanationText = QtText(utf8::ExplanationText);

// The page goes to UTF-8 and back, so the whole text is put together in bytes, like the reason.
inline QString HelpFailureDisplay(const QString& page, std::string_view reason) {
    return QtText(utf8::HelpFailureDisplay(page.toStdString(), reason));
}

}  // namespace trisym::test_support
