"""Real estate: every building with its icon, every cluster's land and sky, and the page's own pictures."""

import estate_frontiers as frontiers
import estate_towns as towns
from estate_lands import LANDS, SKY_SIZE, land
from goods import gum
from svg import *

CLUSTERS = (towns.backyard, towns.village, towns.market, towns.seaside, towns.downtown, towns.funfair,
            frontiers.alpine, frontiers.oasis, frontiers.undersea, frontiers.moon, frontiers.galaxy)
WIDTH = 200
# A twentieth of the table's height rates, by plot. The last few units lie below the street.
HEIGHTS = (140, 180, 220, 280, 350)
DEPTH = 8
OUTLINE = 3.2
ICON = 128


def save_building(key, building, height):
    shadow = flat(ellipse(0, 1, 54 + height / 14, 6, INK, opacity=.2))
    save(f"estate/{key}", WIDTH, height, place(shadow + building, WIDTH / 2, height - DEPTH), outline=OUTLINE)
    scale = ICON / height
    save(f"estate/Icon_{key}", ICON, ICON, place(building, ICON / 2, ICON - 3, scale), outline=OUTLINE / scale ** .5)


def save_page_pictures():
    bone = place(gum(), -64, -64)
    save("estate/estate_gauge", 62, 24, rect(14, 4.5, 47, 15, WHITE, 7.5), flat(rect(21, 8.5, 36, 7, NAVY, 3.5)),
         place(group(bone, stroke_width=9), 12, 12, .19), outline=2)
    save("estate/estate_gauge_bar", 36, 7, flat(rect(0, 0, 36, 7, gradient(YELLOW, ORANGE), 3.5)))
    save("estate/estate_store", 128, 128, place(bone, 46, 46, .62, -20), place(bone, 82, 42, .62, 30),
         path("M14 60H114L104 120H24Z", soft(WOOD)), line("M20 98H108", BROWN, 3), rect(8, 56, 112, 20, soft(PINK), 7))


def generate():
    for index, (cluster, (*ground, sky, in_sky)) in enumerate(zip(CLUSTERS, LANDS), 1):
        for plot, (building, height) in enumerate(zip(cluster(), HEIGHTS), 1):
            save_building(f"building_{cluster.__name__}_{plot}", building, height)
        save(f"estate/cluster_{index}", 720, 440, place(land(*ground), 360, 320), outline=OUTLINE)
        save(f"estate/cluster_{index}_sky", *SKY_SIZE, flat(rect(0, 0, *SKY_SIZE, gradient(*sky))), in_sky, outline=OUTLINE)
    save_page_pictures()
