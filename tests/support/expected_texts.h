// The window's texts as the user must see them, in UTF-8, written out here
// rather than taken from the program, so a changed byte shows. The shared
// layer's tests use them as they are; each front-end's tests turn them into
// its toolkit's strings (tests/ui/qt/expected_texts.h,
// tests/ui/win32/expected_texts.h).
#pragma once

#include <string>
#include <string_view>

namespace trisym::test_support::utf8 {

inline constexpr std::string_view MenuDecimalToTernary = "Дес. => Троичн.";
inline constexpr std::string_view MenuTernaryToDecimal = "Троичн. => Дес.";

inline constexpr std::string_view Calculate = "Рассчитать";
inline constexpr std::string_view WhatItMeans = "Что означает эта запись";
inline constexpr std::string_view HelpButton = "Help = F1";
inline constexpr std::string_view Close = "Закрыть";

inline constexpr std::string_view IntegerPromptInitial = "                   Введите целое число и нажмите Enter";
inline constexpr std::string_view IntegerPrompt = "          Введите целое число и нажмите Enter";
inline constexpr std::string_view TernaryPrompt = "    Введите троичное число (до запятой!) и нажмите Enter";

inline constexpr std::string_view ParseErrorText =
    "Вы ввели не натуральное число\nили введенное число превышает 1 миллиард !";
inline constexpr std::string_view ParseErrorCaption = "ОШИБКА";
inline constexpr std::string_view LimitText = "Введенное число превышает 1 миллиард...";
inline constexpr std::string_view CannotCaption = "НЕ МОГУ !";
inline constexpr std::string_view InvalidText = "Введены недопустимые символы!";
inline constexpr std::string_view TooBigText = "Результат - слишком большое число...";

inline constexpr std::string_view ExplanationCaption = "Пояснение";
// Its paragraphs are parted by "\n\n"; a Windows label holds "\r\n\r\n".
inline constexpr std::string_view ExplanationText =
    "Данная запись означает троичное представление Стахова для целого числа.\n\n"
    "А именно - сумму по n слагаемых k*pow(t,2n), где t=1.618... - Золотая Пропорция, "
    "n=...-3,-2,-1,0,1,2,3..., k=-1,0,1 .\n\n"
    "Например, 5 = 1*pow(t,4)-1*pow(t,2)+1*pow(t,0)-1*pow(t,(-2))+1*pow(t,(-4)) .\n\n"
    "Или сокращенная запись: 5=1I1,I1 , т.е. I=-1 (для краткости записи) .\n\n"
    "Обратите внимание, что левая и правая части представления целого числа (кроме разряда n=0) "
    "ВСЕГДА зеркально симметричны .\n\n"
    "Результат расчета (до запятой) копируется в буфер .";

// The standard exception display when the help page cannot be opened: the
// page's path (or address) and why, the reason ending in the display's
// full stop.
inline std::string HelpFailureDisplay(std::string_view page, std::string_view reason) {
    std::string text = "Не удалось открыть справку «";
    text += page;
    text += "»: ";
    text += reason;
    return text;
}
// The reasons the Linux window gives in its own words, as displayed.
inline constexpr std::string_view HelpPageMissing = "Файл не найден.";
inline constexpr std::string_view HelpNoProgram = "Нет программы, которая может её открыть.";

}  // namespace trisym::test_support::utf8
