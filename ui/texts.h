// The window's own texts, exactly as the user sees them.
#pragma once

#include <QString>

namespace trisym::ui::texts {

// Holds the window's texts as ready QString values, so that Qt code can use them without
// converting from UTF-8. QStringLiteral prepares the string data at compile time, and inline gives
// the program one object per text however many sources include the header. The names and the
// namespace are the same as in ui/shared/texts.h, where the type is std::string_view, so one
// source file cannot include both.
inline const QString ApplicationTitle = QStringLiteral("Trisym");

// The arrow is plain text, an equals sign and a greater-than sign, not a menu shortcut mark.
inline const QString MenuDecimalToTernary = QStringLiteral("Дес. => Троичн.");
inline const QString MenuTernaryToDecimal = QStringLiteral("Троичн. => Дес.");

inline const QString Calculate = QStringLiteral("Рассчитать");
inline const QString WhatItMeans = QStringLiteral("Что означает эта запись");
inline const QString HelpButton = QStringLiteral("Help = F1");
inline const QString Close = QStringLiteral("Закрыть");

// The integer prompt of the form has 19 leading spaces, the restored one 10.
inline const QString IntegerPromptInitial = QStringLiteral("                   Введите целое число и нажмите Enter");
inline const QString IntegerPrompt = QStringLiteral("          Введите целое число и нажмите Enter");
// The four leading spaces are part of the text, as are the ten of IntegerPrompt; trimming them
// would shift the words in the panel.
inline const QString TernaryPrompt = QStringLiteral("    Введите троичное число (до запятой!) и нажмите Enter");

// The line feed splits the message into two lines.
inline const QString ParseErrorText =
    QStringLiteral("Вы ввели не натуральное число\nили введенное число превышает 1 миллиард !");
inline const QString ParseErrorCaption = QStringLiteral("ОШИБКА");
inline const QString LimitText = QStringLiteral("Введенное число превышает 1 миллиард...");
inline const QString CannotCaption = QStringLiteral("НЕ МОГУ !");
inline const QString InvalidCharactersText = QStringLiteral("Введены недопустимые символы!");
inline const QString TooBigText = QStringLiteral("Результат - слишком большое число...");

inline const QString ExplanationCaption = QStringLiteral("Пояснение");
// The example in the text can be checked with t = 1.618: 6.854 - 2.618 + 1 - 0.382 + 0.146 = 5,
// and its factors 1, -1, 1, -1, 1 read as 1I1,I1.
inline const QString ExplanationText = QStringLiteral(
    "Данная запись означает троичное представление Стахова для целого числа.\n\n"
    "А именно - сумму по n слагаемых k*pow(t,2n), где t=1.618... - Золотая Пропорция, "
    "n=...-3,-2,-1,0,1,2,3..., k=-1,0,1 .\n\n"
    "Например, 5 = 1*pow(t,4)-1*pow(t,2)+1*pow(t,0)-1*pow(t,(-2))+1*pow(t,(-4)) .\n\n"
    "Или сокращенная запись: 5=1I1,I1 , т.е. I=-1 (для краткости записи) .\n\n"
    "Обратите внимание, что левая и правая части представления целого числа (кроме разряда n=0) "
    "ВСЕГДА зеркально симметричны .\n\n"
    "Результат расчета (до запятой) копируется в буфер .");

}  // namespace trisym::ui::texts
