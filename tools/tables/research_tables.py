"""The research tree and the collection book."""

import ids
import knobs
from estate_tables import chew_per_minute
from figures import rounded, ten_thousandths

# Topic: research type, unit sign, currency, levels.
TOPICS = {
    "hearts": (101, ids.COUNT_SIGN, ids.METAL, 2),
    "metal": (103, ids.PERCENT_SIGN, ids.METAL, 4),
    "tongs": (104, ids.COUNT_SIGN, ids.METAL, 3),
    "tongs_charge": (105, ids.PERCENT_SIGN, ids.METAL, 3),
    "lab": (201, ids.PERCENT_SIGN, ids.CHEW, 3),
    "store": (202, ids.COUNT_SIGN, ids.CHEW, 3),
    "store_rate": (203, ids.PERCENT_SIGN, ids.CHEW, 3),
    "weight": (301, ids.PERCENT_SIGN, ids.CHEW, 5),
    "drop": (302, ids.PERCENT_SIGN, ids.METAL, 3),
    "press": (303, ids.PERCENT_SIGN, ids.METAL, 4),
    "head_start": (304, ids.COUNT_SIGN, ids.METAL, 3),
    "tap": (305, ids.SECONDS_SIGN, ids.METAL, 1),
    "press_base": (306, ids.COUNT_SIGN, ids.METAL, 3),
    "challenge": (307, ids.SECONDS_SIGN, ids.CHEW, 3),
    "cargo": (308, ids.PERCENT_SIGN, ids.CHEW, 3),
}
# Each tier's six researches in reading order, with the effect of one level.
TIERS = [
    [("weight", 10), ("press_base", 3), ("metal", 10), ("drop", 2), ("head_start", 1), ("tongs", 1)],
    [("weight", 20), ("press", 10), ("lab", 10), ("tongs_charge", 5), ("challenge", 50), ("store", 500)],
    [("weight", 30), ("metal", 15), ("cargo", 10), ("drop", 2), ("press_base", 10), ("store_rate", 10)],
    [("weight", 40), ("press", 15), ("lab", 15), ("tap", 10), ("head_start", 2), ("hearts", 1)],
    [("weight", 55), ("metal", 20), ("challenge", 50), ("drop", 2), ("tongs", 2), ("cargo", 15)],
    [("weight", 70), ("press", 20), ("lab", 20), ("tongs_charge", 5), ("press_base", 40), ("store_rate", 15)],
    [("weight", 90), ("head_start", 3), ("challenge", 100), ("drop", 2), ("press", 30), ("cargo", 20)],
]  # fmt: skip
# A tier fans out from one research to three. Each line maps a slot to the slots above that lead
# into it.
TIER_SHAPE = [{3: [1, 3, 5]}, {2: [3], 4: [3]}, {1: [2], 3: [2, 4], 5: [4]}]
SLOTS = 5

WEIGHT_BUFF = 301
DROP_BUFF = 302
PRESS_BUFF = 303
# For each level of a set: the level that its members need, and the set's bonus in percent.
TRASH_SET_LEVELS = [(0, 0), (10, 3), (25, 6), (50, 10), (90, 15), (knobs.TRASH_MAX_LEVEL, 20)]
BIN_SET_LEVELS = [(0, 0), (0.25, 1), (0.5, 2), (1, 3)]
BIN_SET_PRESS_FACTOR = 10


def research_row(research_id, tier, topic, effect):
    research_type, sign, currency, levels = TOPICS[topic]
    seconds, metal, buildings = knobs.RESEARCH_TIERS[tier]
    # The tree's root is paid in metal: the lab opens before there is any chew.
    if research_id == ids.FIRST_RESEARCH:
        currency = ids.METAL
    chew = chew_per_minute(buildings) * knobs.RESEARCH_CHEW_MINUTES
    return {
        "id": research_id,
        "research_type": research_type,
        "research_name": str(ids.RESEARCH_NAME + research_id),
        "research_description": str(ids.RESEARCH_EFFECT + research_type),
        "img": f"research_{topic}_t{tier + 1}",
        "max_level": levels,
        "price_type": currency,
        "initial_price": float(rounded(metal if currency == ids.METAL else chew)),
        "multiplier_price": float(ten_thousandths(knobs.RESEARCH_PRICE_GROWTH)),
        "plus_value": float(effect),
        "symbol": sign,
        "initial_time": float(seconds),
        "multiplier_time": float(ten_thousandths(knobs.RESEARCH_TIME_GROWTH)),
    }


def researches(_world):
    entries = [(tier, *entry) for tier, row in enumerate(TIERS) for entry in row]
    return [research_row(n, *entry) for n, entry in enumerate(entries, ids.FIRST_RESEARCH)]


def tech_tree(world):
    research_ids = (row["id"] for row in researches(world))
    for line_id, line in enumerate(TIER_SHAPE * len(TIERS), 1):
        row = {"id": line_id}
        for slot in range(1, SLOTS + 1):
            row[f"research_{slot}"] = next(research_ids) if slot in line else ids.NONE
            row[f"joint_{slot}"] = line.get(slot, []) if line_id > 1 else []
        yield row


def set_row(theme, level, level_count, name_block, buff_type, bonus):
    return {
        "id": theme.index * level_count + level + 1,
        "set_group": theme.index + 1,
        "set_level": level,
        "buff_type": buff_type,
        "buff_desc": str(ids.RESEARCH_EFFECT + buff_type),
        "buff_value": bonus,
        "set_name": str(name_block + theme.index + 1),
    }


def member_columns(member_ids, id_column, level_columns, level):
    columns = {}
    for slot, member in enumerate(member_ids + [None] * (SLOTS - len(member_ids)), 1):
        columns[f"{id_column}_{slot}"] = member or ids.NONE
        for column in level_columns:
            columns[f"{column}_{slot}"] = level if member else ids.NONE
        columns[f"desc_{slot}"] = ids.ITEM_NAME + member if member else ids.NONE
    return columns


def trash_sets(world):
    for theme in world.themes:
        members = [kind.id for kind in theme.kinds[:SLOTS]]
        for level, (needed, bonus) in enumerate(TRASH_SET_LEVELS):
            row = set_row(theme, level, len(TRASH_SET_LEVELS), ids.TRASH_SET_NAME, WEIGHT_BUFF, bonus)
            yield row | member_columns(members, "trash_id", ["w_level", "t_level"], needed)


def bin_sets(world):
    """The sets take turns in speeding up the drop and strengthening the press."""
    for theme in world.themes:
        # The very first bin has fewer levels than the rest and stays out of the book.
        members = [stage.bin_id for stage in (theme.stages[::2] if theme.index else theme.stages[1:])]
        buff, factor = (DROP_BUFF, 1) if theme.index % 2 else (PRESS_BUFF, BIN_SET_PRESS_FACTOR)
        for level, (share, bonus) in enumerate(BIN_SET_LEVELS):
            row = set_row(theme, level, len(BIN_SET_LEVELS), ids.BIN_SET_NAME, buff, bonus * factor)
            needed = round(share * knobs.BIN_MAX_LEVEL)
            yield row | member_columns(members, "bin_id", ["level"], needed)
