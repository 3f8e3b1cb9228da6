"""Press skills, press feet, guardians, artifacts, talismans and the gacha's odds."""

import ids
import knobs
from figures import between, ten_thousandths, text, whole_text

COLOUR_GRADES = ["E", "D", "C", "B", "A", "S", "SS"]
PIECES_PER_COLOUR = 3
PIECES = len(COLOUR_GRADES) * PIECES_PER_COLOUR

PAID_IN_COINS = 6001
PAID_IN_DIAMONDS = 6002
SKILL_LEVELS = 50
# The critical chance is maxed by the end of this theme; the super-critical chance follows it.
CRITICAL_MASTERED_IN_THEME = 5

# Id, gain per level, cut per level, highest level. The game reads these rows by position.
ARTIFACTS = [
    (5201, 400, 0, 50),  # coins
    (5202, 500, 0, ids.NONE),  # press power in percent
    (5203, 1000, 0, 30),  # weight, which the game rounds to tenths
    (5204, 0, 100, 40),  # upgrade prices
    (5205, 0, 50, 40),  # drop interval
    (5206, 0, 100, 40),  # press charge
    (5207, 2, 0, ids.NONE),  # flat press power
]
# The gacha never yields this one, so the list hides it.
UNOBTAINABLE_ARTIFACT = 5205
# Id, factor when first owned, factor added per level; in ten-thousandths.
TALISMANS = [
    (5301, 12000, 1000),  # chew store
    (5302, 12000, 500),  # press power
    (5303, 10500, 100),  # every coin credit, offline income included
    (5304, 11000, 200),  # weight
    (5305, 11000, 200),  # coins
    (5306, 12000, 500),  # vehicle capacity
]
TALISMAN_LEVELS = 30
ENHANCE_STAGES = [0, 5, 10, 20, 30]
ENHANCE_CHANCES = [10000, 7000, 4500, 2500, 1500]


def coin_curve(first_stage, last_stage):
    growth = (last_stage.budget / first_stage.budget) ** (1 / SKILL_LEVELS)
    return PAID_IN_COINS, first_stage.budget * knobs.SKILL_LEVEL_SHARE, growth


def skills(world):
    """Effects are in thousandths of a percent. The first row is the press itself and has no level."""
    mastered = world.themes[CRITICAL_MASTERED_IN_THEME - 1].stages[-1]
    rows = [
        (1, 0, 0, 0, (PAID_IN_COINS, 1, 1)),
        (1, SKILL_LEVELS, 10000, 800, coin_curve(world.stages[0], mastered)),
        (1, SKILL_LEVELS, 50000, 3000, (PAID_IN_DIAMONDS, 5, 1.04)),
        (0, SKILL_LEVELS, 0, 800, coin_curve(mastered, world.stages[-1])),
        (0, SKILL_LEVELS, 0, 4000, (PAID_IN_DIAMONDS, 10, 1.04)),
    ]
    for skill_id, (is_open, levels, base, gain, curve) in enumerate(rows, ids.FIRST_SKILL):
        currency, price, growth = curve
        yield {
            "id": skill_id,
            "skill_name": ids.name_of(skill_id),
            "img_name": str(skill_id),
            "initial_open": is_open,
            "max_level": levels,
            "initial_value": str(base),
            "addend_value": gain,
            "upgrade_currency": currency,
            "initial_price": whole_text(price, 2),
            "multiplier_price": ten_thousandths(growth),
        }


def piece(first_id, row, name_column, effects):
    colour, rank = divmod(row, PIECES_PER_COLOUR)
    return {
        "id": first_id + row,
        "order": row + 1,
        "grade": f"{COLOUR_GRADES[colour]}{rank + 1}",
        "color": colour + 1,
        name_column: ids.name_of(first_id + row),
        "img_name": str(first_id + row),
        "initial_open": int(row == 0),
        **effects,
        "next_needs": knobs.PIECES_PER_MERGE,
    }


def feet(_world):
    for row in range(PIECES):
        effects = {
            "foot_gauge": whole_text(between(knobs.FOOT_CHARGE_SECONDS, row / (PIECES - 1)) * 10),
            "foot_power": whole_text(knobs.FIRST_FOOT_POWER * knobs.FOOT_POWER_STEP**row, 2),
        }
        yield piece(ids.FIRST_FOOT, row, "foot_description", effects)


def guardians(_world):
    for row in range(PIECES):
        effects = {"guardian_power": text(round(20 * knobs.GUARDIAN_POWER_STEP**row) * 5, 4)}
        yield piece(ids.FIRST_GUARDIAN, row, "guardian_description", effects)


def artifacts(_world):
    rows = [(row_id, 0, gain, cut, levels) for row_id, gain, cut, levels in ARTIFACTS]
    rows += [(row_id, base, gain, 0, TALISMAN_LEVELS) for row_id, base, gain in TALISMANS]
    listed = [row[0] for row in rows if row[0] != UNOBTAINABLE_ARTIFACT]
    for row_id, base, gain, cut, levels in rows:
        yield {
            "id": row_id,
            "order": listed.index(row_id) + 1 if row_id in listed else ids.NONE,
            "artifact_description": ids.name_of(row_id),
            "img_name": str(row_id),
            "initial_open": 0,
            "talisman_artifact_initial_power": base,
            "artifact_plus_power": str(gain),
            "artifact_minus_power": str(cut),
            "buildup_rate_change_level": ENHANCE_STAGES,
            "buildup_rate": ENHANCE_CHANCES,
            "max_level": levels,
        }


def gacha_rates(_world):
    return [{"id": n, "rate": rate} for n, rate in enumerate(knobs.GACHA_RATES, 1)]


def gacha_levels(_world):
    for level in range(PIECES - len(knobs.GACHA_RATES) + 1):
        draws = knobs.GACHA_FIRST_LEVEL_DRAWS + knobs.GACHA_LEVEL_DRAWS_STEP * level
        yield {"id": level + 1, "levelup_try_count": draws}
