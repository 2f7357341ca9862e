#!/usr/bin/python3
"""What the built trisym-convert.exe says about itself: a console program
that loads KERNEL32 and the C runtime (msvcrt) and no other DLL, so no
windowing library; its version record, with the product name and version
of trisym.exe's (read from trisym.exe itself where it is built); the
program's icon, image for image as packaging/trisym.ico holds it.
Usage: executable_record_test.py TRISYM_CONVERT_EXE PROJECT_VERSION OBJDUMP ICO [TRISYM_EXE]"""
import re
import struct
import subprocess
import sys

import pefile

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


RT_ICON, RT_GROUP_ICON = 3, 14


def resources(pe, type_id):
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id == type_id:
            for named in entry.directory.entries:
                for language in named.directory.entries:
                    data = language.data.struct
                    yield named, pe.get_data(data.OffsetToData, data.Size)


def version_strings(pe):
    strings = {}
    for info in getattr(pe, "FileInfo", [[]])[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                strings.update({k.decode(): v.decode().rstrip("\0") for k, v in table.entries.items()})
    return strings


def ico_images(path):
    """The images of an .ico file, by their entries' order."""
    data = open(path, "rb").read()
    _, kind, count = struct.unpack_from("<HHH", data)
    images = []
    for i in range(count):
        *_, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        images.append(data[offset:offset + size])
    return kind, images


def main():
    exe, version, objdump, ico = sys.argv[1:5]
    window_exe = sys.argv[5] if len(sys.argv) > 5 and sys.argv[5] else None
    pe = pefile.PE(exe)

    check(pe.FILE_HEADER.Machine == pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"], "not x86-64")
    check(pe.OPTIONAL_HEADER.Subsystem == pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_CUI"],
          "not a console program")

    # The DLLs it loads, as objdump reads the import table, and as pefile
    # does: the same two.
    listing = subprocess.run([objdump, "-p", exe], check=True, capture_output=True, text=True).stdout
    dlls = sorted(name.lower() for name in re.findall(r"DLL Name:\s*(\S+)", listing))
    check(dlls == ["kernel32.dll", "msvcrt.dll"], "imports %s, expected KERNEL32.dll and msvcrt.dll" % dlls)
    imported = sorted(entry.dll.decode().lower() for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", []))
    check(imported == dlls, "pefile reads the imports %s, objdump %s" % (imported, dlls))
    delayed = [entry.dll.decode() for entry in getattr(pe, "DIRECTORY_ENTRY_DELAY_IMPORT", [])]
    check(not delayed, "loads %s later" % delayed)

    # The version record: both numbers and the strings.
    parts = [int(part) for part in version.split(".")] + [0] * (4 - len(version.split(".")))
    number = ((parts[0] << 16 | parts[1]), (parts[2] << 16 | parts[3]))
    fixed = pe.VS_FIXEDFILEINFO[0] if hasattr(pe, "VS_FIXEDFILEINFO") else None
    check(fixed is not None, "no version record")
    if fixed is not None:
        check((fixed.FileVersionMS, fixed.FileVersionLS) == number,
              "file version %x.%x" % (fixed.FileVersionMS, fixed.FileVersionLS))
        check((fixed.ProductVersionMS, fixed.ProductVersionLS) == number, "product version")
    strings = version_strings(pe)
    expected = {"FileVersion": version, "ProductVersion": version, "ProductName": "Trisym",
                "InternalName": "trisym-convert", "OriginalFilename": "trisym-convert.exe"}
    for key, value in expected.items():
        check(strings.get(key) == value, "%s is %r, expected %r" % (key, strings.get(key), value))
    check(strings.get("FileDescription", "") != "", "no file description")
    if window_exe:
        window = version_strings(pefile.PE(window_exe))
        for key in ("CompanyName", "ProductName", "ProductVersion", "FileVersion", "LegalCopyright"):
            check(strings.get(key) == window.get(key),
                  "%s is %r, trisym.exe's %r" % (key, strings.get(key), window.get(key)))

    # The icon: one group, whose images are those of the program's .ico.
    kind, ico_data = ico_images(ico)
    check(kind == 1 and ico_data, "%s is no icon" % ico)
    groups = list(resources(pe, RT_GROUP_ICON))
    check(len(groups) == 1, "%d icon groups" % len(groups))
    images = {named.id: data for named, data in resources(pe, RT_ICON)}
    for _, group in groups:
        _, group_kind, count = struct.unpack_from("<HHH", group)
        ids = [struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)[7] for i in range(count)]
        check(group_kind == 1, "not an icon group")
        check([images.get(i) for i in ids] == ico_data, "the icon's images are not those of %s" % ico)

    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
