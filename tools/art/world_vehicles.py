"""The vehicles that carry the trash away, three for each theme."""

from world_vehicle_parts import *

FIRST_ID = 7001


def toy_wagon():
    return (bar("M350 214L436 104", SLATE) + bar("M446 72a19 19 0 1 0 .1 0", YELLOW, 8)
            + bed(40, 360, 136, 226, RED, "star") + wheels(42, 112, 290, hub=YELLOW))


def tricycle():
    return (bar("M210 244H300L376 160M404 234L366 90h-40M296 240L280 160", SKY, 13) + rect(246, 142, 70, 22, RED, 11)
            + bed(20, 226, 146, 230, YELLOW, "bear") + wheels(34, 72, 180, hub=PINK) + spoked(58, 404, colour=RED))


def toy_train():
    return (line("M180 226H250", INK, 12) + bed(16, 196, 150, 234, LIME, "heart")
            + path("M392 150L380 84H440L428 150Z", soft(YELLOW))
            + rect(300, 144, 156, 92, soft(RED), 40) + rect(232, 90, 98, 146, soft(BLUE), 8)
            + rect(218, 72, 126, 24, RED, 10)
            + pane("M254 116h54v46h-54Z") + wheels(30, 60, 152, 410, hub=YELLOW) + wheels(46, 284, hub=YELLOW))


def shopping_cart():
    return (bar("M34 70H74L130 240H390", SILVER) + bed(96, 430, 100, 206, MINT, "apple")
            + line("M150 118v80M196 118v80M330 118v80M376 118v80", dark(MINT), 5) + wheels(25, 156, 368, hub=RED))


def tea_trolley():
    return (bar("M76 260V96Q76 66 26 66M410 260V130", GOLD) + motif("cup", 170, 196, .6)
            + motif("cheese", 300, 196, .6) + rect(64, 218, 360, 20, WOOD, 8)
            + bed(84, 430, 84, 150, PINK, "candy") + spoked(44, 110, colour=GOLD) + wheels(24, 392))


def pizza_scooter():
    return (box(30, 176, 60, 172, ORANGE, "flame") + wheels(42, 110, 396) + bar("M392 240L350 84H312", SILVER)
            + path("M44 232Q44 170 110 170H236Q250 226 296 222Q346 210 340 116H372L400 196Q444 200 450 236H380Q350 256 300 254H170Z", soft(RED))
            + rect(178, 150, 84, 26, BROWN, 12) + circle(380, 108, 16, YELLOW))


def cargo_bike():
    return (bar("M76 224L140 140L196 236H76M196 236L262 150V70h-38M196 236H400", PURPLE)
            + rect(108, 114, 64, 20, BROWN, 10) + spoked(62, 76)
            + bed(272, 462, 128, 226, WOOD, "book") + spoked(44, 384))


def coach_buggy():
    return (bar("M240 170V62M376 62L410 180", SILVER, 8) + rect(216, 44, 186, 24, soft(GREEN), 12)
            + rect(246, 130, 26, 64, RED, 10) + bar("M380 186L348 140", SLATE, 7)
            + bed(24, 220, 128, 196, GREEN, "ball")
            + path("M24 190H310L326 214H360L380 172Q460 176 462 246H24Z", soft(WHITE)) + wheels(37, 104, 388))


def school_bus():
    return (heap(60, 290, 80) + rect(18, 80, 330, 166, soft(YELLOW), 24) + cab(316, 80, YELLOW, 44)
            + "".join(pane(f"M{x} 102h54v50h-54Z") for x in (40, 110, 180, 250))
            + line("M22 180H312M22 200H312", INK, 6) + wheels(41, 104, 376))


def pickup():
    return bed(20, 250, 156, 246, SKY, "paw") + cab(240, 92, SKY, 66) + wheels(41, 96, 378)


def mail_van():
    return chassis() + box(18, 318, 66, 228, WHITE, "letter") + cab(324, 104, RED) + wheels(39, 96, 380)


def garbage_truck():
    return (chassis() + path("M84 56H318V228H50L14 200V150Z", soft(GREEN))
            + path("M84 56L104 228H50L14 200V150Z", soft(SLATE)) + motif("cycle", 208, 142, 1.2)
            + beacon(372, 96) + cab(324, 96, WHITE) + wheels(38, 104, 190, 384))


def park_tractor():
    return (chassis(190) + bed(14, 208, 140, 228, BROWN, "leaf") + rect(386, 86, 16, 70, STEEL, 4)
            + rect(300, 146, 160, 86, soft(LIME), 20)
            + rect(232, 70, 100, 140, soft(LIME), 12) + pane("M250 90h64v62h-64Z") + rect(220, 54, 124, 22, WHITE, 10)
            + wheels(33, 100, 420, hub=YELLOW) + wheels(58, 276, hub=YELLOW))


def ice_cream_van():
    return (path("M140 84L168 50H196L224 84Z", WOOD) + circle(156, 50, 26, MINT) + circle(208, 50, 26, CREAM)
            + circle(182, 36, 26, PINK)
            + box(18, 330, 82, 246, PINK) + rect(60, 116, 220, 74, NAVY, 8) + heap(70, 270, 186)
            + rect(50, 184, 240, 22, WHITE, 8)
            + cab(324, 104, CREAM) + wheels(37, 100, 382, hub=PINK))


def circus_wagon():
    return (chassis() + bed(18, 312, 100, 226, PURPLE, "smile") + "".join(motif("star", x, 166, .5) for x in (74, 256))
            + path("M362 100V34L416 52L362 72", YELLOW) + cab(320, 100, RED, 36) + spoked(48, 84, 220, 384, colour=GOLD))


def forklift():
    return (bar("M130 170V70H226L262 170", SLATE) + path("M24 246V176q0-22 22-22H170l16 34H290V246Z", soft(ORANGE))
            + rect(288, 36, 22, 220, STEEL, 6)
            + box(318, 456, 104, 220, TEAL, "fish") + bar("M312 226H464", SILVER, 8) + beacon(176, 60)
            + wheels(39, 84, 236))


def tugboat():
    return (bed(36, 250, 166, 220, WOOD, "fish") + bridge(262, 102) + hull(RED) + motif("buoy", 150, 244, .58)
            + motif("buoy", 290, 244, .58))


def container_ship():
    return (bridge(26, 78) + stack(126, 208, 4, 2, 70) + stack(196, 108, 2, 1, 70) + hull(NAVY)
            + motif("anchor", 396, 244, .4))


def dump_truck():
    return (chassis() + bed(14, 316, 92, 222, ORANGE, "gear") + cab(324, 100, BLUE, 34) + beacon(364, 98)
            + wheels(44, 84, 184, 386))


def slime_tanker():
    return (chassis() + rect(120, 52, 80, 30, STEEL, 8) + rect(14, 72, 304, 152, soft(LIME), 70)
            + line("M80 76V220M252 76V220") + motif("warning", 166, 146, .95)
            + cab(324, 100, SLATE) + wheels(37, 76, 158, 384, hub=YELLOW))


def freight_train():
    return (chassis(14) + bed(14, 210, 130, 224, BROWN, "flame") + path("M396 130L384 56H446L434 130Z", soft(SLATE))
            + rect(290, 120, 168, 108, soft(TEAL), 44)
            + line("M356 124V224M400 124V224", GOLD, 8) + rect(226, 76, 92, 152, soft(RED), 8)
            + rect(214, 60, 118, 22, SLATE, 9) + pane("M246 100h52v48h-52Z")
            + path("M430 226L472 280H420Z", GOLD) + wheels(29, 60, 160, hub=RED) + spoked(45, 272, 368, colour=RED))


def big_rig():
    return (chassis(10) + box(10, 318, 56, 222, BLUE, "star") + bar("M328 200V46", SILVER, 10)
            + cab(338, 92, RED, 36) + wheels(33, 56, 128, 288, 404))


def cargo_express():
    return (bar("M250 90L290 54L250 20M206 20H300", SLATE, 6)
            + path("M16 250V104q0-18 18-18H330Q440 100 468 220q2 30-26 30Z", soft(WHITE))
            + box(36, 166, 108, 206, PURPLE, "coin") + box(176, 306, 108, 206, ORANGE, "gem")
            + pane("M326 110Q404 120 432 184H326Z")
            + line("M22 226H460", RED, 12) + wheels(23, 70, 124, 330, 384))


def cargo_copter():
    return (skids(180, 420) + path("M190 130L52 116L34 70H12L24 156L190 196Z", soft(TEAL))
            + rect(268, 50, 28, 44, STEEL) + bar("M104 46H460", SILVER, 9)
            + path("M160 130q0-46 50-46H330Q446 100 450 190q0 50-60 50H210q-50 0-50-50Z", soft(TEAL))
            + box(184, 310, 116, 214, YELLOW, "cycle")
            + pane("M334 108Q416 122 426 184H334Z"))


def monster_truck():
    return (bar("M110 226L160 190H330L376 226", STEEL)
            + place(bed(20, 250, 150, 240, PURPLE, "flame") + cab(240, 92, PURPLE, 66), 16, -52, .94)
            + wheels(64, 112, 372, hub=LIME))


def mega_hauler():
    return (bed(14, 320, 78, 214, YELLOW, "peak") + rect(300, 60, 160, 20, YELLOW, 6) + cab(332, 86, ORANGE)
            + tracks(20, 466))


def desert_airship():
    return (path("M110 90L22 24L40 96L22 166Z", soft(RED)) + line("M170 160L190 236M340 160L320 236", INK, 6)
            + ellipse(262, 92, 204, 78, soft(CREAM))
            + path("M62 92Q262 30 464 92Q262 154 62 92Z", soft(ORANGE)) + motif("sun", 270, 92, .7)
            + bed(150, 360, 230, GROUND, BROWN, "cactus"))


def hovercraft():
    return (bed(120, 310, 132, 214, ORANGE, "shell") + rect(62, 190, 16, 30, STEEL)
            + circle(70, 140, 56, soft(SILVER))
            + place(around(ellipse(0, -24, 11, 22, RED, stroke_width=5), 3), 70, 140)
            + path("M314 216V126H380Q430 140 444 216Z", soft(WHITE)) + pane("M334 146H376Q402 156 412 190H334Z")
            + rect(20, 208, 440, 30, soft(ORANGE), 14) + rect(12, 232, 456, 54, soft(SLATE), 27)
            + line("M100 240v38M190 240v38M280 240v38M370 240v38", INK, 5))


def cargo_sub():
    return (propeller(24, 206) + bar("M330 90V40h30", SILVER) + rect(288, 78, 90, 70, soft(ORANGE), 16)
            + box(120, 276, 66, 150, TEAL, "fish")
            + rect(50, 128, 418, 158, soft(YELLOW), 79) + portholes(204, 150, 230, 310, radius=25)
            + pane("M386 160Q450 170 446 226H386Z"))


def robo_whale():
    return (box(190, 370, 30, 124, GOLD, "anchor")
            + path("M468 206C468 76 220 90 140 170Q100 196 84 150Q116 120 104 84Q72 90 64 118Q40 96 12 108Q16 150 50 160C60 310 468 326 468 206Z", soft(BLUE))
            + path("M464 226C430 296 220 300 140 256Q300 262 464 226Z", GLASS)
            + path("M300 222Q280 282 226 280Q236 250 246 224", BLUE) + portholes(192, 396, radius=19)
            + flat(circle(400, 192, 8, INK)) + portholes(182, 230, 280, 330, radius=11))


def moon_rover():
    return (bar("M400 160V70", SILVER, 8) + rect(376, 44, 74, 42, soft(WHITE), 12) + portholes(65, 426, radius=11)
            + bed(36, 300, 110, 180, GOLD, "moon")
            + bar("M74 250L130 204L240 250L350 204L406 250", STEEL) + rect(24, 166, 430, 44, soft(WHITE), 16)
            + line("M330 188h90", BLUE, 10) + wheels(38, 74, 240, 406, hub=ORANGE))


def space_shuttle():
    return (exhaust(80, 196) + line("M180 230V262M390 230V262", INK, 11) + wheels(17, 180, 390)
            + path("M100 150L70 36H116L190 150Z", soft(RED)) + stack(176, 146, 2, 1, 80, 62)
            + path("M96 140H356Q440 150 470 210Q466 238 420 238H96Z", soft(WHITE))
            + pane("M366 160Q406 166 424 190H366Z") + path("M300 204L150 256H104L150 204Z", soft(NAVY)))


def cargo_rocket():
    return (exhaust(92, 164, 1.2) + path("M230 100L130 42H90L124 100ZM230 228L130 286H90L124 228Z", soft(RED))
            + path("M116 96H340Q430 110 470 164Q430 218 340 232H116Z", soft(SILVER))
            + path("M386 106Q440 124 470 164Q440 204 386 222Z", soft(RED)) + box(140, 292, 116, 212, BLUE, "planet")
            + portholes(164, 340, radius=25))


def flying_saucer():
    return (bar("M150 220L116 278H94M330 220L364 278H386", SILVER, 9)
            + path("M130 160C130 6 350 6 350 160Z", gradient(SKY, GLASS)) + heap(146, 276, 150)
            + motif("alien", 296, 118, .6)
            + shine(190, 76, 26, 9, -35) + ellipse(240, 188, 226, 52, soft(PURPLE))
            + "".join(circle(x, 202 - abs(x - 240) // 12, 13, YELLOW, stroke_width=6) for x in range(80, 401, 80)))


def solar_sailer():
    return (exhaust(78, 216, colour=SKY) + skids(130, 400) + bar("M300 190V20", GOLD, 9)
            + path("M310 24Q470 70 440 164H310Q350 96 310 24Z", gradient(PINK, PURPLE)) + motif("star", 382, 112, .55)
            + bed(104, 284, 140, 196, MINT, "moon")
            + path("M96 184H466Q440 250 370 250H120Q96 230 96 184Z", soft(NAVY))
            + portholes(216, 170, 240, 310, 380, radius=11))


def star_freighter():
    return (exhaust(76, 130, colour=SKY) + exhaust(76, 216, colour=SKY) + skids(140, 420)
            + path("M104 100L90 24H130L176 100Z", soft(GOLD)) + stack(150, 180, 3, 2, 66, 56)
            + rect(96, 92, 58, 156, soft(NAVY), 14)
            + path("M120 178H346V104H384Q456 130 472 214Q470 248 430 248H120Z", soft(NAVY))
            + pane("M368 126H384Q426 144 440 186H368Z") + line("M146 214H440", GOLD, 10) + motif("star", 250, 212, .6))


FLEET = (
    toy_wagon, tricycle, toy_train,
    shopping_cart, tea_trolley, pizza_scooter,
    cargo_bike, coach_buggy, school_bus,
    pickup, mail_van, garbage_truck,
    park_tractor, ice_cream_van, circus_wagon,
    forklift, tugboat, container_ship,
    dump_truck, slime_tanker, freight_train,
    big_rig, cargo_express, cargo_copter,
    monster_truck, mega_hauler, desert_airship,
    hovercraft, cargo_sub, robo_whale,
    moon_rover, space_shuttle, cargo_rocket,
    flying_saucer, solar_sailer, star_freighter,
)


def generate():
    for key, draw in enumerate(FLEET, FIRST_ID):
        save(f"world/vehicles/{key}", 480, 300, draw(), outline=7.5)
