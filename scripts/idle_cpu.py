#!/usr/bin/env python3
"""Measures what an untouched table costs in a real window: the share of one core the game's
process uses over a while, with the next-login countdown ticking on the table.

    scripts/idle_cpu.py [--game build/solitaire] [--size 540x960] [--seconds 60] [--settle 15]

A new data folder is entered three times headless first (so no guide shows), today's coins are
put at the flying gift's cap (so no gift flies), then the game opens in a window under Xvfb. After
`--settle` seconds of start-up the script reads the process's utime and stime from /proc over
`--seconds` and prints the share of a core. Needs xvfb-run.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def find_game(parent, game):
    """The game's process under xvfb-run (the first child whose command is the game)."""
    name = os.path.basename(game)[:15]
    for _ in range(100):
        for pid in os.listdir("/proc"):
            if not pid.isdigit():
                continue
            try:
                with open(f"/proc/{pid}/stat") as f:
                    stat = f.read()
                with open(f"/proc/{pid}/environ", "rb") as f:
                    env = f.read()
            except OSError:
                continue
            if f"({name})" in stat and f"IDLE_CPU_RUN={parent}".encode() in env:
                return int(pid)
        time.sleep(0.1)
    return None


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", default=os.path.join(here, "..", "build", "solitaire"))
    ap.add_argument("--size", default="540x960")
    ap.add_argument("--seconds", type=float, default=60)
    ap.add_argument("--settle", type=float, default=15)
    args = ap.parse_args()
    width, height = args.size.split("x")

    data = tempfile.mkdtemp(prefix="solitaire-idle-")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    try:
        for _ in range(3):
            subprocess.run([args.game, "--headless", "--frames", "60", "--data-dir", data], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        path = os.path.join(data, "PlayerData.dat")
        with open(path, encoding="utf-8") as f:
            player = json.load(f)
        player["mGetGoldFromCurDay"] = 10000
        with open(path, "w", encoding="utf-8") as f:
            json.dump(player, f)

        tag = str(os.getpid())
        wenv = dict(os.environ, SDL_AUDIODRIVER="dummy", IDLE_CPU_RUN=tag)
        wenv.pop("SDL_VIDEODRIVER", None)
        cmd = ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", args.game, "--data-dir", data,
               "--width", width, "--height", height]
        proc = subprocess.Popen(cmd, env=wenv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                start_new_session=True)
        try:
            pid = find_game(tag, args.game)
            if pid is None:
                print("the game did not start", file=sys.stderr)
                return 1
            time.sleep(args.settle)
            t0, c0 = time.monotonic(), cpu_ticks(pid)
            time.sleep(args.seconds)
            t1, c1 = time.monotonic(), cpu_ticks(pid)
            hz = os.sysconf("SC_CLK_TCK")
            share = (c1 - c0) / hz / (t1 - t0) * 100
            print(f"{args.size}: {share:.2f} % of a core over {t1 - t0:.0f} s ({(c1 - c0) / hz:.2f} s CPU)")
        finally:
            os.killpg(proc.pid, 15)
            proc.wait(timeout=20)
    finally:
        shutil.rmtree(data, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
