"""Themes, trash, bins and vehicles."""

from decimal import Decimal

import ids
import knobs
from figures import between, first_price, ten_thousandths, text, whole_text
from model import SELLING_EXPONENT, THEME_BINS
from story_tables import story_of

# Only the ratio of an item's width to its bin's is drawn, so every theme uses the same scale.
ITEM_WIDTH = 22
# Later kinds of a theme are a little larger than earlier ones.
ITEM_WIDTH_SPREAD = (0.93, 1.1)
# The height that the bin list shows for each theme's first bin, in centimetres.
BIN_HEIGHTS = [30, 50, 130, 320, 800, 2000, 5000, 13000, 50000, 1e6, 5e6, 1e9]
# The game's curve from a view width, in steps of 1000, to the share of the background in view.
VIEW_CURVE = [0, 0.185, 0.33, 0.65, 0.78, 0.87, 0.91, 0.95, 0.97, 0.985, 1]


def zoom_of(view_width):
    step = min(view_width // 1000, len(VIEW_CURVE) - 2)
    low, high = VIEW_CURVE[step : step + 2]
    return (1.1 - low - (high - low) * (view_width / 1000 - step)) * 10


def view_width(stage):
    zoom = between(knobs.BACKGROUND_ZOOM, stage.growth)
    return min(range(0, 10001, 100), key=lambda width: abs(zoom_of(width) - zoom))


def themes(world):
    for theme in world.themes:
        widths = [view_width(stage) for stage in theme.stages]
        widths += widths[-1:] * (THEME_BINS - len(widths))
        yield {
            "theme_id": theme.id,
            "order": theme.index + 1,
            "theme_name": ids.name_of(theme.id),
            "img_name": str(theme.id),
            "using_trash": [kind.id for kind in theme.kinds],
            "using_bin": [stage.bin_id for stage in theme.stages],
            "ending_news": story_of(theme, world) or [ids.NONE],
            "max_level": len(theme.stages),
            **{f"view_rate_width_{n}": width for n, width in enumerate(widths, 1)},
            "user_img": f"user_{theme.index + 1}",
        }


def trash_row(kind, place, kinds):
    stage = kind.opens_at
    width = ITEM_WIDTH * between(ITEM_WIDTH_SPREAD, place / (kinds - 1))
    price = whole_text(kind.first_price)
    growth = ten_thousandths(knobs.TRASH_PRICE_GROWTH)
    return {
        "id": kind.id,
        "trash_name": ids.name_of(kind.id),
        "img_name": str(kind.id),
        "order": kind.id - ids.FIRST_TRASH + 1,
        "initial_open": int(place == 0),
        "trash_open_price": whole_text(stage.budget * knobs.TRASH_UNLOCK_SHARE, 2) if place else "0",
        "trash_hp": whole_text(stage.expected(knobs.PRESS_DAMAGE) * knobs.PRESSES_TO_FLATTEN, 2),
        "trash_real_width": text(width),
        "compression_direction": place % 2,
        "compression_limit": ten_thousandths(knobs.FLATTENED_SIZE),
        "w_max_level": knobs.TRASH_MAX_LEVEL,
        "w_initial_value": whole_text(kind.grams),
        "w_addend_value": round(knobs.WEIGHT_PER_LEVEL * 1000),
        "w_initial_price": price,
        "w_multiplier_price": growth,
        "t_max_level": knobs.TRASH_MAX_LEVEL,
        "t_initial_value": round(kind.interval * 100),
        "t_addend_value": ten_thousandths(knobs.INTERVAL_CUT_PER_LEVEL),
        "t_initial_price": price,
        "t_multiplier_price": growth,
        "icon_expansion_rate": 100.0,
    }


def trash(world):
    for theme in world.themes:
        for place, kind in enumerate(theme.kinds):
            yield trash_row(kind, place, len(theme.kinds))


def challenge_goal(stage, world):
    """The weight that wins this stage's bin, piled up in the bin before it."""
    if stage.index == 0:
        return 0
    if stage.index == 1:
        return knobs.TUTORIAL_CHALLENGE_ITEMS * knobs.FIRST_TRASH_GRAMS
    before = world.stages[stage.index - 1]
    return before.challenge_load * knobs.CHALLENGE_SHARE[before.place]


def fever_coins(stage):
    """The game multiplies this by the guardian, who is about the root of the weight bonus."""
    item_price = stage.full_load**SELLING_EXPONENT / stage.items_held
    return item_price / stage.expected(knobs.WEIGHT_BONUS) ** 0.5 * knobs.FEVER_COIN_SHARE


def first_height(stage):
    """A bin is as much taller than the theme's first as it is wider, against the items."""
    return float(text(BIN_HEIGHTS[stage.theme.index] * stage.theme.stages[0].item_ratio / stage.item_ratio))


def height_per_level(stage, following, levels):
    """A bin grows to the height at which the next one starts, so that a bin won is never shorter than the
    one before it; the last grows as the fill line does."""
    height = first_height(stage)
    top = first_height(following) if following else height / knobs.FILL_LINE_START
    step = Decimal(text((top - height) / levels))
    last_digit = Decimal(1).scaleb(step.as_tuple().exponent)
    while height + float(step) * levels > top:
        step -= last_digit
    return format(step, "f")


def bin_row(stage, world, following):
    opens_theme = stage.place == 0 and stage.index > 0
    levels = knobs.BIN_MAX_LEVEL if stage.index else knobs.FIRST_BIN_MAX_LEVEL
    price = first_price(stage.budget * knobs.BIN_LEVELS_SHARE, knobs.BIN_PRICE_GROWTH, levels)
    player_level = 1 + stage.index * knobs.PLAYER_LEVELS_PER_BIN
    return {
        "id": stage.bin_id,
        "bin_name": ids.name_of(stage.bin_id),
        "img_name": str(stage.bin_id),
        "initial_open": int(stage.index == 0),
        "open_weight": text(challenge_goal(stage, world), 2),
        "open_reward_coin": "0",
        "open_reward_dia": str(knobs.NEW_THEME_DIAMONDS if opens_theme else knobs.BIN_DIAMONDS),
        "change_theme": str(stage.theme.id if opens_theme else ids.NONE),
        "bin_real_width": text(ITEM_WIDTH / stage.item_ratio),
        "ignore_trash_arr": [kind.id for kind in stage.sieved_kinds] or [ids.NONE],
        "bin_price": "0",
        "u_max_level": levels,
        "u_addend_value": 10000 // levels,
        "u_initial_price": whole_text(price),
        "u_multiplier_price": ten_thousandths(knobs.BIN_PRICE_GROWTH),
        "fever_trash_coin": whole_text(fever_coins(stage), 2),
        "required_level": player_level - knobs.REQUIRED_LEVEL_SLACK if stage.index > 1 else 1,
        "default_height": text(first_height(stage)),
        "plus_heiight": height_per_level(stage, following, levels),
    }


def bins(world):
    return [bin_row(stage, world, following) for stage, following in zip(world.stages, world.stages[1:] + [None])]


def vehicles(world):
    """Each vehicle, with those before it, carries every load until the next one is needed."""
    last_served = [stage.index - 1 for stage in world.vehicle_stages[1:]] + [-1]
    capacity = 0
    for row, (stage, last) in enumerate(zip(world.vehicle_stages, last_served)):
        needed = world.stages[last].full_load * knobs.VEHICLE_HEADROOM
        added = max(needed - capacity, capacity) if row else knobs.FIRST_VEHICLE_GRAMS
        capacity += added
        vehicle_id = ids.FIRST_VEHICLE + row
        yield {
            "id": vehicle_id,
            "vehicle_name": ids.name_of(vehicle_id),
            "img_name": str(vehicle_id),
            "initial_open": int(row == 0),
            "vehicle_open_price": whole_text(stage.budget * knobs.VEHICLE_SHARE, 2) if row else "0",
            "vehicle_weight": whole_text(added, 2),
            "icon_expansion_rate": 100.0,
        }


def selling_prices(world):
    for theme in world.themes:
        load = theme.stages[-1].full_load
        yield {
            "id": theme.index + 1,
            "total_weight": whole_text(load),
            "selling_price": whole_text(load**SELLING_EXPONENT),
        }
