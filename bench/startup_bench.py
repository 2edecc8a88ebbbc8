#!/usr/bin/env python3
"""Cold start and memory of the desktop build, repeatable.

Starts cookie-cascade --startup-probe (headless, every frame drawn, a fresh --data-dir each run),
which taps the splash's play button as soon as it is up and stops at the first drawn frame in which
the map takes input. Reports the medians of: wall time from starting the process to that frame,
CPU time to it, frames run, and the peak resident memory; then the same runs playing level 1 for
--play-seconds of game time (standing swaps) and the peak memory after that.

  bench/startup_bench.py [--app build/release/src/app/cookie-cascade] [--runs 5] [--play-seconds 20]
                         [--window 546x972] [--syncs]

--syncs adds one more first start under strace and counts the file syncs (fsync, fdatasync) made
before the interactive frame, by file: on a loaded disk they are most of the wall time.
"""

import argparse
import collections
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def probe(app, play_seconds, window):
    with tempfile.TemporaryDirectory(prefix="cc-startup-") as data:
        args = [app, "--startup-probe", "--data-dir", data, "--window", window]
        if play_seconds > 0:
            args += ["--play-seconds", str(play_seconds)]
        began = time.monotonic_ns()  # the clock the probe prints (CLOCK_MONOTONIC)
        done = subprocess.run(args, capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit(f"{' '.join(args)} failed ({done.returncode}):\n{done.stderr}")
        found = re.search(r'\{"interactive_ns".*?\}', done.stdout)  # the game's log may share stdout
        if not found:
            sys.exit(f"{' '.join(args)} printed no figures:\n{done.stdout}")
        r = json.loads(found.group(0))
        r["interactive_ms"] = (r["interactive_ns"] - began) / 1e6
        return r


def count_syncs(app, window):
    """Syncs before the interactive frame of a first start, by the file or folder synced."""
    if not shutil.which("strace"):
        sys.exit("--syncs needs strace")
    with tempfile.TemporaryDirectory(prefix="cc-startup-") as data:
        trace = os.path.join(data, "strace.txt")
        folder = os.path.join(data, "data")
        os.mkdir(folder)
        # -y names each descriptor's file; the probe's figures are written to stdout (fd 1) at the
        # interactive frame, so the syncs before that write are the ones the player waits on.
        args = ["strace", "-f", "-y", "-e", "trace=fsync,fdatasync,write", "-o", trace,
                app, "--startup-probe", "--data-dir", folder, "--window", window]
        done = subprocess.run(args, capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit(f"{' '.join(args)} failed ({done.returncode}):\n{done.stderr}")
        synced = collections.Counter()
        with open(trace) as lines:
            for line in lines:
                if re.search(r'write\(1<[^>]*>, "\{\\"interactive_ns', line):
                    break
                found = re.search(r'f(?:data)?sync\(\d+<([^>]*)>', line)
                if found:
                    name = re.sub(r"\.tmp-\d+-\d+$", ".tmp", found.group(1))  # a save's temporary file
                    synced["the data folder" if name == folder else os.path.basename(name)] += 1
        return synced


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--app", default="build/release/src/app/cookie-cascade")
    p.add_argument("--runs", type=int, default=5)
    # The window the desktop build opens on a 1080-pixel-high screen (90% of its height, portrait);
    # 1080x1920 is the canvas at full size.
    p.add_argument("--window", default="546x972")
    p.add_argument("--play-seconds", type=float, default=20)
    p.add_argument("--syncs", action="store_true", help="count the syncs before the map (needs strace)")
    o = p.parse_args()

    def median(runs, key):
        return statistics.median(r[key] for r in runs)

    starts = [probe(o.app, 0, o.window) for _ in range(o.runs)]
    print(f"cold start to the interactive map, median of {o.runs}:")
    print(f"  wall {median(starts, 'interactive_ms'):.0f} ms (from exec), CPU {median(starts, 'interactive_cpu_ms'):.0f} ms, "
          f"{median(starts, 'map_frames'):.0f} frames, peak RSS {median(starts, 'interactive_peak_rss_mb'):.1f} MB")
    print("  wall per run: " + ", ".join(f"{r['interactive_ms']:.0f}" for r in starts))
    # Where the CPU time went: before the first frame (process start, SDL, the game, the splash
    # built), then each frame (medians over the runs that ran that many frames).
    frames = [statistics.median(r["frame_cpu_ms"][i] for r in starts if len(r["frame_cpu_ms"]) > i)
              for i in range(max(len(r["frame_cpu_ms"]) for r in starts))]
    print(f"  CPU before the first frame {median(starts, 'opened_cpu_ms'):.0f} ms, then per frame: "
          + ", ".join(f"{f:.0f}" for f in frames) + " ms")
    if o.syncs:
        synced = count_syncs(o.app, o.window)
        print(f"syncs before the interactive map of a first start: {sum(synced.values())} ("
              + ", ".join(f"{n} {name}" for name, n in sorted(synced.items())) + ")")
    if o.play_seconds > 0:
        plays = [probe(o.app, o.play_seconds, o.window) for _ in range(o.runs)]
        print(f"then level 1 played for {o.play_seconds:g} s of game time, median of {o.runs}:")
        print(f"  peak RSS {median(plays, 'peak_rss_mb'):.1f} MB, CPU of the play {median(plays, 'play_cpu_ms'):.0f} ms, "
              f"{median(plays, 'turns'):.0f} turns, textures {median(plays, 'texture_mb'):.1f} MB "
              f"from {median(plays, 'rasterisations'):.0f} rasterisations")


if __name__ == "__main__":
    main()
