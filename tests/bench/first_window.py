"""Start to first window: how long each program takes from its start until the X server maps its first
window, against a bare Qt window started the same way in the same run.

Every start runs on a virtual screen of its own (Xvfb, no window manager, so that nothing but the program
decides when its window appears), in a fresh copy of a working folder prepared as after the operator's
first start, with the exchange folder holding the fullest hall. The clock runs from just before the
process is created until the MapNotify of its first top-level window (override-redirect windows such as
tooltips do not count). The programs take turns, and each figure is the median of its starts.

Usage: first_window.py BIN_FOLDER [STARTS]"""

import ctypes
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PROGRAMS = ["bare_window", "tavlora", "podiva", "webrana"]
LIMIT = 1.5
TIMEOUT = 30
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19

xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]
xlib.XPending.argtypes = [ctypes.c_void_p]
xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
xlib.XFlush.argtypes = [ctypes.c_void_p]
xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]


class XEvent(ctypes.Union):
    # type, serial, send_event, display, event, window, override_redirect: longs 0, 1, 2, 3, 4, 5, 6.
    _fields_ = [("type", ctypes.c_int), ("longs", ctypes.c_long * 24)]


class Screen:
    """An Xvfb server on a display that it picks itself."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "3520x1080x24",
                                        "-nolisten", "tcp"], pass_fds=[write],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as chosen:
            self.name = ":" + chosen.readline().strip()
        self.display = xlib.XOpenDisplay(self.name.encode())
        if not self.display:
            raise RuntimeError("cannot open " + self.name)
        xlib.XSelectInput(self.display, xlib.XDefaultRootWindow(self.display), SUBSTRUCTURE_NOTIFY_MASK)
        xlib.XFlush(self.display)

    def close(self):
        xlib.XCloseDisplay(self.display)
        self.server.terminate()
        self.server.wait()

    def first_map(self, deadline):
        """Waits for the next top-level window to be mapped; False at the deadline."""
        event = XEvent()
        connection = xlib.XConnectionNumber(self.display)
        while time.monotonic() < deadline:
            while xlib.XPending(self.display):
                xlib.XNextEvent(self.display, ctypes.byref(event))
                if event.type == MAP_NOTIFY and not ctypes.c_int(event.longs[6]).value:
                    return True
            select.select([connection], [], [], 0.005)
        return False


def prepare(bin_folder, root):
    """The exchange folder and one working folder per program, as after the operator's first start."""
    exchange = os.path.join(root, "Quendrix")
    subprocess.run([os.path.join(bin_folder, "office"), exchange, "--full-hall", "--stage", "50"], check=True)
    folders = {}
    for program in PROGRAMS:
        folder = os.path.join(root, "template-" + program)
        os.makedirs(folder)
        if program != "bare_window":
            subprocess.run([os.path.join(bin_folder, "sample_settings"), program, exchange], cwd=folder,
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        folders[program] = folder
    return folders


def start(bin_folder, program, template, root, number):
    """Seconds from the start until the first window; the program is ended after it."""
    folder = os.path.join(root, f"{program}-{number}")
    shutil.copytree(template, folder)
    screen = Screen()
    try:
        environment = dict(os.environ, DISPLAY=screen.name, QT_QPA_PLATFORM="xcb")
        began = time.monotonic()
        process = subprocess.Popen([os.path.join(bin_folder, program)], cwd=folder, env=environment,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        mapped = screen.first_map(began + TIMEOUT)
        ended = time.monotonic()
        process.terminate()
        process.wait()
        if not mapped:
            raise RuntimeError(f"{program} showed no window within {TIMEOUT} s")
        return ended - began
    finally:
        screen.close()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    bin_folder = os.path.abspath(sys.argv[1])
    starts = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    times = {program: [] for program in PROGRAMS}
    with tempfile.TemporaryDirectory() as root:
        templates = prepare(bin_folder, root)
        for number in range(starts):
            # Each round in another order, so that no program always follows the same one.
            order = PROGRAMS[number % len(PROGRAMS):] + PROGRAMS[:number % len(PROGRAMS)]
            for program in order:
                times[program].append(start(bin_folder, program, templates[program], root, number))
    bare = statistics.median(times["bare_window"])
    print(f"{'Start to first window (median of ' + str(starts) + ')':<44}{'Time':>10}{'Ratio':>9}")
    print(f"{'bare_window':<44}{bare * 1000:>7.1f} ms{1:>9.2f}")
    failed = False
    for program in PROGRAMS[1:]:
        median = statistics.median(times[program])
        ratio = median / bare
        failed |= ratio > LIMIT
        print(f"{program:<44}{median * 1000:>7.1f} ms{ratio:>9.2f} must stay at most {LIMIT} times bare")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
