#!/usr/bin/python3
"""Measures the frames that a returning player meets in a real window: the village's arrival, the first and
second opening of each sliding panel, and a building step.

    bench/frames/real_window.py [--rounds 5] [--shots FOLDER] [PROGRAM...]

PROGRAM is the game, build/release/jade-village by default; with several, say builds before and after a change,
they take turns round by round, on one display (Xvfb). Each run starts the game on a village complete but for the last
step of its sixth building (the guide done, the day's gift taken, plenty of food, and the jade for that step), lets the
splash play into the village, and then taps the labour, building and technology buttons with a real pointer, one after
the other, closing each, and then once more, as a panel's textures go when it closes and come again when it opens;
last it opens the building panel and buys that step, whose animation plays while the panel waits slid out.

The game records its own frames, unchanged: a small library that the script builds and preloads logs the time of
each present and of each wait of the frame loop, how long the graphics library waited inside a present for the
display's beat, and the triangles drawn. A frame's work is the time from the end of the frame loop's wait, or from
the end of the frame before, to the start of its next wait, without that beat, so that what the loop does after its
present counts too; its gap is the time between its present and the one before. The splash ends at the first
present with as many triangles as a village.

For each program it prints the usual frame after the splash (the median of the village standing before the first
tap), and as ratios to it, the frame that brings the village, the worst frame after the splash, the worst while the
village stands before the first tap, which tells how far the machine's noise alone reaches, and the worst frame of
each panel's first and second opening, from the tap until it stands, and of the building step, from the tap on its
button until the panel has come back; each is the median of the rounds, with their range.
A first run of each program, unmeasured, finds the buttons where build/release/playtest lays them out at the window's
size, and with --shots writes to FOLDER a screenshot of the village and of each panel standing, to check that the
taps opened them (a screenshot stalls the game, so that run is left out of the figures).
It installs what it needs, the groups "test" and "bench" of scripts/packages.txt.
"""

import argparse
import datetime
import functools
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The display that the start-up benchmark opens: the same desktop's size, started the same way.
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "startup"))
from first_frame import start_display  # noqa: E402

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
GAME = ROOT / "build" / "release" / "jade-village"
PLAYTEST = ROOT / "build" / "release" / "playtest"
# The splash draws its frame as a quad or two; the village draws hundreds of triangles.
VILLAGE_TRIANGLES = 40
# How long the village stands before the first tap, and each panel after its tap or its closing.
STANDING = 3.0
SETTLING = 1.5
# The buttons that open the sliding panels, and those that close them.
PANELS = [
    ("labour", "workBtn", "WorkPanel/closeBtn"),
    ("building", "buildBtn", "BuildPanel/close"),
    ("technology", "technologyBtn", "TechnologyPanel/close"),
]
# The button that buys the building step, and how long from its tap until the panel has slid back in: the slide out,
# the build animation and the slide in.
STEP_BUTTON = "infoUpgrade"
STEP_SECONDS = 4.5


def complete_village():
    """The save of a returning player whose village is complete, and who has had today's gift."""
    save = {f"Build{building:02}": 6 for building in range(1, 7)}
    save.update(FirstScene=1, guideState=9, FoodCount=1_000_000)
    today = datetime.date.today()
    for day in (today, today + datetime.timedelta(days=1)):
        save[day.isoformat()] = 1
    return json.dumps(save)


def village_one_step_short():
    """The complete village but for the last step of its sixth building, with the jade for it, which the building
    panel selects as the first step that the player can buy."""
    save = json.loads(complete_village())
    save.update(Build06=5, jade=100_000)
    return json.dumps(save)


def xdotool(display, *arguments):
    command = ["xdotool", *map(str, arguments)]
    environment = dict(os.environ, DISPLAY=display)
    return subprocess.run(command, env=environment, capture_output=True, text=True, check=True, timeout=60).stdout


@functools.cache
def button_places(size, folder):
    """Where each button lies on a screen of that size, in pixels from its upper left, as the game lays it out."""
    (folder / "places").mkdir(exist_ok=True)
    (folder / "places" / "prefs.json").write_text(village_one_step_short())
    script = ["wait 10"]
    for _, opener, closer in PANELS:
        script += [f"where {opener}", f"tap {opener}", "wait 2", f"where {closer}", f"tap {closer}", "wait 2"]
    script += ["tap buildBtn", "wait 2", f"where {STEP_BUTTON}"]
    answer = subprocess.run(
        [PLAYTEST, "--data", folder / "places", "--size", "{}x{}".format(*size), "--time", now_text()],
        input="\n".join(script) + "\n",
        capture_output=True,
        text=True,
        check=True,
    ).stdout.split("\n")
    places = [tuple(map(int, line.split())) for line in answer if line]
    panels = {name: (places[2 * number], places[2 * number + 1]) for number, (name, _, _) in enumerate(PANELS)}
    return panels, places[-1]


def now_text():
    return datetime.datetime.now().replace(microsecond=0).isoformat()


def read_frames(log):
    """Each present's end in seconds of the monotonic clock, its frame's work and gap in milliseconds, and its
    triangles."""
    frames, woken, begun, shown_before, present = [], 0, 0, None, None

    def end_frame(end):
        nonlocal begun, shown_before, present
        if present:
            shown, start, triangles, beat = present
            frames.append((shown / 1e9, (end - start - beat) / 1e6, (shown - shown_before) / 1e6, triangles))
            shown_before = shown
        present = None
        begun = end

    for line in log.read_text().splitlines():
        kind, *values = line.split()
        values = [int(value) for value in values]
        if kind == "s":
            end_frame(values[0])
        elif kind == "w":
            woken = values[0]
        else:
            shown, triangles, beat = values
            # With no wait since the present before, its frame ended with that present.
            if present:
                end_frame(present[0])
            if shown_before is None:
                # The first present only marks where the gaps begin.
                shown_before = begun = shown
            else:
                present = (shown, max(woken, begun), triangles, beat)
    return frames


def wait_for_village(log, game, timeout=60):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if game.poll() is not None:
            sys.exit(f"the game ended with status {game.returncode} before the village came")
        if any(triangles >= VILLAGE_TRIANGLES for *_, triangles in read_frames(log)):
            return
        time.sleep(0.1)
    sys.exit("the village did not come")


def shoot(display, window, path):
    from PIL import ImageGrab

    left, top, width, height = window
    ImageGrab.grab(xdisplay=display).crop((left, top, left + width, top + height)).save(path)


def play(program, display, library, folder, shots):
    """One run of the game: its frames, and for each tap that opened a panel or bought the step its time and how
    long it waits for what it brings. With shots, a path and the start of a name, it writes a screenshot of the
    village, of each panel and of the step's animation."""
    data = folder / "data"
    shutil.rmtree(data, ignore_errors=True)
    application = json.loads((program.parent / "assets" / "settings.json").read_text())["applicationId"]
    (data / application).mkdir(parents=True)
    (data / application / "prefs.json").write_text(village_one_step_short())
    log = folder / "frames.log"
    environment = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=str(data))
    environment.update(LD_PRELOAD=str(library), JV_FRAME_LOG=str(log))
    environment.pop("WAYLAND_DISPLAY", None)
    game = subprocess.Popen([program], env=environment, stderr=subprocess.DEVNULL)
    try:
        window_id = xdotool(display, "search", "--sync", "--onlyvisible", "--name", "Jade Village").split()[0]
        geometry = dict(line.split("=") for line in xdotool(display, "getwindowgeometry", "--shell", window_id).split())
        window = tuple(int(geometry[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))
        places, step = button_places(window[2:], folder)
        wait_for_village(log, game)
        time.sleep(STANDING)
        if shots:
            shoot(display, window, f"{shots}-village.png")
        taps = {}

        def tap(place, name=None, seconds=SETTLING, shot=None):
            if name:
                taps[name] = (time.monotonic(), seconds)
            xdotool(display, "mousemove", "--window", window_id, *place, "click", 1)
            time.sleep(seconds)
            if shots and shot:
                shoot(display, window, f"{shots}-{shot}.png")

        for opening in ("opening", "again"):
            for name, (opener, closer) in places.items():
                tap(opener, f"{name} {opening}", shot=f"{name}-{opening}")
                tap(closer, shot=f"{name}-closed-{opening}")
        opener, closer = places["building"]
        tap(opener)
        if shots:
            # Midway through the animation, as the new stage grows, and a screenshot stalls the game.
            tap(step, seconds=1.9, shot="building-step")
            time.sleep(STEP_SECONDS - 1.9)
        else:
            tap(step, "building step", STEP_SECONDS)
        tap(closer, shot="building-closed-step")
        ended = time.monotonic()
    finally:
        game.terminate()
        game.wait()
    return [frame for frame in read_frames(log) if frame[0] < ended], taps


def figures(frames, taps):
    """The work and gap of the usual frame and of the worst of each kind, in milliseconds."""
    arrival = next(number for number, frame in enumerate(frames) if frame[3] >= VILLAGE_TRIANGLES)
    village = frames[arrival:]
    standing = [frame for frame in village if frame[0] < min(tapped for tapped, _ in taps.values())]
    result = {"usual": tuple(statistics.median(frame[index] for frame in standing) for index in (1, 2))}

    def worst(chosen):
        return max(work for _, work, *_ in chosen), max(gap for _, _, gap, _ in chosen)

    result["arrival"] = worst(village[:1])
    result["worst after splash"] = worst(village)
    # What the machine's noise alone makes of a worst frame: the village standing, a second after it came.
    result["worst standing"] = worst([frame for frame in standing if frame[0] > village[0][0] + 1])
    for name, (tapped, seconds) in taps.items():
        result[name] = worst([frame for frame in village if tapped < frame[0] < tapped + seconds])
    return result


def spread(values, unit=""):
    return f"{statistics.median(values):6.2f}{unit} ({min(values):.2f} to {max(values):.2f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("programs", nargs="*", default=[GAME], type=Path, metavar="PROGRAM")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--shots", type=Path, metavar="FOLDER")
    arguments = parser.parse_args()
    if arguments.rounds < 2:
        parser.error("--rounds must be at least 2, to show the spread of the rounds")
    for program in [*arguments.programs, PLAYTEST]:
        if not program.exists():
            sys.exit(f"{program} does not exist; build it with scripts/build")
    label = str if len(arguments.programs) > 1 else lambda _: "game"
    programs = {label(program): program.resolve() for program in arguments.programs}
    if arguments.shots:
        arguments.shots.mkdir(parents=True, exist_ok=True)

    subprocess.run([ROOT / "scripts" / "install-packages", "build", "test", "bench"], check=True)
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        library = folder / "present_times.so"
        subprocess.run(["cc", "-O2", "-shared", "-fPIC", "-o", library, HERE / "present_times.c", "-ldl"], check=True)
        server, display = start_display()
        results = {name: [] for name in programs}
        loads = []
        try:
            # A first run of each, unmeasured, finds the buttons, brings the game's files into memory, and takes
            # the screenshots.
            for number, program in enumerate(programs.values()):
                play(program, display, library, folder, arguments.shots and arguments.shots / str(number + 1))
            for number in range(arguments.rounds):
                names = list(programs)
                # Each program goes first as often as the others.
                for name in names[number % len(names) :] + names[: number % len(names)]:
                    results[name].append(figures(*play(programs[name], display, library, folder, None)))
                loads.append(os.getloadavg()[0])
        finally:
            server.terminate()
            server.wait()

    print(
        f"Load average {min(loads):.1f} to {max(loads):.1f}. The median of {arguments.rounds} rounds and their range:"
        " each frame's work as a ratio to the usual frame's in its round, and in ms; its gap after the present"
        " before, in ms."
    )
    for name, runs in results.items():
        print(name)
        usual, gaps = ([run["usual"][index] for run in runs] for index in (0, 1))
        print(f"  {'usual':20} {'':24}   work {spread(usual, ' ms')}   gap {spread(gaps, ' ms')}")
        for figure in list(runs[0])[1:]:
            ratios = [run[figure][0] / run["usual"][0] for run in runs]
            works, gaps = ([run[figure][index] for run in runs] for index in (0, 1))
            print(f"  {figure:20} {spread(ratios)}   work {spread(works, ' ms')}   gap {spread(gaps, ' ms')}")


if __name__ == "__main__":
    main()
