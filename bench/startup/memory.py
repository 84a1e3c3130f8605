#!/usr/bin/python3
"""Measures the memory that the game takes in a real window, beside LÖVE's empty window.

    bench/startup/memory.py [--rounds 5] [--breakdown] [PROGRAM...]

PROGRAM is the game, build/release/jade-village by default; with several, say builds before and after a
change, each is measured. Each round starts LÖVE's empty window and every program once, one after the other,
in a window on one display (Xvfb); the rounds interleave them, so that a busy machine weighs on all alike. The
game starts on a complete village (as bench/frames/real_window.py lays it), plays its splash and stands.

For each program it prints the median of the rounds of two figures, both in MiB, and their ratios to LÖVE's in
the same rounds (the median, with their range):
- peak: the process's resident high-water mark (VmHWM of /proc/PID/status), which the kernel keeps exactly, so
  that no sampling can miss a short peak;
- holds: its resident set (VmRSS) 15 seconds after the start of its process.
Shared pages count whole in both, as a player's system monitor shows them.
With --breakdown it also prints where the memory lies, from /proc/PID/smaps, at the sample with the largest
resident set and 15 seconds after the start, as Rss and Pss, in the last round: the program, each module that it
loads (libjv-NAME.so) with the libraries that only it brings, the graphics driver's libraries, the other
libraries, the heap (the brk heap and the anonymous mappings of malloc and the driver, where a software
renderer's textures lie), the stacks, and memory shared with the X server or the driver (System V, memfd, DRM).
It installs what it needs, the groups "build" and "bench" of scripts/packages.txt.
"""

import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from collections import defaultdict
from pathlib import Path

from first_frame import LOVE_GAME, start_display

# The save of a returning player with a complete village, as the frame benchmark starts the game on.
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "frames"))
from real_window import complete_village  # noqa: E402

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
GAME = ROOT / "build" / "release" / "jade-village"
LOVE = "LÖVE empty window"
HOLDING_SECONDS = 15
SAMPLE_SECONDS = 0.05
# The graphics driver's libraries: Mesa's, its LLVM, and the GL dispatch.
DRIVER = re.compile(r"/(libgallium|swrast_dri|[a-z0-9_]*_dri\.so|libLLVM|libGLX|libGLdispatch|libGL\.so|libEGL"
                    r"|libgbm|libglapi|libdrm|libvulkan|libxshmfence)")


def status(pid):
    """VmHWM and VmRSS of the process, in KiB."""
    fields = {}
    with open(f"/proc/{pid}/status") as text:
        for line in text:
            name, _, value = line.partition(":")
            if name in ("VmHWM", "VmRSS"):
                fields[name] = int(value.split()[0])
    return fields["VmHWM"], fields["VmRSS"]


def read_smaps(pid):
    """Each mapping's path (or kind) with its Rss and Pss in KiB."""
    mappings, current = [], None
    with open(f"/proc/{pid}/smaps") as text:
        for line in text:
            head = line.split(maxsplit=5)
            if re.fullmatch(r"[0-9a-f]+-[0-9a-f]+", head[0]):
                current = [head[5].strip() if len(head) > 5 else "", 0, 0]
                mappings.append(current)
            elif head[0] == "Rss:":
                current[1] = int(head[1])
            elif head[0] == "Pss:":
                current[2] = int(head[1])
    return mappings


def module_libraries(program):
    """For each module beside the program, the libraries that it brings and the program itself does not."""

    def needed(binary):
        listing = subprocess.run(["ldd", binary], capture_output=True, text=True, check=False).stdout
        return {os.path.realpath(found.group(1)) for found in re.finditer(r"=> (/\S+)", listing)}

    own = needed(program)
    modules = {}
    for module in sorted(program.parent.glob("libjv-*.so")):
        name = module.name.removeprefix("libjv-").removesuffix(".so")
        modules[name] = (os.path.realpath(module), needed(module) - own)
    return modules


def group(path, program, modules):
    """Where a mapping of smaps belongs in the breakdown."""
    if not path:
        return "heap (anonymous)"
    if path == "[heap]":
        return "heap (brk)"
    if path.startswith("[stack"):
        return "stacks"
    if path.startswith("["):
        return "kernel ([vdso], [vvar])"
    if path.startswith(("/SYSV", "/memfd:", "/dev/")) or "(deleted)" in path:
        return "shared with the X server or driver"
    real = os.path.realpath(path)
    if real == str(program):
        return "the program"
    for name, (module, libraries) in modules.items():
        if real == module:
            return f"module {name}"
        if real in libraries:
            return f"module {name}: its {len(libraries)} libraries"
    if DRIVER.search(real):
        return "graphics driver libraries"
    if ".so" in real:
        return "other shared libraries"
    return "other files (fonts, assets, locale)"


def run(command, environment, breakdown):
    """Starts the command and samples it until it has run HOLDING_SECONDS; its peak and what it holds then, in
    KiB, and with breakdown, smaps at its largest sample and at the end."""
    started = time.monotonic()
    process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    largest, at_largest, mappings = 0, None, None
    try:
        while time.monotonic() - started < HOLDING_SECONDS:
            if process.poll() is not None:
                sys.exit(f"{command[0]} ended with status {process.returncode} before {HOLDING_SECONDS} s")
            if breakdown:
                mappings = read_smaps(process.pid)
                resident = sum(rss for _, rss, _ in mappings)
                if resident > largest:
                    largest, at_largest = resident, mappings
            time.sleep(SAMPLE_SECONDS)
        peak, holds = status(process.pid)
        if breakdown:
            mappings = read_smaps(process.pid)
    finally:
        # LÖVE takes a polite end for a request to quit and goes on.
        process.kill()
        process.wait()
    return peak, holds, (at_largest, mappings)


def print_breakdown(name, program, snapshots):
    modules = module_libraries(program) if program else {}
    print(f"\n{name}: where the memory lies, in MiB (Rss, Pss)")
    columns = []
    for mappings in snapshots:
        totals = defaultdict(lambda: [0, 0])
        for path, rss, pss in mappings:
            total = totals[group(path, program, modules)]
            total[0] += rss
            total[1] += pss
        columns.append(totals)
    print(f"  {'':44} {'at the largest sample':>22} {f'after {HOLDING_SECONDS} s':>22}")
    rows = sorted(set(columns[0]) | set(columns[1]), key=lambda row: -columns[1].get(row, [0, 0])[0])
    for row in [*rows, "all"]:
        cells = []
        for totals in columns:
            rss, pss = (
                (sum(value[0] for value in totals.values()), sum(value[1] for value in totals.values()))
                if row == "all"
                else totals.get(row, (0, 0))
            )
            cells.append(f"{rss / 1024:10.1f} {pss / 1024:10.1f} ")
        print(f"  {row:44} {''.join(cells)}")


def spread(values):
    return f"{statistics.median(values):.2f} ({min(values):.2f} to {max(values):.2f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("programs", nargs="*", default=[GAME], type=Path, metavar="PROGRAM")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--breakdown", action="store_true", help="print where the memory lies, from smaps")
    arguments = parser.parse_args()
    if arguments.rounds < 1:
        parser.error("--rounds must be at least 1")
    for program in arguments.programs:
        if not program.exists():
            sys.exit(f"{program} does not exist; build it with scripts/build")

    subprocess.run([ROOT / "scripts" / "install-packages", "build", "bench"], check=True)
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        (folder / "love").mkdir()
        (folder / "love" / "main.lua").write_text(LOVE_GAME)
        programs = {LOVE: (["love", str(folder / "love")], None)}
        for program in arguments.programs:
            program = program.resolve()
            programs[str(program) if len(arguments.programs) > 1 else "game"] = ([str(program)], program)

        server, display = start_display()
        results = {name: [] for name in programs}
        snapshots = {}
        try:
            for number in range(arguments.rounds):
                names = list(programs)
                # Each program goes first as often as the others.
                for name in names[number % len(names) :] + names[: number % len(names)]:
                    command, program = programs[name]
                    # Each run starts on the same save, in a folder of its own.
                    data = folder / "data"
                    subprocess.run(["rm", "-rf", data], check=True)
                    if program:
                        settings = json.loads((program.parent / "assets" / "settings.json").read_text())
                        (data / settings["applicationId"]).mkdir(parents=True)
                        (data / settings["applicationId"] / "prefs.json").write_text(complete_village())
                    environment = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=str(data))
                    environment.pop("WAYLAND_DISPLAY", None)
                    last = arguments.breakdown and number == arguments.rounds - 1
                    peak, holds, snapshot = run(command, environment, last)
                    results[name].append((peak, holds))
                    snapshots[name] = snapshot
        finally:
            server.terminate()
            server.wait()

    reference = results[LOVE]
    print(f"The median of {arguments.rounds} rounds, in MiB, and the median of the ratios to LÖVE's empty window")
    print(f"with their range: peak is VmHWM, holds is VmRSS {HOLDING_SECONDS} s after the start.")
    for name, measured in results.items():
        peaks, holds = ([figures[index] / 1024 for figures in measured] for index in (0, 1))
        line = f"{name:44} peak {statistics.median(peaks):6.1f}   holds {statistics.median(holds):6.1f}"
        if name != LOVE:
            peak_ratios = [mine[0] / base[0] for mine, base in zip(measured, reference)]
            hold_ratios = [mine[1] / base[1] for mine, base in zip(measured, reference)]
            line += f"   peak {spread(peak_ratios)} times   holds {spread(hold_ratios)} times"
        print(line)
    if arguments.breakdown:
        for name, (command, program) in programs.items():
            print_breakdown(name, program, snapshots[name])


if __name__ == "__main__":
    main()
