"""The prizes of the attendance calendars, the quest list's scroll and the hoard that greets a returning player."""

from goods import coin, gem, twinkle
from svg import *
from world_motifs import motif

SIZE = 128


def scattered(icon, spots):
    """Copies of a 128-unit icon, each given by its centre, scale and tilt."""
    centred = place(icon, -64, -64)
    return "".join(place(group(centred, stroke_width=min(4.5 / scale, 9)), x, y, scale, angle)
                   for x, y, scale, angle in spots)


def heaps():
    return (scattered(gem(), [(64, 64, .74, 0)]),
            scattered(gem(), [(36, 56, .5, -22), (92, 56, .5, 22), (64, 74, .68, 0)]),
            scattered(gem(), [(64, 34, .48, 0), (32, 52, .44, -26), (96, 52, .44, 26), (28, 88, .42, -14),
                              (100, 88, .42, 14), (64, 82, .66, 0)]))


def chest():
    return (path("M20 62L26 14Q64 2 102 14L108 62Z", soft(dark(BROWN)))
            + scattered(gem(), [(36, 54, .38, -24), (92, 54, .38, 24), (64, 44, .5, 0)])
            + rect(14, 64, 100, 54, soft(BROWN), 8) + mirrored(rect(22, 64, 14, 54, soft(GOLD)), 64)
            + rect(10, 60, 108, 16, soft(GOLD), 6) + rect(53, 66, 22, 28, soft(YELLOW), 7)
            + flat(circle(64, 80, 4, INK)) + twinkle(114, 22, 12, YELLOW))


def scroll():
    rows = "".join(line(f"M38 {y}l6 6 10-12", GREEN if y < 80 else SILVER, 6) + line(f"M64 {y}H90", WOOD, 6)
                   for y in (46, 66, 86))
    return (rect(26, 18, 76, 92, soft(CREAM)) + rows + rect(14, 8, 100, 20, soft(WOOD), 10)
            + rect(14, 102, 100, 20, soft(WOOD), 10) + shine(34, 15, 10, 2.5))


def present():
    bow = mirrored(path("M64 40C40-2 8 26 34 40Z", soft(GOLD)), 64)
    return (bow + rect(20, 56, 88, 64, soft(MINT), 8) + rect(12, 38, 104, 26, soft(light(MINT, .2)), 8)
            + rect(53, 38, 22, 82, soft(GOLD)) + shine(30, 47, 9, 3) + twinkle(114, 18, 12) + twinkle(10, 88, 9))


def hoard():
    night = (motif("moon", 62, 64, .85, outline=7)
             + "".join(twinkle(x, y, size, CREAM) for x, y, size in
                       ((140, 34, 10), (470, 40, 16), (506, 116, 9), (26, 156, 10), (404, 22, 7))))
    sack = (path("M226 76L204 26Q238 40 252 20Q274 38 292 18Q304 38 336 26L314 76Z", soft(WOOD))
            + path("M228 74C120 150 128 272 270 272S420 150 312 74Z", soft(WOOD))
            + rect(214, 64, 112, 22, soft(RED), 11) + shine(204, 136, 26, 8, -56, .4))
    coins = [(270, 168, .86, 0)]
    for side in (-1, 1):
        coins += [(270 + side * x, y, .48, side * tilt) for x, y, tilt in
                  ((138, 196, 20), (170, 228, -10), (112, 230, 8), (204, 256, 24), (146, 260, 0), (86, 262, -16))]
    return night, sack, scattered(coin(), coins), twinkle(318, 128, 18), twinkle(112, 180, 14)


def generate():
    for number, heap in enumerate(heaps(), 1):
        save(f"daily/gem_heap_{number}", SIZE, SIZE, heap)
    save("daily/gem_chest", SIZE, SIZE, chest())
    save("daily/quest_scroll", SIZE, SIZE, scroll())
    save("daily/attendance_holiday", SIZE, SIZE, present())
    save("daily/offline_hoard", 540, 296, *hoard(), outline=6)
