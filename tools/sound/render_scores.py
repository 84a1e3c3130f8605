#!/usr/bin/python3
"""Renders assets/audio/scores/NAME.abc to assets/audio/NAME.ogg and prints what it measures in the result.

    tools/sound/render_scores.py [NAME...]

Every score has a line "%render KEY=VALUE ...":

    loudness    of the loudest 0.4 s, in LUFS; the clip stays quieter if its peak would pass the ceiling
    reverb      the size of the room, from 0 to 1
    loop-beats  for a loop, its length in quarter notes; what rings on after them is folded round to the start
"""

import math
import re
import subprocess
import sys
import tempfile
from array import array
from pathlib import Path

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "audio"
SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RATE = 44100
CHANNELS = 2
RAW = ["-f", "f32le", "-ar", str(RATE), "-ac", str(CHANNELS)]
# In dB. It leaves room for the music under an effect.
PEAK_CEILING = -4
# An effect begins and ends where it is this many dB below its peak.
AUDIBLE_RANGE = 48


def run(*command, samples=None):
    result = subprocess.run(command, input=samples and samples.tobytes(), capture_output=True, check=False)
    if result.returncode != 0:
        sys.exit(f"{command[0]} failed: {result.stderr.decode().strip()}")
    return result


def gain_of(decibels):
    return 10 ** (decibels / 20)


def peak_of(samples):
    return 20 * math.log10(max(max(samples), -min(samples)))


def loudness_of(samples):
    """The loudness of the loudest 0.4 s and that of the whole clip, in LUFS."""
    meter = "apad=pad_dur=0.5,ebur128"
    log = run("ffmpeg", "-nostats", *RAW, "-i", "-", "-af", meter, "-f", "null", "-", samples=samples).stderr.decode()
    return max(map(float, re.findall(r" M: *(-[\d.]+)", log))), float(re.findall(r" I: *(-[\d.]+)", log)[-1])


def synthesise(score, reverb):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        log = run("abc2midi", score, "-o", midi).stdout.decode()
        if re.search("Error|Warning", log):
            sys.exit(f"{score}: {log}")
        room = ["-o", f"synth.reverb.room-size={reverb}", "-o", "synth.reverb.damp=0.4", "-o", "synth.reverb.width=0.9"]
        run("fluidsynth", "-niq", "-C0", *room, "-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi)
        return array("f", raw.read_bytes())


def folded(samples, seconds):
    loop = array("f", [0]) * (round(seconds * RATE) * CHANNELS)
    for i, sample in enumerate(samples):
        loop[i % len(loop)] += sample
    return loop


def trimmed(samples):
    floor = gain_of(peak_of(samples) - AUDIBLE_RANGE)
    audible = [i // CHANNELS for i, sample in enumerate(samples) if abs(sample) > floor]
    clip = samples[audible[0] * CHANNELS : audible[-1] * CHANNELS]
    fade = len(clip) // 5
    for i in range(fade):
        clip[-1 - i] *= i / fade
    return clip


def seam_of(samples):
    """The step from a loop's last sample to its first, and the largest step in the 10 ms on either side."""
    span = RATE // 100 * CHANNELS
    join = samples[-span:] + samples[:span]
    steps = [abs(after - before) for before, after in zip(join, join[CHANNELS:])]
    return max(steps[span - CHANNELS : span]), max(steps[: span - CHANNELS] + steps[span:])


def report(clip, is_loop):
    samples = array("f", run("ffmpeg", "-i", clip, *RAW, "-").stdout)
    loudest, whole = loudness_of(samples)
    line = f"{clip.name:14} {len(samples) / CHANNELS / RATE:7.3f} s  peak {peak_of(samples):5.1f} dB"
    line += f"  loudest {loudest:5.1f} LUFS  whole {whole:5.1f} LUFS"
    if is_loop:
        line += "  seam {:.4f} among steps up to {:.4f}".format(*seam_of(samples))
    print(line)


def render(score):
    text = score.read_text(encoding="utf-8")
    line = re.search(r"^%render (.*)", text, re.MULTILINE)
    if not line:
        sys.exit(f"{score}: add a line such as '%render loudness=-16 reverb=0.5'")
    settings = {key: float(value) for key, value in re.findall(r"([\w-]+)=(\S+)", line[1])}
    samples = synthesise(score, settings["reverb"])
    is_loop = "loop-beats" in settings
    if is_loop:
        tempo = int(re.search(r"^Q:1/4=(\d+)", text, re.MULTILINE)[1])
        samples = folded(samples, settings["loop-beats"] * 60 / tempo)
    else:
        samples = trimmed(samples)
    change = min(settings["loudness"] - loudness_of(samples)[0], PEAK_CEILING - peak_of(samples))
    clip = AUDIO / f"{score.stem}.ogg"
    encoding = ["-c:a", "libvorbis", "-q:a", "3", "-fflags", "+bitexact", "-flags", "+bitexact"]
    run("ffmpeg", "-y", *RAW, "-i", "-", "-af", f"volume={change}dB", *encoding, clip, samples=samples)
    report(clip, is_loop)


if __name__ == "__main__":
    scores = AUDIO / "scores"
    for path in [scores / f"{name}.abc" for name in sys.argv[1:]] or sorted(scores.glob("*.abc")):
        render(path)
