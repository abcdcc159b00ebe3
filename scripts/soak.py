#!/usr/bin/env python3
"""Plays many deals in one headless process through the win flow to the next deal, and watches
its memory.

    scripts/soak.py [--game build/solitaire] [--games 1000] [--data DIR]

Samples the resident memory of the process while it runs and prints the largest figure of every
100 games. At the end it checks that no error or exception line was logged, that the program
ended cleanly and that the statistics count every game won. Exits non-zero when a check failed.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from game_records import unwrap


def rss_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def games_won(log_path):
    try:
        with open(log_path, encoding="utf-8", errors="replace") as f:
            return sum(1 for line in f if line.startswith("[info] autoplay: won after"))
    except OSError:
        return 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", default=os.path.join(here, "..", "build", "solitaire"))
    ap.add_argument("--games", type=int, default=1000)
    ap.add_argument("--every", type=int, default=100, help="games per memory figure")
    ap.add_argument("--data", help="data folder (default: a new temporary folder)")
    args = ap.parse_args()

    data = args.data or tempfile.mkdtemp(prefix="solitaire-soak-")
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    log_path = os.path.join(data, "log.txt")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    cmd = [args.game, "--headless", "--autoplay", f"games:{args.games}", "--data-dir", data]
    started = time.monotonic()
    # The game also writes its log to the console: kept in a file, so a full pipe never stalls it.
    console = open(os.path.join(data, "console.txt"), "w+b")
    proc = subprocess.Popen(cmd, env=env, stdout=console, stderr=subprocess.STDOUT)

    peaks = {}  # block of games -> largest resident size seen, KiB
    while proc.poll() is None:
        kib = rss_kib(proc.pid)
        # The log is read a little after the memory, so a sample is never put in too early a block.
        block = games_won(log_path) // args.every
        if kib:
            peaks[block] = max(peaks.get(block, 0), kib)
        time.sleep(0.5)
    console.seek(0)
    err = console.read().decode(errors="replace")
    console.close()
    elapsed = time.monotonic() - started

    problems = []
    if proc.returncode != 0:
        problems.append(f"the game exited with status {proc.returncode}: {err.strip()[-500:]}")
    won_lines = games_won(log_path)
    bad_lines = []
    with open(log_path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("[error]") or "exception" in line.lower():
                bad_lines.append(line.rstrip())
    if bad_lines:
        problems.append(f"{len(bad_lines)} error or exception lines, the first: {bad_lines[0]}")
    won_stat = played_stat = -1
    try:
        with open(os.path.join(data, "prefs.json"), encoding="utf-8") as f:
            stats = unwrap(json.load(f).get("StatsGame"))
        won_stat = int(stats["gamesWonData"]["private_ad"][0])
        played_stat = int(stats["gamesPlayedData"]["private_ad"][0])
    except (OSError, ValueError, KeyError, IndexError, TypeError) as e:
        problems.append(f"the statistics cannot be read: {e}")
    if won_stat != args.games:
        problems.append(f"the statistics count {won_stat} won, not {args.games}")

    print(f"{args.games} games in {elapsed:.0f} s ({elapsed / max(args.games, 1):.2f} s a game), data folder {data}")
    print(f"games won in the log: {won_lines}; statistics: {played_stat} played, {won_stat} won")
    print(f"max RSS per {args.every} games (MiB):")
    for block in sorted(peaks):
        first, last = block * args.every + 1, min((block + 1) * args.every, args.games)
        if first > args.games:
            continue
        print(f"  games {first:5}-{last:5}: {peaks[block] / 1024:7.1f}")
    print(f"error or exception lines logged: {len(bad_lines)}")
    for p in problems:
        print("problem:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
