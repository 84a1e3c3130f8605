#!/usr/bin/python3
"""Renders one drawing to PNG, with the shared parts that it uses.

    tools/art/render_svg.py DRAWING.svg OUT.png [SCALE]
"""

import re
import subprocess
import sys
from pathlib import Path

PARTS = Path(__file__).resolve().parents[2] / "assets" / "art" / "parts"
# "../parts/nature.svg#pine" from a drawing, "nature.svg#pine" from another part.
PART_LINK = re.compile(r"(?:\.\./)*(?:parts/)?([\w-]+\.svg)#")
SVG_BODY = re.compile(r"<svg\b[^>]*>(.*)</svg>", re.DOTALL)


class ArtError(Exception):
    """A drawing that cannot be baked. The message names the file."""


def with_parts(drawing):
    """The drawing's text with every part file that it links to copied in.

    rsvg-convert follows no link out of a drawing's own folder.
    """
    text = drawing.read_text(encoding="utf-8")
    bodies = {}
    wanted = PART_LINK.findall(text)
    while wanted:
        name = wanted.pop()
        if name in bodies or PARTS / name == drawing.resolve():
            continue
        part = PARTS / name
        body = part.is_file() and SVG_BODY.search(part.read_text(encoding="utf-8"))
        if not body:
            raise ArtError(f"{drawing}: links to {name}, which is not a drawing in {PARTS}")
        bodies[name] = body[1]
        wanted += PART_LINK.findall(body[1])
    head, end, tail = text.rpartition("</svg>")
    whole = PART_LINK.sub("#", f"{head}<defs>{''.join(bodies.values())}</defs>{end}{tail}")
    linked = set(re.findall(r'(?:href="|url\()#([\w.-]+)', whole))
    missing = linked - set(re.findall(r'\bid="([^"]+)"', whole))
    if missing:
        raise ArtError(f"{drawing}: nothing has the id {', '.join(sorted(missing))}")
    return whole


def render(drawing, text, scale):
    """The PNG bytes of a drawing's whole text."""
    result = subprocess.run(
        ["rsvg-convert", "--zoom", str(scale)], input=text.encode(), capture_output=True, check=False
    )
    if result.returncode != 0:
        raise ArtError(f"{drawing}: {result.stderr.decode().strip()}")
    return result.stdout


def main(drawing, out, scale="1.5"):
    Path(out).write_bytes(render(drawing, with_parts(Path(drawing)), float(scale)))


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    try:
        main(*sys.argv[1:])
    except ArtError as error:
        sys.exit(str(error))
