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

}  // namespace trisym::test_support
