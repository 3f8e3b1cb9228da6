"""The game-wide constants, the store links and the developer cheats."""

import ids
import knobs
from figures import ten_thousandths
from model import SELLING_EXPONENT

INT_MAX = 2**31 - 1
TALK_LINES = 5


def numbered(key, values):
    return {f"{key}_{n}": value for n, value in enumerate(values, 1)}


def gacha_prices(machine, single):
    """Fifty draws come a tenth cheaper."""
    prices = {1: single, 11: single * 10, 55: single * 45}
    return {f"gacha_price_{machine}_{key}": price for key, price in prices.items()}


def talk(block):
    return [block + line for line in range(1, TALK_LINES + 1)]


# The game reads these by position, so their order is the format.
CONSTANTS = {
    "selling_exponent": round(SELLING_EXPONENT * 100),
    "gauge_initial_charge": 0,
    "default_coin": 0,
    "max_coin": INT_MAX,
    "default_diamonds": 0,
    "max_diamonds": INT_MAX,
    "fever_charge_per_sec": 50,
    "fever_duration": 2000,
    "bin_line_initial_position": ten_thousandths(knobs.FILL_LINE_START),
    "lost_trash_penalty_time": 100,
    "fever_acceleration": 2,
    **gacha_prices("foot", 10),
    **gacha_prices("guardian", 10),
    **gacha_prices("artifact", 20),
    **numbered("attendance_reward", [50, 60, 100, 80, 100, 200, 120, 150, 400]),
    "mailbox_ad_reward": 20,
    "mini_game_heart_cooltime": 1800,
    "mini_game_heart_default": 5,
    "initial_chew_gauge_max": knobs.CHEW_STORE,
    "daily_ads_gacha_guardian": 2,
    "daily_ads_gacha_foot": 2,
    "daily_ads_gacha_artifact": 1,
    "SG_block_color_count": 4,
    "SG_bomb_making_needs": 7,
    "SG_initial_max_try_count": 20,
    "SG_initial_try_charge_time": 180,
    "SG_daily_ad_magnet_limit": 3,
    "SG_idle_talk": talk(ids.IDLE_TALK),
    "SG_get_talk": talk(ids.GAIN_TALK),
    "SG_magnet_drop_rate": 50,
    "SG_try_drop_rate": 200,
    "SG_dia_drop_rate": 200,
    "SG_dia_get_count": 3,
    "SG_daily_ad_try_limit": 3,
    "SG_daily_ad_try_get_count": 10,
    "SG_metal_get_count": 10,
    "SG_ad_magnet_count": 1,
    "SG_ad_try_count": 10,
    "EVENT_initial_heart_count": 3,
    "EVENT_initial_shop_refresh_free": 2,
    "EVENT_initial_shop_refresh_dia": 50,
    "EVENT_initial_play_price_dia": 30,
    **numbered("offline_count_bin", [4, 4, 5, 5, 6, 6, 7, 7, 8, 8]),
    "levelup_reward_dia": knobs.LEVEL_UP_DIAMONDS,
    "balloon_reward_interval": 240,
    "balloon_reward_active_time": 30,
    "balloon_reward_dia": 15,
    "balloon_reward_limit": 8,
    "EVENT2_initial_star_count": 3,
    "EVENT2_initial_shop_refresh_free": 2,
    "EVENT2_initial_shop_refresh_dia": 50,
    "EVENT2_initial_play_price_dia": 30,
    **numbered("Event2_object_width", [40, 52, 66, 82, 100, 120, 142, 166, 192, 220, 250]),
    **numbered("Event2_object_point", [1, 1, 2, 2, 3, 5, 8, 13, 21, 34, 55]),
    **numbered("EVENT3_attendance_reward", [100, 100, 150, 150, 200, 400]),
    "SG_dia_drop_daily_limit": 10,
    "reserved": 0,
    "EVENT4_rice_point": 10,
    "EVENT4_game_speed": 22,
    "EVENT4_initial_rice_count": 3,
    "EVENT4_initial_play_price_dia": 30,
    "EVENT4_initial_score": 10,
    "EVENT5_initial_stack": 3,
    "EVENT5_first_scroll_stack": 8,
    "EVENT5_after_scroll_stack": 5,
    "EVENT5_stack_point": 10,
    "EVENT5_initial_speed": 45,
    "EVENT5_plus_scroll_speed": 8,
    "EVENT5_initial_bookworm_count": 3,
    "EVENT5_initial_shop_refresh_free": 2,
    "EVENT5_initial_shop_refresh_dia": 50,
    "EVENT5_initial_play_price_dia": 30,
    "gacha_talisman_artifact_open_theme": 5,
    "gacha_price_talisman_artifact_10": 400,
    "gacha_price_talisman_artifact_50": 1800,
}

CHEATS = {"cheat_coin": 10**30, "cheat_metal": 10**5, "cheat_chew": 10**9, "cheat_dia": 10**4}


def constants(_world):
    for n, (key, value) in enumerate(CONSTANTS.items(), 1):
        is_list = isinstance(value, list)
        yield {"id": n, "key": key, "value_arr": value if is_list else [], "value": 0 if is_list else value}


# The maker's other games; while there are none, "More games" says so.
def store_links(_world):
    yield {"id": 1, "store_address_aos": "", "store_address_ios": ""}


def cheats(_world):
    return [{"id": n, "key": key, "value": str(value)} for n, (key, value) in enumerate(CHEATS.items(), 1)]
