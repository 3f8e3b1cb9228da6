"""The balance model: a reference player's way through every bin.

What that player earns at a bin sets the prices there, and what the prices let them buy sets what
they earn, so each theme is worked out by repeating the two until they agree.
"""

import math
from dataclasses import dataclass, field

import ids
import knobs
from figures import between, rounded

# Offline income has this exponent built in, so it is not a knob.
SELLING_EXPONENT = 1.2
CHALLENGE_SECONDS = 30
SALE_SECONDS = 1.5
FIRST_THEME_BINS = 3
THEME_BINS = 10
SETTLING_ROUNDS = 30


@dataclass
class Kind:
    id: int
    grams: float
    interval: float
    opens_at: "Stage"

    def grams_at(self, level):
        return self.grams * (1 + knobs.WEIGHT_PER_LEVEL * level)

    def drops_per_second(self, level):
        return 1 / (self.interval * (1 - knobs.INTERVAL_CUT_PER_LEVEL * level))

    @property
    def first_price(self):
        return self.opens_at.level_price / knobs.TRASH_PRICE_GROWTH**knobs.TRASH_FIRST_LEVELS

    def level_reached(self, stage):
        level = math.log(stage.level_price / self.first_price, knobs.TRASH_PRICE_GROWTH)
        return max(0, min(level, knobs.TRASH_MAX_LEVEL))


@dataclass
class Stage:
    """The time spent at one bin. Its figures are those at its end, just before the challenge."""

    index: int
    place: int
    theme: "Theme"
    # The coins earned here, all of which are spent here.
    budget: float = 1

    @property
    def bin_id(self):
        return ids.FIRST_BIN + self.index

    @property
    def growth(self):
        """0 at the theme's first bin and 1 at its last."""
        return self.place / (len(self.theme.stages) - 1)

    @property
    def item_ratio(self):
        first = self.theme.index == 0
        ends = knobs.FIRST_THEME_ITEM_TO_BIN_RATIO if first else knobs.ITEM_TO_BIN_RATIO
        return between(ends, self.growth)

    @property
    def open_kinds(self):
        return [kind for kind in self.theme.kinds if kind.opens_at.place <= self.place]

    @property
    def sieved_kinds(self):
        return self.theme.kinds[:1] if self.place >= THEME_BINS - knobs.SIEVE_BINS else []

    @property
    def level_price(self):
        return self.budget * knobs.TRASH_LEVEL_SHARE / len(self.open_kinds)

    @property
    def items_held(self):
        size = 1 - (1 - knobs.FLATTENED_SIZE) * knobs.SQUASH_REACHED
        return 1 / (self.item_ratio**2 * knobs.ITEM_FOOTPRINT * size)

    def expected(self, at_each_theme):
        ends = at_each_theme[self.theme.index : self.theme.index + 2]
        return between(ends, (self.place + 1) / len(self.theme.stages))

    def flow(self):
        """The items and the grams that land in the bin each second, before any bonus."""
        items = grams = 0
        for kind in self.open_kinds[len(self.sieved_kinds) :]:
            level = kind.level_reached(self)
            items += kind.drops_per_second(level)
            grams += kind.drops_per_second(level) * kind.grams_at(level)
        return items, grams

    @property
    def fill_seconds(self):
        return self.items_held / (self.flow()[0] * self.expected(knobs.DROP_SPEED))

    @property
    def full_load(self):
        items, grams = self.flow()
        return self.items_held * grams / items * self.expected(knobs.WEIGHT_BONUS)

    @property
    def challenge_load(self):
        return self.full_load * min(1, CHALLENGE_SECONDS / self.fill_seconds)

    @property
    def best_sale(self):
        return self.full_load**SELLING_EXPONENT * self.expected(knobs.COIN_BONUS)

    @property
    def income(self):
        return self.best_sale / (self.fill_seconds + SALE_SECONDS)


@dataclass
class Theme:
    index: int
    stages: list = field(default_factory=list)
    kinds: list = field(default_factory=list)

    @property
    def id(self):
        return ids.FIRST_THEME + self.index


def lay_out(index, previous):
    theme = Theme(index)
    if previous:
        first_stage = previous.stages[-1].index + 1
        first_kind = previous.kinds[-1].id + 1
        grams = previous.stages[-1].flow()[1] * knobs.THEME_WEIGHT_STEP * knobs.FIRST_KIND_INTERVAL
        bins, kinds = THEME_BINS, knobs.KINDS
    else:
        first_stage, first_kind, grams = 0, ids.FIRST_TRASH, knobs.FIRST_TRASH_GRAMS
        bins, kinds = FIRST_THEME_BINS, knobs.FIRST_THEME_KINDS
    theme.stages = [Stage(first_stage + place, place, theme) for place in range(bins)]
    theme.kinds = [
        Kind(
            id=first_kind + n,
            grams=rounded(grams * weight),
            interval=knobs.FIRST_KIND_INTERVAL + knobs.KIND_INTERVAL_STEP * n,
            opens_at=theme.stages[place],
        )
        for n, (place, weight) in enumerate(kinds)
    ]
    return theme


def settle(theme, previous):
    """Gives each stage the coins that its minutes bring at its average income."""
    seconds = knobs.MINUTES_PER_BIN[theme.index] * 60
    for stage in theme.stages:
        before = theme.stages[stage.place - 1] if stage.place else previous and previous.stages[-1]
        stage.budget = before.budget if before else 1
        for _ in range(SETTLING_ROUNDS):
            starting_income = before.income if before else stage.income / 10
            stage.budget = seconds * math.sqrt(starting_income * stage.income)


class World:
    def __init__(self):
        self.themes = []
        for index in range(len(knobs.MINUTES_PER_BIN)):
            previous = self.themes[-1] if self.themes else None
            self.themes.append(lay_out(index, previous))
            settle(self.themes[-1], previous)
        self.stages = [stage for theme in self.themes for stage in theme.stages]
        # The stage from which each vehicle is needed; the first theme has one for each bin.
        self.vehicle_stages = self.themes[0].stages + [
            theme.stages[place] for theme in self.themes[1:] for place in knobs.VEHICLE_NEEDED_AT
        ]
