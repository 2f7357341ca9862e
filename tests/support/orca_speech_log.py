#!/usr/bin/python3
"""Orca with a written record of everything it speaks.

  orca_speech_log.py run LOG PREFS   runs Orca (its preferences in PREFS),
                                     writing its debug log to LOG
  orca_speech_log.py said LOG        prints what it has spoken so far, one
                                     utterance a line (each run of spaces
                                     and line breaks as one space: what is
                                     heard)

Orca is run from its own modules rather than its launcher, which refuses to
start beside another Orca of the same user and offers to end it: a test
starts its own, in its own session, and ends only that one. Each utterance
is written to the log as Orca hands it to the speech server, whether or not
the server speaks it aloud.
"""

import os
import re
import signal
import sys

MARK = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '")
# What follows the text: Orca's voice settings, or a list of them.
END = re.compile(r"' ?\[?\{'.*\}\]?$")
LOG_LINE = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")


def run(log, prefs):
    sys.argv = [sys.argv[0]]
    from orca import debug

    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")
    from orca import orca

    from gi.repository import GLib

    # Told to end, Orca would wind its session down, which can hang for
    # good once the buses around it go, and its own handler waits for the
    # main loop to give Python a turn; a test's Orca ends at once, its log
    # written to the last line. Set up once the loop runs, after Orca has
    # set its own handlers.
    def end_at_once():
        debug.debugFile.flush()
        os._exit(0)

    def on_term():
        GLib.unix_signal_add(GLib.PRIORITY_HIGH, signal.SIGTERM, end_at_once)
        return False

    GLib.idle_add(on_term)
    manager = orca.getSettingsManager()
    manager.activate(prefs, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


def heard(parts):
    print(" ".join(" ".join(parts).split()), flush=True)


def said(log):
    utterance = None
    with open(log, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if utterance is None:
                match = MARK.match(line)
                if not match:
                    continue
                line = line[match.end():]
                utterance = []
            elif LOG_LINE.match(line):  # an unended utterance: cut short
                heard(utterance)
                utterance = None
                continue
            end = END.search(line)
            if end:
                utterance.append(line[: end.start()])
                heard(utterance)
                utterance = None
            else:
                utterance.append(line)
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "run":
        sys.exit(run(sys.argv[2], sys.argv[3]))
    if len(sys.argv) == 3 and sys.argv[1] == "said":
        sys.exit(said(sys.argv[2]))
    sys.exit(__doc__)
