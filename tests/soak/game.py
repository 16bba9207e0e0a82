"""Launches of the game under brisquel-drive, each player on a data folder of their own."""

import json
import os
import shutil
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

MODES = ("normal", "hybrid")
ENVIRONMENTS = ("prd", "testA", "testB", "testC")
START_TIME = 1767268800
KNOWN_LEAKS = Path(__file__).resolve().parent.parent / "known-leaks.txt"


class Failure(Exception):
    """The game has crashed, hung, got stuck or lost something."""


def expect(condition, reason):
    if not condition:
        raise Failure(reason)


@dataclass(frozen=True)
class Soak:
    """What all trials share."""

    build: Path
    scratch: Path
    seed: int
    is_short: bool
    patience: float  # The real seconds after which a launch counts as hung.

    def size(self, whole, short):
        return short if self.is_short else whole


class Player:
    """A data folder, and the flags of its launches. The same seed and scripts give the same game."""

    def __init__(self, soak, seed=0, environment="prd", zone="UTC", flags=()):
        self.soak = soak
        self.seed = soak.seed + seed
        self.zone = zone
        self.flags = list(flags)
        self.launches = 0
        self.folder = Path(tempfile.mkdtemp(dir=soak.scratch))
        self.set_environment(environment)

    def set_environment(self, name):
        (self.folder / "remote-config.json").write_text(json.dumps({"app": {"masterEnv": name}}))

    def take_save_of(self, other):
        shutil.copytree(other.folder, self.folder, dirs_exist_ok=True, ignore=shutil.ignore_patterns("remote-*"))
        self.launches = other.launches

    def start(self, script, wrapper=()):
        self.launches += 1
        command = [*wrapper, self.soak.build / "bin/brisquel-drive", "--data-dir", self.folder, *self.flags]
        command += ["--seed", self.seed * 1000 + self.launches, "--start-time", START_TIME + 3600 * self.launches]
        variables = {
            "TZ": self.zone,
            "SDL_VIDEODRIVER": "offscreen",
            "LSAN_OPTIONS": f"suppressions={KNOWN_LEAKS}:print_suppressions=0",
            "UBSAN_OPTIONS": "print_stacktrace=1",
        }
        with tempfile.TemporaryFile("w+") as lines:
            lines.write("\n".join(script))
            lines.seek(0)
            return subprocess.Popen([str(word) for word in command], env=os.environ | variables, stdin=lines,
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE, errors="replace")

    def play(self, script, wrapper=()):
        """Runs a script, which must succeed, and gives what it printed."""
        process = self.start(script, wrapper)
        try:
            output, errors = process.communicate(timeout=self.soak.patience)
        except subprocess.TimeoutExpired:
            process.kill()
            errors = f"no end within {self.soak.patience} s\n" + process.communicate()[1]
        expect(process.returncode == 0,
               f"status {process.returncode} from TZ={self.zone} {' '.join(process.args)}\n{errors.strip()}")
        return results_in(output)

    def earned(self):
        """What a new launch finds. It gets home only if every page of the database is sound."""
        return self.play(["home normal", "earned"])[-1]


def results_in(output):
    return [json.loads(line) for line in output.splitlines(keepends=True) if line.endswith("\n")]


def races_in_each_mode(count):
    return [line for mode in MODES for line in (f"home {mode}", f"play {count}")]
