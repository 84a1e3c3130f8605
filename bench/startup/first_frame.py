#!/usr/bin/python3
"""Measures how long a player waits for the game's first frame, beside a bare SDL window and LÖVE.

    bench/startup/first_frame.py [--rounds 15] [PROGRAM...]

PROGRAM is the game, build/release/jade-village by default; with several, say builds before and after a
change, each is measured. Each round starts every program once, in a
window on a display of its own (Xvfb), and takes the time from the start of its process to its first frame
that is not black; the rounds interleave the programs, so that a busy machine slows all of them alike. It
prints each program's median, and the median and middle half of its ratios to the bare window's time in the
same rounds.
It installs what it needs, the group "bench" of scripts/packages.txt.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
GAME = HERE.parents[1] / "build" / "release" / "jade-village"
# A desktop's display, on which the game's portrait window is a little shorter than the screen.
SCREEN = "1280x1024x24"
LOVE_GAME = "function love.draw() love.graphics.clear(0.25, 0.55, 0.45) end\n"


def build(folder):
    sdl = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], capture_output=True, text=True, check=True)
    watcher, bare = folder / "first-picture", folder / "bare-window"
    subprocess.run(["cc", "-O2", "-o", watcher, HERE / "first_picture.c", "-lX11", "-lXext"], check=True)
    subprocess.run(["cc", "-O2", "-o", bare, HERE / "bare_window.c", *sdl.stdout.split()], check=True)
    return watcher, bare


def start_display():
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", SCREEN, "-nolisten", "tcp", "-br"],
        pass_fds=[write],
        stderr=subprocess.DEVNULL,
    )
    os.close(write)
    with os.fdopen(read) as answer:
        number = answer.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    return server, f":{number}"


def measure(command, environment):
    """The milliseconds until the program's first frame. A busy display sometimes turns a watcher away."""
    for _ in range(3):
        result = subprocess.run(command, env=environment, capture_output=True, text=True, check=False)
        if result.returncode == 0:
            return float(result.stdout)
    sys.exit(f"{command[1]}: {result.stderr.strip()}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("programs", nargs="*", default=[GAME], type=Path, metavar="PROGRAM")
    parser.add_argument("--rounds", type=int, default=15)
    arguments = parser.parse_args()
    if arguments.rounds < 2:
        parser.error("--rounds must be at least 2, to show the spread of the rounds")
    for program in arguments.programs:
        if not program.exists():
            sys.exit(f"{program} does not exist; build it with scripts/build")

    subprocess.run([HERE.parents[1] / "scripts" / "install-packages", "build", "bench"], check=True)
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        watcher, bare = build(folder)
        programs = {"bare SDL window": [bare]}
        for program in arguments.programs:
            programs[str(program) if len(arguments.programs) > 1 else "game"] = [program.resolve()]
        # LÖVE's window, cleared to a colour.
        (folder / "love").mkdir()
        (folder / "love" / "main.lua").write_text(LOVE_GAME)
        programs["LÖVE"] = ["love", folder / "love"]

        server, display = start_display()
        # The game keeps its save in a folder of its own.
        environment = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=str(folder / "data"))
        times = {name: [] for name in programs}
        try:
            for number in range(arguments.rounds):
                names = list(programs)
                # Each program goes first as often as the others.
                for name in names[number % len(names) :] + names[: number % len(names)]:
                    times[name].append(measure([watcher, *programs[name]], environment))
        finally:
            server.terminate()
            server.wait()

    reference = times["bare SDL window"]
    for name, measured in times.items():
        ratios = [time / base for time, base in zip(measured, reference)]
        # The middle half of the rounds' ratios, to tell a change from the machine's noise.
        low, _, high = statistics.quantiles(ratios, n=4)
        print(
            f"{name:40} {statistics.median(measured):7.1f} ms   {statistics.median(ratios):.2f} times the bare window"
            f" (middle half {low:.2f} to {high:.2f})"
        )


if __name__ == "__main__":
    main()
