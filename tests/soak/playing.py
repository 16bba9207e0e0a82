"""Trials of long play."""

from game import ENVIRONMENTS, MODES, Player, expect, races_in_each_mode

# Each screen that the shipped tables lead to, by a part of the path of a button on it.
SCREENS = (
    "HomePanel/", "ClearPanel/", "GameOverPanel/", "SkinCanvas/", "NormalSkinPopup/", "/ConfigPopup/",
    "HomeScreen/", "ShopPanel/", "UpgradePanel/", "MissionTab", "StartPanel/", "ResultPanel/", "Offer/CloseBtn",
    "GachaPanel/", "NewCharaPanel/", "RankingPopup/", "EditPanel/", "LeaguePopup/", "SelectPopup/",
    "HybridConfigPopup/", "GDPRConfigPopup/", "Video/", "DebugList/",
)
MONKEY_BOUT_SECONDS = 100
# On a new save the first normal win fills half the skin gauge and the second brings the offer; this ends as the second
# is decided. The developer menu would mostly lead the monkey away from there, so none who hold it are given this.
SKIN_OFFER_DUE = ("home normal", "play 1", "tap StartBtn", "autopilot on", "until race Win|Lose", "autopilot off")
# Where the garden has levels, a new character's card is shown after the race that completes the level unlocking it.
# The developer menu pays 100 stones into a new save's garden: its first level takes four steps of 28 to 31 stones
# after a free one, so this leaves it 12 to 24 short of the second, which unlocks a character. Any won race pays more.
DEBUG_PLAYER_PAGE = ("wait 0.5", "key 5", "wait 0.5")
# The row of stones on that page, in a window of 640 x 1136: its number field and its button.
STONE_FIELD, STONE_BUTTON = "tap 515 676", "tap 230 676"
GARDEN_LEVEL_DUE = ("home hybrid", *DEBUG_PLAYER_PAGE, STONE_FIELD, 'type "100"', "key Enter", STONE_BUTTON, "progress")
NEW_CHARACTER_DUE = ("home hybrid", "tap StartBtn", "autopilot on", "until race Win|Lose", "autopilot off")
ALLOWED_GROWTH = 1.1


def races(soak, run_all):
    """Races by autopilot in both modes of each environment."""

    def career(seed):
        player = Player(soak, seed, ENVIRONMENTS[seed % len(ENVIRONMENTS)], flags=["--fps", (60, 20)[seed // 4 % 2]])
        return len(player.play(races_in_each_mode(soak.size(32, 3))))

    return f"{sum(run_all(career, range(soak.size(8, 4))))} races"


def monkey(soak, run_all):
    """Random input, after each bout of which the game must still get home and be playable."""
    bouts = soak.size(6, 2)
    players = soak.size(24, 4)

    def rampage(seed):
        player = Player(soak, seed, ENVIRONMENTS[seed % len(ENVIRONMENTS)],
                        zone="Europe/Berlin" if seed % 3 == 1 else "UTC",
                        flags=["--debug-menu"] if seed % 3 == 2 else [])
        # Every other monkey takes over from someone who has unlocked the tabs. Random hands hardly ever win a normal
        # race, nor fill a garden level, so a few take over as the race that brings the skin offer ends, and a few
        # without the developer menu, in "prd", as the race that completes a garden level ends.
        script = races_in_each_mode(7) if seed % 2 == 1 else [*SKIN_OFFER_DUE] if seed % 6 == 0 else []
        if seed % 12 == 4:
            prepare_garden(player)
            script = [*NEW_CHARACTER_DUE]
        for bout in range(bouts):
            mode = MODES[(seed + bout) % len(MODES)]
            script += [f"monkey {MONKEY_BOUT_SECONDS}", f"home {mode}", "play 1"]
        return player.play(script + ["visited"])[-1]["visited"]

    buttons = {path for paths in run_all(rampage, range(players)) for path in paths}
    missed = [screen for screen in SCREENS if not any(screen in path for path in buttons)]
    expect(soak.is_short or not missed, f"the monkey never reached {', '.join(missed)}")
    return (f"{players * bouts * MONKEY_BOUT_SECONDS} s, {len(buttons)} buttons, "
            f"{len(SCREENS) - len(missed)} of {len(SCREENS)} screens")


def prepare_garden(player):
    """Brings a new save's garden one level short of an unlock, in a launch with the developer menu."""
    flags = player.flags
    player.flags = [*flags, "--debug-menu"]
    garden = player.play(GARDEN_LEVEL_DUE)[-1]
    player.flags = flags
    expect(garden["garden"] == 1 and garden["stones"] > 0, f"the developer menu left the garden at {garden}")


def growth(soak, run_all):
    """Memory and objects after 200 races, against those after the races that fill the caches."""
    # Each mode is weighed on the other's home screen, which its races leave as it was: the course under its own home
    # screen is another one after every race, and a random one once the ordered stages run out.
    scales = {"normal": ["home hybrid", "wait 2"], "hybrid": ["home normal", "tap SkinBtn", "wait 2"]}

    def measure(mode):
        def drawn_races(count):
            return ["play 1", "bench 0"] * count + [*scales[mode], "bench 0", "state"]

        warm_up, stretch = soak.size(50, 5), soak.size(200, 10)
        results = Player(soak).play([f"home {mode}", *drawn_races(warm_up), f"home {mode}", *drawn_races(stretch)])
        before, after = ((bench["rss_mb"], state["objects"])
                         for bench, state in zip(results, results[1:]) if "objects" in state)
        figures = f"{mode}: {before[0]:.0f} to {after[0]:.0f} MB, {before[1]} to {after[1]} objects"
        expect(all(late <= early * ALLOWED_GROWTH for early, late in zip(before, after)), figures)
        return figures

    return "; ".join(run_all(measure, MODES))
