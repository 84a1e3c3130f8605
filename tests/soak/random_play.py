#!/usr/bin/env python3
"""Lets the monkey play from every kind of save, on every shape of screen and in every language."""

import argparse
import shutil
import subprocess
import sys
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import saves

SIZES = ["540x960", "480x640", "432x1008", "1080x1920"]
LANGUAGES = ["English", "ChineseSimplified", "ChineseTraditional"]


def play(driver, seed, actions):
    """Returns what the run reached. A run that fails shows the end of its log and keeps its data folder."""
    kind = saves.KINDS[seed % len(saves.KINDS)]
    folder = Path(tempfile.mkdtemp(prefix=f"monkey-{seed}-"))
    saves.plant(folder, kind, seed)
    command = [str(driver), "--data", str(folder), "--seed", str(seed), "--size", SIZES[seed % len(SIZES)],
               "--lang", LANGUAGES[seed % len(LANGUAGES)]]
    run = subprocess.run(command, input=f"monkey {actions}\n", capture_output=True, text=True, errors="replace")
    if run.returncode != 0:
        print(f"Seed {seed}, from a {kind} save, ended with status {run.returncode}:",
              *run.stderr.splitlines()[-60:], sep="\n", flush=True)
        return Counter(failures=1)
    shutil.rmtree(folder)
    reach = next(line for line in run.stdout.splitlines() if line.startswith("monkey ")).split()[1:]
    return Counter({"actions": actions, **{name: int(count) for name, count in (r.split("=") for r in reach)}})


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver", type=Path, help="playtest or playtest-android")
    parser.add_argument("--runs", type=int, default=100)
    parser.add_argument("--actions", type=int, default=2000, help="in each run")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=1)
    options = parser.parse_args()

    seeds = range(options.first_seed, options.first_seed + options.runs)
    with ThreadPoolExecutor(options.jobs) as pool:
        total = sum(pool.map(lambda seed: play(options.driver.resolve(), seed, options.actions), seeds), Counter())
    print(*(f"{name}={count}" for name, count in sorted(total.items())))
    if total["failures"]:
        sys.exit(f"{total['failures']} of {options.runs} runs failed")
    if not (total["spins"] and total["steps"] + total["studies"] and total["purchases"]):
        sys.exit("The monkey never got to spin, to spend or to buy: make the runs longer, or mend its aim")


if __name__ == "__main__":
    main()
