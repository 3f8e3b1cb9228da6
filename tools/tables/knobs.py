"""The numbers that set the game's pace. Change them here, then run generate.py.

Prices and challenge goals are not listed: model.py derives them from a reference player, whom
these knobs describe. A list "by theme" has one value for each theme; a list "at each theme" has
a thirteenth for the end of the game, and the bins in between are interpolated.
"""

# Pace

# Minutes of the reference player's income that the purchases of one bin cost, by theme. The bot, which
# buys more shrewdly and has fevers and offline income too, needs all of them at first and under half later.
MINUTES_PER_BIN = [2, 4, 6.5, 9, 12, 16, 22, 26, 31, 35, 39, 43]
# A challenge asks for this share of the best load that the reference player can pile up, by the
# place of the bin in its theme. A shrewd player who watches videos beats it easily and waits for the
# required level instead; one who never watches lacks the doubled press and tries two or three times.
# These shares make that player take two and a half times as long to reach the sixth theme, and a
# quarter more nearly three times. Late in a theme there is no new kind to open, and a tenth more
# makes a bin take half as long again. Played in the two bins that sieve out the lightest kind, or in
# the bin before them, a challenge asks less: that is where a player who lags behind was held up
# longest.
CHALLENGE_SHARE = [1.24, 1.2, 1.16, 1.16, 1.36, 1.32, 1.36, 1.28, 1.16, 1.12]
# The tutorial's challenge asks for this many unimproved items, so that it cannot be failed.
TUTORIAL_CHALLENGE_ITEMS = 12
PLAYER_LEVELS_PER_BIN = 3
# A challenge opens this many player levels before the reference player takes it.
REQUIRED_LEVEL_SLACK = 1

# What the reference player has gathered, at each theme. `gorvik-dev autoplay` lists the bot's figures.

# Guardian, artifact, talisman, research and collections together. The tree is all researched in the
# tenth theme, and from there on the bonus grows slowly.
WEIGHT_BONUS = [1, 1.5, 6.5, 13, 24, 42, 62, 92, 135, 165, 180, 195, 210]
# The coin artifact and talisman, and the coin boost while it runs.
COIN_BONUS = [1.5, 2.2, 2.8, 3, 3.4, 4.6, 5.3, 5.8, 6.2, 6.6, 7, 7.6, 8]
PRESS_DAMAGE = [10, 25, 310, 640, 1200, 2700, 4700, 7000, 11000, 18000, 28000, 45000, 65000]
# How much faster than the table says trash falls, through taps and bonuses.
DROP_SPEED = [1.3, 1.3, 1.35, 1.4, 1.4, 1.45, 1.5, 1.7, 1.9, 2, 2.1, 2.2, 2.3]
# How far the press has squashed the average item of a load: 0 not at all, 1 to its limit.
SQUASH_REACHED = 0.8

# Trash

FIRST_TRASH_GRAMS = 10
# For each kind of a theme: the place of the bin at which the reference player opens it, and its
# weight against the first kind's. A new kind must outweigh the upgraded ones that it crowds out.
FIRST_THEME_KINDS = [(0, 1), (0, 1.6), (1, 5), (1, 9), (2, 25), (2, 45)]
KINDS = [(0, 1), (0, 2.5), (1, 7), (2, 20), (3, 55), (5, 160), (6, 380), (8, 950)]
# A new theme's first kind alone brings this many times the weight per second of the last theme.
THEME_WEIGHT_STEP = 1.2
FIRST_KIND_INTERVAL = 1.4
KIND_INTERVAL_STEP = 0.1
TRASH_MAX_LEVEL = 150
WEIGHT_PER_LEVEL = 0.1
INTERVAL_CUT_PER_LEVEL = 0.003
TRASH_PRICE_GROWTH = 1.06
# The levels bought for a kind at the bin where it is opened.
TRASH_FIRST_LEVELS = 15
PRESSES_TO_FLATTEN = 2.5
FLATTENED_SIZE = 0.5

# Bins

# An item's width over the bin's, in the first and in the last bin of a theme.
ITEM_TO_BIN_RATIO = (0.22, 0.11)
FIRST_THEME_ITEM_TO_BIN_RATIO = (0.22, 0.15)
# The room that an item takes in a pile, gaps included, as a share of its width squared. Counted in
# full bins of five themes, it lies between 0.59 and 0.72, squashed or not.
ITEM_FOOTPRINT = 0.66
FILL_LINE_START = 0.5
BIN_MAX_LEVEL = 20
FIRST_BIN_MAX_LEVEL = 5
BIN_PRICE_GROWTH = 1.15
# The last bins of a theme let its lightest kind fall through, which leaves room for the others.
SIEVE_BINS = 2
# The background's width in screens, behind the first and the last bin of a theme.
BACKGROUND_ZOOM = (2.0, 1.0)

# Where the coins earned at one bin go

# The price of the last trash level bought there, times the number of open kinds.
TRASH_LEVEL_SHARE = 0.07
TRASH_UNLOCK_SHARE = 0.2
BIN_LEVELS_SHARE = 0.2
VEHICLE_SHARE = 0.2
SKILL_LEVEL_SHARE = 0.04

# Vehicles and fever

# The places, within a theme, of the bins at which its three vehicles are needed.
VEHICLE_NEEDED_AT = [0, 3, 6]
VEHICLE_HEADROOM = 1.4
# The first vehicle must carry whatever piles up while the tutorial talks.
FIRST_VEHICLE_GRAMS = 2000
# What a landing pays during fever, as a share of what the item sells for.
FEVER_COIN_SHARE = 0.7

# Equipment

GUARDIAN_POWER_STEP = 1.15
FIRST_FOOT_POWER = 10
FOOT_POWER_STEP = 1.3
# The seconds that the worst and the best press foot take to charge.
FOOT_CHARGE_SECONDS = (9, 5)
PIECES_PER_MERGE = 4
# In ten-thousandths, the best tier first.
GACHA_RATES = [5, 25, 90, 330, 950, 2600, 6000]
GACHA_FIRST_LEVEL_DRAWS = 40
GACHA_LEVEL_DRAWS_STEP = 3

# Real estate and research

FIRST_BUILDING_CHEW = 10
BUILDING_CHEW_STEP = 1.5
BUILDING_MAX_LEVEL = 10
BUILDING_LEVEL_GROWTH = 1.15
BUILDING_PRICE_GROWTH = 1.25
# Minutes of the estate's production that the first and the last building cost with all levels.
BUILDING_MINUTES = (8, 160)
CHEW_STORE = 3000
# For each tier of the tree: the first level's seconds, its price in metal, and the number of
# buildings whose production over RESEARCH_CHEW_MINUTES is its price in chew.
RESEARCH_TIERS = [
    (20, 60, 1),
    (60, 150, 5),
    (150, 400, 11),
    (300, 800, 18),
    (500, 1400, 25),
    (800, 2200, 32),
    (1200, 3200, 39),
]
RESEARCH_CHEW_MINUTES = 3
RESEARCH_PRICE_GROWTH = 1.3
RESEARCH_TIME_GROWTH = 1.25

# Diamonds

MISSION_DIAMONDS = 15
TUTORIAL_MISSION_DIAMONDS = 10
BIN_DIAMONDS = 30
NEW_THEME_DIAMONDS = 150
SALE_RECORD_DIAMONDS = 20
BUILDING_DIAMONDS = 50
LEVEL_UP_DIAMONDS = 5
