// The window's texts as the user must see them, written out here rather
// than taken from the program, so a changed byte shows.
#pragma once

#include <QString>

namespace trisym::test_support {

inline const QString IntegerPromptInitial = "                   Введите целое число и нажмите Enter";
inline const QString IntegerPrompt = "          Введите целое число и нажмите Enter";
inline const QString TernaryPrompt = "    Введите троичное число (до запятой!) и нажмите Enter";
inline const QString ParseErrorText = "Вы ввели не натуральное число\nили введенное число превышает 1 миллиард !";
inline const QString LimitText = "Введенное число превышает 1 миллиард...";
inline const QString InvalidText = "Введены недопустимые символы!";
inline const QString TooBigText = "Результат - слишком большое число...";
inline const QString ExplanationText =
    "Данная запись означает троичное представление Стахова для целого числа.\n\n"
    "А именно - сумму по n слагаемых k*pow(t,2n), где t=1.618... - Золотая Пропорция, "
    "n=...-3,-2,-1,0,1,2,3..., k=-1,0,1 .\n\n"
    "Например, 5 = 1*pow(t,4)-1*pow(t,2)+1*pow(t,0)-1*pow(t,(-2))+1*pow(t,(-4)) .\n\n"
    "Или сокращенная запись: 5=1I1,I1 , т.е. I=-1 (для краткости записи) .\n\n"
    "Обратите внимание, что левая и правая части представления целого числа (кроме разряда n=0) "
    "ВСЕГДА зеркально симметричны .\n\n"
    "Результат расчета (до запятой) копируется в буфер .";

}  // namespace trisym::test_support
