"""A desktop of our own for the programs: a virtual screen with a window manager, and hands that
find controls as the accessibility layer reports them and work them with real mouse and key events.

Everything it starts runs in a process group of its own and is ended by close(), also when a check
fails; should this script itself be killed, the kernel ends its children."""

import contextlib
import ctypes
import os
import signal
import subprocess
import time

import pyatspi
from gi.repository import GLib

SCREEN = "3520x1080"
_PR_SET_PDEATHSIG = 1


def _die_with_parent():
    os.setsid()
    ctypes.CDLL(None).prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


def wait_for(what, check, seconds=30.0):
    """Asks `check` until it gives something, and returns that."""
    end = time.monotonic() + seconds
    while True:
        try:
            found = check()
        except GLib.GError:  # a control went away while the tree was walked: ask again
            found = None
        if found:
            return found
        if time.monotonic() > end:
            raise AssertionError(f"waited {seconds:.0f} s for {what}")
        time.sleep(0.2)


class Program:
    """One of ours, started as the operator starts it: in its working folder, without arguments."""

    def __init__(self, desk, path, folder):
        self.name = os.path.basename(path)
        self.folder = folder
        self._env = desk.env
        os.makedirs(folder, exist_ok=True)
        self._log = open(os.path.join(desk.home, self.name + ".log"), "w+b")
        self.process = subprocess.Popen([path], env=desk.env, cwd=folder, stdout=self._log,
                                        stderr=subprocess.STDOUT, preexec_fn=_die_with_parent)

    def visible_windows(self):
        """The X windows that the program shows, menus too, which the accessibility layer leaves out."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                               env=self._env, capture_output=True, text=True, timeout=20)
        return len(found.stdout.split())

    def output(self):
        self._log.flush()
        self._log.seek(0)
        return self._log.read().decode(errors="replace")

    def wait_for_end(self, seconds=20.0):
        """The exit code, once the program has ended by itself."""
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{self.name} did not end within {seconds:.0f} s") from None

    def kill(self):
        if self.process.poll() is None:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
        self._log.close()


class Desk:
    """Xvfb on a display number that it picks itself, a session bus with the accessibility bus, and
    openbox. Programs started on it see only this display, bus and home folder."""

    def __init__(self, home, screen=SCREEN):
        self.home = home
        self.screen = screen
        self.programs = []
        self._services = []
        try:
            self._start()
        except BaseException:
            self.close()
            raise

    def _start(self):
        os.makedirs(self.home, mode=0o700, exist_ok=True)
        self.env = dict(os.environ, HOME=self.home, XDG_RUNTIME_DIR=self.home, QT_QPA_PLATFORM="xcb",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="de_DE.UTF-8")
        for name in ("WAYLAND_DISPLAY", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER"):
            self.env.pop(name, None)

        # The server takes the first free number and tells it; tests beside this one never clash.
        # Without -noreset it starts afresh whenever its last client leaves, which cut off a window
        # manager that was just connecting when the accessibility launcher left.
        reading, writing = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(writing), "-screen", "0", self.screen + "x24", "-nolisten", "tcp",
                     "-noreset"], pass_fds=(writing,))
        os.close(writing)
        with os.fdopen(reading) as answer:
            number = wait_for("the X server", answer.readline, 20).strip()
        self.display = ":" + number
        self.env["DISPLAY"] = self.display

        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = wait_for("the session bus", bus.stdout.readline, 20).strip()
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self._spawn(["openbox"])
        os.environ.update({key: self.env[key] for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
        wait_for("the window manager", lambda: subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True,
            text=True).stdout.count("window id"), 20)

    def _spawn(self, command, **options):
        options.setdefault("stdout", subprocess.DEVNULL)
        process = subprocess.Popen(command, env=self.env, stderr=subprocess.DEVNULL,
                                   preexec_fn=_die_with_parent, **options)
        self._services.append(process)
        return process

    def start(self, path, folder):
        program = Program(self, path, folder)
        self.programs.append(program)
        return program

    def close(self):
        for program in self.programs:
            program.kill()
        for process in reversed(self._services):
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, signal.SIGTERM)
        for process in self._services:
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                with contextlib.suppress(ProcessLookupError):
                    os.killpg(process.pid, signal.SIGKILL)
                process.wait()
            if process.stdout:
                process.stdout.close()

    # Hands

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.env, check=True, timeout=20)

    def click(self, accessible, double=False):
        x, y, width, height = extents(accessible)
        self.xdotool("mousemove", "--sync", x + width // 2, y + height // 2)
        self.xdotool("click", "--repeat", 2 if double else 1, "--delay", 80, 1)

    def type(self, text):
        self.xdotool("type", "--delay", 20, text)

    def key(self, *keys):
        self.xdotool("key", *keys)

    def screenshot(self, path, box=None):
        """The screen, or a box of it (x, y, width, height), as a PNG."""
        crop = []
        if box:
            # A window may reach beyond the screen's edge, where there is nothing to see.
            x, y, width, height = box
            crop = ["-crop", f"{width + min(x, 0)}x{height + min(y, 0)}+{max(x, 0)}+{max(y, 0)}"]
        subprocess.run(["import", "-window", "root", *crop, path], env=self.env, check=True, timeout=30)


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def application(name, seconds=30.0):
    def look():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None
    return wait_for(f"the program {name}", look, seconds)


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def enabled(accessible):
    return accessible.getState().contains(pyatspi.STATE_ENABLED)


def checked(accessible):
    return accessible.getState().contains(pyatspi.STATE_CHECKED)


def find(root, name, role=None, seconds=15.0):
    """The first shown control below `root` with this name (and role, such as "push button")."""
    def look():
        for each in descendants(root):
            if each.name == name and (role is None or each.getRoleName() == role) and showing(each):
                return each
        return None
    return wait_for(f"'{name}'", look, seconds)


def texts(root, role):
    """The names of the shown controls of a role below `root`, in the order of the tree."""
    return [each.name for each in descendants(root) if each.getRoleName() == role and showing(each)]


def shown_windows(app):
    """The program's top-level windows and dialogs that are on the screen; a dialog that a window
    keeps for its next use is not, while it is hidden."""
    return [each for each in app if each is not None and showing(each)]


def window(app, title, seconds=15.0):
    """A shown top-level window or dialog of the program, by its title."""
    def look():
        return next((each for each in shown_windows(app) if each.name == title), None)
    return wait_for(f"the window '{title}'", look, seconds)


def window_titles(app):
    return [each.name for each in shown_windows(app)]
