#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while it autoplays whole games, and restarts it
from the same data folder after each kill.

After every kill it checks that each record the game wrote still loads (none kept aside as
*.corrupt), that the coins and the statistics never went back past what was on the disk at the
previous kill, and that the next start either resumed the saved deal or dealt anew.

    scripts/crash_test.py [--game build/solitaire] [--kills 100] [--data DIR] [--seed S]

Prints the figures at the end and exits non-zero when any check failed.
"""
import argparse
import glob
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from game_records import load_records, read_journal, unwrap



def stat(stats, member):
    try:
        return int(stats[member]["private_ad"][0])
    except (KeyError, IndexError, TypeError, ValueError):
        return 0


def figures(loaded):
    """The values that may only grow: the player's coins and the games played and won."""
    player = loaded.get("PlayerData.dat", {})
    stats = unwrap(loaded.get("prefs.json", {}).get("StatsGame")) or {}
    return {
        "coins": int(player.get("mGold", 0)) if isinstance(player, dict) else 0,
        "played": stat(stats, "gamesPlayedData"),
        "won": stat(stats, "gamesWonData"),
    }


def read_log(data, offset):
    path = os.path.join(data, "log.txt")
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            f.seek(offset)
            return f.read(), os.path.getsize(path)
    except OSError:
        return "", 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", default=os.path.join(here, "..", "build", "solitaire"))
    ap.add_argument("--kills", type=int, default=100)
    ap.add_argument("--data", help="data folder (default: a new temporary folder, removed at the end)")
    ap.add_argument("--seed", type=int, default=None, help="seed of the kill moments")
    ap.add_argument("--max-wait", type=float, default=4.0, help="longest run before a kill, in seconds")
    args = ap.parse_args()

    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    data = args.data or tempfile.mkdtemp(prefix="solitaire-crash-")
    if args.data:
        shutil.rmtree(data, ignore_errors=True)
        os.makedirs(data)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")

    runs = kills = kills_in_save = unreadable = gone_back = resumed = dealt = discarded = exited = 0
    went_on = replayed = journal_rounds = 0
    saved_before = False
    problems = []
    last = {"coins": 0, "played": 0, "won": 0}
    log_offset = 0
    started = time.monotonic()
    for run in range(args.kills):
        runs += 1
        # Each start plays many deals; the seed changes so the kills fall on different deals.
        cmd = [args.game, "--headless", "--autoplay", "games:1000", "--data-dir", data,
               "--seed", str(rng.randrange(1 << 31))]
        proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait = rng.uniform(0.05, args.max_wait)
        try:
            proc.wait(timeout=wait)
            exited += 1
            problems.append(f"run {run}: the game ended by itself with status {proc.returncode}")
        except subprocess.TimeoutExpired:
            proc.send_signal(signal.SIGKILL)
            proc.wait()
            kills += 1

        temps = glob.glob(os.path.join(data, "*.tmp"))
        if temps:
            kills_in_save += 1
            # Left by the kill; removed so the next kill counts only its own.
            for path in temps:
                os.remove(path)
        aside = glob.glob(os.path.join(data, "*.corrupt"))
        # A round the kill cut short is in the journal; the next start finishes it before reading.
        journal_rounds += bool(read_journal(data))
        loaded, broken = load_records(data)
        if broken or aside:
            unreadable += len(broken) + len(aside)
            problems.append(f"run {run}: unreadable {broken}, kept aside {aside}")
            # Start the next run from a clean state, so one fault is counted once.
            for path in aside:
                os.remove(path)
        now = figures(loaded)
        for key, value in now.items():
            if value < last[key]:
                gone_back += 1
                problems.append(f"run {run}: {key} went back from {last[key]} to {value}")
        last = {k: max(last[k], now[k]) for k in now}

        # The start of this run found the game saved by the run before it (if any): it either
        # resumed that deal or, with no game in progress, dealt anew.
        text, log_offset = read_log(data, log_offset)
        if run > 0:
            if "saved game does not fit" in text:
                discarded += 1
            elif saved_before:
                resumed += 1
            else:
                dealt += 1
        # The autoplayer on a resumed game: went on from its saved steps, or dealt it again.
        went_on += text.count("autoplay: resumed after ")
        replayed += text.count("autoplay: the resumed game left the solution")
        saved_before = bool(loaded.get("prefs.json", {}).get("DataInMatch"))
        for line in text.splitlines():
            if line.startswith("[error]") or "exception" in line.lower():
                problems.append(f"run {run}: {line.strip()}")

    elapsed = time.monotonic() - started
    print(f"seed {seed}, data folder {data}, {elapsed:.0f} s")
    print(f"runs: {runs}")
    print(f"kills: {kills}")
    print(f"kills inside a save: {kills_in_save}, rounds finished from the journal: {journal_rounds}")
    print(f"files unreadable: {unreadable}")
    print(f"values gone back: {gone_back}")
    print(f"starts that resumed the saved deal: {resumed}, that dealt anew: {dealt}, "
          f"that refused the saved deal: {discarded}")
    print(f"resumed games the autoplayer went on with: {went_on}, dealt again: {replayed}")
    print(f"last figures on disk: coins {last['coins']}, games played {last['played']}, won {last['won']}")
    for p in problems[:10]:
        print("problem:", p)
    if len(problems) > 10:
        print(f"... and {len(problems) - 10} more problems")
    if not args.data and not problems:
        shutil.rmtree(data, ignore_errors=True)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
