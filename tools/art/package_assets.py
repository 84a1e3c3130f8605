#!/usr/bin/python3
"""Turns assets/ into the packaged assets that the programs read. Only what changed is made again."""

import argparse
import hashlib
import io
import json
import os
import re
import shutil
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

import atlas
from render_svg import ArtError, render, with_parts

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SOURCES_ONLY = (ASSETS / "art", ASSETS / "audio" / "scores")
# Each atlas's greatest page height. One page saves draw calls, but "Tech" arrives while its panel opens, and the GPU
# must find room for each of its pages within a frame.
ATLASES = {"game": 4096, "Build": 4096, "Tech": 900}
# The groups of an atlas's sprites that are shown together, each of which has pages of its own, after those of the rest,
# which the village shows, so that a sprite brings only the pages of what is shown with it. A drawing belongs to the
# first group with a pattern that its path inside the atlas's folder, without ".svg", matches.
# - "game": what one screen alone shows: the labour panel, the popups, the story; and the parts of the kit and of the
#   guide that only the panels and popups show, which one of them brings when it opens, as the village shows none.
#   The village's kit (the counters, the menu's round button and badges, the pill, the sparkle, with their pressed
#   looks) and the guide's finger stay with the village.
# - "Build": the buildings' stages, each stage of every building on pages of its own, as the village shows one stage of
#   each building and they grow at much the same pace: a complete village holds one such page, a growing one a few.
#   The building panel's row of a building shows its next stage, mostly on a page that the village holds or on the
#   next one. The panel's own sprites share their pages with the build effect's, which plays only while the panel,
#   slid out, waits to come back, and so is there at the effect's first frame. The plots and the hall's petals are the
#   village's.
PAGE_GROUPS = {
    "game": {
        "labour": ("labour/*",),
        "panels": ("panels/*",),
        "story": ("story/*",),
        "popups": (
            *(f"kit/{name}" for name in ("button", "button1", "divider", "flourish", "glow", "plaque", "spinner", "tassel")),
            *(f"kit/{name}*" for name in ("button_close", "button_grey", "button_jade", "button_red", "card", "frame_")),
            "kit/icon_rice",
            "kit/icon_tick",
            "guide/guide_arrow",
            "guide/guide_elder",
        ),
    },
    "Build": {f"stage {stage}": (f"*_{stage}",) for stage in range(1, 6)} | {"panel": ("panel/*", "effect/*")},
}
PIXELS_PER_UNIT = 1.5
TOOLS = b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py")))


def digest(*texts):
    return hashlib.sha256(TOOLS + "\0".join(texts).encode()).hexdigest()[:32]


class Drawing:
    def __init__(self, path):
        self.path = path
        self.text = with_parts(path)
        self.digest = digest(self.text)
        root = re.search(r"<svg\b[^>]*>", self.text)
        self.attributes = dict(re.findall(r'([\w-]+)="([^"]*)"', root[0] if root else ""))

    def numbers(self, name, count, default=""):
        try:
            values = [float(word) for word in self.attributes.get(name, default).split()]
        except ValueError:
            values = []
        if len(values) != count:
            raise ArtError(f"{self.path}: the <svg> element's {name} must be {count} plain number(s)")
        return values

    def size(self):
        return self.numbers("width", 1) + self.numbers("height", 1)


class Packager:
    """Fills the output folder. Baked files are kept in the cache under the digest of what they come from."""

    def __init__(self, out, cache):
        self.out = out
        self.cache = cache
        self.written = set()
        cache.mkdir(parents=True, exist_ok=True)

    def copy(self, source, name):
        target = self.out / name
        self.written.add(target)
        new, old = source.stat(), target.stat() if target.exists() else None
        if not old or (old.st_mtime_ns, old.st_size) != (new.st_mtime_ns, new.st_size):
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, target)

    def cached(self, key, make):
        """The folder that make(folder) filled for this key, now or at an earlier build."""
        folder = self.cache / key
        if not folder.exists():
            draft = self.cache / f"{key}.{os.getpid()}.{id(make)}"
            draft.mkdir(exist_ok=True)
            make(draft)
            try:
                draft.rename(folder)
            except OSError:  # Another build has just made the same.
                shutil.rmtree(draft)
        return folder

    def pixels(self, drawing):
        def make(folder):
            (folder / "baked.png").write_bytes(render(drawing.path, drawing.text, PIXELS_PER_UNIT))

        baked = self.cached(drawing.digest, make) / "baked.png"
        return Image.open(io.BytesIO(baked.read_bytes())).convert("RGBA")

    def publish(self, folder, name):
        """Copies a cached texture or atlas, whose files hold what follows the name: ".json", ".third.png"."""
        for file in folder.iterdir():
            self.copy(file, name + file.name)

    def picture(self, path):
        drawing = Drawing(path)

        def make(folder):
            atlas.save_texture(atlas.bleed(self.pixels(drawing)), folder, "", drawing.size())

        name = path.relative_to(ASSETS / "art" / "pictures").with_suffix("")
        self.publish(self.cached(digest("picture", drawing.digest), make), f"textures/{name}")

    def atlas(self, name, pool):
        drawings = {}
        for path in sorted((ASSETS / "art" / name).rglob("*.svg")):
            if path.stem in drawings:
                raise ArtError(f"{path}: {drawings[path.stem].path} has the same name; rename one of them")
            drawings[path.stem] = Drawing(path)

        groups = PAGE_GROUPS.get(name, {})

        def group_of(drawing):
            path = drawing.path.relative_to(ASSETS / "art" / name).with_suffix("")
            return next((group for group, patterns in groups.items() if any(map(path.match, patterns))), "")

        def make(folder):
            images = dict(zip(drawings, pool.map(self.pixels, drawings.values())))
            # A sliced sprite is stretched between its borders, so its margins must stay.
            trimmed = [sprite for sprite, drawing in drawings.items() if "data-slice" not in drawing.attributes]
            pages, places = [], {}
            for group in ("", *groups):
                members = {sprite: images[sprite] for sprite, drawing in drawings.items() if group_of(drawing) == group}
                shown, where = atlas.pack(members, ATLASES[name], [sprite for sprite in trimmed if sprite in members])
                places |= {sprite: place | {"page": place["page"] + len(pages)} for sprite, place in where.items()}
                pages += shown
            for number, (page, spots) in enumerate(pages):
                atlas.save_texture(page, folder, f"-{number}", [side / PIXELS_PER_UNIT for side in page.size], spots)
            sprites = {}
            for sprite, drawing in drawings.items():
                borders = drawing.numbers("data-slice", 4, "0 0 0 0")
                sprites[sprite] = places[sprite] | {"size": drawing.size(), "slice": borders}
                look = any(borders) and atlas.centre(images[sprite], [side * PIXELS_PER_UNIT for side in borders])
                if look:
                    sprites[sprite]["centre"] = look
            (folder / ".atlas.json").write_text(json.dumps(sprites))

        key = digest("atlas", *(sprite + drawing.digest for sprite, drawing in drawings.items()))
        self.publish(self.cached(key, make), f"textures/UI/{name}")

    def remove_leftovers(self):
        for path in self.out.rglob("*"):
            if path.is_file() and path not in self.written:
                path.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path)
    for option in ("--cache", "--regular", "--bold"):
        parser.add_argument(option, type=Path, required=True)
    options = parser.parse_args()

    packager = Packager(options.out, options.cache)
    for path in ASSETS.rglob("*"):
        if path.is_file() and not any(path.is_relative_to(folder) for folder in SOURCES_ONLY):
            packager.copy(path, path.relative_to(ASSETS))
    packager.copy(options.regular, "fonts/regular.ttf")
    packager.copy(options.bold, "fonts/bold.ttf")
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(packager.picture, (ASSETS / "art" / "pictures").rglob("*.svg")))
        for name in ATLASES:
            packager.atlas(name, pool)
    packager.remove_leftovers()


if __name__ == "__main__":
    try:
        main()
    except ArtError as error:
        sys.exit(str(error))
