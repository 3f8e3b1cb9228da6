"""The shops and the video offers. A pack's price is in the settings, under its product id."""

import ids

FREE_DAILY = 1
ONE_OFF = 2
# Bought again up to its limit, without moving its card on to the next row.
REPEATABLE = 3
HOT = 1
FOR_GOOD = ids.NONE
GOODS_SLOTS = 4

GUARDIAN, FOOT, ARTIFACT = ids.GUARDIAN_TICKETS, ids.FOOT_TICKETS, ids.ARTIFACT_TICKETS

# Product, card, picture, kind, purchase limit, goods. The rows of one card follow each other as
# they are bought. The event page counts on its four packs being rows 10, 11, 15 and 16.
PACKS = [
    ("free", 1, "gift", FREE_DAILY, 0, {ids.DIAMONDS: 30, ids.TONGS: 5}),
    ("pack_1", 3, "no_ads", ONE_OFF, 0, {ids.NO_ADS: FOR_GOOD, GUARDIAN: 20, FOOT: 20}),
    ("pack_2", 2, "tickets", ONE_OFF, 0, {GUARDIAN: 10, FOOT: 10, ARTIFACT: 10}),
    ("pack_3", 2, "tickets", ONE_OFF, 0, {GUARDIAN: 30, FOOT: 30, ARTIFACT: 20}),
    ("pack_4", 4, "auto", ONE_OFF, 0,
     dict.fromkeys([ids.AUTO_SELL, ids.CHARGE_BOOST, ids.DROP_SPEED_BOOST], FOR_GOOD)),
    ("pack_5", 5, "power", ONE_OFF, 0,
     dict.fromkeys([ids.PRESS_BOOST, ids.COIN_BOOST, ids.GUARDIAN_BOOST], FOR_GOOD)),
    ("pack_6", 2, "tickets", ONE_OFF, 0, {GUARDIAN: 60, FOOT: 60, ARTIFACT: 40, ids.MAGNETS: 5}),
    ("pack_7", 6, "estate", ONE_OFF, 0, {ids.ESTATE_BOOST: FOR_GOOD, ids.CHEW: 2000}),
    ("pack_8", 7, "store", ONE_OFF, 0, {ids.STORE_BOOST: FOR_GOOD, ids.CHEW: 1000}),
    ("pack_9", 8, "metal", REPEATABLE, 2, {ids.METAL: 2000, ids.TONGS: 20, ids.MAGNETS: 3}),
    ("event_1", 10, "event", REPEATABLE, 3, {ids.HEARTS: 5, GUARDIAN: 10}),
    ("event_2", 11, "event", REPEATABLE, 3, {ids.BALL_TOKENS: 5, FOOT: 10}),
    ("pack_10", 7, "store", ONE_OFF, 0, {ids.STORE_BOOST: FOR_GOOD, ARTIFACT: 10}),
    ("pack_11", 7, "store", ONE_OFF, 0, {ids.STORE_BOOST: FOR_GOOD, ARTIFACT: 20}),
    ("pack_12", 9, "relics", REPEATABLE, 3, {ARTIFACT: 30, ids.METAL: 1000}),
    ("event_3", 12, "event", REPEATABLE, 3, {ids.SNAKE_TOKENS: 5, GUARDIAN: 10}),
    ("event_4", 13, "event", REPEATABLE, 3, {ids.BOOK_TOKENS: 5, FOOT: 10}),
]  # fmt: skip
HOT_PACKS = ("pack_2", "pack_5")
WEEKLY_PACKS = [
    ("weekly_1", 1, "tickets", ONE_OFF, 1, {GUARDIAN: 30, ids.TONGS: 10}),
    ("weekly_2", 2, "tickets", ONE_OFF, 1, {FOOT: 30, ids.TONGS: 10}),
    ("weekly_3", 3, "relics", ONE_OFF, 1, {ARTIFACT: 20, ids.MAGNETS: 2}),
    ("weekly_4", 4, "metal", ONE_OFF, 1, {ids.METAL: 3000, ids.TONGS: 20, ids.MAGNETS: 3}),
]
# Goods, count, diamonds.
DIAMOND_SHOP = [(ids.METAL, 1000, 100), (ids.CHEW, 3000, 100), (ids.TONGS, 10, 50), (ids.MAGNETS, 3, 60)]
GOODS = [101, *range(201, 205), *range(301, 313), 701, *range(803, 806), *range(901, 906)]

# The event shop's own goods type, count, price in average plays, and whether it can sell out.
EVENT_GOODS = [
    (101, 2, 6, True),  # two hours of coins
    (301, 1, 10, True),  # the best guardian owned
    (401, 1, 10, True),  # the best press foot owned
    (302, 1, 3, True),
    (402, 1, 3, True),
    (303, 1, 1, True),
    (403, 1, 1, True),
    (501, 5, 2, True),
    (502, 5, 2, True),
    (503, 5, 3, True),
    (201, 1, 1, False),  # a magnet
    (202, 5, 1, False),  # tongs
]
# What an average play pays in swipe merge, ball merge, snake and book stacking.
EVENT_PAYOUTS = [600, 650, 250, 400]

# Views a day, seconds of effect, and whether only owners of the permanent boost have it. A boost
# slot takes its time from the row of its own number and its offer from a later row, so rows 5 and
# 6 repeat rows 8 and 9. Rows 0 and 1 belong to no offer.
BOOST_SECONDS = 1200
VIDEO_OFFERS = [
    (ids.NONE, 0, False),
    (ids.NONE, 0, False),
    (ids.NONE, BOOST_SECONDS, False),  # press power
    (ids.NONE, BOOST_SECONDS, False),  # coins
    (ids.NONE, BOOST_SECONDS, True),  # guardian
    (ids.NONE, BOOST_SECONDS, False),
    (ids.NONE, BOOST_SECONDS, False),
    (ids.NONE, BOOST_SECONDS, True),  # drop speed
    (ids.NONE, BOOST_SECONDS, False),  # auto sell and press
    (ids.NONE, BOOST_SECONDS, False),  # press charge
    (3, 300, False),  # tongs
    (3, 300, False),  # magnet
]
OFFER_TEXT_ROW = {1: 0, 5: 8, 6: 9}


def pack_row(row_id, name_block, pack):
    product, card, picture, buy_type, limit, goods = pack
    row = {
        "id": row_id,
        "order": card,
        "set_name": str(name_block + row_id),
        "set_img": f"pack_{picture}",
        "set_next": ids.NONE,
    }
    slots = list(goods.items()) + [(ids.NONE, 0)] * (GOODS_SLOTS - len(goods))
    for slot, (goods_id, count) in enumerate(slots, 1):
        row[f"goods_id_{slot}"] = goods_id
        row[f"goods_text_{slot}"] = str(ids.GOODS_NAME + goods_id if count == FOR_GOOD else ids.NONE)
        row[f"goods_count_{slot}"] = count
        row[f"looping_icon_{slot}"] = int(count == FOR_GOOD)
    return row | {
        "only_dia_bonus": 0,
        "no_price_button_text": str(ids.NONE),
        "buy_type": buy_type,
        "buyable_count": limit,
        "product_id": f"gorvik_{product}",
        "hot_mark": HOT if product in HOT_PACKS else 0,
    }


def packs(_world):
    return [pack_row(n, ids.PACK_NAME, pack) | {"shop_invisible": 0} for n, pack in enumerate(PACKS, 1)]


def weekly_packs(_world):
    return [pack_row(n, ids.WEEKLY_PACK_NAME, pack) for n, pack in enumerate(WEEKLY_PACKS, 1)]


def diamond_shop(_world):
    for n, (goods_id, count, price) in enumerate(DIAMOND_SHOP, 1):
        yield {
            "id": n,
            "order": n,
            "name": ids.GOODS_NAME + goods_id,
            "goods_id": goods_id,
            "goods_count": count,
            "price_dia": price,
        }


def goods(_world):
    return [{"id": goods_id, "name": str(ids.GOODS_NAME + goods_id)} for goods_id in GOODS]


def event_shop(_world):
    for game, payout in enumerate(EVENT_PAYOUTS):
        for slot, (goods_type, count, plays, sells_out) in enumerate(EVENT_GOODS, 1):
            yield {
                "id": game * len(EVENT_GOODS) + slot,
                "slot_group": slot,
                "game_id": game + 1,
                "name": str(ids.EVENT_GOODS_NAME + goods_type),
                "goods_type": goods_type,
                "count": count,
                "price_event_money": plays * payout,
                "infinity_purchase": ids.NONE if sells_out else 1,
            }


def video_offers(_world):
    for row, (views, seconds, owners_only) in enumerate(VIDEO_OFFERS):
        text_row = OFFER_TEXT_ROW.get(row, row)
        yield {
            "id": row + 1,
            "daily_ads_count": views,
            "cooltime": ids.NONE if owners_only else 0,
            "reward_dia_min": 0,
            "reward_dia_max": 0,
            "reward_time": seconds,
            "title": str(ids.AD_TITLE + text_row),
            "description": str(ids.AD_OFFER + text_row),
            "result_string": str(ids.AD_TITLE + text_row),
        }
