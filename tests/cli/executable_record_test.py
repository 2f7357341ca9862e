#!/usr/bin/python3
"""What the built trisym-convert.exe says about itself: a console program
that loads KERNEL32 and the C runtime (msvcrt) and no other DLL, so no
windowing library.
Usage: executable_record_test.py TRISYM_CONVERT_EXE PROJECT_VERSION OBJDUMP"""
import re
import subprocess
import sys

import pefile

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def main():
    exe, _version, objdump = sys.argv[1:4]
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

    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
