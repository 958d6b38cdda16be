#!/usr/bin/env python3
"""Runs the built programs as a person would. The first argument is the folder that holds them."""
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path
from types import SimpleNamespace
from unittest import mock

BIN = Path(sys.argv.pop(1))
ROOT = Path(__file__).resolve().parents[2]


class ProgramTest(unittest.TestCase):
    def setUp(self):
        temporary = tempfile.TemporaryDirectory()
        self.addCleanup(temporary.cleanup)
        self.folder = Path(temporary.name)

    def write(self, name, text):
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    @staticmethod
    def environment(display):
        hidden = ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")
        environment = {key: value for key, value in os.environ.items() if key not in hidden}
        if display:
            environment.update(DISPLAY=display, ALSOFT_DRIVERS="null")
        return environment

    def run_program(self, name, *arguments, program=None, display=None):
        return subprocess.run([program or BIN / name, *arguments], cwd=self.folder, env=self.environment(display),
                              text=True, timeout=120, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

    def virtual_display(self):
        server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x960x24"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        return ":" + server.stdout.readline().strip()

    def await_window(self, display, title, program, timeout=60):
        """The id of a window with this title. Found in the window tree, since xdotool misreads titles in UTF-8. A window
        that goes away while the tree is walked fails the walk, which is then only tried again."""
        deadline, complaint = time.monotonic() + timeout, ""
        while time.monotonic() < deadline and program.poll() is None:
            walk = subprocess.run(["xwininfo", "-root", "-tree"], env=self.environment(display), text=True,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            if walk.returncode == 0:
                for line in walk.stdout.splitlines():
                    if f'"{title}"' in line:
                        return line.split()[0]
            complaint = walk.stderr.strip()
            time.sleep(0.1)
        self.fail(f"no window {title}" + (f" (the last walk of the window tree: {complaint})" if complaint else ""))


class WindowWait(ProgramTest):
    """The wait for a window, against a stand-in for the walk of the window tree."""

    def walker(self, script):
        self.write("bin/xwininfo", f"#!/bin/sh\n{script}\n")
        (self.folder / "bin/xwininfo").chmod(0o755)
        return mock.patch.dict(os.environ, PATH=f"{self.folder / 'bin'}{os.pathsep}{os.environ['PATH']}")

    def test_a_walk_that_fails_is_tried_again_until_the_deadline(self):
        running = SimpleNamespace(poll=lambda: None)
        title = "Wickward cannot start"
        bad_window = 'echo "X Error of failed request:  BadWindow (invalid Window parameter)" >&2; exit 1'
        box = f'echo \'     0x600007 "{title}": ("wickward" "wickward")  440x180+100+390  +100+390\''
        # The first walk meets a window that goes away, as a tooltip or a fading popup does.
        with self.walker(f'[ -e "{self.folder}/walked" ] && {box} && exit 0\n: > "{self.folder}/walked"; {bad_window}'):
            self.assertEqual(self.await_window(":0", title, running), "0x600007")
        with self.walker(bad_window), self.assertRaisesRegex(self.failureException, "no window .*BadWindow"):
            self.await_window(":0", title, running, timeout=0.5)


class Game(ProgramTest):
    def test_says_in_one_line_why_it_cannot_start(self):
        self.write("file", "")
        for arguments, reason in [(["--fast"], "--fast"), (["--size", "540"], "--size"),
                                  (["--size", "0x960"], "--size"), (["--platform", "toaster"], "--platform"),
                                  (["--data-dir", "save"], "no usable display")]:
            with self.subTest(arguments):
                result = self.run_program("wickward", *arguments)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(len(result.stdout.splitlines()), 1, result.stdout)
                self.assertIn(reason, result.stdout)

    def test_names_a_missing_asset_in_one_line(self):
        """A copy of the game whose content lacks one folder, started on a display."""
        display = self.virtual_display()
        for root, lacking, reason in [("generated", "fonts", "fonts/main.ttf"),
                                      ("assets", "scenes", "scenes/Splash.xml")]:
            with self.subTest(lacking):
                copy = self.folder / lacking
                for folder in ("assets", "generated"):
                    (copy / folder).mkdir(parents=True)
                    for entry in (BIN.parent / folder).iterdir():
                        if (folder, entry.name) != (root, lacking):
                            (copy / folder / entry.name).symlink_to(entry)
                (copy / "bin").mkdir()
                shutil.copy(BIN / "wickward", copy / "bin")
                result = self.run_program("wickward", "--data-dir", copy / "save", program=copy / "bin/wickward",
                                          display=display)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout.strip(), f"wickward: missing asset: {reason}")

    def test_shows_in_a_window_why_its_saves_cannot_be_used_and_leaves_them(self):
        """Started from the desktop, a player would never read the standard error. Told in plain words which file it is,
        what it holds, that it was left as it was and what to do, in English and in Korean, since the language setting
        may be what cannot be read; the library's words come last."""
        display = self.virtual_display()
        junk = b"x" * 4096
        # The file that is damaged, or the one in the way of the data folder, and what a player must be told of it.
        cases = {"preferences.db": ("The settings file cannot be opened:", "It holds the game's settings",
                                    "The file was left as it was.", "To start with fresh settings, move the file",
                                    "It will then use your system's language", "accept\nthe terms once more",
                                    "설정 파일을 열 수 없습니다.", "파일은 바꾸지 않고 그대로 두었습니다.",
                                    "게임은 시스템 언어로 표시되며"),
                 "device.db": ("The device file cannot be opened:", "your sign-in", "The file was left as it was.",
                               "move the file to another folder", "sign in once more", "기기 파일을 열 수 없습니다.",
                               "다시 로그인해 주세요."),
                 "service.db": ("The service file cannot be opened:", "the accounts, their progress,",
                                "The file was left as it was.", "keep a copy of it", "To start a new service",
                                "서비스 파일을 열 수 없습니다.", "사본을 따로 보관해 주세요."),
                 "folder": ("The game cannot write to its data folder:", "This folder holds the game's saves.",
                            "Nothing in it was changed.", "--data-dir", "게임 데이터 폴더에 쓸 수 없습니다.")}
        for name, words in cases.items():
            with self.subTest(name):
                if name == "folder":
                    save, damaged = self.folder / "file/save", self.folder / "file"
                    damaged.write_bytes(junk)
                else:
                    save = self.folder / name
                    damaged = save / name
                    save.mkdir()
                    damaged.write_bytes(junk)
                output = self.window_message(display, "--data-dir", save)
                lines = output.splitlines()
                self.assertEqual(lines[0], f"wickward: {words[0]}", output)
                self.assertEqual(lines.count(str(save if name == "folder" else damaged)), 2, output)
                for phrase in words:
                    self.assertIn(phrase, output)
                self.assertTrue(lines[-1].startswith("Details / 자세한 내용: "), output)
                self.assertFalse([line for line in lines[:-1] if "database" in line or "directory" in line], output)
                self.assertEqual(damaged.read_bytes(), junk)

    def window_message(self, display, *arguments):
        """What the game says in the window that stops its start, once the window has been closed."""
        game = subprocess.Popen([BIN / "wickward", *arguments], cwd=self.folder, env=self.environment(display),
                                text=True, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.addCleanup(game.kill)
        box = self.await_window(display, "Wickward cannot start", game)
        subprocess.run(["xdotool", "windowfocus", "--sync", box, "key", "Return"], env=self.environment(display),
                       timeout=60, check=True)
        output, _ = game.communicate(timeout=60)
        self.assertEqual(game.returncode, 1)
        return output

    def test_meets_an_empty_service_file_as_a_damaged_one_where_the_device_has_signed_in(self):
        """A copy that failed leaves an empty file. A new service there would give the device a new guest in the place
        of its keys, and the account could not be reached even once the real file is back."""
        display = self.virtual_display()
        save = self.folder / "save"
        save.mkdir()
        (save / "service.db").write_bytes(b"")
        with sqlite3.connect(save / "device.db") as device:
            device.execute("PRAGMA journal_mode = WAL")
            device.execute("CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)")
            device.execute("INSERT INTO entries VALUES ('guest', 'the key to an account'), ('token', 'a sign-in')")
        device.close()
        keys = (save / "device.db").read_bytes()
        output = self.window_message(display, "--data-dir", save)
        self.assertTrue(output.startswith("wickward: The service file cannot be opened:\n"), output)
        self.assertIn("서비스 파일을 열 수 없습니다.", output)
        self.assertEqual(output.splitlines()[-1], "Details / 자세한 내용: it is empty")
        self.assertEqual((save / "device.db").read_bytes(), keys)
        self.assertEqual((save / "service.db").read_bytes(), b"")
        self.assertEqual([path.name for path in save.glob("service*")], ["service.db"])

    def test_refuses_a_data_folder_option_that_names_none(self):
        output = self.window_message(self.virtual_display(), "--data-dir", "")
        self.assertTrue(output.startswith("wickward: The game cannot write to its data folder:"), output)
        self.assertEqual(output.splitlines()[-1], "Details / 자세한 내용: --data-dir names no folder")
        self.assertEqual(list(self.folder.iterdir()), [])


class Check(ProgramTest):
    def test_names_each_broken_file_and_line(self):
        self.write("templates/a.xml", '<object>\n<SpriteRenderer sprite="no/such"/></object>')
        self.write("templates/b.xml", '<object>\n\n<Camera zoom="2"/></object>')
        self.write("templates/c.xml", "<object>\n<object></object")
        self.write("scenes/D.xml", '<scene>\n<use template="no/such"/></scene>')
        self.write("strings/UI/e.txt", "[only_english]\nen = Hello\n")
        result = self.run_program("wickward-sim", "check", "--assets", ".")
        self.assertEqual(result.returncode, 1)
        for place in ("a.xml:2", "b.xml:3", "c.xml:2", "D.xml:2", "e.txt:1"):
            self.assertIn(place, result.stdout)

    def test_names_templates_that_would_share_a_pool(self):
        shots = "".join(f'<use template="enemy_skills/bullets:EnemyBullet" name="{name}"/>'
                        for name in ("EnemyBullet", "OwnBullet"))
        self.write("templates/shots.xml", f"<templates>{shots}</templates>")
        result = self.run_program("wickward-sim", "check", "--assets", ".")
        self.assertEqual(result.returncode, 1)
        self.assertIn('enemy_skills/bullets:EnemyBullet and shots:EnemyBullet share the pool key "EnemyBullet"',
                      result.stdout)
        self.assertNotIn("OwnBullet", result.stdout)


class Monkey(ProgramTest):
    def test_refuses_a_number_of_actions_below_1(self):
        for actions in ("-5", "0"):
            with self.subTest(actions):
                result = self.run_program("wickward-sim", "monkey", "--actions", actions)
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"--actions: {actions} is not a number of actions", result.stdout)
                self.assertEqual(len(result.stdout.splitlines()), 1, result.stdout)


class Admin(ProgramTest):
    def admin(self, *arguments):
        return self.run_program("wickward-admin", "--service-db", "service.db", *arguments)

    def assert_refuses(self, cases):
        """Each call of the tool fails, with a message that names its reason."""
        for arguments, reason in cases:
            with self.subTest(arguments):
                result = self.admin(*arguments)
                self.assertEqual(result.returncode, 1)
                self.assertIn(reason, result.stdout)

    def test_creates_a_service_only_when_asked(self):
        result = self.run_program("wickward-admin", "--service-db", "new/service.db", "maintenance", "off")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.strip().splitlines(),
                         ["wickward-admin: there is no service file new/service.db (--create makes a new one)"])
        self.assertEqual(list(self.folder.iterdir()), [])
        self.assertIn("--create", self.run_program("wickward-admin", "--help").stdout)

        result = self.run_program("wickward-admin", "--service-db", "new/service.db", "--create", "maintenance", "off")
        self.assertEqual((result.returncode, result.stdout), (0, ""))
        self.assertTrue((self.folder / "new/service.db").is_file())

        # An empty file may be a copy that failed, with the service that the players' devices know still elsewhere.
        self.write("empty/service.db", "")
        result = self.run_program("wickward-admin", "--service-db", "empty/service.db", "maintenance", "off")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.strip().splitlines(),
                         ["wickward-admin: the service file empty/service.db is empty (--create makes a new service "
                          "in it)"])
        self.assertEqual([path.name for path in (self.folder / "empty").iterdir()], ["service.db"])
        self.assertEqual((self.folder / "empty/service.db").read_bytes(), b"")
        result = self.run_program("wickward-admin", "--service-db", "empty/service.db", "--create", "maintenance", "on")
        self.assertEqual((result.returncode, result.stdout), (0, ""))
        self.assertGreater((self.folder / "empty/service.db").stat().st_size, 0)

    def test_operates_a_service_that_it_creates(self):
        self.write("levels.json", '[{"exp": 0}, {"exp": 10}]')
        sheet = ROOT / "assets/sheets/Stage00002.csv"
        for arguments, output in [(["--create", "entrants", "40"], "added: 40"), (["entrants"], "added: 104"),
                                  (["mail", "Hi", "Text", "--item", "item_dia:5", "--item", "qv_daily_1", "--to",
                                    "EmberWick"], "recipients: 1"),
                                  (["chart", "LevelExpChart", "levels.json"], ""), (["chart", "Stage00001", sheet], ""),
                                  (["notice", "News", "Text"], ""), (["version", "1.2.3", "--required"], ""),
                                  (["maintenance", "on"], ""), (["block", "EmberWick", "Rude"], ""), (["log"], "")]:
            with self.subTest(arguments):
                result = self.admin(*arguments)
                self.assertEqual((result.returncode, result.stdout.strip()), (0, output))

    def test_refuses_what_would_break_the_game(self):
        self.assertEqual(self.admin("--create", "players").returncode, 0)
        self.write("levels.json", '[{"exp": 0}, {"exp": "lots"}]')
        self.write("rewards.json", '[{"itemInfo": "item_gold/1 item_silver/2"}]')
        self.write("sheet.csv", "title,dataID\nKunai,101\n")
        self.assert_refuses([(["mail", "Hi", "Text", "--item", "item_silver:5"], "item_silver"),
                             (["mail", "Hi", "Text", "--item", "item_gold:-5"], "at least 1"),
                             (["mail", "Hi", "Text", "--item", "item_missionPoint"], "cannot be granted"),
                             (["chart", "LevelExpChart", "levels.json"], "row 2"),
                             (["chart", "StageRewardChart", "rewards.json"], "item_silver"),
                             (["chart", "ActiveSkill", "sheet.csv"], "Lv1"),
                             (["chart", "Levels", "levels.json"], "no chart"),
                             (["version", "1.2"], "major.minor.patch"), (["block", "Nobody", "Rude"], "Nobody")])

    def test_refuses_content_that_would_take_from_players_or_that_the_game_cannot_read(self):
        """Each refused where it is published, by the rules the game reads it by, and named by chart, row and column."""
        self.assertEqual(self.admin("--create", "players").returncode, 0)
        charts = ROOT / "assets/charts"
        stages = json.loads((charts / "StageRewardChart.json").read_text())
        boxes = json.loads((charts / "DailyQuestRewardChart.json").read_text())
        achievements = json.loads((charts / "AchievementChart.json").read_text())
        quests = json.loads((charts / "DailyQuestChart.json").read_text())
        config = json.loads((charts / "RemoteConfigChart2.json").read_text())
        without_attendance = [row for row in config if row["configType"] != "AttendRewardList"]
        empty_attendance = [dict(row, value="[]") if row["configType"] == "AccAttendRewardList" else row
                            for row in config]
        stage_row = f'row {len(stages)}: column "itemInfo"'
        cases = [("StageRewardChart", stages[:-1] + [{"itemInfo": reward}], f"StageRewardChart: {stage_row}")
                 for reward in ("item_dia/-100", "item_dia/0", "item_dia", "item_dia/1e9", "")]
        cases += [("StageRewardChart", stages[:-1], f"StageRewardChart: {len(stages) - 1} rows, but each of the {len(stages)} stages"),
                  ("DailyQuestRewardChart", boxes[:-1], f"DailyQuestRewardChart: {len(boxes) - 1} rows, but each of the "
                                                        f"{len(boxes)} reward boxes of the daily quests needs one"),
                  ("AchievementChart", achievements[1:], f"AchievementChart: no row for "
                                                         f"{achievements[0]['achievementType']}, which the quest popup"),
                  ("DailyQuestChart", quests[1:], f"DailyQuestChart: no row for {quests[0]['questType']}, which the"),
                  ("StoreChart", [{"packageId": "qv_dia_0", "item": "item_dia^-80", "purchaseMaxCount": "0",
                                   "price": "$0.99"}], 'StoreChart: row 1: column "item": \'item_dia\' has the count -80'),
                  ("StoreChart", [{"packageId": "qv_dia_0", "item": "item_dia^80", "purchaseMaxCount": "-5",
                                   "price": "$0.99"}], 'StoreChart: row 1: column "purchaseMaxCount": a purchase limit'),
                  ("PackageChart", [{"packageId": "qv_daily_0", "item": "item_dia^20", "purchaseMaxCount": -5,
                                     "price": "0"}], 'PackageChart: row 1: column "purchaseMaxCount": a purchase limit'),
                  ("RemoteConfigChart2", without_attendance, "RemoteConfigChart2: AttendRewardList has 0 rewards"),
                  ("RemoteConfigChart2", empty_attendance, "RemoteConfigChart2: AccAttendRewardList has no reward"),
                  ("RemoteConfigChart2", [{"configType": "AttendRewardList", "value": '["item_dia/-1"]'}],
                   'RemoteConfigChart2: row 1: column "value": entry 1: \'item_dia/-1\' gives less than 1')]
        for chart, rows, reason in cases:
            with self.subTest(chart=chart, reason=reason):
                self.write("chart.json", json.dumps(rows))
                result = self.admin("chart", chart, "chart.json")
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"chart.json: {reason}", result.stdout)

        self.assert_refuses([(["version", "99999.0.0"], "major of 0 to 2000"),
                             (["version", "1.0.40000"], "others of 0 to 999"),
                             (["clock", "nan"], "not a number from -100000 to 100000"),
                             (["mail", "", ""], "title: must not be empty"),
                             (["mail", "Hi", ""], "text: must not be empty"),
                             (["notice", "News", "Text", "--link", "file:///etc/passwd"], "http, https and mailto"),
                             (["log", "--limit", "0"], "not in range 1 to 2147483647")])

    def test_accepts_every_shipped_chart(self):
        self.assertEqual(self.admin("--create", "players").returncode, 0)
        for chart in sorted((ROOT / "assets/charts").glob("*.json")):
            with self.subTest(chart.stem):
                result = self.admin("chart", chart.stem, chart)
                self.assertEqual((result.returncode, result.stdout), (0, ""))


class Atlas(ProgramTest):
    def pack(self, sprites):
        self.write("sprites/style.css", "")
        self.write("sprites/set.svg", f'<svg xmlns="http://www.w3.org/2000/svg">\n{sprites}</svg>')
        return self.run_program("wickward-atlas", "pack", "--sprites", "sprites", "--out", "out")

    def test_records_size_and_pivot_and_redraws_only_what_changed(self):
        sprites = '''<defs><circle id="dot" r="9" fill="{}"/></defs>
            <svg id="a" viewBox="-10 -60 40 80" width="80" height="160"><use href="#dot"/></svg>
            <svg id="b" viewBox="0 0 8 8"><rect width="8" height="8"/></svg>'''
        atlas = self.folder / "out/atlas"

        def rasters():
            return {(path.name, path.stat().st_mtime_ns) for path in atlas.glob("cache/*.tga")}

        self.assertEqual(self.pack(sprites.format("red")).returncode, 0)
        entry = (atlas / "index.txt").read_text().split()
        self.assertEqual([entry[0], *entry[4:10]], "set/a 100 200 80 160 0.25 0.25".split())

        before, page = rasters(), (atlas / "page0.tga").read_bytes()
        self.pack(sprites.format("blue"))
        self.assertEqual((len(rasters()), len(rasters() & before)), (2, 1))
        self.assertNotEqual((atlas / "page0.tga").read_bytes(), page)

    def test_names_the_line_of_a_broken_drawing(self):
        for sprite in ['<svg id="a"/>', '<svg id="a" viewBox="0 0 8 8"><use href="#gone"/></svg>',
                       '<svg id="a" viewBox="0 0 8 8" data-border="5 0 5 0"/>',
                       '<svg id="a" viewBox="0 0 8 8"/><svg id="a" viewBox="0 0 8 8"/>']:
            with self.subTest(sprite):
                result = self.pack(sprite)
                self.assertEqual(result.returncode, 1)
                self.assertIn("set.svg:2", result.stdout)


if __name__ == "__main__":
    unittest.main()
