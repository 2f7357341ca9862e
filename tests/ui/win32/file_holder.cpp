// Holds a file open, sharing it for reading only, until it is ended: a
// file of an installed copy that another program keeps open, so that the
// installer cannot write it. Prints "held" once it has the file.
// Usage: file_holder.exe PATH
#include <cstdio>

#include "platform/win32/win32_api.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: file_holder.exe PATH\n", stderr);
        return 2;
    }
    const HANDLE file = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "cannot open the file: error %lu\n", GetLastError());
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    Sleep(INFINITE);
    CloseHandle(file);
    return 0;
}
