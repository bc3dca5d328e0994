"""Installs the game into an empty folder and runs it from there, in a real window.

    xvfb-run python3 installed_game.py CMAKE BUILD_DIR [unittest arguments]
"""

import configparser
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

CMAKE, BUILD_DIR = sys.argv[1:3]
PATIENCE_SECONDS = 90


def xdotool(*arguments):
    command = ["xdotool", *map(str, arguments)]
    return subprocess.run(
        command, capture_output=True, text=True, timeout=PATIENCE_SECONDS
    ).stdout.strip()


def ask_to_close(window):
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
    display = pointer(x11.XOpenDisplay(None))
    client_message = 33
    event = ClientMessage(type=client_message, window=window, format=32)
    event.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, long(window), 0, long(0), ctypes.byref(event))
    x11.XCloseDisplay(display)


def as_a_background_job():
    signal.signal(signal.SIGINT, signal.SIG_IGN)
    signal.signal(signal.SIGHUP, signal.SIG_DFL)


class InstalledGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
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

    def window_of(self, game):
        """Waits until the game has booted, by when its window is the final one."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not any(self.data.glob("lanternhold/*.db")):
            if game.poll() is not None:
                self.fail("the game ended: " + game.stderr.read())
            self.assertLess(time.monotonic(), deadline, "the game does not start")
            time.sleep(0.05)
        return int(xdotool("search", "--sync", "--onlyvisible", "--name", "^Lanternhold$"))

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
        self.assertIn("assets", self.ends(self.start(bare), 1))


unittest.main(argv=sys.argv[:1] + sys.argv[3:])
