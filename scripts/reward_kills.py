#!/usr/bin/env python3
"""Kills the game with SIGKILL right after a reward is paid, at a few delays, and checks that what
the wallet held when the kill came is in PlayerData.dat, and that the next start pays nothing twice.

A reference run plays the seeded deal's solution through the win and the reward screens and lists
every payment (the game logs "wallet: paid ...; now N coins and $M" for each). Then, for each
chosen payment and each delay, a fresh data folder: the game plays the same deal, is killed the
given time after that payment's line, and:

* every record still loads (none unreadable, none kept aside as *.corrupt);
* PlayerData.dat holds at least the coins and money of the payment the kill came after (what the
  counters showed for the delay); a payment of the kill's very moment may still be on its way to
  the disk and is counted apart;
* a headless restart from that folder plays the game on to its end: it starts from the wallet on
  the disk, refuses no saved game, logs no error, and pays no card and no reward more often than
  the uninterrupted reference run did.

    scripts/reward_kills.py [--game build/solitaire] [--window] [--seed 7] [--delays 0.022,0.1,0.3,1]
                            [--cards-every 1] [--jobs 2]

--window runs the killed games in a window (start it under xvfb-run); the restarts stay headless.
Prints the figures and exits non-zero when any check failed.
"""
import argparse
import concurrent.futures
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

from game_records import load_records, read_journal

PAID = re.compile(r"wallet: paid (\S+) (coins)?;? ?now (-?\d+) coins and \$(-?[\d.]+)")


def payments(lines):
    """(what, coins after, money after) of each payment line."""
    out = []
    for line in lines:
        m = PAID.search(line)
        if m:
            out.append((m.group(1), int(m.group(3)), float(m.group(4))))
    return out


def kind(what):
    return "card" if what == "1" else "reward"


def env_for(window):
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    if not window:
        env["SDL_VIDEODRIVER"] = "dummy"
    return env


def command(game, data, seed, window):
    cmd = [game, "--autoplay", "solution", "--seed", str(seed), "--data-dir", data]
    return cmd if window else cmd + ["--headless"]


def run_to_end(game, data, seed, timeout=120):
    r = subprocess.run(command(game, data, seed, False), env=env_for(False), stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, text=True, errors="replace", timeout=timeout)
    return r.returncode, r.stderr.splitlines()


def load(data):
    loaded, broken = load_records(data)
    return loaded, broken + [os.path.basename(p) for p in glob.glob(os.path.join(data, "*.corrupt"))]


def kill_after(game, data, seed, window, index, delay):
    """Plays until payment `index` (0-based), waits `delay` s and kills; returns the lines read
    before the kill was sent and all the lines the game wrote."""
    proc = subprocess.Popen(command(game, data, seed, window), env=env_for(window), stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True, errors="replace")
    lines, seen = [], threading.Event()
    lock = threading.Lock()

    def reader():
        count = 0
        for line in proc.stderr:
            with lock:
                lines.append(line)
            if PAID.search(line):
                count += 1
                if count == index + 1:
                    seen.set()
        seen.set()

    t = threading.Thread(target=reader, daemon=True)
    t.start()
    seen.wait(timeout=300)
    time.sleep(delay)
    with lock:
        before = list(lines)
    proc.send_signal(signal.SIGKILL)
    proc.wait()
    t.join(timeout=5)
    return before, lines, proc.returncode


def one(args, ref, index, delay):
    data = tempfile.mkdtemp(prefix="solitaire-reward-kill-")
    problems = []
    try:
        before, _, status = kill_after(args.game, data, args.seed, args.window, index, delay)
        tag = f"payment {index + 1} ({ref[index][0]}) +{delay:g} s"
        ended = status != -signal.SIGKILL  # the game was over before the kill came
        paid = payments(before)
        for tmp in glob.glob(os.path.join(data, "*.tmp")):
            os.remove(tmp)
        # A kill inside a save leaves its round in the journal; the next start finishes it first.
        journaled = bool(read_journal(data))
        loaded, broken = load(data)
        if broken:
            problems.append(f"{tag}: unreadable {broken}")
        player = loaded.get("PlayerData.dat") or {}
        coins, cash = int(player.get("mGold", 0)), float(player.get("mCash", 0))
#The payment the kill came after, shown for `delay` seconds, must be on the disk; so must
#everything when the game ended by itself.
        must = paid[-1] if ended and paid else paid[min(index, len(paid) - 1)] if paid else ("", 0, 0.0)
        if coins < must[1] or cash + 0.0005 < must[2]:
            problems.append(f"{tag}: shown {must[1]} coins ${must[2]:.3f}, on disk {coins} coins ${cash:.3f}")
#What the counters showed at the very moment of the kill may still have been on its way.
        last = paid[-1] if paid else ("", 0, 0.0)
        in_flight = coins < last[1] or cash + 0.0005 < last[2]
#The restart : from the disk's wallet, to the end of the game, paying nothing twice.
        code, lines = run_to_end(args.game, data, args.seed)
        text = "\n".join(lines)
        for line in lines:
            if line.startswith("[error]") or "does not fit" in line or "读取失败" in line:
                problems.append(f"{tag}: restart logged: {line.strip()}")
        cut = next((i for i, l in enumerate(lines) if "autoplay: dealt" in l), len(lines))
        again = payments(lines[:cut])
        if again:
            what, after, _ = again[0]
            start = after - (int(what) if what.lstrip("-").isdigit() else 0)
            if start != coins:
                problems.append(f"{tag}: restart started from {start} coins, the disk held {coins}")
#The payments that reached the disk before the kill(the wallet only grows in these games),
#and those of the restart, are at most the uninterrupted game's, kind by kind.
        kept = [p for p in paid if p[1] <= coins]
        counts = {"card": 0, "reward": 0}
        for what, _, _ in kept + again:
            counts[kind(what)] += 1
        for k, n in counts.items():
            if n > sum(1 for what, _, _ in ref if kind(what) == k):
                problems.append(f"{tag}: {n} {k} payments over the kill and the restart, "
                                f"more than the uninterrupted game's")
        return {"ok": not problems, "problems": problems, "resumed": "autoplay: resumed" in text,
                "in_flight": in_flight, "ended": ended, "code": code, "journaled": journaled}
    finally:
        if not problems:
            shutil.rmtree(data, ignore_errors=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", default=os.path.join(here, "..", "build", "solitaire"))
    ap.add_argument("--window", action="store_true", help="kill games that run in a window")
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("--delays", default="0.022,0.1,0.3,1", help="seconds after the payment's line")
    ap.add_argument("--cards-every", type=int, default=1, help="kill after every Nth card's coin only")
    ap.add_argument("--jobs", type=int, default=2)
    args = ap.parse_args()
    delays = [float(d) for d in args.delays.split(",")]

    ref_data = tempfile.mkdtemp(prefix="solitaire-reward-ref-")
    _, ref_lines = run_to_end(args.game, ref_data, args.seed)
    shutil.rmtree(ref_data, ignore_errors=True)
    ref = payments(ref_lines)
    if not ref:
        print("the reference run paid nothing")
        return 1
    cards = [i for i, p in enumerate(ref) if kind(p[0]) == "card"]
    chosen = [i for i, p in enumerate(ref) if kind(p[0]) == "reward"] + cards[::max(1, args.cards_every)]
    chosen.sort()
    print(f"reference: {len(ref)} payments ({len(cards)} cards), {ref[-1][1]} coins ${ref[-1][2]:.3f}; "
          f"killing after {len(chosen)} of them at {', '.join(f'{d:g}' for d in delays)} s "
          f"({'window' if args.window else 'headless'})")
    started = time.monotonic()
    results = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(one, args, ref, i, d): (i, d) for d in delays for i in chosen}
        for f in concurrent.futures.as_completed(futures):
            results[futures[f]] = f.result()
    problems = [p for r in results.values() for p in r["problems"]]
    print(f"{len(results)} kills in {time.monotonic() - started:.0f} s")
    for d in delays:
        rs = [r for (i, dd), r in results.items() if dd == d]
        print(f"  +{d:g} s: {len(rs)} kills, {sum(r['ok'] for r in rs)} passed, "
              f"{sum(r['resumed'] for r in rs)} restarts resumed the game, "
              f"{sum(r['ended'] for r in rs)} games over before the kill, "
              f"{sum(r['in_flight'] for r in rs)} with the kill's own moment's payment not yet on the disk, "
              f"{sum(r['journaled'] for r in rs)} finished from the journal")
    for p in problems[:20]:
        print("problem:", p)
    if len(problems) > 20:
        print(f"... and {len(problems) - 20} more")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
