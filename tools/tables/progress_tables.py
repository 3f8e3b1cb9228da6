"""Player levels, sale records, guide missions and daily quests."""

import itertools

import ids
import knobs
from equipment_tables import SKILL_LEVELS
from figures import whole_text

TUTORIAL_STEPS = 13
FIRST_TUTORIAL_MISSION = 901
# The tutorial hands out the first two bins and the first two vehicles.
TUTORIAL_VEHICLES = 2

TRASH_LEVEL = 11
OPEN_TRASH = 13
WIN_BIN = 21
BIN_LEVEL = 22
BUY_VEHICLE = 31
CRITICAL_CHANCE_LEVEL = 42
CRITICAL_POWER_LEVEL = 43
FOOT_DRAWS = 51
GUARDIAN_DRAWS = 52
ARTIFACT_DRAWS = 53
PRESSES = 61
CRITICAL_HITS = 63
SINGLE_SALE = 71
TOTAL_SALES = 72
OWN_BUILDINGS = 91

# Missions ask for less than the reference player has, so that the chain never holds anyone up.
MISSION_EASE = 0.6
FIRST_ESTATE_THEME = 3

NORMAL_QUEST = 1
BONUS_QUEST = 2
# Type, goal, diamonds. A bonus quest's type is a hundred above its normal twin's.
QUESTS = [
    (101, 30, 20), (102, 20, 20), (103, 10, 20), (105, 10, 20), (107, 300, 20), (106, 5, 50),
    (201, 100, 30), (202, 60, 30), (203, 30, 30), (205, 30, 30), (207, 1000, 30), (206, 5, 80),
]  # fmt: skip


def player_levels(world):
    """Experience is coins from sales, so each bin's levels share out its budget."""
    shares = [1.3**n for n in range(knobs.PLAYER_LEVELS_PER_BIN)]
    needs = [stage.budget * share / sum(shares) for stage in world.stages for share in shares]
    rising = itertools.accumulate(needs, lambda before, need: max(need, before * 1.05))
    return [{"id": n, "levelup_exp": whole_text(need)} for n, need in enumerate(rising, 1)]


def sale_records(world):
    prices = (digit * 10**power for power in itertools.count(3) for digit in (1, 5))
    reachable = itertools.takewhile(lambda price: price <= world.stages[-2].best_sale, prices)
    for n, price in enumerate(reachable, 1):
        yield {"id": n, "goal_price": str(price), "reward_dia": str(knobs.SALE_RECORD_DIAMONDS)}


def side_goal(stage):
    """One goal for each bin that points at the game around the bin."""
    theme = stage.theme.index
    draws = max(10, 30 * theme - 20)
    skill_level = min(SKILL_LEVELS, 5 * theme)
    if theme == 0:
        return (GUARDIAN_DRAWS, 10) if stage.place == 1 else (PRESSES, 5)
    has_estate = theme + 1 >= FIRST_ESTATE_THEME
    return [
        (TOTAL_SALES, whole_text(stage.full_load * 2, 1)),
        (OWN_BUILDINGS, 3 * theme - 5) if has_estate else (PRESSES, 10),
        (ARTIFACT_DRAWS, draws),
        (CRITICAL_CHANCE_LEVEL, skill_level),
        (FOOT_DRAWS, draws + 10),
        (CRITICAL_HITS, 2 + theme),
        (GUARDIAN_DRAWS, draws + 10),
        (CRITICAL_POWER_LEVEL, skill_level),
        (SINGLE_SALE, whole_text(stage.full_load * MISSION_EASE, 1)),
        (PRESSES, 10 + 2 * theme),
    ][stage.place]


def stage_goals(stage, world):
    """The missions of one bin, as type, goal and the id of what it concerns."""
    yield BIN_LEVEL, round(knobs.BIN_MAX_LEVEL * MISSION_EASE / 2), stage.bin_id
    for kind in stage.theme.kinds[1:]:
        if kind.opens_at is stage:
            yield OPEN_TRASH, 1, kind.id
    newest = stage.open_kinds[-1]
    yield TRASH_LEVEL, 5 * round(newest.level_reached(stage) * MISSION_EASE / 5), newest.id
    for row, needed_at in enumerate(world.vehicle_stages):
        if needed_at is stage and row >= TUTORIAL_VEHICLES:
            yield BUY_VEHICLE, 1, ids.FIRST_VEHICLE + row
    yield *side_goal(stage), ids.NONE
    yield WIN_BIN, 1, stage.bin_id + 1


def missions(world):
    goals = [(FIRST_TUTORIAL_MISSION + step, 1, ids.NONE) for step in range(TUTORIAL_STEPS)]
    goals += [goal for stage in world.stages[1:-1] for goal in stage_goals(stage, world)]
    for n, (mission_type, goal, object_id) in enumerate(goals, 1):
        in_tutorial = n <= TUTORIAL_STEPS
        yield {
            "id": n,
            "mission_type": mission_type,
            "mission_description": str(ids.MISSION_TEXT + mission_type),
            "goal": str(goal),
            "object_id": object_id,
            "reward_dia": knobs.TUTORIAL_MISSION_DIAMONDS if in_tutorial else knobs.MISSION_DIAMONDS,
        }


def daily_quests(_world):
    for n, (quest_type, goal, diamonds) in enumerate(QUESTS, 1):
        yield {
            "id": n,
            "mission_type": quest_type,
            "mission_description": str(ids.QUEST_TEXT + quest_type),
            "goal": str(goal),
            "ad_mission": NORMAL_QUEST if quest_type < 200 else BONUS_QUEST,
            "reward_dia": diamonds,
        }
