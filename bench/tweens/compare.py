#!/usr/bin/python3
"""Times the whole frame of the benchmark TweenedNodes and of the same scene in Godot 3, in turns, and prints the cost
of a node in each, their ratio, and how ours grows with the scene.

    bench/tweens/compare.py build/release/bench
"""

import argparse
import json
import os
import statistics
import subprocess
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
COUNTS = (1000, 10000, 100000)


def ours(bench, nodes):
    """Nanoseconds a node of our frame takes."""
    output = subprocess.run(
        [bench, f"--benchmark_filter=^TweenedNodes/{nodes}/", "--benchmark_format=json"],
        capture_output=True, text=True, check=True).stdout
    [result] = json.loads(output)["benchmarks"]
    assert result["time_unit"] == "us"
    return result["real_time"] * 1000 / nodes


def godot(nodes):
    """Nanoseconds a node of Godot's frame takes, over about two seconds of frames."""
    frames = max(10, 3_000_000 // nodes)
    environment = os.environ | {"NODES": str(nodes), "WARM_UP": str(frames // 5), "FRAMES": str(frames)}
    # Godot takes the working directory for a project, and writes its logs there. Each moved control queues a
    # message, more than the queue holds by default.
    with tempfile.TemporaryDirectory() as project:
        Path(project, "project.godot").write_text(
            "config_version=4\n\n[memory]\n\nlimits/message_queue/max_size_kb=262144\n")
        output = subprocess.run(
            ["godot3-server", "--fixed-fps", "60", "--no-window", "-s", str(HERE / "tweened_nodes.gd")],
            cwd=project, env=environment, capture_output=True, text=True, check=True).stdout
    return float(output.split()[-1]) * 1000 / nodes


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("bench", type=Path)
    parser.add_argument("--rounds", type=int, default=3)
    options = parser.parse_args()
    subprocess.run([HERE.parents[1] / "scripts" / "install-packages", "bench"], check=True)

    times = {count: ([], []) for count in COUNTS}
    for _ in range(options.rounds):
        for count in COUNTS:
            times[count][0].append(ours(options.bench, count))
            times[count][1].append(godot(count))
    medians = {count: [statistics.median(runs) for runs in pair] for count, pair in times.items()}
    print(f"{'nodes':>8} {'ours ns/node':>13} {'Godot ns/node':>14} {'ours/Godot':>11} {'ours/ours at 1000':>18}")
    for count, (mine, theirs) in medians.items():
        growth = mine / medians[COUNTS[0]][0]
        print(f"{count:>8} {mine:>13.1f} {theirs:>14.1f} {mine / theirs:>11.3f} {growth:>18.2f}")


if __name__ == "__main__":
    main()
