"""The pictures of the opening story that the game does not have already."""

from svg import (BLUE, BROWN, CREAM, GOLD, GREEN, INK, NAVY, ORANGE, PINK, RED, SILVER, SKY, STEEL, WHITE, WOOD,
                 YELLOW, circle, dark, ellipse, flat, glow, gradient, line, mirrored, path, place, polygon, rect,
                 save, shine, soft, star, tube)
from world_props import bush, tree

STARS = ((50, 60), (150, 130), (250, 44), (400, 70), (600, 230), (40, 260), (460, 140), (610, 40), (90, 370))


def hatch():
    """The ceiling, with the attic's trapdoor hanging open."""
    return (rect(-10, -10, 660, 130, soft(CREAM)), rect(-10, 112, 660, 22, soft(WHITE)),
            polygon(((330, 14), (570, 14), (548, 100), (352, 100)), gradient(INK, NAVY)),
            polygon(((570, 14), (548, 100), (586, 226), (618, 150)), soft(WOOD)), circle(586, 150, 8, GOLD))


def window(x, y):
    return (flat(circle(x + 40, y + 44, 96, glow(YELLOW), opacity=.6)) + rect(x, y, 80, 88, soft(YELLOW), 8)
            + line(f"M{x + 40} {y}v88M{x} {y + 44}h80", width=4))


def night():
    """Chun's house up to its eaves."""
    return (flat(rect(0, 0, 640, 760, gradient("#1d2260", "#4b4aa8", "#8a6cc4")),
                 *(star(x, y, 9 + x % 7, CREAM, 4, .35) for x, y in STARS),
                 circle(540, 100, 110, glow(CREAM), opacity=.5), circle(540, 100, 48, CREAM)),
            tree(40, 700, .9, dark(GREEN, .4)), tree(606, 700, .8, dark(GREEN, .4)),
            rect(-10, 680, 660, 100, soft(dark(GREEN, .35))),
            rect(120, 440, 400, 260, soft(dark(CREAM, .15)), 6), window(160, 520), window(400, 520),
            rect(276, 560, 88, 140, soft(BLUE), 14), circle(346, 634, 6, GOLD),
            polygon(((276, 700), (364, 700), (400, 770), (240, 770)), soft(dark(WOOD, .2))),
            bush(130, 712, .6, dark(GREEN, .25)), bush(510, 712, .6, dark(GREEN, .25)))


def sock(colour):
    return path("M-16-50h34v52q0 12-10 18l-28 16a17 17 0 0 1-16-30l20-10Z", soft(colour)) + rect(-19, -56, 40, 14, WHITE, 4)


def sheet():
    return rect(-26, -34, 52, 68, soft(WHITE), 4) + line("M-14-16h28M-14 0h28M-14 16h16", STEEL, 4)


def roof():
    """Swollen like a loaf, with what it holds coming out at the seams."""
    tiles = "".join(f"M{300 - reach} {y}Q300 {y - 56} {300 + reach} {y}" for y, reach in ((170, 176), (240, 226), (310, 236)))
    return (place(rect(-30, -60, 60, 120, soft(BROWN), 4) + rect(-38, -74, 76, 24, soft(dark(BROWN)), 6), 470, 130, angle=32),
            place(sheet(), 120, 140, angle=-40), place(sock(PINK), 56, 240, angle=110), place(sheet(), 548, 250, angle=64),
            place(rect(-28, -28, 56, 56, soft(GREEN), 8), 350, 62, angle=24), place(sock(SKY), 226, 62, angle=160),
            path("M84 360C10 230 130 70 300 70S590 230 516 360Z", soft(RED)), line(tiles, dark(RED, .3), 5),
            shine(190, 140, 46, 16, -34, .35), rect(62, 346, 476, 28, soft(WHITE), 12),
            circle(300, 220, 62, WHITE), circle(300, 220, 46, INK),
            place(sheet(), 282, 214, .8, -24), place(rect(-20, -20, 40, 40, soft(ORANGE), 6), 322, 216, angle=18),
            place(sock(YELLOW), 304, 286, .9))


def bell():
    return (mirrored(line("M26 60q-18 46 0 92M50 72q-11 34 0 68", WHITE, 8), 120),
            tube("M120 150v50h52", SILVER, 10), circle(180, 196, 16, soft(STEEL)),
            circle(120, 104, 62, soft(RED)), circle(120, 104, 18, soft(SILVER)), shine(94, 70, 18, 9, -40),
            flat(ellipse(120, 104, 5, 5, INK)))


def generate():
    save("tutorial/opening_hatch", 640, 240, *hatch(), outline=5)
    save("tutorial/opening_night", 640, 760, *night(), outline=5)
    save("tutorial/opening_roof", 600, 380, *roof(), outline=5)
    save("tutorial/opening_bell", 240, 240, *bell(), outline=7)
