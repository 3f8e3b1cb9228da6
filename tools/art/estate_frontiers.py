"""The buildings of the last five clusters, from the mountains to the stars, each cluster in building order."""

from estate_parts import *
from world_motifs import around

CORAL = "#ff7f8e"
VIOLET = "#6f55c9"
NEON = "#6ff7e8"


def snowy_gable(width, height, wall, y):
    return gable(width, height, wall, dark(BROWN), y) + tube(
        f"M{-width / 2 - 4} {-y - 3}L0 {-y - height - 6}L{width / 2 + 4} {-y - 3}", WHITE, 7, 2.4)


def alpine():
    igloo = (flag(0, 88, RED, 34) + dome(112, 90, "#eaf8ff")
             + line("M-53-24H53M-46-48H46M-32-70H32M-38-24V-2M38-24V-2M-28-48v24M28-48v24M-14-70v22M16-70v22M0-88v18", SKY, 2)
             + arch(52, 50, soft(WHITE)) + arch(30, 37, gradient(NAVY, ORANGE)))
    ends = balls([(x, y) for x in (-46, 46) for y in range(8, 88, 15)], 7.5, WOOD)
    cabin = (box(16, 44, STEEL, 96, 32) + smoke(32, 138) + planks(96, 90, BROWN) + ends + snowy_gable(100, 52, WOOD, 90)
             + door(RED, -17, 0, 28, 54) + pane(20, 34, 24, 26, LAMP) + port(0, 108, 8, LAMP))
    lodge = (snowy_gable(108, 178, RED, 14) + box(112, 16, STEEL) + taper(42, 0, 68, LAMP, 92) + line("M0-92V-156M-12-118h24", INK, 2)
             + box(76, 7, WOOD, 84) + railing(70, 90, 0, WOOD) + door(BROWN, 0, 16, 28, 46) + emblem("snow", 0, 73, 16)
             + tube("M34-4L52-70q2-6 7-6", BLUE, 3.5, 2) + tube("M54-4L36-70q-2-6-7-6", YELLOW, 3.5, 2))
    telescope = place(box(20, 60, GOLD) + box(28, 26, NAVY, 56) + box(32, 7, GLASS, 82), -6, -184, angle=-34)
    observatory = (taper(124, 104, 60, STEEL) + bricks(104, 92, CREAM, 60) + dome(116, 74, SILVER, 158)
                   + path("M-24-160Q-26-206-18-228H2Q-4-200-2-160Z", NAVY) + telescope + box(126, 11, BLUE, 150)
                   + door(NAVY, 0, 0, 28, 44) + slits([(-32, 92), (32, 92)]) + plaque("moon", 0, 106, 17, NAVY) + emblem("star", 40, 250, 22))
    spires = ((-30, 32, 250, "#a9dcff"), (32, 32, 268, "#a9dcff"), (0, 48, 334, ICE), (-58, 30, 170, ICE), (58, 30, 186, ICE))
    palace = ("".join(crystal(x, width, height, colour) for x, width, height, colour in spires)
              + box(90, 84, "#e6f8ff") + taper(100, 0, 50, SKY, 84) + arch(42, 64, soft(BLUE)) + line("M0 0V-64", ICE, 2)
              + plaque("snow", 0, 176, 20, BLUE) + slits([(0, 230), (-58, 90), (58, 100)], BLUE) + star(-22, -290, 11, WHITE, 4, .3, stroke_width=1.5))
    return igloo, cabin, lodge, observatory, palace


def oasis():
    tent = (flag(0, 100, TEAL) + path("M-56 0L-48-56Q-14-66 0-102Q14-66 48-56L56 0Z", soft(CREAM))
            + path("M-52-54Q-14-66 0-102Q14-66 52-54Z", soft(RED)) + line("M-50-18l8-9l8 9l8-9M50-18l-8-9l-8 9l-8-9", TEAL, 3)
            + path("M-22 0Q-6-20 0-52Q6-20 22 0Z", dark(BROWN, .5)) + lights(92, 53, colour=GOLD))
    house = (box(62, 66, CLAY, 78, -14, 8) + dome(40, 22, CREAM, 144, -14) + box(104, 88, CLAY, radius=8)
             + balls([(x, 74) for x in range(-40, 41, 20)], 3.5, BROWN) + slits([(-26, 104), (-2, 104), (-32, 30)], NAVY, 14, 24)
             + door(TEAL, 2, 0, 28, 50) + tube("M30-88L26-134M44-88L40-134M29-100h14M28-118h14", WOOD, 2.5, 1.6)
             + ellipse(38, -14, 12, 14, soft(BLUE)) + box(14, 6, BLUE, 26, 38))
    rugs = "".join(box(22, 36, colour, 98, x, 1) + star(x, -116, 8, YELLOW, 4, .6, stroke_width=1.5) for x, colour in ((-32, RED), (0, BLUE), (32, GREEN)))
    bazaar = (onion(58, TEAL, 146) + box(110, 140, SAND) + battlements(114, SAND, 136) + rugs
              + "".join(arch(40, 64, dark(BROWN, .45), 0, x) for x in (-26, 26)) + canopy(120, 108, 20, PURPLE, 70, other=YELLOW)
              + "".join(taper(20, 2, 18, colour, 14, x) + box(22, 14, WOOD, 0, x) for x, colour in ((-38, RED), (-14, YELLOW), (26, ORANGE))))
    steps = "".join(taper(186 - i * 24, 168 - i * 24, 33, SAND if i % 2 else "#f7dc9f", i * 33) for i in range(6))
    pyramid = (halo(0, 224, 46) + steps + taper(48, 0, 62, GOLD, 198) + emblem("eye", 0, 138, 44)
               + taper(54, 42, 62, CLAY) + box(24, 44, dark(BROWN, .6)) + box(56, 9, TEAL, 60))
    minarets = "".join(box(22, 214, CREAM, 0, x) + box(32, 8, TEAL, 140, x) + box(32, 8, TEAL, 208, x) + onion(36, GOLD, 216, x)
                       + slits([(x, 168)], NAVY, 9) for x in (-60, 60))
    palace = (minarets + box(66, 70, CREAM, 134) + onion(104, GOLD, 206) + box(78, 9, TEAL, 200) + emblem("moon", 0, 322, 24)
              + slits([(-18, 164), (0, 164), (18, 164)], NAVY, 11, 26) + box(108, 136, CREAM) + battlements(112, GOLD, 132)
              + box(66, 108, TEAL) + path("M-22 0V-52Q-28-74 0-94Q28-74 22-52V0Z", soft(GOLD)) + line("M0 0V-92", INK, 2) + emblem("gem", 0, 118, 20))
    return tent, house, bazaar, pyramid, palace


def undersea():
    fan = "".join(place(path("M0 0L-15-88Q0-112 15-88Z", soft(PINK if i % 2 else CREAM)), 0, -20, angle=angle)
                  for i in (2, 1, 0) for angle in dict.fromkeys((-14 * i, 14 * i)))
    shell = (fan + taper(84, 56, 36, PINK) + door(TEAL, 0, 0, 28, 46) + port(0, 76, 10, LAMP)
             + star(-46, -12, 12, ORANGE, stroke_width=2))
    bubble = (box(36, 40, CREAM, 40) + gable(36, 24, CREAM, RED, 80) + door(BLUE, 0, 40, 14, 24) + crown(-34, 56, .16) + crown(34, 54, .14)
              + circle(0, -84, 57, GLASS, fill_opacity=.4) + shine(-26, -118, 16, 7, -38, .8) + taper(108, 92, 40, GOLD)
              + lights(76, 31, colour=CREAM) + arch(22, 24, NAVY) + port(18, 152, 7) + port(34, 162, 4))
    submarine = (tube("M4-112v-22h10", STEEL, 4, 2.2) + box(28, 22, YELLOW, 96) + path("M-36-80L-54-98V-62Z", RED)
                 + ellipse(2, -80, 46, 23, soft(YELLOW)) + port(-16, 80, 7) + port(4, 80, 7) + port(24, 80, 7))
    dock = (truss(16, 16, 166, ORANGE, 7, -48) + truss(16, 16, 166, ORANGE, 7, 48) + line("M-22-166V-98M26-166V-98", SLATE, 3)
            + box(118, 14, ORANGE, 162) + box(52, 28, SILVER, 176, radius=10) + windows(3, 1, 184, (14, 0), (9, 11))
            + submarine + stripes(116, 116, 28, SLATE, count=9, other=YELLOW))
    branches = tube("M-20-84Q-62-88-58-140M-58-116l-16-10M20-120Q60-122 56-184M57-156l16-12M-10-190Q-42-200-38-240M8-200Q28-220 26-254", CORAL, 15, 3)
    coral = (branches + path("M-50 0Q-26-60-28-190Q0-232 28-190Q26-60 50 0Z", soft(CORAL)) + door(PURPLE, 0, 0, 30, 46)
             + port(0, 82, 13, LAMP) + port(0, 128, 12) + port(0, 172, 11, LAMP) + emblem("fish", -50, 178, 30)
             + flat(balls([(-24, 52), (26, 40), (19, 104), (-18, 148), (-38, 230), (56, 172)], 3.5, CREAM))
             + tube("M-56-2q-10-14 0-26t0-26", MINT, 5, 2.2))
    ribs = "".join(place(path("M0 0L-17-84Q0-108 17-84Z", soft("#e3c4ff")), 0, -228, angle=angle) for angle in (-54, 54, -36, 36, -18, 18, 0))
    columns = "".join(box(11, 76, WHITE, 12, x) for x in (-58, -34, 34, 58))
    palace = (ribs + halo(0, 262, 54, WHITE) + port(0, 260, 27, "#fff0fa") + path("M-54-238Q0-196 54-238Q0-226-54-238Z", soft(PURPLE))
              + box(72, 112, MINT, 104) + box(84, 9, GOLD, 208) + slits([(-16, 150), (16, 150)], LAMP, 16, 38)
              + "".join(box(28, 50, MINT, 100, x) + onion(38, PINK, 150, x) + port(x, 126, 7) for x in (-52, 52))
              + box(128, 92, TEAL) + columns + box(142, 13, WHITE) + box(142, 15, WHITE, 88) + lights(124, 95, count=9, colour=PINK)
              + door(GOLD, 0, 13, 36, 60))
    return shell, bubble, dock, coral, palace


def moon():
    lander = (tube("M-26-42L-48-6M26-42L48-6", SILVER, 4, 2.2) + box(20, 6, STEEL, 0, -48) + box(20, 6, STEEL, 0, 48)
              + taper(28, 16, 14, SLATE, 14) + box(68, 32, GOLD, 28) + line("M-22-32l8-24M22-32l-8-24", dark(GOLD), THIN)
              + mast(20, 100, 20) + path("M-24-60L-34-80L-20-106H20L34-80L24-60Z", soft(SILVER)) + port(0, 83, 12, SKY))
    facets = "M-50-62H50M-36-102H36M-50-62L-36-102L-18-62L0-102L18-62L36-102L50-62M-36-102L0-122L36-102M0-102V-122M-18-62L-34-30M-18-62L0-30L18-62L34-30"
    crater_dome = (mast(0, 122, 38, MINT) + line("M-10-142h20M-6-150h12", INK, 2.2) + dome(106, 96, SKY, 28) + line(facets, WHITE, 2.2)
                   + path("M-60 0L-52-36L-36-28L-20-36L20-34L38-28L52-38L60 0Z", soft(STEEL)) + arch(36, 42, soft(WHITE)) + arch(20, 31, ORANGE))
    crops = "".join(box(100, 44, "#d9ffd0", y, radius=22) + "".join(emblem(kind, x, y + 24, 24) for x in (-26, 0, 26))
                    + box(108, 9, WHITE, y - 2) for kind, y in (("apple", 36), ("leaf", 84), ("flower", 132)))
    panels = "".join(place(box(40, 16, BLUE) + line("M-7 0v-16M7 0v-16", ICE, THIN), x, -188, angle=x / 2) for x in (-26, 26))
    farm = tube("M0-170v-20M-20-192h40", STEEL, 3, 2) + panels + box(84, 36, SILVER) + door(GREEN, 0, 0, 22, 28) + crops
    dish = (line("M-36-22L0-62L36-22", INK, 2.4) + path("M-62-22Q0 46 62-22Z", soft(WHITE)) + ellipse(0, -22, 62, 10, SILVER)
            + mast(0, 22, 40))
    radar = (truss(84, 26, 180, RED, 4) + circle(0, -184, 13, SLATE) + place(dish, -6, -198, angle=-26) + box(104, 46, SILVER, radius=10)
             + door(NAVY, 22, 0, 22, 34) + port(-22, 24, 12, LIME) + line("M-22-24l7-8", INK, 2) + line("M-56-252q4-12 16-14", NEON, 3))
    rocket = (path("M-26-112L-52-56V-26L-24-54ZM26-112L52-56V-26L24-54Z", soft(RED)) + taper(44, 28, 24, SLATE, 24)
              + path("M-26-46Q-48-220 0-334Q48-220 26-46Z", soft(WHITE)) + path("M-21-270Q-12-306 0-334Q12-306 21-270Z", soft(RED))
              + port(0, 226, 16, SKY) + port(0, 180, 11, SKY) + box(60, 12, BLUE, 128) + box(8, 70, RED, 30))
    rocket_port = (truss(24, 24, 262, ORANGE, 9, 58) + box(50, 8, STEEL, 232, 40) + box(50, 8, STEEL, 150, 40) + mast(58, 262, 18)
                   + place(rocket, -10) + stripes(146, 134, 24, SLATE, count=11, other=YELLOW))
    return lander, crater_dome, farm, radar, rocket_port


def galaxy():
    comet = (path("M-34-70Q-6-120 50-126L36-106L58-106L44-84L60-78L34-30Z", gradient(NEON, BLUE)) + line("M4-94Q16-108 30-112", WHITE, 3)
             + circle(-6, -46, 44, soft("#b9a6f2")) + flat(circle(-30, -62, 7, VIOLET, opacity=.5), circle(24, -28, 5, VIOLET, opacity=.5))
             + door(ORANGE, -10, 2, 26, 40) + port(12, 62, 10, LAMP) + box(44, 6, SLATE, 0, -10))
    saucer = (dome(48, 34, GLASS, 130) + emblem("alien", 0, 144, 24) + ellipse(0, -124, 57, 15, soft(PINK)) + lights(80, 123, count=5))
    garage = (flat(path("M-20-116L-42-70H42L20-116Z", LAMP, opacity=.6)) + box(108, 72, TEAL, radius=16) + box(92, 8, SILVER, 70)
              + planks(66, 50, SILVER) + lights(60, 60, count=4, colour=NEON) + saucer)
    forge = (halo(0, 168, 52) + tube("M-34-110Q-62-150-38-188M34-110Q62-150 38-188", STEEL, 8, 3) + emblem("star", 0, 172, 66)
             + taper(112, 76, 100, SLATE) + taper(66, 96, 22, GOLD, 100) + arch(54, 66, gradient(RED, ORANGE, YELLOW))
             + emblem("flame", 0, 26, 40) + lights(56, 84, count=4, colour=NEON))
    studs = place(around(rect(-7, -73, 14, 20, GOLD, 3, stroke_width=2.2), 8), 0, -186)
    gate = (halo(0, 186, 82, NEON) + tube("M-44-24L-30-126M44-24L30-126", VIOLET, 18, 3) + circle(0, -186, 60, gradient(NAVY, PURPLE, PINK))
            + line("M0-186a7 7 0 0 1 14 0a16 16 0 0 1-32 0a25 25 0 0 1 50 0a35 35 0 0 1-70 0", NEON, 5)
            + tube("M0-248a62 62 0 1 0 .1 0", SILVER, 13, 3) + studs + box(128, 26, SLATE) + stripes(52, 30, 112, SILVER, count=1)
            + line("".join(f"M{-24 + y // 10} {-y}H{24 - y // 10}" for y in range(14, 110, 14)), STEEL, 2.4))
    rings = ((96, 66, NEON), (166, 52, PINK), (226, 38, LAMP))
    behind = "".join(tube(f"M{-reach} {-y}a{reach} 12 0 0 1 {2 * reach} 0", colour, 5, 2.2) for y, reach, colour in rings)
    before = "".join(tube(f"M{-reach} {-y}a{reach} 12 0 0 0 {2 * reach} 0", colour, 5, 2.2) for y, reach, colour in rings)
    spire = (halo(0, 296, 46, PINK) + behind + path("M-56 0Q-20-90-8-274H8Q20-90 56 0Z", gradient(PINK, PURPLE, NAVY)) + before
             + crystal(-54, 22, 60, NEON) + crystal(56, 22, 48, PINK) + arch(30, 50, soft(NEON)) + port(0, 124, 8, LAMP) + port(0, 188, 6, LAMP)
             + star(0, -302, 34, gradient(WHITE, NEON), 4, .38) + emblem("planet", -50, 268, 36))
    return comet, garage, forge, gate, spire
