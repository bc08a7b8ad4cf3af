#!/usr/bin/env python3
"""Kill soak of the store: plays single games with rummy-sim on a data folder, kills the
process with SIGKILL at a random moment of the game, resumes the saved game (if any) to
its end, and checks from the store that the game was counted exactly once, with its
outcome and its experience.

Usage: scripts/kill_soak.py --sim build/rummy-sim --store build/rummy-store [--kills 1000]
                            [--jobs 4] [--seed 1]

Not a test of the suite: a soak run on demand, whose figures go into reports."""

import argparse
import collections
import concurrent.futures
import json
import os
import random
import shutil
import signal
import subprocess
import tempfile
import time

MODES = ["Standard", "ThreePlayers", "Contract"]
DIFFICULTIES = ["Easy", "Medium", "Hard", "Expert"]


def expected_experience(won, difficulty):
    level = DIFFICULTIES.index(difficulty)
    return 60 + 20 * level if won else 30 + 8 * level


def read_statistics(store, folder):
    done = subprocess.run([store, "--data-dir", folder, "get", "localAppState"], capture_output=True, text=True)
    if done.returncode != 0:
        return None
    return json.loads(done.stdout).get("statistics", {})


def classify(statistics, saved_game_left):
    """One of: ok, not started, counted twice, no outcome, lost experience, wrong experience."""
    if statistics is None:
        return "not started" if not saved_game_left else "unreadable store"
    counts = collections.Counter()
    difficulty = None
    for name, value in statistics.items():
        if name.startswith("$"):
            continue
        parts = name.split(".")
        if len(parts) == 3:
            counts[parts[1]] += int(value)
            difficulty = parts[2]
    games = counts["GameCount"]
    experience = int(statistics.get("Experience", "0"))
    if games == 0:
        return "not started" if experience == 0 and not saved_game_left else "experience without a game"
    if games > 1:
        return "counted twice"
    if counts["Victory"] + counts["Loss"] != 1:
        return "no outcome"
    expected = expected_experience(counts["Victory"] == 1, difficulty)
    if experience == expected:
        return "ok"
    return "lost experience" if experience < expected else "wrong experience"


def saved_game_left(store, folder):
    done = subprocess.run([store, "--data-dir", folder, "get", "localSavedGame"], capture_output=True, text=True)
    return done.returncode == 0 and done.stdout.strip() != ""


def trial(arguments, trial_seed):
    rng = random.Random(trial_seed)
    mode = rng.choice(MODES)
    difficulty = rng.choice(DIFFICULTIES)
    game_seed = rng.randrange(1, 2**31)
    folder = tempfile.mkdtemp(prefix="rummy-kill-soak-")
    try:
        command = [arguments.sim, "--games", "1", "--mode", mode, "--difficulty", difficulty, "--seed",
                   str(game_seed), "--data-dir", folder, "--no-progress"]
        # The same seeded game played once to its end, in a folder of its own, gives the
        # length of the game; the kill falls uniformly within it.
        reference = tempfile.mkdtemp(prefix="rummy-kill-soak-")
        start = time.monotonic()
        subprocess.run(command[:-2] + [reference, "--no-progress"], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        length = time.monotonic() - start
        shutil.rmtree(reference, ignore_errors=True)
        delay = rng.uniform(0, length)
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(delay)
        killed = process.poll() is None
        if killed:
            process.send_signal(signal.SIGKILL)
        process.wait()
        # The next run of the game: resume what was saved, to its end.
        resumed = subprocess.run([arguments.sim, "--games", "1", "--resume", "--seed", str(game_seed + 1),
                                  "--data-dir", folder, "--no-progress"], capture_output=True, text=True)
        left = saved_game_left(arguments.store, folder)
        verdict = classify(read_statistics(arguments.store, folder), left)
        if left:
            # The resume gives a game up only at its safety net (a hand that never ends).
            verdict = "stalled: the resume gave the game up" if resumed.returncode == 0 else verdict + " (saved game left)"
        example = " ".join(command) + f"  # killed after {delay:.3f} s"
        if resumed.returncode != 0:
            example += "; the resume said: " + (resumed.stderr.strip().splitlines() or ["(nothing)"])[-1]
        return killed, verdict, resumed.returncode, example
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--sim", required=True)
    parser.add_argument("--store", required=True)
    parser.add_argument("--kills", type=int, default=1000, help="kills that must land in a running game")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()

    verdicts = collections.Counter()
    examples = {}
    kills = 0
    trials = 0
    seeds = random.Random(arguments.seed)
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        while kills < arguments.kills:
            batch = [pool.submit(trial, arguments, seeds.randrange(2**63))
                     for _ in range(max(arguments.jobs * 4, arguments.kills - kills))]
            for future in batch:
                killed, verdict, _, command = future.result()
                trials += 1
                if not killed:
                    continue
                kills += 1
                verdicts[verdict] += 1
                examples.setdefault(verdict, command)
    print(f"{trials} games, {kills} killed while running")
    for verdict, count in verdicts.most_common():
        print(f"  {verdict:40s} {count:6d}   e.g. {examples[verdict]}")
    bad = sum(count for verdict, count in verdicts.items() if not verdict.startswith(("ok", "not started", "stalled")))
    print(f"games counted wrongly: {bad}")
    return 1 if bad else 0


if __name__ == "__main__":
    raise SystemExit(main())
