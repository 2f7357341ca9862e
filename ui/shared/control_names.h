// The name of every control, form, menu item and action of the windows, one
// constant each, named for its role. The names themselves are the forms'
// published names (they become the widgets' object names); code refers to a
// control only through these constants.
#pragma once

#include <string_view>

namespace trisym::ui::names {

// Form1, the main window.
inline constexpr std::string_view MainForm = "Form1";
inline constexpr std::string_view TernaryArea = "Panel6";         // the ternary-to-decimal mode's area
inline constexpr std::string_view TernaryField = "EF";            // the ternary input
inline constexpr std::string_view TernaryCalculate = "Panel7";    // its "Рассчитать"
inline constexpr std::string_view DecimalResultLine = "PanelF";   // its prompt and decimal result
inline constexpr std::string_view DecimalArea = "Panel5";         // the decimal-to-ternary mode's area
inline constexpr std::string_view TernaryResultLine = "PTri";     // its prompt and ternary result
inline constexpr std::string_view DecimalCalculate = "Panel3";    // its "Рассчитать"
inline constexpr std::string_view ExplainButton = "Panel1";       // "Что означает эта запись"
inline constexpr std::string_view DecimalField = "ENum";          // the integer input
inline constexpr std::string_view ClipboardCarrier = "Edit1";     // hidden; carries clipboard copies
inline constexpr std::string_view HelpButton = "Panel4";          // "Help = F1"
inline constexpr std::string_view CloseProgramButton = "Panel2";  // "Закрыть" of the main window

inline constexpr std::string_view MainMenu = "MainMenu1";
inline constexpr std::string_view DecimalModeItem = "F";  // "Дес. => Троичн."
inline constexpr std::string_view TernaryModeItem = "D";  // "Троичн. => Дес."

inline constexpr std::string_view ActionList = "ActionList1";
inline constexpr std::string_view DecimalToTernaryAction = "ActGo";
inline constexpr std::string_view HelpAction = "ActHelp";
inline constexpr std::string_view TernaryToDecimalAction = "ActGoF";

// Form2, the explanation window.
inline constexpr std::string_view ExplanationForm = "Form2";
inline constexpr std::string_view ExplanationLabel = "Label1";
inline constexpr std::string_view CloseExplanationButton = "Panel2";  // "Закрыть" of the explanation

}  // namespace trisym::ui::names
