#!/usr/bin/python3
"""Animates splash.svg into assets/video/splash.mp4, and into splash.half.mp4 at three quarters of its size for
the screens that read the half level of textures, and writes its first frame beside them as splash.jpg, the
poster that the game shows while the video's decoder opens. Needs rsvg-convert, ffmpeg and the font LXGW WenKai.

    tools/video/make_splash.py
"""

import math
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "art"))
from render_svg import ArtError, render, with_parts  # noqa: E402

DRAWING = HERE / "splash.svg"
VIDEO = HERE.parents[1] / "assets" / "video" / "splash.mp4"
# A JPEG at half the size, since it is decoded and uploaded to the GPU before the first frame; the video's
# own frames take over in a fraction of a second.
POSTER = VIDEO.with_suffix(".jpg")
SECONDS = 2.2
FRAME_RATE = 30
# The drawing has a pixel for each canvas unit; the half level of every asset has 0.75. A frame of that level
# holds a little over half the pixels, and so does its decoder, in the frames that it keeps.
SCALES = {VIDEO: 1, VIDEO.with_suffix(".half.mp4"): 0.75}


def progress(time, start, end):
    return min(max((time - start) / (end - start), 0), 1)


def out_cubic(t):
    return 1 - (1 - t) ** 3


def out_back(t):
    return 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2


def pose(x=0, y=0, turn=0, scale=1, opacity=1):
    return f'transform="translate({x} {y}) rotate({turn}) scale({scale})" opacity="{opacity}"'


def stamped(t):
    return pose(scale=1.6 - 0.6 * out_back(t), opacity=min(3 * t, 1))


def poses(time):
    """The attributes of each moving group, by its id."""
    left = SECONDS - time
    below = 1 - out_cubic(progress(time, 0, 1.2))
    name = out_cubic(progress(time, 0.65, 1.05))
    glint = progress(time, 1.1, 1.9)
    return {
        "sun": pose(y=300 * below),
        "disc": pose(turn=-70 * below),
        "rays": pose(turn=-7 * left, opacity=1 - below),
        "west-clouds": pose(x=110 * below + 12 * left),
        "east-clouds": pose(x=-110 * below - 12 * left),
        "cranes": pose(x=-70 * left, y=22 * left),
        "ripples": pose(x=12 * left),
        "boat": pose(x=-30 * left, turn=2 * math.sin(4 * time)),
        "jade": stamped(progress(time, 0.2, 0.6)),
        "village": stamped(progress(time, 0.4, 0.8)),
        "name": pose(y=30 * (1 - name), opacity=name),
        "glint": pose(turn=90 * glint, scale=0.01 + math.sin(math.pi * glint)),
    }


def frame(text, time, scale):
    for group, attributes in poses(time).items():
        opening = f'<g id="{group}"'
        if opening not in text:
            raise ArtError(f"{DRAWING}: no group has the id {group}")
        text = text.replace(opening, f"{opening} {attributes}")
    return render(DRAWING, text, scale)


def main():
    text = with_parts(DRAWING)
    source = f"-f image2pipe -framerate {FRAME_RATE} -i -"
    # Without B-frames the first frame needs no other decoded.
    encoding = "-c:v libx264 -preset slow -tune animation -bf 0 -refs 1 -crf 24 -pix_fmt yuv420p -movflags +faststart"
    command = f"ffmpeg -y -loglevel error {source} {encoding} -bitexact"
    for video, scale in SCALES.items():
        frames = [frame(text, i / FRAME_RATE, scale) for i in range(round(SECONDS * FRAME_RATE))]
        if scale == 1:
            poster = ["ffmpeg", "-y", "-loglevel", "error", "-i", "-", "-vf", "scale=iw/2:ih/2", "-q:v", "3", POSTER]
            subprocess.run(poster, input=frames[0], check=True)
        subprocess.run([*command.split(), video], input=b"".join(frames), check=True)


if __name__ == "__main__":
    try:
        main()
    except ArtError as error:
        sys.exit(str(error))
