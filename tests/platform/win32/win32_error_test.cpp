// A failed Windows call's text names the call, the system's reason and the
// code, on one line; Checked passes a result on and throws the last error.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/win32/win32_error.h"

namespace trisym::win32 {
namespace {

TEST(Win32Error, TextNamesTheCallTheReasonAndTheCode) {
    EXPECT_EQ(FailureText("CreateSolidBrush", 0), "CreateSolidBrush failed (error 0)");  // no reason given
    const std::string text = FailureText("RegisterClassExW", ERROR_CLASS_ALREADY_EXISTS);
    EXPECT_EQ(text.rfind("RegisterClassExW failed: ", 0), 0u) << text;
    EXPECT_GT(text.size(), std::string("RegisterClassExW failed: ").size() + std::string(" (error 1410)").size());
    EXPECT_TRUE(text.ends_with(" (error 1410)")) << text;
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
}

TEST(Win32Error, CheckedPassesAResultOnAndThrowsTheLastError) {
    EXPECT_EQ(Checked(7, "Seven"), 7);
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    try {
        Checked(static_cast<HWND>(nullptr), "CreateWindowExW");
        ADD_FAILURE() << "nothing was thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), FailureText("CreateWindowExW", ERROR_INVALID_WINDOW_HANDLE));
    }
}

}  // namespace
}  // namespace trisym::win32
