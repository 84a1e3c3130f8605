#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of the monkey's play, and checks each next start.

The driver's journal tells of every save as it begins. The next start must find the last of them or the one
before it, with what that save owed credited, and from each save to the next the jade taken must be the price
of the levels gained.
"""

import argparse
import json
import random
import signal
import subprocess
import sys
import tempfile
import threading
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from datetime import datetime, timedelta
from pathlib import Path

import saves

KILLS_PER_FOLDER = 5
LONGEST_PLAY_SECONDS = 0.6
SAVE_LINE = "write prefs.json "
# A start sets these three by itself, and the last is not a whole number.
NOT_PROGRESS = {"PlayerID", "TarnDataCreateRole", "mg_UserId", "_kw_total_online_time_"}
# Each start is at this time, whatever the clock of the run before was moved to.
START = datetime(2026, 3, 5, 10)
# A gift is never due later than the next midnight, in seconds since the year 1.
NEXT_MIDNIGHT = int((START.replace(hour=0) + timedelta(days=1) - datetime(1, 1, 1)).total_seconds())
# What a save owes that was still on its way to a counter, the counter, and where that counter starts.
OWED = {"OwedHappiness": ("happiness", saves.STARTING_HAPPINESS), "OwedFood": ("FoodCount", saves.STARTING_FOOD)}


class Failure(Exception):
    pass


def play_until_killed(command, seconds):
    """Returns the saves that the game began."""
    with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          text=True) as game:
        game.stdin.write("journal\nwait 2\nshown SplashNode\nmonkey 100000000\n")
        game.stdin.close()
        begun = []
        for line in game.stdout:
            if line.startswith(SAVE_LINE) and line.endswith("\n"):
                begun.append(json.loads(line.removeprefix(SAVE_LINE)))
            elif line in ("true\n", "false\n"):
                threading.Timer(seconds, game.kill).start()
    if game.returncode != -signal.SIGKILL:
        raise Failure(f"the game ended by itself with status {game.returncode}")
    return begun


def check_prices(before, after):
    price = sum(steps[level] for key, steps in saves.PRICES.items()
                for level in range(before.get(key, min(steps)), after.get(key, min(steps))))
    taken = before.get("jade", saves.STARTING_JADE) - after.get("jade", saves.STARTING_JADE)
    if max(taken, 0) != price:
        raise Failure(f"a save takes {taken} jade for levels worth {price}:\n{before}\n{after}")


def settled(save):
    """The save as a start leaves it, which credits what the save owed and brings the next gift to midnight."""
    owes = any(save.get(key, 0) for key in OWED)
    early = int(save.get("__next_signin_time__", "0")) > NEXT_MIDNIGHT
    if not (owes or early):
        return save
    save = dict(save)
    if early:
        save["__next_signin_time__"] = str(NEXT_MIDNIGHT)
    for key, (counter, start) in OWED.items() if owes else ():
        save[counter] = min(save.get(counter, start) + save.get(key, 0), 2**31 - 1)
        save[key] = 0
    return save


def check_next_start(command, candidates):
    """Returns the candidate that the game starts with, the latest if they look the same."""
    keys = sorted(set().union(*candidates, *map(settled, candidates)) - NOT_PROGRESS)
    script = "".join(f"pref {key}\n" for key in keys) + "tidy\n"
    run = subprocess.run(command, input=script, capture_output=True, text=True)
    if run.returncode != 0 or "can't be read" in run.stderr:
        raise Failure(f"the next start failed:\n{run.stderr}")
    # What Java hears, when it is there, is no answer to the script.
    found = [line for line in run.stdout.splitlines() if not line.startswith("java ")]
    for save in reversed(candidates):
        if found == [str(settled(save).get(key, "none")) for key in keys]:
            return save
    raise Failure(f"the next start found {dict(zip(keys, found))}, which is none of {candidates}")


def kill_repeatedly(driver, seed, kills):
    dice = random.Random(seed)
    tally = Counter()
    with tempfile.TemporaryDirectory(prefix=f"kills-{seed}-") as name:
        folder = Path(name)
        save = saves.plant(folder, saves.KINDS[seed % len(saves.KINDS)], seed)
        for _ in range(kills):
            command = [str(driver), "--data", name, "--seed", str(dice.getrandbits(31)), "--size", "540x960",
                       "--time", START.isoformat()]
            try:
                history = [save] + play_until_killed(command, dice.uniform(0, LONGEST_PLAY_SECONDS))
                for before, after in zip(history, history[1:]):
                    check_prices(before, after)
                found = check_next_start(command, history[-2:])
            except Failure as failure:
                print(f"{' '.join(command)}\nfrom {json.dumps(save)}\n{failure}", flush=True)
                return tally + Counter(failures=1)
            tally.update({"kills": 1, "saves": len(history) - 1, "saves-cut-short": found is not history[-1],
                          "starts-that-credit": any(found.get(key, 0) for key in OWED)})
            save = json.loads((folder / "prefs.json").read_text())
    return tally


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver", type=Path, help="playtest or playtest-android")
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--jobs", type=int, default=1)
    options = parser.parse_args()

    shares = [min(KILLS_PER_FOLDER, left) for left in range(options.kills, 0, -KILLS_PER_FOLDER)]
    with ThreadPoolExecutor(options.jobs) as pool:
        total = sum(pool.map(lambda job: kill_repeatedly(options.driver.resolve(), *job), enumerate(shares)), Counter())
    print(*(f"{name}={count}" for name, count in sorted(total.items())))
    sys.exit(1 if total["failures"] else 0)


if __name__ == "__main__":
    main()
