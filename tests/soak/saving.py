"""Trials of what keeps a save safe."""

import random
import subprocess
import time

from game import MODES, Player, expect, races_in_each_mode, results_in

KILLS_PER_PLAYER = 5
OWN_MOUNTS = ["unshare", "--map-root-user", "--mount"]

# Arguments: the data folder, the free kilobytes, the command. Puts the save on a disk of its own for the launch.
ON_SMALL_DISK = """
    set -e; cd "$1"; data=$1 free=$2; shift 2
    mount -t tmpfs -o size=4m small "$data"
    cp ./* "$data"
    head -c "${free}K" /dev/zero > "$data/room"
    cat /dev/zero > "$data/filler" 2> /dev/null || rm "$data/room"
    "$@"
    rm "$data/filler" ./*
    for file in "$data"/*; do cat "$file" > "${file##*/}"; done
"""
# Arguments: the kilobytes beyond which no file can be written, the command.
WITH_SIZE_LIMIT = """trap '' XFSZ; ulimit -f "$1"; shift; exec "$@" """


def expect_kept(saved, found):
    expect(all(found[key] >= count for key, count in saved.items()), f"saved {saved}, but found {found}")


def timed(action):
    start = time.monotonic()
    return action(), time.monotonic() - start


def kills(soak, run_all):
    """SIGKILL at a random moment of each player's first launch, and of the races of later ones."""
    newcomer, launch_seconds = timed(lambda: Player(soak).play(["until scene InGame", "earned"])[-1])
    _, race_seconds = timed(lambda: Player(soak).play(["play 1"]))

    def survive(seed):
        chance = random.Random(soak.seed + seed)
        player = Player(soak, seed)
        saved = newcomer
        for kill in range(KILLS_PER_PLAYER):
            process = player.start([f"home {chance.choice(MODES)}"] + ["play 1", "earned"] * 1000)
            time.sleep(chance.uniform(0, launch_seconds if kill == 0 else 3 * race_seconds))
            process.kill()
            output, errors = process.communicate()
            expect(not errors, errors)
            saved = [saved, *(result for result in results_in(output) if "skins" in result)][-1]
            found = player.earned()
            expect_kept(saved, found)
            saved = found
        player.play(races_in_each_mode(1))
        return KILLS_PER_PLAYER

    return f"{sum(run_all(survive, range(soak.size(20, 2))))} kills"


def full_disk(soak, run_all):
    """Play goes on where little or nothing can be written, and the next launch finds at least what was saved before."""
    veteran = Player(soak)
    saved = veteran.play(races_in_each_mode(2) + ["earned"])[-1]
    probe = [*OWN_MOUNTS, "mount", "-t", "tmpfs", "small", soak.scratch]
    can_mount = subprocess.run(probe, stderr=subprocess.DEVNULL, check=False).returncode == 0

    def squeeze(case):
        kind, kilobytes = case
        # A change of environment makes the game store all master tables anew.
        player = Player(soak, kilobytes, "testB" if kilobytes % 8 == 4 else "prd")
        player.take_save_of(veteran)
        if kind == "disk":
            wrapper = [*OWN_MOUNTS, "bash", "-c", ON_SMALL_DISK, kind, player.folder, kilobytes]
        else:
            wrapper = ["bash", "-c", WITH_SIZE_LIMIT, kind, kilobytes]
        player.play(races_in_each_mode(1), wrapper)
        expect_kept(saved, player.earned())

    kinds = ("disk", "limit") if can_mount else ("limit",)
    cases = [(kind, room) for kind in kinds for room in soak.size((0, 4, 8, 12, 16, 28, 64, 100, 204), (0, 12))]
    run_all(squeeze, cases)
    return f"{len(cases)} launches ({' and '.join(kinds)})"
