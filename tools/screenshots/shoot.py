#!/usr/bin/python3
"""Plays the scripts beside this file and lays their screenshots out as sheets.

Those in screens/ are played in every language and shape, and give contact sheets with a row for each shot. Those in
animations/ are played once, and give a strip of frames for each film. The full-size screenshots are kept in full/.

A script is a playtest script in which `shot` takes a name, with two more commands:

    save NAME... [JSON]       starts from these files of saves/, merged, and then these values
    film NAME COUNT SECONDS   takes COUNT shots, SECONDS apart

A script that holds an `expect` is played with the first seed under which it passes.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageDraw

HERE = Path(__file__).resolve().parent
LANGUAGES = {"en": "English", "hans": "ChineseSimplified", "hant": "ChineseTraditional"}
SHAPES = {"3x4": "960x1280", "9x16": "720x1280", "9x21": "720x1680"}
FILM_VARIANT = ("en", "9x16")
ROWS_PER_SHEET = 3
FRAMES_PER_ROW = 8
TILE_HEIGHT = 480
GAP = 6
CAPTION_HEIGHT = 14
SEEDS = range(1, 41)


def read_save(arguments):
    names, brace, values = arguments.partition("{")
    save = {}
    for name in names.split():
        save |= json.loads((HERE / "saves" / f"{name}.json").read_text())
    return save | (json.loads(brace + values) if brace else {})


def play(playtest, script, variant, folder):
    """Plays the script, and returns the screenshots of each shot and film by its name."""
    language, shape = variant
    save = {}
    pictures = {}
    lines = []

    def shoot(name, suffix):
        picture = folder / f"{script.stem}-{name}-{suffix}.png"
        pictures.setdefault(name, []).append(picture)
        lines.append(f"shot {picture}")

    for line in script.read_text().splitlines():
        command, _, arguments = line.partition(" ")
        if command == "save":
            save = read_save(arguments)
        elif command == "shot":
            shoot(arguments, f"{language}-{shape}")
        elif command == "film":
            name, count, seconds = arguments.split()
            for _ in range(int(count)):
                shoot(name, f"{len(pictures.get(name, [])):02}")
                lines.append(f"wait {seconds}")
        else:
            lines.append(line)

    def run_with(seed, commands):
        with tempfile.TemporaryDirectory() as data:
            Path(data, "prefs.json").write_text(json.dumps(save))
            options = ["--data", data, "--lang", LANGUAGES[language], "--size", SHAPES[shape], "--seed", str(seed)]
            return subprocess.run([playtest, *options], input="\n".join(commands), capture_output=True, text=True)

    seed = SEEDS[0]
    if any(line.startswith("expect ") for line in lines):
        rehearsal = [line for line in lines if not line.startswith("shot ")]
        seed = next((each for each in SEEDS if run_with(each, rehearsal).returncode == 0), seed)
    run = run_with(seed, lines)
    if run.returncode != 0:
        sys.exit(f"{script} failed in {language} at {shape}:\n{run.stderr}")
    return pictures


def tile(picture):
    with Image.open(picture) as full:
        width = full.width * TILE_HEIGHT // full.height
        small = full.convert("RGB").resize((width, TILE_HEIGHT), Image.LANCZOS)
    captioned = Image.new("RGB", (width, TILE_HEIGHT + CAPTION_HEIGHT))
    captioned.paste(small, (0, CAPTION_HEIGHT))
    ImageDraw.Draw(captioned).text((2, 1), picture.stem)
    return captioned


def write_sheet(rows, path):
    rows = [[tile(picture) for picture in row] for row in rows]
    row_height = TILE_HEIGHT + CAPTION_HEIGHT + GAP
    width = max(sum(each.width + GAP for each in row) for row in rows)
    sheet = Image.new("RGB", (width, row_height * len(rows)))
    for number, row in enumerate(rows):
        left = 0
        for each in row:
            sheet.paste(each, (left, number * row_height))
            left += each.width + GAP
    sheet.save(path, quality=92)
    print(path)


def in_groups(items, size):
    return [items[start : start + size] for start in range(0, len(items), size)]


def write_sheets(script, takes, out):
    """Lays out what the script's runs have shot."""
    if script.parent.name == "animations":
        for name, frames in takes[0].items():
            write_sheet(in_groups(frames, FRAMES_PER_ROW), out / f"{script.stem}-{name}.jpg")
    else:
        rows = [[picture for take in takes for picture in take[name]] for name in takes[0]]
        for number, page in enumerate(in_groups(rows, ROWS_PER_SHEET), 1):
            write_sheet(page, out / f"{script.stem}-{number}.jpg")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest", type=Path)
    parser.add_argument("out", type=Path)
    parser.add_argument("names", nargs="*", help="only the scripts whose folder/name holds one of these")
    parser.add_argument("--lang", action="append", choices=LANGUAGES, help="only this language")
    parser.add_argument("--shape", action="append", choices=SHAPES, help="only this shape")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="runs at once")
    options = parser.parse_intermixed_args()

    scripts = [
        script
        for script in sorted(HERE.glob("*/*.txt"))
        if any(name in f"{script.parent.name}/{script.stem}" for name in options.names or [""])
    ]
    if not scripts:
        parser.error(f"no script in {HERE} has such a name")
    variants = [(language, shape) for language in options.lang or LANGUAGES for shape in options.shape or SHAPES]
    full = options.out / "full"
    full.mkdir(parents=True, exist_ok=True)

    with ThreadPoolExecutor(options.jobs) as pool:
        runs = {
            script: [
                pool.submit(play, options.playtest, script, variant, full)
                for variant in ([FILM_VARIANT] if script.parent.name == "animations" else variants)
            ]
            for script in scripts
        }
        for script, takes in runs.items():
            write_sheets(script, [take.result() for take in takes], options.out)


if __name__ == "__main__":
    main()
