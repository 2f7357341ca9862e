// The table of the help's texts, English and Russian. The footer's lines are
// kept within 80 columns in both languages.
#include "cli/help_texts.h"

#include <array>
#include <utility>

#include "core/any_size_input.h"

namespace trisym::cli {

namespace {

// Views of string literals, which live as long as the program, so Text can hand them out without
// copying.
struct Row {
    HelpText text;
    std::string_view english;
    std::string_view russian;
};

// Rows are found by their HelpText, not by position, so their order is free. Both texts of a row
// must stay together, and a Footer must keep the placeholders {0} to {5} in the meaning HelpFooter
// gives them.
constexpr auto Table = std::to_array<Row>({
    {HelpText::Description,
     "Converts integers of any size between decimal notation and the ternary\n"
     "mirror-symmetric notation (base phi^2, digits 1, 0 and I = -1).",
     "Переводит целые числа любой величины из десятичной записи в троичную\n"
     "зеркально-симметричную (основание phi^2, цифры 1, 0 и I = -1) и обратно."},
    {HelpText::UsageLabel, "Usage", "Использование"},
    {HelpText::OptionsLabel, "OPTIONS", "ПАРАМЕТРЫ"},
    {HelpText::OptionsGroup, "Options", "Параметры"},
    {HelpText::Positionals, "Positionals", "Аргументы"},
    {HelpText::Excludes, "Excludes", "Несовместим с"},
    {HelpText::NumberName, "NUMBER", "ЧИСЛО"},
    {HelpText::Numbers, "The numbers to convert, one line each", "Числа для перевода, по строке на каждое"},
    {HelpText::Version, "Print the version and exit", "Вывести версию и выйти"},
    {HelpText::Help, "Print this help and exit", "Вывести эту справку и выйти"},
    {HelpText::IntegerPart, "Print only the digits before the comma", "Выводить только цифры до запятой"},
    {HelpText::ToDecimal, "Read the ternary notation and print decimal values",
     "Читать троичную запись и выводить десятичные значения"},
    {HelpText::Explain,
     "Print the representation, its sum of weights and its value\n"
     "(1I1,I1 = 7 - 3 + 1 = 5), in either direction",
     "Выводить запись, её сумму весов и значение\n"
     "(1I1,I1 = 7 - 3 + 1 = 5), в обе стороны"},
    {HelpText::Footer,
     "With no NUMBER, reads standard input, one number per line, and writes one line\n"
     "per line read (an empty one for a line that was not converted, whose error\n"
     "goes to standard error with its line number).\n"
     "\n"
     "Numbers: decimal with an optional sign, up to {0} digits, or hexadecimal\n"
     "(0x, $ or x) up to {1} digits; with -r the digits 1, 0, I (i) before the\n"
     "comma, up to {2}, or a whole text with its mirrored part after the comma.\n"
     "With --explain: up to {3}, {4} and {5} digits.\n"
     "\n"
     "Examples:\n"
     "  trisym-convert 5 -5        1I1,I1 and I1I,1I\n"
     "  trisym-convert -i 5        1I1\n"
     "  trisym-convert -r 1I1      5\n"
     "  trisym-convert --explain 5 1I1,I1 = 7 - 3 + 1 = 5\n"
     "  seq 1000 | trisym-convert\n"
     "\n"
     "Exit status: 0 all converted, 1 some line or argument not converted,\n"
     "2 wrong command line, 3 input or output failed.",
     "Без ЧИСЛА читает стандартный ввод, по числу в строке, и выводит по строке\n"
     "на каждую прочитанную (пустую для строки, которую не удалось перевести; её\n"
     "ошибка с номером строки выводится в стандартный поток ошибок).\n"
     "\n"
     "Числа: десятичные, со знаком или без, до {0} цифр, или шестнадцатеричные\n"
     "(0x, $ или x) до {1} цифр; с -r цифры 1, 0, I (i) до запятой, до {2},\n"
     "или вся запись с зеркальной частью после запятой.\n"
     "С --explain: до {3}, {4} и {5} цифр.\n"
     "\n"
     "Примеры:\n"
     "  trisym-convert 5 -5        1I1,I1 и I1I,1I\n"
     "  trisym-convert -i 5        1I1\n"
     "  trisym-convert -r 1I1      5\n"
     "  trisym-convert --explain 5 1I1,I1 = 7 - 3 + 1 = 5\n"
     "  seq 1000 | trisym-convert\n"
     "\n"
     "Код завершения: 0 всё переведено, 1 не переведена какая-то строка или\n"
     "аргумент, 2 неверная командная строка, 3 ошибка ввода или вывода."},
});

}  // namespace

// Goes through the rows until one has the wanted HelpText, so with two rows for the same value the
// first would win. Any language but Russian gets the English text.
std::string_view Text(HelpText text, Language language) {
    for (const Row& row : Table) {
        if (row.text == text) {
            return language == Language::Russian ? row.russian : row.english;
        }
    }
    // Reached only for a value with no row in the table: the caller gets an empty text and no
    // error, so a new HelpText needs its row here as well.
    return {};
}

// Copies the footer byte by byte and puts a number in place of each placeholder. Going by bytes
// does no harm to the Russian text: in UTF-8 every byte of a Cyrillic letter is 0x80 or more, so
// none can be taken for a brace or a digit.
std::string HelpFooter(Language language) {
    // The position is the placeholder's number: {0} takes the decimal limit, {3} the decimal limit
    // with --explain. Changing the order here changes the meaning of the placeholders in both
    // languages at once.
    const std::array<std::size_t, 6> limits = {
        any_size::MaxDecimalDigits,
        any_size::MaxHexadecimalDigits,
        any_size::CommandLineTernaryDigits,
        any_size::MaxExplainedDecimalDigits,
        any_size::MaxExplainedHexadecimalDigits,
        any_size::MaxExplainedTernaryDigits,
    };
    const std::string_view footer = Text(HelpText::Footer, language);
    std::string text;
    for (std::size_t i = 0; i < footer.size(); ++i) {
        // The length is checked before the two bytes after the brace are read. With six limits the
        // digit must be below '6', so {0} to {5} are replaced, while a lone brace, {6} or {12} is
        // copied as it stands.
        if (footer[i] == '{' && i + 2 < footer.size() && footer[i + 2] == '}' && footer[i + 1] >= '0' &&
            footer[i + 1] < '0' + static_cast<char>(limits.size())) {
            text += std::to_string(limits[static_cast<std::size_t>(footer[i + 1] - '0')]);
            // Skips the digit and the closing brace; the loop's own step skips the opening one.
            // For "{3}" at 10, i becomes 12 here and 13 on the next turn.
            i += 2;
        } else {
            text += footer[i];
        }
    }
    return text;
}

}  // namespace trisym::cli
