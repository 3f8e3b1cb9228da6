"""The backgrounds that have a roof: child's room, kitchen, school and factory."""

from world_motifs import gear
from world_props import *


def window(name, x, y, width, height, curtain=None):
    """A window on a sunny garden."""
    pane, middle, bottom = rect(x, y, width, height, gradient("#7fcdff", "#e0f6ff"), 10), x + width // 2, y + height
    view = clipped(name, pane, sun(x + width - 70, y + 70, 30), cloud(x + 80, y + 120, .5),
                   flat(ellipse(x + 40, bottom, width * .6, 80, "#b5e68a"),
                        ellipse(x + width, bottom, width * .7, 56, "#8fd872")),
                   tree(x + 76, bottom - 30, .36), motif("house", x + width - 96, bottom - 62, .55, outline=4))
    parts = (rect(x - 16, y - 16, width + 32, height + 32, WHITE, 18) + pane + view
             + line(f"M{middle} {y}V{bottom}M{x} {y + height // 2}h{width}", WHITE, 11)
             + rect(x - 34, bottom + 6, width + 68, 22, soft(WHITE), 9))
    if curtain:
        drape = (path(f"M{x - 52} {y - 30}h124q-6 {height * .5:g}-84 {height * .72:g}l22 {height * .36:g}h-62Z",
                      soft(curtain))
                 + line(f"M{x - 20} {y - 14}l-12 {height * .6:g}M{x + 26} {y - 14}q-8 {height * .4:g}-46 {height * .62:g}", light(curtain), 6)
                 + rect(x - 56, y - 38 + height * .72, 52, 16, YELLOW, 8))
        parts += mirrored(drape, middle) + rect(x - 72, y - 44, width + 144, 17, WOOD, 8)
    return parts


def pendant(x, y, colour, scale=1):
    """A lamp on a cord from a rose above what a portrait window shows, so that a tall one sees it hang."""
    return line(f"M{x} 150V{y}", width=5) + rect(x - 18, 140, 36, 14, SILVER, 5) + place(
        flat(circle(0, 70, 150, glow("#fff8c8"))) + circle(0, 62, 22, "#fff3a8")
        + path("M-72 60Q-66 0 0-4Q66 0 72 60Z", soft(colour)) + shine(-30, 22, 16, 7, -35), x, y, scale)


def skirting(colour):
    return room(band(HORIZON - 26, HORIZON, colour), flat(band(HORIZON, HORIZON + 16, INK, opacity=.12)))


def toy_block(x, y, colour, emblem):
    return rect(x, y - 52, 52, 52, soft(colour), 7) + motif(emblem, x + 26, y - 26, .32)


def childs_room():
    paper = room(flat(*(rect(x, 0, 50, 1300, WHITE, opacity=.2) for x in range(25, WIDTH, 100)),
                      *(star(x + (y // 130 % 2) * 100, y, 11, WHITE, opacity=.75)
                        for x in range(-100, 1001, 200) for y in range(60, 1300, 130))))
    panelling = room(band(1310, HORIZON, "#fff1d0"), window_grid(12, 1340, 10, 1, 76, 96, 24, "#ffe6b4", 8),
                     band(1296, 1316, WHITE))
    mobile = "".join(line(f"M{x} 0V{y}") + motif(name, x, y, size, outline=4) for x, y, name, size in (
        (250, 560, "star", .6), (370, 640, "moon", 1), (500, 540, "planet", 1.1), (620, 660, "star", .7),
    (740, 580, "rocket", .9)))
    bed = place(rect(-30, 1400, 290, 100, soft(WOOD), 10) + rect(-30, 1356, 280, 70, WHITE, 24)
           + ellipse(196, 1346, 50, 26, WHITE)
           + path("M-30 1340H120Q150 1340 150 1372V1468H-30Z", soft(BLUE))
           + "".join(motif("star", x, y, .3) for x, y in ((20, 1380), (100, 1384), (60, 1432)))
           + rect(244, 1290, 28, 236, soft(WOOD), 10) + circle(258, 1280, 21, soft(YELLOW)), 44)
    drawers = rect(750, 1250, 270, 264, soft(WHITE), 14) + rect(738, 1234, 290, 24, WOOD, 10) + "".join(
        rect(768, 1274 + i * 76, 240, 64, light(c, .3), 9) + circle(888, 1306 + i * 76, 10, WHITE)
    for i, c in enumerate((PINK, YELLOW, MINT)))
    teddy = place(mirrored(circle(-34, -14, 18, WOOD) + circle(-38, -56, 15, WOOD), 0)
                  + ellipse(0, -40, 35, 40, soft(WOOD))
                  + flat(ellipse(0, -36, 19, 24, CREAM)) + motif("bear", 0, -104, .9, outline=3.5), 905, 1234)
    # The chest of drawers, with what stands on it, keeps inside the picture, so the room beside it goes on bare.
    drawers = place(drawers + teddy + books(772, 1234, 3, 2), -44)
    rug = "".join(ellipse(500, 1620, 410 - i * 44, 104 - i * 13, light(c, .35))
                  for i, c in enumerate((RED, CREAM, YELLOW, CREAM, TEAL)))
    return (sky("#9fd8f5", "#c9f0ee"), paper, panelling, ground("#d9a066"), floor_lines("#c48a52", 90), skirting(WHITE),
            mobile, bunting(700, 720, 70), window("garden", 360, 950, 280, 250, PINK),
            place(shelf(-10, 1010, 250) + books(14, 1010, 5) + motif("rocket", 184, 964, .95, outline=3.5), 28),
            framed(96, 1170, "sun", SKY, 1, -5), framed(226, 1150, "house", LIME, .7, 6),
            framed(890, 960, "fish", SKY, 1.1, 4),
            bed, drawers, rug, line("M696 1160Q660 1380 686 1490"),
            balloon(696, 1150, RED, .9),
            toy_block(682, 1546, SKY, "heart"), toy_block(736, 1546, LIME, "star"),
            toy_block(708, 1494, PURPLE, "moon"),
            motif("ball", 296, 1520, .7, 20, 4), toy_block(60, 1700, RED, "star"), motif("book", 910, 1690, 1, 12, 3),
            line("M40 1590l56 14", RED, 12), line("M70 1572l58-6", BLUE, 12))


def cupboard(x, y, count, height, colour):
    return rect(x, y, count * 120 + 10, height, colour, 8) + "".join(
        rect(x + 12 + i * 120, y + 14, 106, height - 28, light(colour, .3), 9)
        + circle(x + (100 if i % 2 == 0 else 30) + i * 120, y + height // 2, 7, GOLD) for i in range(count))


def jar(x, y, colour):
    return (rect(x, y - 62, 50, 62, GLASS, 12) + flat(rect(x + 5, y - 42, 40, 37, colour, 8))
            + rect(x + 4, y - 74, 42, 14, RED, 5))


def kitchen():
    tiles = room(band(1040, 1320, "#f4fcff"),
                 line("".join(f"M-10 {y}H1010" for y in range(1086, 1320, 46))
                      + "".join(f"M{number(x)} 1042V1320" for x in spaced(17, 46)), "#c8e6f0", 3))
    rows = (1480, 1525, 1585, 1665, 1770, 1910, 2100)
    floor = faded_at_sides("tiles", flat(*(polygon([(receding_x(c * 90 + dx, y), y)
                            for dx, y in ((0, near), (90, near), (90, far), (0, far))], "#f0b9a0")
                   for r, (near, far) in enumerate(zip(rows, rows[1:])) for c in range(-6, 6) if (r + c) % 2)))
    fridge = place(rect(-20, 1010, 216, 506, soft("#ffb3b0"), 38) + line("M-20 1190H196") + rect(160, 1090, 13, 76, WHITE, 6)
              + rect(160, 1216, 13, 110, WHITE, 6)
              + place(rect(-34, 0, 68, 84, WHITE) + motif("flower", 0, 46, .5), 70, 1240, angle=-7)
              + circle(70, 1242, 8, BLUE) + motif("apple", 50, 1100, .4) + motif("star", 106, 1130, .36), 36)
    stove = (rect(700, 1320, 220, 180, soft(WHITE), 8) + rect(724, 1378, 172, 96, gradient(ORANGE, YELLOW), 14)
             + path("M770 1460q0-44 40-44t40 44Z", BROWN)
             + "".join(circle(x, 1350, 10, RED) for x in range(738, 900, 48)))
    pot = (line("M850 1210q-20-26 0-50t0-50M886 1204q-16-20 0-40t0-36", "#d5e4f0", 10)
           + rect(806, 1254, 124, 13, SLATE, 6)
           + rect(820, 1240, 96, 62, soft(RED), 12) + path("M816 1242Q868 1200 920 1242Z", soft(SILVER)))
    pans = rect(720, 1062, 240, 9, STEEL, 4) + "".join(
        rect(x - 5, 1062, 10, 46, BROWN, 4) + circle(x, 1102 + r, r, soft(c)) + circle(x, 1102 + r, r - 8, light(c))
        for x, r, c in ((756, 30, ORANGE), (926, 24, STEEL)))
    tap = tube("M500 1300V1246q0-24 24-24t24 26", SILVER, 11, 3)
    return (sky("#ffdf94", "#fff3cf"), room(flat(*(circle(x + y % 200 // 2, y, 8, WHITE, opacity=.6)
                                                 for x in range(-100, 1001, 100) for y in range(0, 1040, 100)))),
            tiles, ground("#f3e3c8"), floor, window("garden", 370, 960, 260, 220, RED), tap,
            cupboard(250, 1320, 6, 176, "#7fd6c0"), stove, rect(246, 1300, 724, 24, soft(WOOD), 8), pot, pans, fridge,
            cupboard(740, 810, 2, 210, "#7fd6c0"), shelf(20, 850, 280), jar(44, 850, ORANGE), jar(106, 850, LIME),
            jar(168, 850, PINK),
            motif("cup", 258, 828, .55), potted_plant(80, 1010, .8, SKY), potted_plant(410, 1186, .45),
            motif("apple", 262, 1256, .42), motif("apple", 300, 1252, .42, 20),
            path("M228 1264H332Q324 1300 280 1300T228 1264Z", soft(BLUE)),
            motif("cheese", 712, 1276, .65, outline=4), motif("clock", 500, 780, 1.4, outline=2.5),
            pendant(280, 560, MINT), pendant(720, 560, RED),
            path("M860 1660l12-38h76l12 38Z", soft(BLUE)), motif("fish", 910, 1614, .55),
            motif("paw", 80, 1660, .4, 30), motif("paw", 130, 1710, .4, 50))


def desk(x, y, flip):
    return place(line("M-70 0V-110M70 0V-110", STEEL, 11) + rect(-72, -112, 144, 40, SKY, 6)
                 + rect(-92, -128, 184, 20, soft(WOOD), 8)
                 + rect(-60, -146, 76, 18, RED, 3) + rect(-54, -162, 66, 16, MINT, 3) + motif("apple", 52, -146, .4),
                 x, y, flip=flip)


def school():
    chalk = (line("M290 1130l50-96l50 96ZM610 1040a38 38 0 1 0 .1 0M610 1078h38M290 1190q30-40 60 0t60 0t60 0", WHITE,
                  4, opacity=.85)
             + star(494, 1070, 46, "none", stroke=YELLOW, stroke_width=4)
             + line("M540 1180h36m-18-18v36M606 1172h34m-34 16h34M690 1200c-56-36-14-60 0-34c14-26 56-2 0 34", PINK, 4))
    board = (rect(230, 960, 540, 300, soft(WOOD), 14) + rect(248, 978, 504, 264, gradient("#5aa88c", "#44907a"), 6)
             + chalk
             + rect(220, 1252, 560, 17, WOOD, 7) + rect(670, 1234, 52, 18, BLUE, 4) + rect(280, 1243, 34, 9, WHITE, 4))
    lockers = "".join(rect(x, 1130, 84, 370, soft(light(c, .2)), 7) + line(f"M{x + 22} 1166h40m-40 16h40m-40 16h40")
                      + rect(x + 60, 1290, 10, 42, WHITE, 5) for x, c in ((34, BLUE), (118, RED)))
    bookcase = rect(800, 1170, 220, 330, soft(WOOD), 8) + "".join(
        rect(814, 1184 + i * 102, 200, 94, dark(WOOD, .2)) + books(820, 1278 + i * 102, 7 - i % 2 * 2, i * 2)
    for i in range(3))
    globe = (path("M850 1170l30-34l30 34Z", GOLD) + circle(880, 1088, 52, soft(SKY))
             + flat(path("M846 1060q34-28 42 0q-24 12-10 36q-32 4-32-36M896 1092q32-14 26 14q-24 38-26-14", GREEN)))
    # The bookcase keeps inside the picture, so the room beside it goes on bare.
    bookcase = place(bookcase + globe, -40)
    posters = "".join(framed(x, 850, name, colour, .85, tilt) for x, name, colour, tilt in (
        (110, "flask", PINK, -4), (270, "planet", PURPLE, 3), (730, "note", BLUE, -3), (890, "leaf", YELLOW, 5)))
    plane = (line("M130 720q90 40 150-10t110-30", WHITE, 4, stroke_dasharray="10 14")
             + path("M400 670l100-30l-66 64l-8-26Z", WHITE))
    return (sky("#c6e9b4", "#f3f8d4"), room(flat(*(band(y, y + 40, WHITE, opacity=.18) for y in range(0, 1300, 120)))),
            band(1330, HORIZON, "#9ad0e8"), band(1320, 1338, WHITE), ground("#c98f5a"),
            floor_lines("#b57a48", 100, (1540, 1630, 1760, 1940)),
            skirting(WOOD), pendant(200, 400, WHITE), pendant(800, 400, WHITE), bunting(500, 500, 80), plane, posters,
            motif("clock", 500, 850, 1.5, outline=2.5), board, lockers, bookcase, potted_plant(100, 1130, .9, PURPLE),
            desk(290, 1530, False), desk(712, 1530, True), motif("ball", 70, 1620, .8, 20, 4),
            motif("letter", 920, 1660, .8, 14, 3))


def factory():
    bricks = wrapped(flat(*(rect(x, y // 40 * 40, 76, 30, "#b29ec2", 5, opacity=.6) for x, y, _ in scatter(7, 70, 0, 1170))))
    windows = "".join(path(f"M{x} 960V720a100 100 0 0 1 200 0V960Z", gradient("#ffd9a0", "#fff6dc"), stroke_width=9)
                      + flat(path(f"M{x + 5} 955v-60l40-26v26l40-26v26h34v-96h26v96h50v60Z", "#e8bfa8"))
                      + line(f"M{x + 66} 628V960M{x + 134} 628V960M{x} 730h200M{x} 846h200", width=5)
                      for x in (110, 400, 690))
    beams = flat(*(path(f"M{x} 960h200l-130 520h-260Z", CREAM, opacity=.13) for x in (110, 400, 690)))
    girders = room(*(line(f"M-20 {y + 88}" + "l50-70l50 70" * 11, ORANGE, 11) + band(y, y + 22, soft(ORANGE))
                     + band(y + 84, y + 106, soft(ORANGE)) for y in (432, 968)))
    # A darker lower wall, with its panels, sets the floor and the machines off from the bright hall above.
    wainscot = room(band(1190, HORIZON, gradient("#8e88b8", "#77739f")), band(1176, 1196, soft("#b3a9cf")),
                    line("".join(f"M{number(x)} 1196V{HORIZON}" for x in spaced(60, 176)), "#6a668f", 4))
    hoist = (rect(610, 530, 90, 40, soft(YELLOW), 10) + line("M655 570V690l-44 46M655 690l44 46", width=5)
             + crate(655, 836, 104))
    # They come out of the wall above what a portrait window shows, so that a tall one sees where they begin.
    pipes = (tube("M40 150V970q0 40 40 40H250q40 0 40 40V1330", "#74c9cf", 30, 3)
             + tube("M960 150V1000q0 40-40 40H760q-40 0-40 40V1330", "#f09a8e", 30, 3)
             + "".join(rect(x - 24, y, 48, 17, SILVER, 5) for x, y in ((40, 150), (960, 150)))
             + "".join(rect(x - 24, y, 48, 17, SILVER, 5) for x in (290, 720) for y in (1110, 1250))
             + place(circle(0, 0, 28, "none", stroke=RED, stroke_width=9) + spokes(28, 5, RED, 6), 290, 1190))
    gears = group(motif("gear", 450, 1110, 1.8, 8, 1.6), place(gear(GOLD), 582, 1168, 1.25),
                  motif("gear", 570, 1046, .8, 0, 3.5))
    conveyor = (room("".join(rect(number(x), 1410, 18, 80, STEEL) for x in spaced(70, 140)), band(1380, 1420, SLATE),
                     "".join(circle(number(x), 1400, 12, SILVER) for x in spaced(20, 48))),
                "".join(crate(x, 1380, size) for x, size in ((250, 62), (370, 76), (500, 60), (620, 74), (750, 64))))
    boiler = place(rect(-30, 1130, 210, 380, soft("#e9a15f"), 60) + line("M-30 1230H180M-30 1440H180")
              + circle(90, 1180, 32, WHITE)
              + line("M90 1180l16-16", RED, 5) + rect(30, 1290, 110, 110, SLATE, 20) + motif("flame", 85, 1346, .85)
              + cloud(120, 1110, .5), 40)
    console = place(rect(820, 1200, 210, 310, soft("#6fb4e0"), 18) + rect(842, 1226, 140, 84, NAVY, 10)
               + line("M852 1272h26l12-28l18 48l14-20h50", LIME, 5)
               + "".join(circle(860 + i * 48, 1350, 15, soft(c)) for i, c in enumerate((RED, YELLOW, GREEN)))
               + motif("warning", 910, 1440, .8, outline=4) + flat(circle(900, 1176, 70, glow(RED)))
               + path("M876 1200c0-60 48-60 48 0Z", soft(RED)), -42)
    stripes = room(band(1690, 1726, YELLOW),
                   flat(*(path(f"M{number(x)} 1726l30-36h36l-30 36Z", SLATE) for x in spaced(-30, 72, WIDTH + 30))))
    return (sky("#a09ac6", "#d4c2d2"), bricks, windows, beams, wainscot, ground("#8c93ad"),
            floor_lines("#7c84a0", 150, (1560, 1860)), girders, hoist,
            pendant(220, 570, TEAL, .7), gears, pipes, conveyor, boiler, console, stripes,
            drum(70, 1630, 1, LIME), drum(930, 1630, 1, RED), drum(280, 1540, .7, BLUE), crate(730, 1540, 66))
