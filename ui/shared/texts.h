// Every text of the user interface, exactly as the user sees it, in UTF-8.
// Every front-end takes its texts from here and converts them once at the
// edge (QString::fromUtf8, MultiByteToWideChar).
#pragma once

#include <string_view>

namespace trisym::ui::texts {

inline constexpr std::string_view ApplicationTitle = "Trisym";

inline constexpr std::string_view MenuDecimalToTernary = "Дес. => Троичн.";
inline constexpr std::string_view MenuTernaryToDecimal = "Троичн. => Дес.";

inline constexpr std::string_view Calculate = "Рассчитать";
inline constexpr std::string_view WhatItMeans = "Что означает эта запись";
inline constexpr std::string_view HelpButton = "Help = F1";
inline constexpr std::string_view Close = "Закрыть";
// What a screen reader calls a button panel's default action, as the
// system's own buttons of a Russian Windows call theirs.
inline constexpr std::string_view PressAction = "Нажать";

// The integer prompt of the form has 19 leading spaces, the restored one 10.
inline constexpr std::string_view IntegerPromptInitial = "                   Введите целое число и нажмите Enter";
inline constexpr std::string_view IntegerPrompt = "          Введите целое число и нажмите Enter";
inline constexpr std::string_view TernaryPrompt = "    Введите троичное число (до запятой!) и нажмите Enter";

inline constexpr std::string_view ParseErrorText =
    "Вы ввели не натуральное число\nили введенное число превышает 1 миллиард !";
inline constexpr std::string_view ParseErrorCaption = "ОШИБКА";
inline constexpr std::string_view LimitText = "Введенное число превышает 1 миллиард...";
inline constexpr std::string_view CannotCaption = "НЕ МОГУ !";
inline constexpr std::string_view InvalidCharactersText = "Введены недопустимые символы!";
inline constexpr std::string_view InvalidCharactersCaption = "";
inline constexpr std::string_view TooBigText = "Результат - слишком большое число...";

inline constexpr std::string_view ExplanationCaption = "Пояснение";
inline constexpr std::string_view ExplanationText =
    "Данная запись означает троичное представление Стахова для целого числа.\n\n"
    "А именно - сумму по n слагаемых k*pow(t,2n), где t=1.618... - Золотая Пропорция, "
    "n=...-3,-2,-1,0,1,2,3..., k=-1,0,1 .\n\n"
    "Например, 5 = 1*pow(t,4)-1*pow(t,2)+1*pow(t,0)-1*pow(t,(-2))+1*pow(t,(-4)) .\n\n"
    "Или сокращенная запись: 5=1I1,I1 , т.е. I=-1 (для краткости записи) .\n\n"
    "Обратите внимание, что левая и правая части представления целого числа (кроме разряда n=0) "
    "ВСЕГДА зеркально симметричны .\n\n"
    "Результат расчета (до запятой) копируется в буфер .";

// Shown by the standard exception display when the help page cannot be
// opened: "{page}" stands for its path or address, "{reason}" for why (on
// Windows in the system's words, in the user's language).
inline constexpr std::string_view HelpFailure = "Не удалось открыть справку «{page}»: {reason}";
// The reasons given in the program's own words.
inline constexpr std::string_view HelpPageMissing = "Файл не найден";
inline constexpr std::string_view HelpNoProgram = "Нет программы, которая может её открыть";

// The web page: a page cannot close its tab, so «Закрыть» ends the program
// in place and says so; and a copy the browser refused is not passed over
// in silence.
inline constexpr std::string_view ProgramEnded =
    "Программа завершена. Чтобы запустить её снова, обновите страницу.";
inline constexpr std::string_view CopyFailed =
    "Браузер не дал скопировать результат в буфер: выделите его и скопируйте сами.";

// Shown by the standard exception display for an exception that carries no
// message of its own.
inline constexpr std::string_view UnknownError = "Unknown error";

}  // namespace trisym::ui::texts
