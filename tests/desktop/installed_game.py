"""Installs the game into an empty folder and runs it from there, in a real window.

    tools/with-display 1024x600 python3 installed_game.py CMAKE BUILD_DIR [unittest arguments]
"""

import configparser
import contextlib
import ctypes
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

CMAKE, BUILD_DIR = sys.argv[1:3]
PATIENCE_SECONDS = 90
CANVAS_WIDTH, CANVAS_HEIGHT = 720, 1280


def xdotool(*arguments, display=None):
    command = ["xdotool", *map(str, arguments)]
    environment = {**os.environ, **({"DISPLAY": display} if display else {})}
    return subprocess.run(
        command, capture_output=True, text=True, timeout=PATIENCE_SECONDS, env=environment
    ).stdout.strip()


@contextlib.contextmanager
def display_of_its_own():
    """An X server that a test may take away; yields its DISPLAY and the server."""
    reading, writing = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(writing), "-noreset", "-nolisten", "tcp",
                               "-screen", "0", "1024x600x24"], pass_fds=[writing],
                              stderr=subprocess.DEVNULL)
    os.close(writing)
    with os.fdopen(reading) as numbers:
        number = numbers.readline().strip()
    try:
        yield f":{number}", server
    finally:
        server.kill()
        server.wait()


def ask_to_close(window, display=None):
    """Sends what a window manager sends when the close button is pressed."""
    long, pointer = ctypes.c_long, ctypes.c_void_p

    class ClientMessage(ctypes.Structure):
        _fields_ = [
            ("type", ctypes.c_int), ("serial", long), ("send_event", ctypes.c_int),
            ("display", pointer), ("window", long), ("message_type", long),
            ("format", ctypes.c_int), ("data", long * 17),
        ]

    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = pointer
    x11.XInternAtom.restype = long
    display = pointer(x11.XOpenDisplay(display.encode() if display else None))
    client_message = 33
    event = ClientMessage(type=client_message, window=window, format=32)
    event.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, long(window), 0, long(0), ctypes.byref(event))
    x11.XCloseDisplay(display)


def message_boxes():
    """The windows without a class, as a message box is and the game's window is not. It names
    itself only in UTF-8, which xdotool does not search."""
    pointer, window = ctypes.c_void_p, ctypes.c_ulong

    class ClassHint(ctypes.Structure):
        _fields_ = [("name", ctypes.c_char_p), ("class_", ctypes.c_char_p)]

    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = pointer
    x11.XDefaultRootWindow.restype = window
    display = pointer(x11.XOpenDisplay(None))
    root, parent, children, count = window(), window(), ctypes.POINTER(window)(), ctypes.c_uint()
    x11.XQueryTree(display, window(x11.XDefaultRootWindow(display)), ctypes.byref(root),
                   ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count))
    found = [child for child in (children[index] for index in range(count.value))
             if not x11.XGetClassHint(display, window(child), ctypes.byref(ClassHint()))]
    x11.XCloseDisplay(display)
    return found


def buttons_to_the_battle():
    """The middle of each button on a newcomer's way, on the canvas, as playtest finds it."""
    way = ["TitleManager/loginStartButton", "UIConnectAccPopup/GuestLogin",
           "TitleManager/gameStartButton", "CutSceneController/skipButton"]
    script = "".join(f"until {button}\nwait 2\ntree\ntap {button}\n" for button in way)
    tree = subprocess.run([Path(BUILD_DIR) / "playtest"], input=script, stdout=subprocess.PIPE,
                          text=True, check=True).stdout
    boxes = {path: box for path, *box, _ in (line.split("\t") for line in tree.splitlines())}
    return [(x + width / 2, y + height / 2)
            for x, y, width, height in (map(int, boxes[button]) for button in way)]


def click(window, size, point, display=None):
    """The canvas is as large as fits, in the middle of the window."""
    scale = min(size[0] / CANVAS_WIDTH, size[1] / CANVAS_HEIGHT)
    x = size[0] / 2 + (point[0] - CANVAS_WIDTH / 2) * scale
    y = size[1] / 2 + (point[1] - CANVAS_HEIGHT / 2) * scale
    xdotool("mousemove", "--window", window, round(x), round(y), "click", 1, "sleep", 0.5,
            display=display)


def as_a_background_job():
    signal.signal(signal.SIGINT, signal.SIG_IGN)
    signal.signal(signal.SIGHUP, signal.SIG_DFL)


class InstalledGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.way_to_the_battle = buttons_to_the_battle()
        cls.home = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        cls.prefix = cls.home / "prefix"
        subprocess.run([CMAKE, "--install", BUILD_DIR, "--prefix", cls.prefix],
                       check=True, stdout=subprocess.DEVNULL)

    def start(self, prefix=None, **environment):
        self.data = Path(tempfile.mkdtemp(dir=self.home))
        environment = {**os.environ, "SDL_AUDIODRIVER": "dummy", "WAYLAND_DISPLAY": "none",
                       "XDG_DATA_HOME": str(self.data), **environment}
        game = self.enterContext(subprocess.Popen(
            [(prefix or self.prefix) / "bin/lanternhold"], cwd=self.home, env=environment,
            stderr=subprocess.PIPE, text=True, preexec_fn=as_a_background_job))
        self.addCleanup(game.kill)
        return game

    def window_of(self, game, display=None):
        """Waits until the game has booted, by when its window is the final one."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not any(self.data.glob("lanternhold/*.db")):
            if game.poll() is not None:
                self.fail("the game ended: " + game.stderr.read())
            self.assertLess(time.monotonic(), deadline, "the game does not start")
            time.sleep(0.05)
        return int(xdotool("search", "--sync", "--onlyvisible", "--name", "^Lanternhold$",
                           display=display))

    def refusal_shown(self, game):
        """Waits for the window that says why the game cannot start, and closes it."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (boxes := message_boxes()):
            self.assertIsNone(game.poll(), "the game ended without showing why")
            self.assertLess(time.monotonic(), deadline, "no window says why the game ends")
            time.sleep(0.1)
        time.sleep(0.5)
        ask_to_close(boxes[0])
        return game

    def to_the_battle(self, game, window, size, display=None):
        log_in, guest, start, skip = self.way_to_the_battle
        self.repeat(lambda: [click(window, size, at, display) for at in (log_in, guest)],
                    lambda: self.stored("SELECT 1 FROM accounts"), "nobody signs in")
        self.repeat(lambda: [click(window, size, at, display) for at in (start, skip)],
                    lambda: self.stored("SELECT 1 FROM game_logs WHERE type = 'GuideClear'"),
                    "the battle does not open")

    def log_at_exit(self, game):
        """From the title on, the terminal is quiet and only the file is written."""
        terminal = game.communicate(timeout=PATIENCE_SECONDS)[1]
        return terminal + (self.data / "lanternhold/lanternhold.log").read_text()

    def ends(self, game, status):
        log = self.log_at_exit(game)
        self.assertEqual(game.returncode, status, log)
        if status == 0:
            self.assertNotRegex(log, r"\d error: ")
        return log

    def stored(self, query):
        """The backend's first answer, or None, also while it has no tables yet."""
        with contextlib.closing(sqlite3.connect(self.data / "lanternhold/backend.db")) as db:
            with contextlib.suppress(sqlite3.OperationalError):
                return (db.execute(query).fetchone() or [None])[0]

    def stored_kills(self):
        record = self.stored(
            "SELECT value FROM cells WHERE table_name = 'PlayerTrackingInformation'")
        return json.loads(record)["guideQuestDict"].get("monster_kill", 0)

    def repeat(self, action, until, failure):
        """Nothing but the disk tells how far the game is, so a step is tried until it shows."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not until():
            self.assertLess(time.monotonic(), deadline, failure)
            action()

    def test_the_mouse_leads_from_the_title_to_the_first_kill(self):
        for shape, size in {"small": (216, 384), "tall": (240, 590), "wide": (1000, 480)}.items():
            with self.subTest(shape):
                game = self.start(LANG="C", LC_ALL="C", LANGUAGE="en")
                window = self.window_of(game)
                xdotool("windowmove", window, 0, 0, "windowsize", "--sync", window, *size)
                self.to_the_battle(game, window, size)
                # Putting the window away saves.
                self.repeat(lambda: xdotool("sleep", 2, "windowunmap", "--sync", window,
                                            "sleep", 0.5, "windowmap", "--sync", window),
                            self.stored_kills, "no enemy falls")
                before = self.stored("SELECT group_concat(value) FROM cells")
                time.sleep(2)
                ask_to_close(window)
                self.ends(game, 0)
                self.assertNotEqual(self.stored("SELECT group_concat(value) FROM cells"), before,
                                    "closing the window does not save")

    def test_the_desktop_entry_names_the_program_and_the_icon(self):
        file = configparser.ConfigParser()
        file.read(self.prefix / "share/applications/lanternhold.desktop", encoding="utf-8")
        entry = file["Desktop Entry"]
        self.assertTrue(os.access(self.prefix / "bin" / entry["Exec"], os.X_OK))
        icons = self.prefix / "share/icons/hicolor/scalable/apps"
        self.assertIn("<svg", (icons / (entry["Icon"] + ".svg")).read_text())

    def test_the_window_fits_the_desktop_and_can_be_resized_hidden_and_closed(self):
        game = self.start()
        window = self.window_of(game)
        desktop_height = int(xdotool("getdisplaygeometry").split()[1])
        self.assertIn(f"x{desktop_height * 9 // 10}", xdotool("getwindowgeometry", window))
        for action, *size in (["windowsize", 900, 480], ["windowsize", 270, 590],
                              ["windowunmap"], ["windowmap"]):
            xdotool(action, "--sync", window, *size)
            time.sleep(0.4)
            self.assertIsNone(game.poll(), action)
        ask_to_close(window)
        self.ends(game, 0)

    def test_signals_quit_as_closing_does(self):
        for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            with self.subTest(number.name):
                game = self.start()
                self.window_of(game)
                game.send_signal(number)
                self.ends(game, 0)

    def stored_logout(self):
        record = self.stored("SELECT value FROM cells WHERE table_name = 'PlayerInformation'")
        return json.loads(record)["lastLogoutTime"] if record else None

    def test_every_way_out_stamps_the_time_of_leaving(self):
        size = (1000, 480)
        ways_out = {"closing the window": ask_to_close,
                    **{number.name: lambda _, number=number: self.game.send_signal(number)
                       for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)}}
        for way_out, leave in ways_out.items():
            with self.subTest(way_out), self.game_ended_after_it() as game:
                window = self.window_of(game)
                xdotool("windowmove", window, 0, 0, "windowsize", "--sync", window, *size)
                self.to_the_battle(game, window, size)
                # Putting the window away saves; then the play goes on, well short of the
                # periodic save.
                before = self.stored("SELECT group_concat(value) FROM cells")
                xdotool("windowunmap", "--sync", window, "sleep", 0.5, "windowmap", "--sync",
                        window)
                self.repeat(lambda: time.sleep(0.2),
                            lambda: self.stored("SELECT group_concat(value) FROM cells") != before,
                            "putting the window away does not save")
                saved = self.stored_logout()
                time.sleep(4)
                leave(window)
                self.ends(game, 0)
                self.assertGreater(self.stored_logout(), saved, "the way out stamps no time")

    @contextlib.contextmanager
    def game_ended_after_it(self):
        """A game of its own, which a failure does not leave running into the next case."""
        self.game = game = self.start(LANG="C", LC_ALL="C", LANGUAGE="en")
        try:
            yield game
        finally:
            game.kill()
            game.wait()

    def test_without_an_audio_device_it_plays_silently(self):
        game = self.start(SDL_AUDIODRIVER="none")
        ask_to_close(self.window_of(game))
        self.assertIn("no audio device", self.ends(game, 0))

    def test_without_a_display_it_says_so(self):
        self.assertIn("No display", self.ends(self.start(DISPLAY=""), 1))

    def test_it_reads_the_installed_assets_and_names_a_damaged_one(self):
        copy = self.home / "moved"
        shutil.copytree(self.prefix, copy, copy_function=os.link)
        music = next((copy / "share/lanternhold/assets/Sound").rglob("BGM_Title.*"))
        music.unlink()
        music.write_text("not a sound")
        game = self.start(copy)
        ask_to_close(self.window_of(game))
        self.assertIn(str(music), self.log_at_exit(game))
        self.assertEqual(game.returncode, 0)

    def test_without_its_assets_it_says_so(self):
        bare = self.home / "elsewhere/bare"
        shutil.copytree(self.prefix / "bin", bare / "bin", copy_function=os.link)
        self.assertIn("assets", self.ends(self.refusal_shown(self.start(bare)), 1))

    def test_a_refusal_at_the_start_is_shown_in_a_window_too(self):
        first = self.start()
        self.window_of(first)
        folder = self.data
        refusals = {
            "a second copy": ({"XDG_DATA_HOME": str(folder)}, "already running"),
            "no home folder": ({"XDG_DATA_HOME": "", "HOME": ""}, "no home folder"),
        }
        for case, (environment, reason) in refusals.items():
            with self.subTest(case):
                second = self.refusal_shown(self.start(**environment))
                self.assertIn(reason, second.communicate(timeout=PATIENCE_SECONDS)[1])
                self.assertEqual(second.returncode, 1)
        self.data = folder
        ask_to_close(self.window_of(first))
        self.ends(first, 0)

    def test_a_window_taken_away_saves_the_play_first(self):
        """The window destroyed from outside, its client killed, the X server gone."""
        size = (1000, 480)
        for how in ("windowclose", "windowkill", "the server"):
            with self.subTest(how), display_of_its_own() as (display, server):
                game = self.start(DISPLAY=display)
                window = self.window_of(game, display)
                xdotool("windowmove", window, 0, 0, "windowsize", "--sync", window, *size,
                        display=display)
                self.to_the_battle(game, window, size, display)
                # Putting the window away saves, and so shows how far the battle is.
                self.repeat(lambda: xdotool("sleep", 2, "windowunmap", "--sync", window, "sleep",
                                            0.5, "windowmap", "--sync", window, display=display),
                            self.stored_kills, "no enemy falls")
                before = self.stored("SELECT group_concat(value) FROM cells")
                time.sleep(3)
                if how == "the server":
                    server.kill()
                else:
                    xdotool(how, window, display=display)
                log = self.log_at_exit(game)
                self.assertIn("The window was lost", log)
                self.assertNotEqual(self.stored("SELECT group_concat(value) FROM cells"), before,
                                    "the play since the last save is lost")


unittest.main(argv=sys.argv[:1] + sys.argv[3:])
