"""The buildings of the first six clusters, from the backyard to the funfair, each cluster in building order."""

from estate_parts import *
from world_motifs import around


def backyard():
    doghouse = (planks(88, 68, WOOD) + gable(88, 50, WOOD, RED, 68) + arch(40, 54, dark(BROWN, .6))
                + plaque("paw", 0, 80, 13) + taper(30, 22, 11, BLUE, 0, 44))
    shed = (box(12, 34, STEEL, 112, 28) + smoke(28, 140) + planks(100, 104, TEAL, upright=True)
            + tiles(120, 76, 30, SLATE, 102) + box(40, 68, WOOD, 0, -20) + line("M-38-8L-2-34L-38-60M-38-34h36", BROWN, 2.5)
            + pane(26, 54, 26, 26) + tube("M40-8L50-66", WOOD, 3, 2) + path("M32-22h18l-3 21h-15Z", SILVER)
            + emblem("gear", -20, 85, 22))
    plants = "".join(line(f"M{x}-26V{-y}", dark(GREEN, .1), 4) + emblem(kind, x, y, 26)
                     for kind, x, y in (("flower", -36, 70), ("leaf", 36, 62), ("apple", 34, 96), ("leaf", -34, 100)))
    greenhouse = (box(42, 22, GLASS, 156) + taper(54, 0, 20, WHITE, 178) + mast(0, 196, 6, GOLD)
                  + box(108, 116, "#c9f5e6") + dome(108, 48, "#c9f5e6", 116) + plants
                  + line("M-18-26V-116Q-16-150 0-160Q16-150 18-116V-26M-51-82H51", WHITE, 3)
                  + bricks(112, 26, BRICK) + door(MINT, 0, 0, 28, 52))
    playhouse = (tube("M-40-2V-104M40-2V-104", WOOD, 9, 3) + tube("M22-2V-98M22-22h18M22-46h18M22-72h18", WOOD, 4, 2)
                 + planks(92, 78, YELLOW, 106) + gable(92, 52, PINK, PURPLE, 184) + flag(0, 240, MINT)
                 + arch(30, 54, dark(PURPLE, .4), 106, -18) + pane(22, 140) + emblem("heart", 0, 203, 24)
                 + planks(36, 36, MINT, 0, -2) + emblem("star", -2, 18, 20)
                 + box(116, 10, BROWN, 98) + railing(40, 108, 34) + tube("M-18-104C-40-90-34-14-76-9", RED, 13, 3))
    treehouse = (path("M-40 0Q-16-20-18-150H18Q16-20 40 0Z", soft(BROWN)) + crown(0, 268, .82) + crown(-48, 204, .4, LIME)
                 + crown(50, 210, .38) + tube("M-10-96L-46-134M10-96L46-134", BROWN, 7, 3) + planks(88, 66, WOOD, 142)
                 + gable(88, 40, WOOD, ORANGE, 208) + door(TEAL, -16, 142, 26, 46) + port(22, 180, 11, LAMP)
                 + box(132, 11, BROWN, 132) + railing(50, 143, 38, CREAM) + door(YELLOW, 0, 0, 18, 28)
                 + tube("M-52-132V-8M-34-132V-8" + "".join(f"M-52 {-y}h18" for y in range(20, 130, 18)), CREAM, 2, 1.5)
                 + line("M52-132V-66") + tube("M52-64a13 13 0 1 0 .1 0", SLATE, 6, 2.4)
                 + balls([(-30, 290), (22, 304), (44, 262)], 6, RED))
    return doghouse, shed, greenhouse, playhouse, treehouse


def village():
    cottage = (bricks(30, 30, BRICK, 84, 22) + box(96, 60, CREAM) + line("M-28 0V-56M6 0V-56", BROWN, 3)
               + path("M-58-52Q-54-104-26-108H26Q54-104 58-52Q0-62-58-52Z", soft(GOLD))
               + line("M-36-70l4-18M-14-66v-14M30-70l-4-18M12-86v-12", dark(GOLD, .2), 2)
               + door(GREEN, -11) + pane(27, 20, 22, 22, LAMP) + crown(-44, 10, .17) + box(34, 7, SLATE, 114, 22))
    loaf = (ellipse(0, -122, 30, 15, soft(GOLD)) + line("M-15-128l5 10M-3-130l5 12M10-128l5 10", BROWN, 2.6))
    bakery = (box(16, 34, BRICK, 112, -32) + smoke(-32, 140) + bricks(104, 102, "#ffdcae") + tiles(118, 70, 44, BROWN, 100)
              + box(52, 38, LAMP, 18, -20) + dome(18, 12, WOOD, 20, -32) + dome(18, 12, WOOD, 20, -9)
              + door(BROWN, 30, 0, 26, 52) + canopy(112, 100, 22, ORANGE, 68) + loaf)
    roof = "M-58-104L-42-152L0-178L42-152L58-104"
    barn = (line("M0-180v-24M-12-194h24") + path("M14-194l-9-5v10Z", GOLD, stroke_width=2)
            + path(roof + "L54-104V0H-54V-104Z", soft(RED)) + line("M-42-4V-110M42-4V-110M-28-84V-150M28-84V-150", dark(RED, .2), THIN)
            + tube(roof, WHITE, 8, 3) + box(68, 72, dark(RED, .15))
            + line("M-30-4L0-68L30-4M-30-68L0-4L30-68M-30-4V-68H30V-4ZM0-4V-68", WHITE, 3.5)
            + arch(32, 40, dark(BROWN, .5), 100) + dome(30, 16, YELLOW, 100))
    water_tower = (tube("M0-2V-150", STEEL, 8, 2.6) + truss(108, 76, 150, BROWN) + planks(104, 76, SKY, 156, upright=True)
                   + box(110, 6, STEEL, 168) + box(110, 6, STEEL, 216) + box(120, 9, BROWN, 148)
                   + tiles(120, 0, 34, NAVY, 230) + plaque("drop", 0, 195, 18, WHITE)
                   + bricks(44, 36, BRICK) + taper(54, 30, 14, NAVY, 36) + door(WOOD, 0, 0, 16, 26))
    sail = rect(2, -96, 26, 72, soft(CREAM), 2) + line("M2-78h26M2-60h26M2-42h26M15-96v72", WOOD, THIN) + tube("M0 0V-98", BROWN, 4, 2.4)
    windmill = (taper(124, 70, 226, "#f6e7cf") + taper(126, 110, 54, STEEL) + dome(84, 56, RED, 224) + flag(0, 280, BLUE, 44)
                + door(BROWN, 0, 0, 30, 44) + box(128, 8, BROWN, 82) + slits([(0, 124), (0, 168)], GLASS, 18, 26)
                + railing(120, 90, 0, WOOD) + place(around(sail, 4), 0, -236, .95, 38) + circle(0, -236, 9, GOLD))
    return cottage, bakery, barn, water_tower, windmill


def market():
    fruit = "".join(balls([(x - 8, 44), (x + 8, 44), (x, 54)], 8, colour) for x, colour in ((-30, RED), (0, LIME), (30, ORANGE)))
    stall = (tube("M-45-30V-84M45-30V-84", WOOD, 4, 2.4) + fruit + planks(102, 40, WOOD)
             + emblem("apple", 0, 115, 28) + canopy(114, 84, 24, GREEN, 80) + box(30, 18, SLATE, 11))
    pots = "".join(emblem("flower", x, 27, 22) + taper(11, 17, 15, CLAY, 0, x) for x in (-42, -20))
    florist = (box(102, 112, "#ffd0e4") + dome(76, 52, "#ffd0e4", 112) + box(112, 10, WHITE, 106) + emblem("flower", 0, 138, 36)
               + box(54, 46, GLASS, 22, -19) + door(MINT, 29, 0, 26, 58) + canopy(110, 100, 20, PURPLE, 78) + pots)
    cafe = (bricks(106, 150, BRICK) + box(116, 11, CREAM, 148) + box(106, 72, dark(TEAL, .2)) + pane(-26, 106, 26, 30)
            + pane(26, 106, 26, 30, LAMP) + box(52, 36, LAMP, 18, 20) + door(WOOD, -30, 0, 26, 52)
            + canopy(116, 104, 22, RED, 68) + tube("M20-186a9 9 0 0 1 0 18", WHITE, 4, 2.4)
            + path("M-24-192H24Q24-161 0-161T-24-192Z", soft(WHITE)) + emblem("heart", 0, 178, 14)
            + line("M-8-197q-4-4 0-9M8-197q-4-4 0-9", BROWN, 2.6))
    spines = "".join(box(9, 22 + i % 3 * 5, colour, 22, -40 + i * 10, 1) for i, colour in enumerate((RED, YELLOW, BLUE, MINT, PINK)))
    bookshop = (box(112, 196, "#8fa8f0") + gable(112, 64, CREAM, NAVY, 196) + port(0, 220, 11, LAMP) + box(118, 82, NAVY)
                + box(60, 46, LAMP, 20, -20) + group(spines, stroke_width=1.6) + door(RED, 34, 0, 26, 58) + box(126, 10, GOLD, 78)
                + "".join(pane(x, 152, 22, 30) for x in (-34, 0, 34)) + pane(-38, 102, 18, 30) + pane(38, 102, 18, 30)
                + plaque("book", 0, 118, 22))
    tower = (bricks(112, 84, SAND) + box(122, 10, CREAM, 82) + door(BROWN, 0, 0, 38, 60) + bricks(80, 100, SAND, 92)
             + slits([(-16, 122), (16, 122)], NAVY, 16, 44) + box(96, 78, BRICK, 192) + box(106, 9, CREAM, 186)
             + circle(0, -231, 31, GOLD) + circle(0, -231, 25, WHITE, stroke_width=2) + line("M0-249V-231l13 7")
             + tiles(112, 0, 60, TEAL, 268) + mast(0, 326, 6, GOLD))
    return stall, florist, cafe, bookshop, tower


def seaside():
    hut = (box(96, 10, WOOD) + stripes(80, 80, 66, BLUE, 10, count=7) + gable(80, 42, WHITE, RED, 76)
           + door(YELLOW, 0, 10, 30, 52) + emblem("buoy", 0, 92, 20) + emblem("ball", 46, 11, 22))
    fringe = "".join(f"l{-5} 9l{-5} -9" for _ in range(12))
    surf_shop = (planks(96, 92, YELLOW, upright=True) + path(f"M-60-90L-30-134H30L60-90{fringe}Z", soft(WOOD))
                 + box(54, 34, dark(TEAL, .4), 36) + box(64, 7, BROWN, 32) + emblem("sun", 0, 56, 24)
                 + surfboard(-44, RED, -5) + surfboard(44, MINT, 5) + surfboard(-44, BLUE, 80, 138, 1.25))
    boat = (line("M0-24V-84") + path("M3-82L28-32H3Z", WHITE, stroke_width=2.2) + path("M-3-72L-22-32H-3Z", YELLOW, stroke_width=2.2)
            + path("M-30-26H30L20-8H-20Z", soft(RED)))
    boathouse = (planks(108, 128, "#7fb6e8") + gable(108, 52, "#7fb6e8", NAVY, 128) + flag(0, 184, YELLOW, 20)
                 + arch(78, 104, dark(NAVY, .3)) + boat + box(78, 12, SKY) + plaque("anchor", 0, 138, 17, NAVY))
    floors = "".join(windows(4, 1, y + 6, (27, 0), (17, 26)) + box(130, 6, WHITE, y) + railing(120, y + 4) for y in (70, 118, 166))
    hotel = (box(120, 216, "#ffb3a0") + dome(72, 40, WHITE, 222) + box(132, 11, TEAL, 214) + floors + emblem("sun", 0, 241, 28)
             + box(44, 42, GLASS) + line("M0 0V-42") + canopy(76, 60, 14, TEAL, 46, count=5) + palm(-58, 0, .62))
    bands = "".join(taper(104 - i * 9, 95 - i * 9, 44, WHITE if i % 2 else RED, 14 + i * 44) for i in range(5))
    lighthouse = (halo(0, 268, 74) + bands + dome(54, 28, STEEL, 0, -44) + dome(48, 22, STEEL, 0, 46) + box(108, 16, SILVER)
                  + door(NAVY, 0, 14, 26, 38) + port(0, 124, 9) + port(0, 168, 9) + box(46, 44, LAMP, 244)
                  + circle(0, -270, 10, WHITE, stroke=ORANGE) + box(84, 11, NAVY, 233) + railing(70, 244)
                  + dome(60, 32, RED, 288) + mast(0, 320, 10, GOLD))
    return hut, surf_shop, boathouse, hotel, lighthouse


def downtown():
    burger = (box(48, 10, GOLD, 82, radius=5) + box(52, 9, BROWN, 91, radius=4) + box(54, 5, LIME, 99) + dome(50, 22, GOLD, 104))
    checks = flat(*(rect(-50 + i * 10, -18 + i % 2 * 7, 10, 7, INK) for i in range(10)))
    diner = (burger + box(108, 72, SILVER, radius=14) + checks + box(114, 16, RED, 64, radius=8)
             + box(30, 26, LAMP, 28, -32) + box(30, 26, LAMP, 28, 32) + box(24, 52, MINT) + port(0, 38, 6))
    reel = circle(0, -138, 27, soft(SILVER)) + place(around(circle(0, -15, 6, NAVY, stroke="none"), 5), 0, -138)
    cinema = (box(106, 112, PURPLE) + box(78, 18, PURPLE, 112) + reel + emblem("star", -42, 124, 20) + emblem("star", 42, 124, 20)
              + box(116, 36, RED, 64) + box(96, 14, CREAM, 75) + line("M-38-82h22M-8-82h16M16-82h22", INK, 3)
              + lights(104, 68, count=9) + lights(104, 96, count=9) + box(40, 48, GOLD) + line("M0 0V-48")
              + box(18, 28, PINK, 18, -37) + box(18, 28, SKY, 18, 37))
    apartments = (box(26, 24, WOOD, 174, 26) + taper(34, 0, 10, SLATE, 198, 26) + mast(-30, 174, 24) + bricks(106, 170, CLAY)
                  + box(114, 10, CREAM, 168) + windows(3, 3, 58, (32, 36), (20, 24)) + railing(30, 88, -32, SLATE)
                  + railing(30, 124, 32, SLATE) + door(GREEN, 0, 6, 26, 40) + box(44, 7, SILVER) + pane(-34, 18, 18) + pane(34, 18, 18))
    office = (mast(-26, 240, 22) + path("M-58 0V-246L58-212V0Z", gradient(SKY, BLUE))
              + flat(path("M-55-120L55-196V-166L-55-90ZM-55-76L55-152V-142L-55-66Z", WHITE, opacity=.35))
              + line("".join(f"M-58 {-y}h116" for y in range(48, 215, 23)) + "M-29-48V-236M0-48V-228M29-48V-220", NAVY, THIN)
              + tube("M-60-246L60-211", SILVER, 6, 2.6) + box(124, 44, SILVER) + box(44, 30, GLASS) + line("M0 0V-30") + box(60, 7, ORANGE, 30))
    skyscraper = (mast(0, 296, 36) + dome(34, 34, GOLD, 272) + dome(54, 26, GOLD, 256) + box(62, 52, "#b9b4e8", 208)
                  + box(92, 84, "#b9b4e8", 128) + box(124, 130, "#b9b4e8") + box(100, 6, GOLD, 208) + box(130, 6, GOLD, 126)
                  + windows(3, 2, 219, (17, 19), (9, 13), fill=NAVY) + windows(4, 3, 139, (20, 23), (11, 16), fill=NAVY)
                  + windows(5, 3, 52, (22, 24), (12, 17), fill=NAVY) + arch(40, 44, soft(GOLD)) + arch(24, 34, NAVY))
    return diner, cinema, apartments, office, skyscraper


def funfair():
    booth = (box(70, 74, YELLOW) + stripes(70, 70, 30, RED) + arch(42, 38, dark(PURPLE, .4), 32) + box(80, 6, WHITE, 28)
             + place(rect(-13, -8, 26, 16, PINK, 2, stroke_width=2) + line("M5-6V6", INK, 1), 0, -48, angle=-14)
             + canopy(96, 6, 36, RED, 78, count=5) + emblem("star", 0, 118, 20))
    horse = path("M-12 14L-11-3H5L8-15L18-10L17-5L12-6L11 14H6L5 6H-6L-7 14Z", WHITE, stroke_width=2) + rect(-6, -5, 9, 7, RED, 2, stroke_width=1.5)
    carousel = (box(22, 84, PURPLE, 14) + tube("M-36-14V-96M36-14V-96M0-14V-96", GOLD, 2.5, 1.6)
                + place(horse, -36, -42, 1.1) + place(horse, 0, -58, 1.1) + place(horse, 36, -40, 1.1) + box(112, 16, PINK)
                + lights(92, 8) + canopy(118, 6, 46, TEAL, 98) + flag(0, 144, PINK, 20))
    circus = (stripes(116, 104, 88, RED, count=7) + path("M-28 0Q-6-30 0-72Q6-30 28 0Z", dark(NAVY, .3))
              + canopy(122, 44, 50, RED, 88) + stripes(44, 4, 42, BLUE, 138, count=3, other=YELLOW) + box(52, 8, GOLD, 134)
              + flag(0, 180, YELLOW) + emblem("star", 0, 108, 26) + emblem("ball", -44, 12, 24))
    ghost = (path("M-13 16V-2a13 14 0 0 1 26 0V16l-6-5l-7 5l-6-5Z", WHITE, stroke_width=2.2) + flat(circle(-5, -2, 2.2, INK), circle(5, -2, 2.2, INK)))
    turret = planks(50, 80, "#7d6bb5", 0) + path("M-34-78Q-6-104 8-140Q10-104 34-78Z", soft(SLATE)) + slits([(0, 40)], LIME, 18, 28)
    haunted = (place(turret, -16, -124, angle=-6) + planks(116, 112, "#7d6bb5") + tiles(134, 84, 38, SLATE, 110)
               + door(dark(PURPLE, .6), 0, 0, 32, 52) + place(pane(0, 0, 24, 30, LIME), -36, -62, angle=-8)
               + place(pane(0, 0, 24, 30, LAMP), 36, -62, angle=7) + tube("M22-66L52-86", WOOD, 4, 1.8) + emblem("skull", 0, 76, 24)
               + place(ghost, 42, -190, 1.2, 12) + ellipse(-46, -12, 15, 12, soft(ORANGE)) + line("M-52-15h1M-41-15h1M-52-8q6 4 12 0", INK, 2.4))
    wall = "#ffe3f0"
    towers = "".join(box(34, 160, wall, 0, x) + tiles(46, 0, 58, BLUE, 160, x) + flag(x, 216, YELLOW, 18)
                     + slits([(x, 122), (x, 60)]) for x in (-54, 54))
    castle = (box(38, 70, wall, 180) + tiles(54, 0, 68, PURPLE, 248) + flag(0, 314, RED, 20) + slits([(0, 214)]) + box(66, 90, wall, 100)
              + battlements(74, PINK, 184) + emblem("heart", 0, 152, 30) + bricks(100, 96, wall) + battlements(80, PINK, 94)
              + towers + arch(48, 66, soft(PINK)) + door(NAVY, 0, 0, 34, 56))
    return booth, carousel, circus, haunted, castle
