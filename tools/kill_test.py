#!/usr/bin/env python3
"""Kills the real game at random moments while it is being played, and checks what each next start finds.

Every other kill is aimed at a save: it comes the moment a draft file appears. After each, a copy of the data
folder must start, reach the title page and hold all that the last finished save held.
Needs Xvfb and xdotool.

With --mail, each kill comes instead moments after a new player has taken mail, by turns one mail and all of
them, and the next start must find every mail paid exactly once: taken before the kill, or still in the box.

With --push, a push gift arrives while a new player is on the title page or plays, and the game ends at a random
moment after: it quits, its window is closed, or it is killed, with the gift's popup shown, taken or not yet
there. The next start must pay the gift exactly once: taken before the end, or offered again.
"""

import argparse
import collections
import concurrent.futures
import ctypes
import json
import os
import pathlib
import random
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
# A small screen keeps drawing in software cheap.
SCREEN = (250, 445)
SELL_BUTTON = (0.5, 0.8)
# A life is counted in saves, so that a slow machine gets as far as a fast one.
MOST_SAVES = 5
SECONDS_BETWEEN_SAVES = 2.5
PATIENCE = 120
SECONDS_BETWEEN_CLICKS = 0.15
# These only ever grow.
PROGRESS = ("level", "missionClearCount", "accumulatedPrice", "accumulatedWeight")
IN_CREATE = 0x100


class Fault(Exception):
    pass


def drive(programs, data, *commands):
    run = subprocess.run([programs / "gorvik-dev", "drive", "--data", data], input="\n".join(commands),
                         capture_output=True, text=True, timeout=300)
    if run.returncode != 0 or run.stderr:
        raise Fault(f"the start failed with code {run.returncode}: {run.stderr}")
    return [json.loads(line) for line in run.stdout.splitlines()]


def answers_of(programs, data, *commands):
    """The answers of a game that plays the commands, the last of which asks for the record."""
    run = subprocess.run([programs / "gorvik-dev", "drive", "--data", data], input="\n".join(commands),
                         capture_output=True, text=True, timeout=300)
    answers = [json.loads(line) for line in run.stdout.splitlines()]
    if run.returncode != 0 or "record" not in answers[-1]:
        raise Fault(f"the game ended with code {run.returncode}: {run.stderr}")
    return answers


def new_player_past_the_tutorial(programs, data):
    drive(programs, data)
    record = read_save(data)
    record.update(nowMission=14, missionClearCount=13, level=2)
    record["otherData"].update(cutSceneCompleate=1, compleateStartCutScene=1, tutorialCompleate=1)
    (data / "Load.json").write_text(json.dumps(record))


def read_save(data):
    try:
        return json.loads((data / "Load.json").read_text())
    except (OSError, ValueError) as error:
        raise Fault(f"the save cannot be read: {error}") from error


def progress_of(record):
    return [record[name] for name in PROGRESS]


def require_no_loss(earlier, later, what):
    if any(before > after for before, after in zip(progress_of(earlier), progress_of(later))):
        raise Fault(f"{what} went back from {progress_of(earlier)} to {progress_of(later)}")


def wait_for_new_file(folder, seconds):
    libc = ctypes.CDLL(None)
    watch = libc.inotify_init1(os.O_CLOEXEC)
    libc.inotify_add_watch(watch, bytes(folder), IN_CREATE)
    select.select([watch], [], [], seconds)
    return watch


def describe(tally):
    return ", ".join(f"{count} {what}" for what, count in tally.items())


class Player:
    """One player's data folder and display, through many kills."""

    def __init__(self, programs, folder, seed):
        self.programs = programs
        self.data = folder / "data"
        self.copy = folder / "copy"
        self.random = random.Random(seed)
        self.tally = collections.Counter()
        self.drafts = set()

    def run(self, kills):
        self.skip_tutorial()
        with subprocess.Popen(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "%dx%dx24" % SCREEN],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as display:
            self.environment = dict(os.environ, DISPLAY=":" + display.stdout.readline().strip(),
                                    SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", LP_NUM_THREADS="0")
            try:
                while self.tally["kills"] < kills:
                    self.live_and_die()
                    if self.tally["kills"] % 10 == 0:
                        print(f"Player {self.data.parent.name}: {describe(self.tally)}", flush=True)
            finally:
                display.terminate()

    def skip_tutorial(self):
        new_player_past_the_tutorial(self.programs, self.data)

    def clicks(self):
        """On the bin, which brings more trash, and on the sell button, by turns."""
        words = ["xdotool"]
        for click in range(int(PATIENCE / SECONDS_BETWEEN_CLICKS)):
            x, y = SELL_BUTTON if click % 2 else (self.random.uniform(0.3, 0.7), self.random.uniform(0.4, 0.7))
            words += ["mousemove", str(int(x * SCREEN[0])), str(int(y * SCREEN[1])), "click", "1",
                      "sleep", str(SECONDS_BETWEEN_CLICKS)]
        return words

    def live_and_die(self):
        first = read_save(self.data)
        game = subprocess.Popen([self.programs / "gorvik", "--data", self.data], env=self.environment,
                                stderr=subprocess.PIPE, text=True)
        hand = subprocess.Popen(self.clicks(), env=self.environment)
        watch = None
        try:
            self.wait_for_saves(game, self.random.randint(0, MOST_SAVES))
            time.sleep(self.random.uniform(0, SECONDS_BETWEEN_SAVES))
            seen = read_save(self.data)
            if self.tally["kills"] % 2:
                watch = wait_for_new_file(self.data, SECONDS_BETWEEN_SAVES)
        finally:
            game.kill()
            hand.kill()
        complaints = game.communicate()[1]
        hand.wait()
        if watch is not None:
            os.close(watch)
        if game.returncode not in (0, -signal.SIGKILL) or "warning" in complaints or "error" in complaints:
            raise Fault(f"the game ended with code {game.returncode}: {complaints}")

        saved = read_save(self.data)
        require_no_loss(first, seen, "during play, the save")
        require_no_loss(seen, saved, "at the kill, the save")
        self.check_next_start(saved)
        if game.returncode != 0:
            self.tally["kills"] += 1
            self.tally["in the middle of a save"] += self.count_new_drafts() > 0
            self.tally["after new progress"] += progress_of(saved) != progress_of(first)

    def wait_for_saves(self, game, count):
        deadline = time.monotonic() + PATIENCE
        saves = {read_save(self.data)["saveDate"]}
        while len(saves) <= count and game.poll() is None:
            if time.monotonic() > deadline:
                raise Fault("the game has stopped saving")
            time.sleep(0.2)
            saves.add(read_save(self.data)["saveDate"])

    def count_new_drafts(self):
        drafts = {(draft, draft.stat().st_mtime_ns) for draft in self.data.glob("*.tmp")}
        new, self.drafts = drafts - self.drafts, drafts
        return len(new)

    def check_next_start(self, saved):
        shutil.rmtree(self.copy, ignore_errors=True)
        shutil.copytree(self.data, self.copy)
        loaded, _, screen = drive(self.programs, self.copy, "record", "wait 6", "screen")
        require_no_loss(saved, loaded["record"], "at the next start, the record")
        if any(loaded["record"][name] != saved[name] for name in ("money", "gem", "upgrade_Trash")):
            raise Fault("the next start did not load the last save")
        if not any(widget["name"] == "DatabaseManager.mainPage" for widget in screen["widgets"]):
            raise Fault("the next start did not reach the title page")


# A new player's welcome mail and the reward of the coupon, in diamonds.
MAIL_GEMS = 400
ENTER = ["wait 8", "tap DatabaseManager.mainPage", "wait 3"]
OPEN_MAIL = ["tap BurgerMenu.myBtn", "wait 0.5", "tap BurgerMenu.postBtn", "wait 1.5"]
ENTER_COUPON = ["tap BurgerMenu.myBtn", "wait 0.5", "tap BurgerMenu.optionBtn", "wait 0.5", "tap OptionManager.coupon",
                "tap OptionManager.couponInputSpace", "type SQUASH", "tap OptionManager.couponBtn", "wait 3",
                "tap OptionManager.reactionBtn", "key back", "key back", "wait 0.5"]
TAKES = {"Take": "tap PostItem.getButton", "Take all": "tap PostManager.allGetButton"}
# The game steps in these while it waits for the kill, so that its clock keeps pace with the real one.
PACE = 0.05
SOONEST_KILL, LATEST_KILL = 0.05, 2


class MailTaker:
    """New players who take their mail and are killed moments later."""

    def __init__(self, programs, folder, seed):
        self.programs = programs
        self.folder = folder
        self.random = random.Random(seed)
        self.tally = collections.Counter()

    def run(self, kills):
        for kill in range(kills):
            self.take_and_die("Take all" if kill % 2 else "Take", self.folder / str(kill))

    def gems_after(self, data, *commands):
        return answers_of(self.programs, data, *commands)[-1]["record"]["gem"]

    def take_and_die(self, take, data):
        new_player_past_the_tutorial(self.programs, data)
        before = self.gems_after(data, *ENTER, *ENTER_COUPON, "record")

        # After the longer wait that follows the first save, at any point of the autosave's round.
        commands = [*ENTER, "wait 8", *OPEN_MAIL, f"wait {self.random.uniform(0, SECONDS_BETWEEN_SAVES):.2f}",
                    TAKES[take]]
        game = subprocess.Popen([self.programs / "gorvik-dev", "drive", "--data", data], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)
        game.stdin.write("\n".join(commands) + "\n")
        answers = [json.loads(game.stdout.readline()) for _ in commands]
        if not answers[-1]["ok"]:
            game.kill()
            raise Fault(f"{take} could not be tapped: {answers[-1]}")
        kill_at = time.monotonic() + self.random.uniform(SOONEST_KILL, LATEST_KILL)
        while time.monotonic() < kill_at:
            game.stdin.write(f"wait {PACE}\n")
            time.sleep(min(PACE, max(kill_at - time.monotonic(), 0)))
        game.send_signal(signal.SIGKILL)
        game.wait()

        after = self.gems_after(data, *ENTER, *OPEN_MAIL, TAKES["Take all"], "wait 3", "record")
        self.tally[f"kills after {take}"] += 1
        if after < before + MAIL_GEMS:
            self.tally[f"lost after {take}"] += 1
        elif after > before + MAIL_GEMS:
            self.tally[f"paid twice after {take}"] += 1
        shutil.rmtree(data)


GIFT = '{"201": "50"}'
GIFT_GEMS = 50
TAKE_GIFT = "tap PushRewardPopup.getButton"


class GiftTaker:
    """New players sent a gift, whose game ends by turns in each way, on the title page or in play."""

    def __init__(self, programs, folder, seed):
        self.seed = seed
        self.programs = programs
        self.folder = folder
        self.random = random.Random(seed)
        self.tally = collections.Counter()

    def run(self, endings):
        # Each player starts elsewhere in the round of the six kinds of ending.
        for ending in range(self.seed * 7, self.seed * 7 + endings):
            self.end_once(("quit", "window closed", "kill")[ending % 3], ("on the title page", "in play")[ending // 3 % 2],
                          self.folder / str(ending))

    def end_once(self, end, where, data):
        new_player_past_the_tutorial(self.programs, data)
        before = answers_of(self.programs, data, *ENTER, "record")[-1]["record"]["gem"]
        took = end != "window closed" and where == "in play" and self.random.random() < 0.5
        if end == "window closed":
            self.close_window(data, where)
        else:
            self.quit_or_kill(data, where, end, took)

        # Whatever is offered is taken, as a player would.
        taking = [*ENTER, *[step for _ in range(3) for step in (TAKE_GIFT, "wait 1")], "record"]
        after = answers_of(self.programs, data, *taking)[-1]["record"]["gem"]
        again = answers_of(self.programs, data, *ENTER, "wait 3", "screen", "record")
        offered = any(widget["name"].endswith("PushRewardPopup.getButton") for widget in again[-2]["widgets"])
        what = f"{end} {where}" + (" after Take" if took else "")
        self.tally[f"endings: {what}"] += 1
        if after < before + GIFT_GEMS:
            self.tally[f"lost: {what}"] += 1
        elif after > before + GIFT_GEMS or offered or again[-1]["record"]["gem"] != after:
            self.tally[f"paid twice: {what}"] += 1
        shutil.rmtree(data)

    def send_gift(self, data):
        draft = data / "Inbox" / "gift.json.part"
        draft.write_text(GIFT)
        draft.rename(data / "Inbox" / "gift.json")

    @staticmethod
    def delivered(data):
        return not any((data / "Inbox").iterdir())

    def quit_or_kill(self, data, where, end, take):
        commands = ENTER if where == "in play" else ["wait 8"]
        game = subprocess.Popen([self.programs / "gorvik-dev", "drive", "--data", data], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)
        game.stdin.write("\n".join(commands) + "\n")
        for _ in commands:
            game.stdout.readline()
        self.send_gift(data)
        deadline = time.monotonic() + PATIENCE
        while not self.delivered(data):
            if time.monotonic() > deadline:
                game.kill()
                raise Fault("the gift never came")
            game.stdin.write(f"wait {PACE}\n")
            game.stdout.readline()
        if take:
            game.stdin.write("wait 1\n" + TAKE_GIFT + "\n")
            game.stdout.readline()
            if not json.loads(game.stdout.readline())["ok"]:
                game.kill()
                raise Fault("the gift's popup could not be tapped")
        end_at = time.monotonic() + self.random.uniform(SOONEST_KILL, LATEST_KILL)
        while time.monotonic() < end_at:
            game.stdin.write(f"wait {PACE}\n")
            time.sleep(min(PACE, max(end_at - time.monotonic(), 0)))
        if end == "kill":
            game.send_signal(signal.SIGKILL)
        else:
            game.stdin.write("quit\n")
            game.stdin.close()
        game.wait(timeout=60)

    def close_window(self, data, where):
        with subprocess.Popen(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "%dx%dx24" % SCREEN],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as display:
            environment = dict(os.environ, DISPLAY=":" + display.stdout.readline().strip(), SDL_VIDEODRIVER="x11",
                               SDL_AUDIODRIVER="dummy", LP_NUM_THREADS="0")
            game = subprocess.Popen([self.programs / "gorvik", "--data", data], env=environment,
                                    stderr=subprocess.DEVNULL)
            try:
                window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Gorvik$"],
                                        env=environment, capture_output=True, text=True, timeout=60).stdout.split()[0]
                if where == "in play":
                    self.click_title(data, window, environment)
                else:
                    # The title page is up by then.
                    time.sleep(8)
                self.send_gift(data)
                deadline = time.monotonic() + PATIENCE
                while not self.delivered(data):
                    if time.monotonic() > deadline:
                        raise Fault("the gift never came")
                    time.sleep(0.05)
                time.sleep(self.random.uniform(SOONEST_KILL, LATEST_KILL))
                subprocess.run(["xdotool", "windowclose", window], env=environment, check=True)
                if game.wait(timeout=60) != 0:
                    raise Fault(f"the game quit with code {game.returncode} when its window was closed")
            finally:
                game.kill()
                display.terminate()

    def click_title(self, data, window, environment):
        deadline = time.monotonic() + PATIENCE
        while "타이틀" not in ((data / "Reports.log").read_text() if (data / "Reports.log").exists() else ""):
            if time.monotonic() > deadline:
                raise Fault("the title page took no click")
            subprocess.run(["xdotool", "mousemove", "--window", window, str(SCREEN[0] // 2), str(SCREEN[1] * 3 // 4),
                            "click", "1"], env=environment, check=True)
            time.sleep(1)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--jobs", type=int, default=4, help="games that run side by side")
    parser.add_argument("--programs", type=pathlib.Path, default=ROOT / "build/release/bin")
    parser.add_argument("--mail", action="store_true", help="kill the game just after mail is taken")
    parser.add_argument("--push", action="store_true", help="end the game in every way just after a gift comes")
    options = parser.parse_args()

    folder = pathlib.Path(tempfile.mkdtemp(prefix="gorvik-kills-"))
    kind = GiftTaker if options.push else MailTaker if options.mail else Player
    players = [kind(options.programs, folder / str(job), job) for job in range(options.jobs)]
    shares = [len(range(job, options.kills, options.jobs)) for job in range(options.jobs)]
    try:
        with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            list(pool.map(kind.run, players, shares))
    except Fault as fault:
        sys.exit(f"{fault}\nThe data folders are in {folder}")
    shutil.rmtree(folder)
    tally = sum((player.tally for player in players), collections.Counter())
    if not options.mail and not options.push:
        print(f"{describe(tally)}: no start failed, no save was lost.")
    elif any(not what.startswith(("kills", "endings")) for what in tally):
        sys.exit(f"{describe(tally)}.")
    else:
        print(f"{describe(tally)}: every {'gift' if options.push else 'mail'} was paid exactly once.")


if __name__ == "__main__":
    main()
