"""The backgrounds under the open sky: street, funfair, harbour, city and desert."""

from world_props import *


def awning(x, y, count, colour):
    return "".join(path(f"M{x + i * 30} {y}h30v40a15 15 0 0 1-30 0Z", WHITE if i % 2 else colour) for i in range(count))


def house(x, width, height, wall, roof, shop=None):
    top, columns = HORIZON - height, (width - 20) // 66
    left = x + (width - columns * 66 + 24) // 2
    parts = (rect(x + width - 66, top - 96, 30, 80, dark(wall, .12)) + rect(x, top, width, height, soft(wall))
             + path(f"M{x - 16} {top + 6}L{x + width // 2} {top - 100}L{x + width + 16} {top + 6}Z", soft(roof))
             + circle(x + width // 2, top - 36, 17, GLASS, stroke=WHITE, stroke_width=6))
    for row in range((height - 160) // 96):
        y = top + 34 + row * 96
        parts += window_grid(left, y, columns, 1, 42, 56, 24, gradient(SKY, GLASS), 9, stroke=WHITE, stroke_width=6)
        parts += "".join(bush(left + 21 + i * 66, y + 66, .32, berry=RED) for i in range(row % 2, columns, 2))
    parts += (rect(x + width - 72, HORIZON - 104, 52, 104, soft(roof), 12)
              + circle(x + width - 60, HORIZON - 50, 4, YELLOW))
    parts += rect(x + 18, HORIZON - 104, width - 108, 72, gradient(SKY, GLASS), 8, stroke=WHITE, stroke_width=6)
    if shop:
        parts += (motif(shop, x + width // 2 - 36, HORIZON - 58, .45)
                  + awning(x + width % 30 // 2, HORIZON - 150, width // 30, roof))
    return parts


def road(colour, kerb):
    return room(band(1650, HEIGHT + 10, gradient(dark(colour, .12), colour, colour)), band(1636, 1660, kerb),
                line("M20 1790H1000", CREAM, 12, stroke_dasharray="90 76.67"))


def street():
    hydrant = place(rect(-30, -50, 60, 16, RED, 6) + path("M-19 0V-62a19 19 0 0 1 38 0V0Z", soft(RED))
                    + rect(-25, -10, 50, 10, RED, 4), 286, 1560)
    postbox = place(rect(-6, -60, 12, 60, BROWN) + path("M-32-56V-90a32 26 0 0 1 64 0V-56Z", soft(BLUE))
                    + motif("letter", 0, -82, .36), 722, 1560)
    return (sky("#3f9ff2", "#7ecbff", "#e2f6ff"), sun(720, 640, 76), cloud(200, 620, 1.2), cloud(830, 740, 1),
            cloud(480, 380, .8),
            cloud(420, 1040, .6), cloud(96, 880, .7), hot_air_balloon(330, 820, .7, RED), birds(560, 930),
            skyline(4, 1160, 1010, "#b0d9f7", "#d8eeff"), hills(1330, 90, "#a8dfa0"), tree(420, 1440, 1),
            tree(610, 1440, 1.15, LIME),
            house(390, 220, 260, "#fff0c4", TEAL), house(176, 190, 356, "#ffd98a", RED, "apple"),
            house(640, 190, 356, "#bfe8d6", PURPLE, "cup"),
            house(24, 196, 452, "#ffab94", NAVY, "candy"), house(800, 166, 452, "#ffbcd9", BLUE, "book"),
            ground("#e8dcc8"), floor_lines("#d3c4ac", 110, (1550,)), road("#6b7394", "#c3bab0"),
            bush(80, 1530, 1), bush(905, 1530, 1, berry=YELLOW), lamp_post(120, 1590, 1.1), tree(880, 1590, .85),
            hydrant, postbox)


def ferris_wheel(x, y, radius):
    cars = "".join(place(path("M-25 8a25 20 0 0 1 50 0Z", WHITE) + line("M-20 8v16M20 8v16")
                         + path("M-27 22H27Q27 50 0 50T-27 22Z", soft(CHEERFUL[i % 7])),
                         radius * math.sin(i * math.pi / 6), radius * math.cos(i * math.pi / 6)) for i in range(12))
    legs = tube(f"M-130 {HORIZON - y}L0 0L130 {HORIZON - y}", "#ffc2dc", 16, 3)
    rings = "".join(circle(0, 0, r, "none", stroke=WHITE, stroke_width=9) for r in (radius, radius * .6))
    return place(spokes(radius, 12, WHITE, 6) + rings + legs + cars + motif("smile", scale=.8, outline=4), x, y)


def tent(x, y, scale, colour):
    walls = "".join(rect(-120 + i * 40, -120, 40, 120, WHITE if i % 2 else colour) for i in range(6))
    roof = "".join(path(f"M0-250L{-140 + i * 40}-126a20 20 0 0 0 40 0Z", WHITE if i % 2 else colour) for i in range(7))
    return place(walls + path("M-44 0Q-8-40 0-96Q8-40 44 0Z", NAVY) + roof + path("M0-250V-304L46-288L0-272", YELLOW),
                 x, y, scale)


def funfair():
    rainbow = group(*(circle(480, 1120, 460 - i * 24, "none", stroke=c, stroke_width=24)
                      for i, c in enumerate((RED, ORANGE, YELLOW, LIME, SKY, PURPLE))), opacity=.4)
    track = "M40 1470C40 1200 100 900 170 980S200 1140 230 1140S380 1250 460 1330"
    coaster = (clipped("trestle", path(track + "V1480H40Z", INK),
                       line("".join(f"M{x} 900V1480" for x in range(10, 460, 40))
                       + "".join(f"M0 {y}H460" for y in range(1060, 1480, 70)), WHITE, 5)) + tube(track, RED, 10, 3)
               + "".join(place(circle(0, -40, 12, SKIN) + rect(-23, -32, 46, 26, soft(c), 9), x, y, angle=a)
                         for x, y, a, c in ((112, 944, -50, YELLOW), (152, 962, 30, BLUE), (190, 1070, 74, MINT))))
    fence = room(band(1436, 1448, WHITE),
                 "".join(path(f"M{number(x)} 1484v-62l11-14l11 14v62Z", WHITE) for x in spaced(0, 38)))
    meadow = "".join(motif("flower", x, y, .24) if size > .6 else tuft(x, y, "#5bb04c")
                     for x, y, size in scatter(5, 60, 1510, 2050, 30))
    return (sky("#56b8f7", "#a5e0ff", "#fff0e0"), rainbow, cloud(820, 800, 1.2), cloud(175, 720, 1.1),
            cloud(560, 440, .9),
            balloon(300, 760, RED, .8), balloon(380, 860, YELLOW, .6), hot_air_balloon(760, 540, .75, PURPLE),
            hills(1330, 90, "#bfe9b0"), coaster, ferris_wheel(660, 1090, 225), hills(1440, 50, "#9cdc84", 4),
            tree(855, 1470, 1.1, PINK),
            fence, ground("#7ccb5e"), meadow,
            flat(ellipse(500, 1610, 400, 84, "#f3dfae"), path("M400 1660L280 2100H720L600 1660Z", "#f3dfae")),
            tent(160, 1520, 1, RED), tent(880, 1530, .75, BLUE), bush(280, 1520, .7), bush(730, 1524, .6, berry=YELLOW),
            balloon(700, 1350, PINK, .7), balloon(742, 1376, YELLOW, .7))


def freight(x, y, colour, width=150):
    return (rect(x, y - 70, width, 70, soft(colour), 4)
            + line("".join(f"M{x + i} {y - 58}v46" for i in range(18, width - 8, 19)), dark(colour, .18), 4))


def harbour():
    ripples = wrapped(line("".join(f"M{x} {y}q12-10 24 0t24 0" for x, y, _ in scatter(3, 44, 1230, 1470)), "#d6f6ff",
                           4, opacity=.8))
    lighthouse = place(flat(path("M0-330L-520-440V-260Z", CREAM, opacity=.35))
                       + path("M-130 20Q-90-50 0-44T150 20Z", soft(STEEL))
                       + path("M-54-30L-34-300H34L54-30Z", soft(WHITE))
                       + path("M-50-84L-46-138H46L50-84ZM-42-192L-38-246H38L42-192Z", RED)
                       + rect(-26, -354, 52, 50, YELLOW) + rect(-46, -308, 92, 14, SLATE, 5)
                       + path("M-38-352L0-394L38-352Z", RED), 844, 1250)
    ship = place(cloud(-170, -190, .4) + rect(-128, -160, 30, 50, YELLOW) + rect(-150, -120, 84, 80, WHITE, 8)
                 + window_grid(-140, -106, 3, 1, 16, 16, 8, SKY)
                 + place("".join(freight(i * 120, -j * 70, CHEERFUL[(i + j * 3) % 7], 120) for i in range(3)
                                 for j in range(2)), -54, -44, .5)
                 + path("M-170-46H130L190-66L146 20H-150Z", soft(NAVY)) + path("M-155 2H155L146 20H-150Z", RED), 510,
                 1236, .95)
    boat = place(path("M0-20V-140L64-20Z", WHITE) + path("M-8-20V-112L-54-20Z", PINK)
                 + path("M-60-14H68L44 14H-40Z", soft(ORANGE)), 728, 1400, .8)
    crane = place(line("M52 1470" + "l56-50l-56-50" * 7, GOLD, 7) + tube("M50 1480V760M110 1480V760", GOLD, 10, 2.5)
             + line("M-10 770L80 660L400 770M330 790V880l-56 40M330 880l56 40", width=4)
             + rect(-20, 764, 440, 28, soft(GOLD), 6)
             + rect(36, 792, 104, 76, soft(RED), 12) + rect(84, 806, 44, 34, GLASS, 6) + freight(255, 990, TEAL), 40)
    posts = room(line("M-14 1420" + "q71.43 50 142.86 0" * 8, CREAM, 7),
                 "".join(rect(number(x), 1400, 28, 86, soft(BROWN), 9) for x in spaced(115, 145)))
    return (sky("#58b0f0", "#b2e2fa", "#ffeccc", "#ffeccc"), sun(640, 700, 66), cloud(760, 790, .9),
            cloud(260, 540, 1.2), cloud(860, 440, .8),
            birds(440, 620), birds(560, 1000),
            flat(path("M60 1210Q200 1090 330 1210ZM640 1210Q760 1130 900 1210Z", "#a5d8c8")),
            room(flat(band(1206, 1500, gradient("#86dcee", "#38a8dc")))), ripples, lighthouse, ship, boat, posts,
            ground("#b98a5c"),
            floor_lines("#9c7048", 84), band(1474, 1494, WOOD), crane, freight(12, 1530, RED, 190),
            freight(22, 1460, BLUE),
            crate(900, 1560, 110), crate(920, 1450, 76), motif("fish", 920, 1360, .6), motif("buoy", 280, 1450, .66),
            drum(730, 1540, .7, TEAL),
            motif("anchor", 80, 1640, .9, -60), motif("star", 920, 1680, .5, 20))


def tower(x, width, top, colour):
    columns = (width - 16) // 36
    left, parts = x + (width - columns * 36 + 12) // 2, []
    dice = random.Random(x)
    for y in range(top + 30, HORIZON - 150, 52):
        parts += [rect(left + i * 36, y, 24, 34, "#ffe9a0" if dice.random() < .6 else dark(colour, .2), 4)
                  for i in range(columns)]
    return (rect(x + 24, top - 34, width - 48, 40, colour, 4) + rect(x, top, width, HORIZON - top, soft(colour))
            + flat(*parts)
            + rect(x - 6, top - 6, width + 12, 16, light(colour), 5)
            + rect(x + 16, HORIZON - 92, width - 32, 92, gradient(CREAM, GOLD), 6)
            + line(f"M{x + width // 2} {HORIZON - 92}v92")
            + awning(x + width % 30 // 2, HORIZON - 130, width // 30, RED if x % 20 else TEAL))


def neon(x, y, emblem, colour):
    return (flat(circle(x, y, 110, glow(colour), opacity=.7))
            + rect(x - 48, y - 48, 96, 96, NAVY, 16, stroke=light(colour), stroke_width=7)
            + motif(emblem, x, y, .66))


def city():
    searchlights = faded_at_top("searchlights", flat(path("M380 1300L40 0H270ZM620 1300L745 0H970Z", WHITE,
                                                          opacity=.1)))
    spire = (path("M440 1480V1010H462V930H482L500 770L518 930H538V1010H560V1480Z", soft("#a58ad6"))
             + line("M472 1030V1480M500 950V1480M528 1030V1480", "#ffe9a0", 10, stroke_dasharray="14 24")
             + flat(circle(500, 770, 30, glow(RED))))
    airship = place(path("M-90 0L-150-56V56Z", RED) + rect(-36, 40, 80, 34, WHITE, 12)
                    + ellipse(0, 0, 130, 54, soft(WHITE))
                    + rect(-66, -22, 132, 44, NAVY, 12) + "".join(motif("coin", x, 0, .32) for x in (-40, 0, 40)),
                    370, 620)
    monorail = (rect(486, 1250, 28, 230, STEEL) + band(1240, 1262, soft(SILVER))
                + path("M330 1240V1196q0-16 16-16H600q60 4 76 60Z", soft(WHITE))
                + window_grid(348, 1192, 6, 1, 32, 22, 11, SKY, 5) + line("M334 1228H664", RED, 7))
    lights = place(rect(-5, -150, 10, 150, SLATE) + rect(-21, -244, 42, 106, SLATE, 12)
                   + "".join(circle(0, -222 + i * 31, 12, c) for i, c in enumerate((RED, YELLOW, GREEN))), 722, 1570)
    return (sky("#35408f", "#7c66c4", "#f79bb4", "#ffd9a0"), starfield(8, 60, 760), sun(740, 620, 54, CREAM),
            searchlights,
            cloud(850, 720, .9, "#d8aee0", .7), cloud(150, 480, 1, "#a996dc", .7), airship,
            skyline(2, 1080, 880, "#c694cf", "#e6b8d8"),
            skyline(9, 1260, 1080, "#9c7fc8", "#ffdcb0"), spire, monorail, tower(165, 160, 1010, "#6fa6d8"),
            tower(680, 160, 1060, "#e08cae"),
            tower(10, 170, 800, "#7878cc"), tower(830, 160, 860, "#58aebc"), neon(112, 1080, "note", PINK),
            neon(888, 1160, "cup", MINT),
            neon(720, 1160, "heart", YELLOW), ground("#aaa6c8"), floor_lines("#9692b8", 110, (1550,)),
            road("#565d80", "#8a88ac"),
            lamp_post(280, 1560, .8), lights, potted_plant(70, 1590, 1, PURPLE), potted_plant(930, 1590, 1, PURPLE))


def mountain(x, top, half, colour):
    depth, cap = HORIZON - top, half * .26
    snow = depth * .26
    return place(flat(polygon([(0, 0), (half, depth), (-half, depth)], gradient(colour, light(colour, .5))),
                      polygon([(0, 0), (cap, snow), (cap * .5, snow * .82), (cap * .1, snow * 1.15),
                               (-cap * .4, snow * .84), (-cap, snow)], WHITE),
                      polygon([(0, 0), (half, depth), (half * .2, depth), (-cap * .1, snow * 1.7),
                               (cap * .25, snow * .7)], NAVY, opacity=.14)), x, top)


def mountain_beside(x, top, half, colour):
    """The slope of the mountain whose peak is at x as it crosses the picture's left edge, going on flat."""
    reach = -x
    if abs(reach) >= half:
        return ""
    if abs(reach) < half * .26:
        raise ValueError(f"the snow of the mountain at {x} lies across the picture's edge")
    y = top + (HORIZON - top) * abs(reach) / half
    shade = band(y, HORIZON, NAVY, opacity=.14) if reach > 0 else ""
    return band_below(y, top, HORIZON, colour, light(colour, .5)) + shade


def mountains(colour, *peaks):
    """Mountains that keep to the picture, copied a WIDTH to either side as they cross its edges."""
    beside = (mountain_beside(x + offset, top, half, colour) for offset in (-WIDTH, 0) for x, top, half in peaks)
    return landmark(wrapped("".join(mountain(x, top, half, colour) for x, top, half in peaks)), flat(*beside))


def mesa(x, y, scale, flip=False):
    return place(path("M-150 0L-96-110L-84-330Q-84-346-66-346H30Q46-346 48-330L54-230H84L98-100L160 0Z",
                      gradient("#e8865c", "#f4b078"))
                 + line("M-82-296H46M-86-200H80M-92-140H30M-60-70H110", "#d4714f", 9, opacity=.6), x, y, scale,
                 flip=flip)


def cactus(x, y, scale):
    return place(tube("M0-16V-190M0-70H-30Q-54-70-54-130M0-100H30Q54-100 54-160", "#5cbf72", 32, 3)
                 + line("M0-20V-186", "#8fdc94", 5) + motif("flower", 8, -206, .32), x, y, scale)


def desert():
    pyramids = "".join(place(path("M0-150L-150 0H150Z", soft("#ffd884")) + flat(path("M0-150L150 0H44Z", "#e8ac5c")),
                             x, 1440, s) for x, s in ((690, .9), (560, .6)))
    pebbles = wrapped("".join(ellipse(x, y, 8 + size * 14, 5 + size * 7,
                              "#dba268") if size > .55 else line(f"M{x} {y}q30-12 60 0t60 0", "#e0aa64", 4)
                      for x, y, size in scatter(6, 40, 1520, 2060)))
    return (sky("#4aa8ec", "#a8dff5", "#ffe6b8"), sun(270, 640, 80), cloud(800, 560, 1.1),
            hot_air_balloon(620, 700, .8, ORANGE),
            hot_air_balloon(760, 800, .4, TEAL), birds(400, 500, NAVY),
            mountains("#a9b4e8", (170, 860, 460), (850, 840, 480)),
            cloud(250, 1060, .8), mountain(500, 970, 440, "#8c96d8"), cloud(690, 1130, .6),
            hills(1380, 50, "#a0cfa4", 4),
            *(pine(x, 1372, s) for x, s in ((260, .55), (310, .7), (370, .5), (450, .6), (760, .55))),
            hills(1450, 40, "#fadc9c", 3, 60), pyramids,
            mesa(130, 1490, .85), mesa(880, 1490, .7, True), room(flat(ground("#eebf78"))), pebbles,
            cactus(100, 1620, 1.05), cactus(290, 1530, .55),
            cactus(730, 1540, .45), cactus(920, 1600, .75), motif("skull", 880, 1690, .5, 14))
