"""Real estate: the clusters and their buildings."""

import ids
import knobs
from figures import between, first_price, ten_thousandths, whole_text

# The game never opens the last cluster.
CLUSTERS = [
    "backyard", "village", "market", "seaside", "downtown", "funfair",
    "alpine", "oasis", "undersea", "moon", "galaxy",
]  # fmt: skip
PLOTS = 5
BUILDINGS = len(CLUSTERS) * PLOTS
# In the order of building, in ten-thousandths of the cluster's picture: from the middle outward.
PLOT_X = [5000, 3000, 7000, 900, 9100]
# tools/art/estate.py draws the buildings to these.
PLOT_HEIGHT = [2800, 3600, 4400, 5600, 7000]
# These plots pay diamonds at their last level; the others double the chew store.
DIAMOND_PLOTS = (2, 4)
PAYS_DIAMONDS = 1
DOUBLES_STORE = 2
# A cluster's picture is this high where a building's is a twentieth of its height rate.
PICTURE_HEIGHT = 557
GAUGE_CLEARANCE = 6


def base_chew(row):
    return knobs.FIRST_BUILDING_CHEW * knobs.BUILDING_CHEW_STEP**row


def chew_per_minute(buildings):
    """What that many buildings produce together at their last level."""
    growth = knobs.BUILDING_LEVEL_GROWTH**knobs.BUILDING_MAX_LEVEL
    return sum(base_chew(row) for row in range(buildings)) * growth


def building_row(row):
    cluster, plot = divmod(row, PLOTS)
    minutes = between(knobs.BUILDING_MINUTES, (row / (BUILDINGS - 1)) ** 0.5)
    cost = minutes * max(chew_per_minute(row), 2 * base_chew(0))
    level_price = first_price(cost * 2 / 3, knobs.BUILDING_PRICE_GROWTH, knobs.BUILDING_MAX_LEVEL)
    pays_diamonds = plot + 1 in DIAMOND_PLOTS
    gauge_height = (PLOT_HEIGHT[plot] / 20 + GAUGE_CLEARANCE) / PICTURE_HEIGHT
    return {
        "id": row + 1,
        "cluster_id": cluster + 1,
        "order_in_cluster": plot + 1,
        "building_name": str(ids.BUILDING_NAME + row + 1),
        "height_rate": PLOT_HEIGHT[plot],
        "img_name": f"building_{CLUSTERS[cluster]}_{plot + 1}",
        # Only buildings make chew, so the first one is free.
        "price": whole_text(cost / 3, 2) if row else "0",
        "max_level": knobs.BUILDING_MAX_LEVEL,
        "initial_produce_chew": whole_text(base_chew(row), 2),
        "addend_produce_chew": ten_thousandths(knobs.BUILDING_LEVEL_GROWTH),
        "intger_add_produce_chew": "0",
        "initial_upgrade_chew": whole_text(level_price, 2),
        "multiplier_upgrade_chew": ten_thousandths(knobs.BUILDING_PRICE_GROWTH),
        "position_rate_x": PLOT_X[plot],
        "depth_count": plot + 1,
        "gauge_size": 10000,
        "gauge_x_local": 5000.0,
        "gauge_y_global": float(ten_thousandths(gauge_height)),
        "max_level_reward": PAYS_DIAMONDS if pays_diamonds else DOUBLES_STORE,
        "reward_count": knobs.BUILDING_DIAMONDS if pays_diamonds else 1,
    }


def buildings(_world):
    return [building_row(row) for row in range(BUILDINGS)]


def clusters(_world):
    for index in range(len(CLUSTERS)):
        size = whole_text(1000 * 1.5**index)
        yield {
            "id": index + 1,
            "cluster_max_height": size,
            "cluster_max_width": size,
            "cluster_name": str(ids.CLUSTER_NAME + index + 1),
        }
