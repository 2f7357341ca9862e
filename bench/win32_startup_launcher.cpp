// Starts Win32 programs in turn and measures each start. Time: from
// CreateProcess until the program waits for input (WaitForInputIdle: its
// message loop found nothing left to do, so its window has been created
// and painted) with a visible top-level window. Memory, read then: the
// peak working set (GetProcessMemoryInfo) and the private bytes, counted
// as the committed private pages that VirtualQueryEx finds, since Wine
// reports no PrivateUsage. Then the program is ended, and the next one
// starts after a pause. One warm-up round is not counted. Prints every
// run, the medians, and each program's medians over the first program's.
//
// Usage: win32_startup_launcher.exe RUNS PROGRAM.exe [PROGRAM.exe...]
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr DWORD StartTimeoutMilliseconds = 60000;
// After each program has gone, before the next start: time for the X
// server and Wine's own processes to finish with its window. Without it
// the next start takes about twice as long and varies by a fifth.
constexpr DWORD SettleMilliseconds = 300;

struct Start {
    double milliseconds = 0;
    double peakWorkingSetMiB = 0;
    double privateMiB = 0;
};

// A started program, ended when this goes.
class ChildProcess {
public:
    explicit ChildProcess(const std::wstring& program) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring commandLine = L"\"" + program + L"\"";
        if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &info_) == 0) {
            info_ = {};
        }
    }
    ~ChildProcess() {
        if (info_.hProcess != nullptr) {
            TerminateProcess(info_.hProcess, 0);
            WaitForSingleObject(info_.hProcess, 10000);
            CloseHandle(info_.hThread);
            CloseHandle(info_.hProcess);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    HANDLE Process() const { return info_.hProcess; }
    DWORD Id() const { return info_.dwProcessId; }

private:
    PROCESS_INFORMATION info_{};
};

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

bool HasVisibleWindow(DWORD processId) {
    struct Search {
        DWORD processId;
        bool found;
    } search{processId, false};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            search.found = owner == search.processId && IsWindowVisible(window) != FALSE;
            return search.found ? FALSE : TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Committed pages of the process's own (heaps, stacks, its data), not
// those mapped from image files or shared sections.
std::size_t CommittedPrivateBytes(HANDLE process) {
    std::size_t total = 0;
    MEMORY_BASIC_INFORMATION region;
    for (auto address = static_cast<const char*>(nullptr);
         VirtualQueryEx(process, address, &region, sizeof region) == sizeof region;
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) {
            total += region.RegionSize;
        }
    }
    return total;
}

bool Measure(const std::wstring& program, Start& start) {
    LARGE_INTEGER before;
    QueryPerformanceCounter(&before);
    const ChildProcess child(program);
    if (child.Process() == nullptr) {
        std::fwprintf(stderr, L"cannot start %ls (error %lu)\n", program.c_str(), GetLastError());
        return false;
    }
    const ULONGLONG deadline = GetTickCount64() + StartTimeoutMilliseconds;
    while (WaitForInputIdle(child.Process(), StartTimeoutMilliseconds) != 0 || !HasVisibleWindow(child.Id())) {
        if (GetTickCount64() > deadline || WaitForSingleObject(child.Process(), 1) == WAIT_OBJECT_0) {
            std::fwprintf(stderr, L"%ls showed no window waiting for input\n", program.c_str());
            return false;
        }
    }
    LARGE_INTEGER after;
    QueryPerformanceCounter(&after);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(child.Process(), &memory, sizeof memory) == 0) {
        std::fwprintf(stderr, L"no memory figures for %ls\n", program.c_str());
        return false;
    }
    constexpr double MiB = 1024.0 * 1024.0;
    start.milliseconds = Milliseconds(before, after);
    start.peakWorkingSetMiB = static_cast<double>(memory.PeakWorkingSetSize) / MiB;
    start.privateMiB = static_cast<double>(CommittedPrivateBytes(child.Process())) / MiB;
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

const wchar_t* BaseName(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return path.c_str() + (slash == std::wstring::npos ? 0 : slash + 1);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fwprintf(stderr, L"usage: %ls RUNS PROGRAM.exe [PROGRAM.exe...]\n", argv[0]);
        return 2;
    }
    const long runs = std::wcstol(argv[1], nullptr, 10);
    if (runs < 1) {
        std::fwprintf(stderr, L"RUNS must be at least 1\n");
        return 2;
    }
    const std::vector<std::wstring> programs(argv + 2, argv + argc);
    std::vector<std::vector<Start>> starts(programs.size());

    std::wprintf(L"%-28ls %5ls %10ls %12ls %12ls\n", L"program", L"run", L"time ms", L"peak WS MiB",
                 L"private MiB");
    for (long run = 0; run <= runs; ++run) {  // run 0 warms up
        for (std::size_t index = 0; index < programs.size(); ++index) {
            Start start;
            if (!Measure(programs[index], start)) {
                return 1;
            }
            Sleep(SettleMilliseconds);
            if (run > 0) {
                starts[index].push_back(start);
                std::wprintf(L"%-28ls %5ld %10.1f %12.2f %12.2f\n", BaseName(programs[index]), run,
                             start.milliseconds, start.peakWorkingSetMiB, start.privateMiB);
            }
        }
    }

    std::wprintf(L"\nmedians of %ld runs each, alternating (ratios: over %ls)\n", runs, BaseName(programs[0]));
    std::wprintf(L"%-28ls %10ls %12ls %12ls %8ls %8ls %8ls\n", L"program", L"time ms", L"peak WS MiB",
                 L"private MiB", L"time", L"peak WS", L"private");
    std::array<double, 3> first{};
    for (std::size_t index = 0; index < programs.size(); ++index) {
        std::vector<double> milliseconds, peak, privateBytes;
        for (const Start& start : starts[index]) {
            milliseconds.push_back(start.milliseconds);
            peak.push_back(start.peakWorkingSetMiB);
            privateBytes.push_back(start.privateMiB);
        }
        const std::array<double, 3> medians{Median(milliseconds), Median(peak), Median(privateBytes)};
        if (index == 0) {
            first = medians;
        }
        std::wprintf(L"%-28ls %10.1f %12.2f %12.2f %7.2fx %7.2fx %7.2fx\n", BaseName(programs[index]), medians[0],
                     medians[1], medians[2], medians[0] / first[0], medians[1] / first[1], medians[2] / first[2]);
    }
    return 0;
}
