#!/usr/bin/python3
"""What the built trisym.exe says about itself: its version record, its icon,
its manifest, and the DLLs it needs (Windows' own only).
Usage: executable_record_test.py TRISYM_EXE PROJECT_VERSION OBJDUMP"""
import re
import struct
import subprocess
import sys

import pefile

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24

# DLLs that every Windows installation has.
SYSTEM_DLL = re.compile(
    r"^(kernel32|user32|gdi32|shell32|comctl32|comdlg32|ole32|oleaut32|advapi32|shlwapi|uxtheme|"
    r"msvcrt|ucrtbase|ws2_32|version|imm32|winmm|api-ms-win-[a-z0-9-]+)\.dll$", re.IGNORECASE)

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def resources(pe, type_id):
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id == type_id:
            for named in entry.directory.entries:
                for language in named.directory.entries:
                    data = language.data.struct
                    yield named, pe.get_data(data.OffsetToData, data.Size)


def main():
    exe, version, objdump = sys.argv[1:4]
    pe = pefile.PE(exe)

    check(pe.FILE_HEADER.Machine == pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"], "not x86-64")
    check(pe.OPTIONAL_HEADER.Subsystem == pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"],
          "not a GUI program")

    # Version record: both numeric versions and the strings.
    parts = [int(part) for part in version.split(".")] + [0] * (4 - len(version.split(".")))
    fixed = pe.VS_FIXEDFILEINFO[0]
    number = ((parts[0] << 16 | parts[1]), (parts[2] << 16 | parts[3]))
    check((fixed.FileVersionMS, fixed.FileVersionLS) == number, "file version %x.%x" % (fixed.FileVersionMS, fixed.FileVersionLS))
    check((fixed.ProductVersionMS, fixed.ProductVersionLS) == number, "product version")
    strings = {}
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                strings.update({k.decode(): v.decode().rstrip("\0") for k, v in table.entries.items()})
    expected = {"FileVersion": version, "ProductVersion": version, "ProductName": "Trisym",
                "InternalName": "Trisym", "OriginalFilename": "trisym.exe"}
    for key, value in expected.items():
        check(strings.get(key) == value, "%s is %r, expected %r" % (key, strings.get(key), value))

    # The icon: a group with a 32 x 32 image, 16 colours.
    groups = list(resources(pe, RT_GROUP_ICON))
    check(len(groups) == 1, "%d icon groups" % len(groups))
    icons = {named.id for named, _ in resources(pe, RT_ICON)}
    for _, group in groups:
        _, kind, count = struct.unpack_from("<HHH", group)
        check(kind == 1 and count >= 1, "not an icon group")
        entries = [struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i) for i in range(count)]
        sizes = {(width or 256, height or 256) for width, height, *_ in entries}
        check((32, 32) in sizes, "icon sizes %s" % sorted(sizes))
        check(any(colours == 16 or bits == 4 for _, _, colours, _, _, bits, _, _ in entries), "not 16 colours")
        check(all(entry[7] in icons for entry in entries), "an icon image is missing")

    # The manifest (id 1): DPI aware per monitor, the classic controls (no
    # dependency on the common controls 6, which would load them at start).
    manifests = {named.id: data.decode("utf-8") for named, data in resources(pe, RT_MANIFEST)}
    manifest = manifests.get(1, "")
    check(manifest != "", "no manifest with id 1")
    check(re.search(r"<dpiAwareness[^>]*>\s*PerMonitorV2", manifest) is not None, "no per-monitor-v2 DPI awareness")
    check(re.search(r"<dpiAware[^>]*>\s*true/pm", manifest) is not None, "no per-monitor DPI awareness for older Windows")
    check("Microsoft.Windows.Common-Controls" not in manifest, "depends on the common controls")
    check("supportedOS" in manifest, "no supported OS")

    # The DLLs it loads: Windows' own only (statically linked otherwise).
    listing = subprocess.run([objdump, "-p", exe], check=True, capture_output=True, text=True).stdout
    dlls = re.findall(r"DLL Name:\s*(\S+)", listing)
    check(dlls, "objdump lists no DLL")
    for dll in dlls:
        check(SYSTEM_DLL.match(dll) is not None, "needs %s" % dll)
    # None that start-up does not need: the shell and COM are loaded by the
    # help command when first asked, the common controls not at all.
    for dll in dlls:
        check(re.match(r"^(shell32|ole32|comctl32)\.dll$", dll, re.IGNORECASE) is None, "loads %s at start" % dll)

    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
