"""The trial of master documents that nobody should have published."""

import json
import random
import re
import shutil
import zipfile
from dataclasses import dataclass

from game import ENVIRONMENTS, MODES, Failure, Player, expect, races_in_each_mode

EDITS_PER_CASE = 6
FIRST_ROW = 2
WILD_INTEGERS = (0, -1, 9999, 2**31 - 1, -(2**31))
WILD_REALS = (0, -1, 1e-30, 9999, 3e38, -3e38)
WILD_TEXTS = ("", "Unknown", "../{0}<", "9999,-1,0,0,2147483647")

# Refusing tables that can't make a race is the only answer to them.
FAIR_ENDS = re.compile(r"\nline \d+: .*(Network is unstable|Please update).*$")
# Some numbers are lengths of time, and the game rightly waits that long.
LONG_WAITS = re.compile(r"(time|duration|interval)")
# Where one race follows another without the home screen, a switch can take away the way back to it: the return-home
# button, or the home screen before the first race of a launch, without which every race starts at once.
WAYS_HOME = re.compile(r"return_home|auto_first_home")


@dataclass(frozen=True)
class Edit:
    """Empties a table, or sets a column: in the row of a keyword, or else in every row."""

    table: str
    column: str = None
    value: object = None
    keyword: str = None

    def __str__(self):
        return f"{self.table}.{self.keyword or self.column} = {self.value!r}" if self.column else f"{self.table} emptied"

    def apply(self, tables):
        lines = tables.get(self.table)
        if not lines:
            return
        if not self.column:
            del lines[FIRST_ROW:]
        for row in lines[FIRST_ROW:]:
            if not self.keyword or row[lines[0].index("keyword")] == self.keyword:
                row[lines[0].index(self.column)] = self.value


class Document:
    """A master archive of the package."""

    def __init__(self, path):
        with zipfile.ZipFile(path) as archive:
            text = archive.read(path.stem).decode()
        self.mask = ord(text[0]) ^ ord("{")
        self.tables = json.loads(self.scramble(text))["gameMaster"]

    def scramble(self, text):
        return text.translate({code: code ^ self.mask for code in map(ord, set(text))})

    def write(self, path):
        with zipfile.ZipFile(path, "w") as archive:
            archive.writestr(path.stem, self.scramble(json.dumps({"gameMaster": self.tables})))


def edits_of(table, lines):
    header, rows = lines[0], lines[FIRST_ROW:]
    if not rows:
        return
    yield Edit(table)
    for position, column in enumerate(header):
        values = {int: WILD_INTEGERS, float: WILD_REALS, str: WILD_TEXTS}[type(rows[0][position])]
        keywords = [row[header.index("keyword")] for row in rows] if column == "number" and "keyword" in header else [None]
        yield from (Edit(table, column, value, keyword) for keyword in keywords for value in values)


def tables(soak, run_all):
    """Each edit is played in both modes, a few at a time. A case that doesn't play through is halved."""
    packaged = next((soak.build / "share/brisquel/cdn").glob("*/master"))
    veteran = Player(soak, environment="testD")
    veteran.play(races_in_each_mode(7))

    def play(seed, edits):
        environment = ENVIRONMENTS[seed % len(ENVIRONMENTS)]
        problems = []
        for mode in MODES:
            player = Player(soak, seed, environment)
            if seed % 3 != 0:
                player.take_save_of(veteran)
            served = player.folder / "cdn" / packaged.parent.name / "master" / environment
            served.mkdir(parents=True)
            for path in (packaged / environment).iterdir():
                document = Document(path)
                for edit in edits:
                    edit.apply(document.tables)
                document.write(served / path.name)
            player.flags = ["--cdn-url", (player.folder / "cdn").as_uri() + "/", "--fps", 20]
            try:
                player.play([f"home {mode}", "play 2", "monkey 40", f"home {mode}", "play 1"])
                shutil.rmtree(player.folder)
            except Failure as failure:
                problems.append(str(failure))
        return problems

    def is_fair(edit, problem):
        is_stuck = re.search(r"^status 1 .*\nline \d+: .*$", problem)
        name = edit.keyword or edit.column or ""
        is_way_home_gone = WAYS_HOME.search(name) and re.search(r"for a way home|\nline \d+: home \w+: ", problem)
        return is_stuck and (FAIR_ENDS.search(problem) or LONG_WAITS.search(name) or is_way_home_gone)

    def faults(seed, edits):
        problems = play(seed, edits)
        if len(edits) == 1:
            return [f"{edits[0]}: {problem}" for problem in problems if not is_fair(edits[0], problem)]
        if not problems:
            return []
        half = len(edits) // 2
        found = faults(seed, edits[:half]) + faults(seed, edits[half:])
        return found or [f"{', '.join(map(str, edits))}: {problem}" for problem in problems
                         if not any(is_fair(edit, problem) for edit in edits)]

    def check(case):
        found = faults(*case)
        expect(not found, "\n".join(found))

    # Were the documents not to arrive at all, every case would end fairly at the error popup.
    problems = play(0, [])
    expect(not problems, "without any edit: " + "\n".join(problems))

    edits = [edit for path in sorted((packaged / "prd").iterdir())
             for table, lines in Document(path).tables.items() for edit in edits_of(table, lines)]
    random.Random(soak.seed).shuffle(edits)
    edits = edits[:soak.size(len(edits), 4 * EDITS_PER_CASE)]
    run_all(check, enumerate(edits[first:first + EDITS_PER_CASE] for first in range(0, len(edits), EDITS_PER_CASE)))
    return f"{len(edits)} edits"
