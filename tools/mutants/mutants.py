#!/usr/bin/env python3
"""Puts small faults into the sources one at a time and tells which of them the tests catch.

Each mutant changes one line: a call statement removed, a condition turned round, a comparison, arithmetic or
logical operator changed, a constant changed or a boolean flipped. For each, the file is rewritten, the build is
brought up to date, ctest runs until its first failure, and the file is restored. Results go to a tab-separated
table, one mutant a line, and a run that is stopped picks up where it left off.

    tools/mutants/mutants.py [--per-file N] [--seed S] [--tests REGEX] [--only FILE] game framework/ui

It changes files in the work tree that it runs in, so give it a work tree of its own.
"""

import argparse
import os
import random
import re
import signal
import subprocess
import sys
import time
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

KEYWORDS = {"return", "if", "for", "while", "switch", "case", "else", "do", "delete", "throw", "co_return"}
OPERATORS = [
    ("cmp", " == ", " != "), ("cmp", " != ", " == "), ("cmp", " < ", " <= "), ("cmp", " <= ", " < "),
    ("cmp", " > ", " >= "), ("cmp", " >= ", " > "),
    ("arith", " + ", " - "), ("arith", " - ", " + "), ("arith", " * ", " / "), ("arith", " / ", " * "),
    ("arith", " += ", " -= "), ("arith", " -= ", " += "), ("arith", "++", "--"), ("arith", "--", "++"),
    ("logic", " && ", " || "), ("logic", " || ", " && "),
]
NUMBER = re.compile(r"(?<![\w.'])(\d+\.\d*|\d*\.\d+|\d+)(f?)(?![\w.'])")
BOOLEAN = re.compile(r"\b(true|false)\b")
NEGATION = re.compile(r"!(?!=)(?=[\w(])")
CALL = re.compile(r"[\w:]+(?:(?:\.|->)[\w:]+|\[[^\]]*\]|\(\))*(?:\.|->|::)?[\w]*\(.*\);")
CONDITION = re.compile(r"\b(if|while) \(")


@dataclass
class Mutant:
    file: str
    line: int  # from 1
    column: int
    kind: str
    before: str
    after: str

    @property
    def id(self):
        return f"{self.file}:{self.line}:{self.column}:{self.kind}"


def blank_literals(line):
    """The line with the inside of its string and character literals and its trailing comment blanked out, so that
    positions stay where they were."""
    out, quote, index = [], None, 0
    while index < len(line):
        char = line[index]
        if quote:
            if char == "\\":
                out.append("__")
                index += 2
                continue
            out.append(char if char == quote else "_")
            quote = None if char == quote else quote
        elif char in "\"'" and not (char == "'" and index > 0 and line[index - 1].isalnum()):
            quote = char
            out.append(char)
        elif line.startswith("//", index):
            out.append(" " * (len(line) - index))
            break
        else:
            out.append(char)
        index += 1
    return "".join(out)[: len(line)]


def matching_paren(code, start):
    depth = 0
    for index in range(start, len(code)):
        depth += {"(": 1, ")": -1}.get(code[index], 0)
        if depth == 0:
            return index
    return None


def constant(text, suffix):
    if "." in text:
        value = float(text)
        return ("1.0" if value == 0 else repr(value * 2)) + suffix
    value = int(text)
    return {0: "1", 1: "0"}.get(value, str(value + 1))


def mutants_of_line(file, number, line):
    code = blank_literals(line)
    stripped = code.strip()
    if not stripped or stripped.startswith(("#", "//", "/*", "*")) or "Log::" in code or "static_assert" in code:
        return []
    found = []

    def put(kind, start, end, text):
        found.append(Mutant(file, number, start + 1, kind, line, line[:start] + text + line[end:]))

    first = re.match(r"\w+", stripped)
    if CALL.fullmatch(stripped) and first and first.group() not in KEYWORDS:
        indent = len(line) - len(line.lstrip())
        put("call", indent, len(line.rstrip("\n")), ";")
    for match in CONDITION.finditer(code):
        close = matching_paren(code, match.end() - 1)
        if close is not None and ";" not in code[match.end() : close] and not code.startswith("const ", match.end()):
            put("if", match.end(), close, "!(" + line[match.end() : close] + ")")
    for kind, old, new in OPERATORS:
        for match in re.finditer(re.escape(old), code):
            put(kind, match.start(), match.end(), new)
    for match in NEGATION.finditer(code):
        put("not", match.start(), match.end(), "")
    for match in NUMBER.finditer(code):
        if code[: match.start()].rstrip().endswith(("[", "operator")):
            continue
        put("const", match.start(), match.end(), constant(match.group(1), match.group(2)))
    for match in BOOLEAN.finditer(code):
        put("bool", match.start(), match.end(), "false" if match.group() == "true" else "true")
    return found


def mutants_of_file(path):
    relative = str(path.relative_to(ROOT))
    lines = path.read_text().splitlines(keepends=True)
    found, in_comment = [], False
    for number, line in enumerate(lines, 1):
        if in_comment or line.lstrip().startswith("/*"):
            in_comment = "*/" not in line
            continue
        found += mutants_of_line(relative, number, line)
    return found


def sources(paths):
    for path in paths:
        path = (ROOT / path).resolve()
        yield from sorted(path.rglob("*.cpp")) if path.is_dir() else [path]


def sample(mutants, per_file, seed):
    if not per_file:
        return mutants
    chosen = []
    for file in dict.fromkeys(mutant.file for mutant in mutants):
        own = [mutant for mutant in mutants if mutant.file == file]
        chosen += sorted(random.Random(f"{seed}:{file}").sample(own, min(per_file, len(own))), key=lambda m: m.line)
    return chosen


def run(command, timeout):
    try:
        done = subprocess.run(command, cwd=ROOT, capture_output=True, text=True, errors="replace", timeout=timeout)
        return done.returncode, done.stdout + done.stderr
    except subprocess.TimeoutExpired:
        return None, ""


def first_failure(output):
    match = re.search(r"^\s*\d+ - (\S+) \((\w+)", output, re.MULTILINE)
    return f"{match.group(1)} ({match.group(2)})" if match else "ctest failed"


def judge(mutant, args):
    path = ROOT / mutant.file
    original = path.read_text()
    lines = original.splitlines(keepends=True)
    lines[mutant.line - 1] = mutant.after
    path.write_text("".join(lines))
    try:
        status, _ = run(["cmake", "--build", args.build, "-j", str(args.jobs)], args.build_timeout)
        if status != 0:
            return "no build", ""
        command = ["ctest", "--test-dir", args.build, "--parallel", str(args.jobs), "--stop-on-failure",
                   "--timeout", str(args.timeout), "--output-on-failure"]
        command += ["-R", args.tests] if args.tests else []
        command += ["-E", args.exclude] if args.exclude else []
        status, output = run(command, args.timeout * 10)
        if status is None:
            return "caught", "ctest ran out of time"
        return ("survived", "") if status == 0 else ("caught", first_failure(output))
    finally:
        path.write_text(original)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("paths", nargs="+", help="source files or folders, from the top of the work tree")
    parser.add_argument("--build", default="build/dev", help="the build folder, already configured")
    parser.add_argument("--per-file", type=int, default=0, help="a sample of so many mutants from each file")
    parser.add_argument("--seed", default="1", help="the seed of the sample")
    parser.add_argument("--tests", help="ctest's -R: run only the tests that match")
    parser.add_argument("--exclude", help="ctest's -E: leave out the tests that match")
    parser.add_argument("--only", help="a file whose lines begin with mutant ids: judge only those, unsampled")
    parser.add_argument("--jobs", type=int, default=5, help="for the build and for ctest")
    parser.add_argument("--timeout", type=int, default=120, help="seconds for one test")
    parser.add_argument("--build-timeout", type=int, default=900)
    parser.add_argument("--out", default="mutants.tsv", help="the table of results; its lines are not judged again")
    parser.add_argument("--list", action="store_true", help="print the mutants and judge none")
    args = parser.parse_args()

    mutants = [mutant for path in sources(args.paths) for mutant in mutants_of_file(path)]
    if args.only:
        wanted = {line.split("\t")[0] for line in Path(args.only).read_text().splitlines()}
        mutants = [mutant for mutant in mutants if mutant.id in wanted]
    else:
        mutants = sample(mutants, args.per_file, args.seed)
    if args.list:
        for mutant in mutants:
            print(f"{mutant.id}\t{mutant.before.strip()}")
        return
    out = Path(args.out)
    done = {line.split("\t")[0] for line in out.read_text().splitlines()} if out.exists() else set()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))  # so that the file is restored
    with out.open("a") as table:
        for index, mutant in enumerate(mutants, 1):
            if mutant.id in done:
                continue
            started = time.monotonic()
            verdict, by = judge(mutant, args)
            seconds = round(time.monotonic() - started)
            table.write(f"{mutant.id}\t{verdict}\t{by}\t{mutant.before.strip()}\t{mutant.after.strip()}\n")
            table.flush()
            print(f"[{index}/{len(mutants)}] {verdict:8} {seconds:4}s {mutant.id}", flush=True)
    run(["cmake", "--build", args.build, "-j", str(args.jobs)], args.build_timeout)
    rows = [line.split("\t") for line in out.read_text().splitlines()]
    counts = {verdict: sum(row[1] == verdict for row in rows) for verdict in ("caught", "survived", "no build")}
    print(", ".join(f"{count} {verdict}" for verdict, count in counts.items()))


if __name__ == "__main__":
    os.nice(5)
    main()
