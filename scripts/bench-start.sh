#!/usr/bin/env bash
# Measures the program's start as a user meets it: from launching the executable until its main
# window is on the screen, when a key is pressed as soon as the splash window shows. Runs the
# program on a virtual X server (xvfb-run) with a configuration folder of its own, five times.
#   scripts/bench-start.sh [build folder]      default build/test, made by scripts/test.sh --plain
# Needs xvfb-run and xwininfo (Debian: xvfb, x11-utils); the key is sent through libXtst.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/test}
program=$build/corvane
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }
if [ -z "${CORVANE_BENCH_IN_X:-}" ]; then
    exec env CORVANE_BENCH_IN_X=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

python3 - "$program" <<'PY'
import ctypes, os, re, statistics, subprocess, sys, tempfile, time

program = sys.argv[1]
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
space = x11.XKeysymToKeycode(display, 0x20)

caption = re.compile(r'"TCP/IP Corvane V4\.01": .*?\s(\d+)x(\d+)\+')

def shown():
    """The sizes of the program's mapped windows that carry its caption."""
    tree = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True).stdout
    return [(int(w), int(h)) for w, h in caption.findall(tree)]

def wait_for(test, limit=10.0):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        if test(shown()):
            return time.monotonic()
        time.sleep(0.002)
    raise SystemExit("the window did not show")

totals, afterKey = [], []
for run in range(5):
    with tempfile.TemporaryDirectory() as config:
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=config)
        start = time.monotonic()
        proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            splash = wait_for(lambda sizes: len(sizes) >= 1)
            time.sleep(0.05)  # the splash window takes the keyboard once it is mapped
            pressed = time.monotonic()
            xtst.XTestFakeKeyEvent(display, space, 1, 0)
            xtst.XTestFakeKeyEvent(display, space, 0, 0)
            x11.XFlush(display)
            main = wait_for(lambda sizes: any(w > 500 for w, h in sizes))
            if main - start > 4.5:
                raise SystemExit("the key did not end the splash window")
            totals.append((main - start - (pressed - splash)) * 1000)
            afterKey.append((main - pressed) * 1000)
        finally:
            proc.terminate()
            proc.wait()

print("start to main window, the key pressed as the splash shows: median %.0f ms (%s)"
      % (statistics.median(totals), ", ".join("%.0f" % t for t in totals)))
print("key to main window: median %.0f ms" % statistics.median(afterKey))
PY
