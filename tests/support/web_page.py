"""What every test of the web page stands on: the page's folder served on
127.0.0.1, headless Chromium driven through ChromeDriver with the DevTools
protocol at hand, a trap for any request that would leave the page's
origin, waiting for a condition with a time limit, and the cases run one by
one with a count at the end.

Everything a test starts (the server, the trap, ChromeDriver and the
browsers under it) ends when the test ends, however it ends: the server and
the trap are threads of the test itself, ChromeDriver and Chromium are
ended by the process ids this module saw them start with, and nothing else.
"""

import atexit
import functools
import gzip
import http.server
import json
import os
import re
import shutil
import signal
import socketserver
import sys
import tempfile
import threading
import time
import traceback
import urllib.parse
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

# The limits are long only so that a loaded machine (a 2-core CI host with
# other tests beside) is not taken for a fault: each wait ends as soon as
# its condition holds.
WAIT_SECONDS = 30


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def expect_equal(actual, expected, what):
    if actual != expected:
        raise Failure(f"{what}: {actual!r}, expected {expected!r}")


def wait_for(condition, what, seconds=WAIT_SECONDS):
    """Polls `condition` until it returns a true value (which it returns)
    or `seconds` have gone (a Failure naming `what` and the last value)."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not within {seconds} s (last seen: {value!r})")
        time.sleep(0.05)


# The texts the windows must show, as every front-end's tests take them:
# the C++ header of tests/support, written out there rather than taken from
# the program, read here as it stands.
def expected_texts():
    header = (Path(__file__).parent / "expected_texts.h").read_text(encoding="utf-8")
    texts = {}
    pattern = re.compile(r'inline constexpr std::string_view (\w+) =\s*((?:"(?:[^"\\]|\\.)*"\s*)+);')
    for name, literals in pattern.findall(header):
        text = ""
        for literal in re.findall(r'"((?:[^"\\]|\\.)*)"', literals):
            text += re.sub(r"\\(.)", lambda m: {"n": "\n", '"': '"', "\\": "\\"}[m.group(1)], literal)
        texts[name] = text
    check("ExplanationText" in texts and "TooBigText" in texts, "expected_texts.h: texts not found")
    return texts


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".woff2": "font/woff2",
        ".js": "text/javascript",
        ".css": "text/css",
        ".html": "text/html; charset=utf-8",
        ".webmanifest": "application/manifest+json",
    }

    def do_GET(self):  # noqa: N802 (the base's name)
        # A server taken offline answers nothing: the connection closes,
        # a kept-alive one too.
        if getattr(self.server, "offline", False):
            self.close_connection = True
            return
        if getattr(self.server, "compressed", False) and "gzip" in self.headers.get("Accept-Encoding", ""):
            self._send_compressed()
            return
        super().do_GET()

    def _send_compressed(self):
        """The file gzipped, as a production host sends it to a browser
        that accepts gzip (only when the server is told to)."""
        path = Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "index.html"
        if not path.is_file():
            self.send_error(404)
            return
        body = gzip.compress(path.read_bytes(), 9)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def end_headers(self):
        # Each load fetches the files again, as a first visit does.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):  # noqa: A002 (the base's name)
        pass

    def log_request(self, code="-", size="-"):
        self.server.notes.append((self.command, urllib.parse.unquote(self.path), int(code)))


class _LocalServer:
    """A server on 127.0.0.1 at a port the system chooses, answering from a
    thread of the test; what its handler notes goes into `notes`."""

    def __init__(self, handler):
        self._server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
        self._server.daemon_threads = True
        self._server.notes = []
        self.address = f"127.0.0.1:{self._server.server_address[1]}"
        threading.Thread(target=self._server.serve_forever, daemon=True).start()

    @property
    def notes(self):
        return list(self._server.notes)

    def close(self):
        self._server.shutdown()
        self._server.server_close()


class SiteServer(_LocalServer):
    """The page's folder on http://127.0.0.1:<port>/, each request noted as
    (method, path, status)."""

    def __init__(self, folder):
        super().__init__(functools.partial(_QuietHandler, directory=str(folder)))
        self.origin = f"http://{self.address}"

    @property
    def requests(self):
        return self.notes

    def set_offline(self, offline):
        """The network cut (every request fails) or back."""
        self._server.offline = offline

    def set_compressed(self, compressed):
        """Responses gzipped for a browser that accepts it, or sent as
        they are (the default)."""
        self._server.compressed = compressed

    def url(self, path=""):
        return f"{self.origin}/{path}"


class _TrapHandler(socketserver.StreamRequestHandler):
    def handle(self):
        line = self.rfile.readline(4096).decode("latin-1").strip()
        self.server.notes.append(line)
        self.wfile.write(b"HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")


# The hosts Chromium calls on its own, whatever page it shows and whatever
# flags it is given (its updater, its sign-in, Debian's default search
# engine's start page): a request of the browser's, not of the page's.
BROWSER_OWN_HOSTS = {
    "update.googleapis.com",
    "accounts.google.com",
    "clients2.google.com",
    "content-autofill.googleapis.com",
    "start.duckduckgo.com",
}


def _requested_host(request_line):
    """The host of a proxy's request line: `CONNECT host:443 HTTP/1.1` or
    `GET http://host/path HTTP/1.1`."""
    parts = request_line.split()
    if len(parts) < 2:
        return ""
    if parts[0] == "CONNECT":
        return parts[1].rsplit(":", 1)[0]
    return urllib.parse.urlsplit(parts[1]).hostname or ""


class RequestTrap(_LocalServer):
    """The browser's proxy: Chromium sends every request for another host
    than the loopback one here, where it is noted and refused. Whatever it
    catches left, or tried to leave, the page's origin, from any tab."""

    def __init__(self):
        super().__init__(_TrapHandler)

    @property
    def caught(self):
        return self.notes


def _start_time(pid):
    try:
        return Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()[19]
    except (OSError, IndexError):
        return None


def _descendants(root):
    """(pid, start time) of every process below `root`, from /proc."""
    parents = {}
    for entry in Path("/proc").iterdir():
        if entry.name.isdigit():
            try:
                fields = (entry / "stat").read_text().rsplit(")", 1)[1].split()
            except (OSError, IndexError):
                continue
            parents.setdefault(int(fields[1]), []).append(int(entry.name))
    found, todo = [], [root]
    while todo:
        for child in parents.get(todo.pop(), []):
            found.append((child, _start_time(child)))
            todo.append(child)
    return found


def _find_program(variable, *names):
    chosen = os.environ.get(variable)
    if chosen:
        return chosen
    for name in names:
        path = shutil.which(name)
        if path:
            return path
    raise Failure(f"none of {', '.join(names)} on PATH (or set {variable})")


def _end_on_signal(number, _frame):
    # SystemExit unwinds the test, so what it started ends (the `finally`
    # of its cases and the browser's atexit) however it is stopped.
    sys.exit(128 + number)


for _signal in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
    signal.signal(_signal, _end_on_signal)


class Browser:
    """Headless Chromium under ChromeDriver, with a profile of its own in
    `scratch`, its proxy the trap, and the page's performance log (the
    DevTools protocol's Network events) kept."""

    FLAGS = [
        "--headless=new",
        "--disable-gpu",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--disable-quic",
        # What Chromium would fetch for itself otherwise: the time, updates,
        # autofill, safe browsing, the search engine's page, and so on.
        "--disable-client-side-phishing-detection",
        "--disable-component-extensions-with-background-pages",
        "--disable-default-apps",
        "--disable-domain-reliability",
        "--disable-extensions",
        "--disable-breakpad",
        "--no-default-browser-check",
        "--no-pings",
        "--metrics-recording-only",
        "--password-store=basic",
        "--disable-features=Translate,MediaRouter,OptimizationHints,AutofillServerCommunication,"
        "NetworkTimeServiceQuerying,CertificateTransparencyComponentUpdater,InterestFeedContentSuggestions,"
        "SafeBrowsing,NewTabPage,NtpRealboxMatchSearchboxTheme,HttpsUpgrades",
        "--window-size=1280,900",
        "--lang=ru",
    ]

    def __init__(self, scratch, trap):
        self._processes = []
        profile = tempfile.mkdtemp(prefix="chromium-profile-", dir=scratch)
        options = webdriver.ChromeOptions()
        options.binary_location = _find_program("TRISYM_CHROMIUM", "chromium", "chromium-browser")
        for flag in self.FLAGS:
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.add_argument(f"--user-data-dir={profile}")
        options.add_argument(f"--proxy-server=http://{trap.address}")
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        service = Service(
            executable_path=_find_program("TRISYM_CHROMEDRIVER", "chromedriver"),
            log_path=str(Path(scratch) / "chromedriver.log"),
        )
        service.start()
        self._driver_pid = service.process.pid
        self._processes.append((self._driver_pid, _start_time(self._driver_pid)))
        atexit.register(self.quit)
        self.driver = webdriver.Chrome(service=service, options=options)
        self._processes += _descendants(self._driver_pid)
        self.requests = []  # every URL the page's tabs asked for, in order
        self.console = []

    # --- the page ---------------------------------------------------------

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def js_async(self, script, *args):
        """Runs `script`, an async function body; returns its result, or
        {"error": text} when it throws."""
        wrapper = (
            "const done = arguments[arguments.length - 1];"
            f"(async () => {{ {script} }})().then(done, e => done({{error: String(e)}}));"
        )
        return self.driver.execute_async_script(wrapper, *args)

    def cdp(self, method, params=None):
        return self.driver.execute_cdp_cmd(method, params or {})

    def actions(self):
        return ActionChains(self.driver)

    def keys(self, *keys):
        """Key presses sent to whatever has the focus, as a user types them."""
        self.actions().send_keys(*keys).perform()

    def chord(self, modifier, key):
        self.actions().key_down(modifier).send_keys(key).key_up(modifier).perform()

    def click_at(self, element):
        """A mouse click at the middle of `element`, reaching whatever lies
        there (a modal dialog's backdrop, say), as a user's click would."""
        self.actions().move_to_element(element).click().perform()

    def collect_logs(self):
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message.get("method") == "Network.requestWillBeSent":
                self.requests.append(message["params"]["request"]["url"])
        self.console += self.driver.get_log("browser")

    def quit(self):
        if not self._processes:
            return
        try:
            self.driver.quit()
        except Exception:  # the browser may be gone already
            pass
        deadline = time.monotonic() + 10
        for pid, started in self._processes:
            while _start_time(pid) == started and time.monotonic() < deadline:
                time.sleep(0.05)
            if started is not None and _start_time(pid) == started:
                try:
                    os.kill(pid, signal.SIGKILL)
                except OSError:
                    pass
        try:
            os.waitpid(self._driver_pid, os.WNOHANG)
        except ChildProcessError:
            pass
        self._processes = []


class PageSession:
    """A server for the page's folder, a trap and a browser. `scratch` is
    where the browser's profile, ChromeDriver's log and whatever the test
    saves (screenshots) go; it is kept for a look afterwards."""

    def __init__(self, site, scratch):
        self.site = Path(site)
        check((self.site / "index.html").is_file(), f"no page in {self.site}")
        self.scratch = Path(scratch)
        if self.scratch.exists():
            shutil.rmtree(self.scratch)
        self.scratch.mkdir(parents=True)
        self.server = SiteServer(self.site)
        self.trap = RequestTrap()
        self.browser = Browser(self.scratch, self.trap)
        self.origin = self.server.origin

    def open(self, path="index.html"):
        """Loads the page (again) and waits until it is ready."""
        driver = self.browser.driver
        driver.get(self.server.url(path))
        wait_for(lambda: self.browser.js("return document.documentElement.dataset.state") == "ready",
                 f"{path}: data-state=ready")

    def off_origin_requests(self):
        """Every request that left, or tried to leave, the page's origin (or
        its folder, opened as files): from the tabs' Network events, and
        from any tab or the browser itself through the trap."""
        self.browser.collect_logs()
        own = (self.origin + "/", self.site.resolve().as_uri() + "/")  # served, or opened as files
        strays = [url for url in self.browser.requests
                  if urllib.parse.urlsplit(url).scheme not in ("data", "blob", "chrome", "devtools", "about")
                  and not url.startswith(own)]
        # A connection that asked for nothing (the browser's preconnect)
        # carried nothing.
        caught = [line for line in self.trap.caught if line and _requested_host(line) not in BROWSER_OWN_HOSTS]
        return sorted(set(strays)) + sorted({f"(through the proxy) {line}" for line in caught})

    def expect_nothing_beyond_the_folder(self):
        """No request left the page's origin, and every file asked for
        was in its folder."""
        expect_equal(self.off_origin_requests(), [], "requests beyond the page's origin")
        missing = [r for r in self.server.requests if r[2] >= 400]
        expect_equal(missing, [], "requests for files the folder does not have")

    # The WCAG 2.1 A and AA rules of axe-core (tests/ui/web's npm package,
    # pinned by its lock file, installed by scripts/setup test).
    AXE = Path(__file__).resolve().parents[1] / "ui" / "web" / "node_modules" / "axe-core" / "axe.min.js"
    AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"]

    def expect_accessible(self, what):
        """axe-core run over the page as it stands: no violation of a WCAG
        2.1 A or AA rule. Its script goes in through the DevTools
        protocol, beside the page's own (whose policy it does not need)."""
        check(self.AXE.is_file(), f"{self.AXE} missing: run scripts/setup test")
        browser = self.browser
        if not browser.js("return typeof window.axe === 'object'"):
            browser.js(self.AXE.read_text(encoding="utf-8"))
        result = browser.js_async(
            "const r = await axe.run(document, {runOnly: {type: 'tag', values: arguments[0]},"
            " resultTypes: ['violations']});"
            "return r.violations.map(v => [v.id, v.impact, v.nodes.map(n => n.target.join(' ')).slice(0, 5)]);",
            self.AXE_TAGS)
        check(not isinstance(result, dict), f"{what}: axe-core did not run: {result}")
        expect_equal(result, [], f"{what}: WCAG 2.1 A/AA violations (axe-core)")

    def close(self):
        self.browser.quit()
        self.server.close()
        self.trap.close()

    def run(self, cases):
        """run_cases over `cases`, the browser and the servers closed after
        them whatever happens."""
        try:
            run_cases(cases)
        finally:
            self.close()


def expect_values(what, read, expected, seconds=10):
    """Waits until the mapping `read()` returns has each of `expected`'s
    values; fails naming the keys that still differ."""
    def differences():
        now = read()
        return {key: now[key] for key, value in expected.items() if now[key] != value}
    try:
        wait_for(lambda: not differences(), what, seconds=seconds)
    except Failure:
        raise Failure(f"{what}: {differences()}, expected {expected}") from None


def run_cases(cases):
    """Runs each (name, function) in order, reporting each failure with its
    traceback; prints the count and exits 0 when all passed, 1 otherwise."""
    failed = 0
    for name, case in cases:
        try:
            case()
            print(f"PASS: {name}", flush=True)
        except Exception:  # a case's failure of any kind is its own
            failed += 1
            print(f"FAIL: {name}", flush=True)
            traceback.print_exc()
    print(f"{len(cases) - failed} passed, {failed} failed", flush=True)
    sys.exit(1 if failed else 0)


__all__ = ["Keys", "Failure", "check", "expect_equal", "wait_for", "expected_texts", "PageSession", "expect_values", "run_cases"]
