"""The backgrounds beyond dry land: ocean, orbit and cosmos."""

from world_motifs import face, planet
from world_props import *


def fish(x, y, scale, colour, flip=False):
    return place(path("M-26 0L-58-24V24Z", colour) + ellipse(0, 0, 42, 27, soft(colour))
                 + line("M-8-22q-8 22 0 44", WHITE, 8)
                 + flat(circle(22, -6, 5, INK)), x, y, scale, flip=flip)


def kelp(x, y, bends, colour):
    return tube(f"M{x} {y}q-26-34 0-68" + "t0-68" * bends, colour, 18, 2.5)


def coral(x, y, scale, colour):
    return place(tube("M0 0V-130M0-36Q-56-40-56-104M0-60Q50-62 50-124M-50-66L-86-80M44-84L80-96M0-100L-22-150",
                      colour, 19, 3), x, y, scale)


def jellyfish(x, y, scale):
    return place(line("".join(f"M{i} 0q-12 24 0 44t0 44" for i in (-27, -9, 9, 27)), "#ffd0ec", 6)
                 + path("M-48 0C-52-74 52-74 48 0Q0 16-48 0Z", soft("#ffb0dc")) + place(face(), 0, -22, .7), x, y,
                 scale, 10)


def ocean():
    rays = faded_at_top("rays", flat(*(path(f"M{x} 0h{w}l{w - 260} 1450h{-3 * w}Z", WHITE, opacity=.09)
                                       for x, w in ((330, 60), (500, 90), (780, 50), (930, 70)))))
    whale = place(path("M200 0C200-120-20-120-110-30Q-160 10-190-40Q-170-80-190-104Q-216-90-218-66Q-250-80-274-60Q-250-30-220-30C-200 110 200 130 200 0Z", soft("#5c96e0"))
                  + flat(path("M194 26C150 104-40 96-120 56Q40 60 194 26Z", "#d0ecff"), circle(120, -12, 8, INK),
                         circle(108, 12, 11, PINK))
                  + path("M40 40Q20 110-34 104Q-20 70-10 44", "#5c96e0"), 520, 740, 1.1, -6)
    ruins = flat(path("M350 1130L500 1040L650 1130ZM356 1138H644V1166H356ZM330 1400H670V1480H330Z", "#3694c4"),
                 *(rect(x, 1166, 32, 240, "#3694c4") for x in range(370, 620, 57)), circle(500, 1096, 17, "#8cdcec"))
    cliffs = flat(path("M24 1490C0 1250 10 1000 60 962Q110 950 120 1100Q210 1120 200 1270Q300 1330 300 1490Z"
                       "M976 1490C1000 1250 990 960 940 912Q890 930 890 1080Q790 1100 800 1260Q700 1320 700 1490Z",
                       "#3c9cc8"))
    wreck = place(rect(-8, -330, 14, 250, BROWN)
                  + path("M-80-300H84Q60-240 80-180L40-200L10-170L-30-196L-76-176Q-96-240-80-300Z", "#d8ecec")
                  + path("M-190-140L-110-110H170V20H-90Q-160-30-190-140Z", soft("#a8846c"))
                  + line("M-156-70H170M-126-24H170")
                  + "".join(circle(x, -48, 15, NAVY, stroke=GOLD, stroke_width=5) for x in (-60, 10, 80)), 800, 1490,
                  angle=10)
    bubbles = wrapped("".join(circle(x, y, 5 + size * 13, WHITE, fill_opacity=.16, stroke="#d8f8ff", stroke_width=2)
                              for x, y, size in scatter(1, 46, 200, 1450)))
    shoal = "".join(fish(x, y, .45, YELLOW)
                    for x, y in ((280, 1030), (340, 1000), (350, 1060), (410, 1026), (220, 990)))
    sand = wrapped(line("".join(f"M{x} {y}q26-12 52 0t52 0" for x, y, _ in scatter(2, 26, 1530, 2060)), "#d6bc80", 4))
    return (sky("#9cecf4", "#48c0e4", "#3aa4d8", "#70d4dc"), rays, cliffs, ruins, whale, bubbles, shoal,
            jellyfish(120, 820, 1), jellyfish(690, 1060, .65),
            jellyfish(830, 520, .8), fish(230, 520, .8, PINK), wreck, hills(1490, 26, "#d4dcb0", 4),
            room(flat(ground("#e8d29a"))), sand,
            kelp(30, 1540, 6, MINT), kelp(84, 1520, 4, GREEN), kelp(716, 1510, 2, MINT), kelp(975, 1620, 3, GREEN),
            coral(120, 1600, 1.1, PINK),
            coral(284, 1530, .7, ORANGE), coral(880, 1620, .8, PURPLE), fish(280, 1280, .75, ORANGE),
            fish(750, 1220, .6, RED, True),
            motif("shell", 742, 1540, .5, 12), motif("star", 90, 1690, .6, 20), motif("coin", 910, 1700, .36),
            motif("coin", 946, 1684, .36))


def satellite(x, y, scale, angle):
    wing = line("M-30 0H-60", SILVER, 8) + window_grid(-160, -30, 3, 2, 32, 29, 2, BLUE, 2, stroke=GLASS)
    return place(mirrored(wing, 0) + rect(-32, -40, 64, 80, soft(GOLD), 10) + path("M-34-72Q0-14 34-72Z", WHITE)
                 + circle(0, 0, 13, SKY), x, y, scale, angle)


def astronaut(x, y, scale, angle):
    return place(tube("M-14 50L-30 96M14 50L34 90M-24 14L-60 30M24 14L58-14", WHITE, 21, 3)
                 + rect(-29, 0, 58, 62, soft(WHITE), 18)
                 + rect(-14, 22, 28, 18, RED, 4) + circle(0, -24, 39, WHITE) + rect(-27, -44, 54, 40, soft(GOLD), 19),
                 x, y, scale, angle)


def orbit():
    globe = circle(500, 1560, 470, gradient("#6cc8ff", "#2f78e0", "#2f78e0"))
    lands = flat(path("M130 1100q120-110 250-90q60 40-10 80t10 80q40 70-60 90t-60 120q-110 30-130-80t-90-70Z"
                      "M540 1030q90-60 200 0t160 150q-60 50-120 10t-60 80q-10 110-90 90t-30-130q-100-20-50-90t-10-110Z", "#7fd88a"))
    earth = (flat(*(circle(500, 1560, r, SKY, opacity=.14) for r in (496, 484, 476)), globe)
             + clipped("earth", globe, lands,
                       *(cloud(x, y, s, opacity=.85)
                         for x, y, s in ((470, 1090, .6), (250, 1250, .7), (780, 1160, .6), (560, 1300, .8),
                                         (60, 1360, .7)))))
    moon = (circle(770, 620, 74, soft("#e8e8f8"))
            + flat(*(circle(x, y, r, "#c4c8e4") for x, y, r in ((746, 596, 17), (796, 640, 21), (748, 656, 9)))))
    railing = room("".join(rect(x, 1400, 12, 84, SILVER) for x in range(44, WIDTH, 100)), band(1392, 1408, soft(WHITE)),
                   band(1438, 1446, SILVER))
    module = place(rect(-60, 1250, 230, 260, soft(WHITE), 56)
              + circle(80, 1340, 42, soft(SKY), stroke=ORANGE, stroke_width=11) + rect(-20, 1420, 190, 26, ORANGE), 80)
    mast = tube("M150 1250V1130", SILVER, 8, 3) + flat(circle(150, 1124, 40, glow(RED))) + circle(150, 1124, 12, RED)
    dish = (path("M860 1510L905 1330L950 1510Z", soft(SILVER))
            + place(line("M0 0V-84", SILVER, 7) + path("M-100-36Q0 90 100-36Z", soft(WHITE))
                    + circle(0, -88, 11, RED), 900, 1320, angle=-30))
    pad = ellipse(500, 1606, 400, 86, "#939ec0", stroke=YELLOW, stroke_width=10)
    lamps = room(flat(*(circle(x, 1492, 20, glow(MINT)) + circle(x, 1492, 6, WHITE) for x in range(50, WIDTH, 100))))
    return (sky("#171c4c", "#2c3684", "#4258b4"), starfield(11, 150, 1300),
            flat(circle(390, 500, 380, glow(PURPLE), opacity=.4)), earth, moon,
            satellite(280, 640, .85, -22), line("M150 1250C40 900 300 1000 470 840", WHITE, 3),
            astronaut(490, 800, .8, 24), motif("rocket", 880, 870, 1, 35, 3),
            satellite(640, 1120, .42, 18), railing, ground("#aab4cf"),
            floor_lines("#8f9abc", 130, (1540, 1730, 1900)), lamps, pad, mast, module, dish,
            drum(280, 1530, .62, ORANGE), crate(728, 1530, 62, SKY))


def galaxy(x, y, scale):
    arm = "M0 0C60-70 170-10 130 80C90 170-80 190-190 90C-70 150 60 130 90 60C110 10 50-20 0 0Z"
    arms = (around(path(arm, PINK, opacity=.7), 2)
            + group(around(path(arm, SKY, opacity=.7), 2), transform="rotate(90)"))
    return place(flat(circle(0, 0, 290, glow("#b890ff"), opacity=.45), arms, circle(0, 0, 110, glow(WHITE)),
                      circle(0, 0, 26, CREAM), transform="scale(1 .6)"), x, y, scale, -18)


def crystals(x, y, scale, colour):
    shard = (path("M-20 0L-28-110L0-156L28-110L20 0Z", soft(colour))
             + flat(path("M0-150L25-109L18-2H0Z", WHITE, opacity=.3)))
    return place(flat(circle(0, -70, 110, glow(colour), opacity=.6)) + place(shard, -26, 0, .66, -28)
                 + place(shard, 26, 0, .76, 24) + shard, x, y, scale)


NEBULAE = ((120, 560, 460, PINK), (920, 860, 460, TEAL), (620, 280, 380, BLUE), (500, 1440, 560, "#ff9ec8"))


def haze(name, x, y, radius, colour):
    """A glow centred at (x, y) as it crosses the picture's left edge, drawn on across the whole width."""
    if abs(x) >= radius:
        return ""
    stops = "".join(tag("stop", offset=number(i / 20), stop_color=colour,
                        stop_opacity=number(.5 * max(0, 1 - math.hypot(x, radius * (i / 10 - 1)) / radius)))
                    for i in range(21))
    return (tag("linearGradient", stops, id=name, x2=0, y2=1)
            + rect(-10, y - radius, WIDTH + 20, 2 * radius, f"url(#{name})", stroke="none"))


def cosmos():
    # The picture's edge meets the nebulae and their copies a WIDTH to the left, in the order they are drawn.
    copies = [(x + offset, y, r, c) for offset in (-WIDTH, 0) for x, y, r, c in NEBULAE]
    nebulae = landmark(faded_at_top("nebulae", wrapped(flat(*(circle(x, y, r, glow(c), opacity=.5)
                                                                 for x, y, r, c in NEBULAE)))),
                       faded_at_top("hazes", flat(*(haze(f"haze-{i}", *nebula) for i, nebula in enumerate(copies)))))
    comet = flat(path("M250 800L20 660L236 826Z", GLASS, opacity=.5), circle(246, 814, 44, glow(SKY)),
                 circle(246, 814, 15, WHITE))
    corners = ((400, 560), (450, 480), (530, 500), (560, 420), (480, 380))
    constellation = (polygon(corners, "none", stroke=GLASS, stroke_width=2, opacity=.5)
                     + flat(*(star(x, y, 13, WHITE, 4, .4) for x, y in corners)))
    saucer = place(flat(path("M-24 10L-80 260H80L24 10Z", LIME, opacity=.22)) + circle(0, -18, 36, GLASS)
                   + motif("alien", 0, -26, .42)
                   + ellipse(0, 6, 78, 21, soft(SILVER)) + "".join(circle(x, 8, 6, YELLOW) for x in (-44, 0, 44)),
                   900, 1090)
    ridge = landmark(flat(path("M0 1330L70 1260L150 1390L230 1350L330 1450L480 1400L640 1450L760 1340L840 1400L940 1290L1000 1330V1490H0Z", gradient("#8c6cd0", "#b48ce0"))),
                     flat(band_below(1330, 1260, 1490, "#8c6cd0", "#b48ce0")))
    craters = wrapped("".join(ellipse(x, y, 24 + s * 40, 8 + s * 12, "#4b3a88", stroke="#8570c4", stroke_width=4)
                      for x, y, s in scatter(14, 18, 1530, 2060)))
    return (sky("#17123f", "#3a2580", "#6c3fa8"), nebulae, starfield(12, 210, 1400), constellation,
            galaxy(500, 1060, 1.25), comet,
            place(group(planet(ORANGE, CREAM), stroke_width=1), 730, 690, 3),
            place(group(planet(MINT, PINK), stroke_width=2), 100, 1060, 1.4),
            circle(716, 1250, 26, soft(RED)), circle(290, 1270, 18, soft(SKY)), ridge, saucer, ground("#5b479c"),
            craters,
            crystals(150, 1580, 1.3, SKY), crystals(860, 1600, 1.1, PINK), crystals(282, 1520, .55, MINT),
            crystals(724, 1524, .62, YELLOW))
