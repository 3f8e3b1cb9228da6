"""The press feet, from a sock to a galaxy. The sole lies on the bottom edge; the shaft joins at the top centre."""

from goods import cog, gem, twinkle
from svg import *

SIZE = 300
FIRST_ID = 5001
DETAIL = 5

BOOT = "M88 36H200L198 150Q202 178 246 190Q292 204 292 254V280H26Q14 220 52 180Q86 146 88 36Z"
PILLAR = "M96 30H204Q204 150 250 196Q292 232 292 294H8Q8 232 50 196Q96 150 96 30Z"


def filled(outline, fill, *pattern):
    """A shape with a pattern inside it, under its outline."""
    return path(outline, fill) + clipped("inside", path(outline, WHITE), *pattern) + path(outline, "none")


def sole(colour, tread=False):
    grooves = line("".join(f"M{x} 292v-11" for x in range(40, 280, 32)), width=DETAIL) if tread else ""
    return rect(8, 264, 286, 30, soft(colour), 12) + grooves


def cuff(colour):
    return rect(76, 24, 136, 40, soft(colour), 16)


def fluff(colour, y=52):
    tufts = "".join(circle(x, y, 24, colour) for x in range(90, 211, 28))
    return tufts + flat(tufts, transform=f"translate(0 {y * .15})scale(1 .85)")


def laces(colour):
    return "".join(tube(f"M{x} {y}l-30 14", colour, 7, 3.5) for x, y in ((200, 106), (202, 138), (218, 170)))


def rivets(*points):
    return "".join(circle(x, y, 7, SILVER, stroke_width=4) for x, y in points)


def stripes(colour, ys, width=18):
    return flat(*(rect(0, y, SIZE, width, colour) for y in ys))


def gloss():
    return shine(108, 112, 28, 7, -82, .45)


def claws(colour, xs=(62, 150, 238)):
    return "".join(path(f"M{x - 28} 294Q{x - 26} 246 {x} 230Q{x + 26} 246 {x + 28} 294Z", soft(colour)) for x in xs)


def leg():
    return path("M106 20H196L200 220H84Q104 150 106 20Z", soft(SKIN))


def sock():
    outline = ("M92 36H200V160Q204 190 244 200Q292 212 292 252Q292 294 246 294H64"
               "Q10 294 14 240Q18 204 60 176Q92 150 92 36Z")
    patches = circle(26, 266, 62, RED) + circle(298, 252, 60, RED)
    darn = rect(128, 212, 52, 44, YELLOW, 6, stroke_width=DETAIL, stroke_dasharray="7 9")
    return filled(outline, gradient(WHITE, SILVER), stripes(RED, (82, 120)), patches, darn) + cuff(RED)


def slipper():
    ears = place(ellipse(0, 0, 17, 48, WHITE) + flat(ellipse(0, 0, 7, 32, PINK)), 222, 140, angle=-8)
    return (leg() + ears + place(ears, 70, -52, angle=16)
            + path("M14 270Q10 206 70 206Q130 222 164 194Q290 140 290 270Z", soft(light(PINK))) + sole(WHITE)
            + flat(circle(238, 222, 8, INK), ellipse(218, 244, 14, 8, RED, opacity=.4))
            + circle(282, 234, 10, RED, stroke_width=DETAIL) + circle(30, 216, 21, WHITE))


def rain_boot():
    dots = flat(*(circle(x, y, 13, WHITE) for x, y in ((160, 100), (130, 170), (70, 226), (180, 222), (252, 232))))
    return filled(BOOT, soft(YELLOW), dots) + gloss() + sole(BLUE, True) + cuff(BLUE)


def sneaker():
    return (filled(BOOT, soft(RED), circle(290, 268, 72, WHITE)) + laces(WHITE)
            + circle(112, 190, 32, WHITE, stroke_width=DETAIL)
            + flat(polygon([(118, 166), (96, 194), (110, 194), (106, 214), (128, 186),
                            (114, 186)], BLUE)) + sole(WHITE) + line("M24 279H278", BLUE, DETAIL) + cuff(WHITE))


def duck_foot():
    web = "M124 20H176V150Q250 200 292 294H8Q50 200 124 150Z"
    return (path(web, soft(ORANGE))
            + line("M136 180Q96 230 76 290M164 180Q204 230 224 290M150 190V290M126 100h22M126 124h22", dark(ORANGE), 7)
            + path(web, "none") + fluff(light(YELLOW)))


def work_boot():
    return (filled(BOOT, soft(WOOD), circle(284, 270, 84, soft(STEEL)), circle(14, 264, 84, BROWN),
                   line("M150 66V170Q156 204 186 226", BROWN, DETAIL, stroke_dasharray="8 12")) + laces(RED) + rivets(
                       (228, 240), (250, 216)) + sole(SLATE, True) + cuff(BROWN))


def cat_paw():
    outline = "M98 30H202Q200 140 244 170Q292 200 292 256Q292 294 256 294H44Q8 294 8 256Q8 200 56 170Q100 140 98 30Z"
    tabby = flat(*(polygon([(60, y - 14), (150, y), (60, y + 14)], dark(ORANGE)) for y in (70, 108)),
                 polygon([(240, 74), (156, 90), (240, 104)], dark(ORANGE)))
    beans = (ellipse(x, y, 20, 16, PINK, stroke_width=DETAIL)
             for x, y in ((62, 250), (112, 206), (188, 206), (238, 250)))
    return filled(outline, soft(ORANGE), tabby, ellipse(150, 270, 170, 106, WHITE), *beans,
                  ellipse(150, 256, 44, 25, PINK, stroke_width=DETAIL))


def cowboy_boot():
    return (star(34, 170, 30, soft(GOLD), 7, .55, stroke_width=DETAIL)
            + filled(BOOT, soft(BROWN), path("M60 20H220V170Q150 120 60 176Z", soft(TEAL)),
                     star(144, 106, 27, CREAM, stroke_width=DETAIL), tube("M46 190Q120 240 206 176", dark(BROWN), 14),
                     line("M226 250q16-30 40-14", CREAM, DETAIL)) + rivets(
                         (126, 210)) + sole(dark(BROWN, .4)) + cuff(CREAM))


def rubber_stamp():
    return (path("M120 110Q126 160 96 190H204Q174 160 180 110Z", soft(BROWN)) + ellipse(150, 72, 70, 54, soft(RED))
            + shine(120, 52, 22, 9, -25) + rect(22, 262, 256, 32, soft(RED), 6) + rect(8, 182, 284, 84, soft(WOOD), 16)
            + rect(100, 200, 100, 48, CREAM, 8, stroke_width=DETAIL) + line("M132 224l13 12l24-24", GREEN, 9))


def elephant_foot():
    hide = line("M110 130q40 16 80 0M96 166q54 20 108 0M120 200q30 8 60 0", dark(STEEL), 7)
    bells = "".join(circle(x, 92, 11, soft(GOLD), stroke_width=DETAIL) for x in (112, 150, 188))
    return filled(PILLAR, soft(light(STEEL, .2)), hide) + claws(CREAM) + rect(84, 46, 132, 34, soft(PINK), 12) + bells


def mallet():
    return (rect(126, 14, 48, 130, soft(WOOD), 8) + line("M128 54l44 14M128 84l44 14", width=DETAIL)
            + rect(20, 124, 260, 170, soft(RED), 22) + rect(8, 116, 54, 178, soft(YELLOW), 18)
            + rect(238, 116, 54, 178, soft(YELLOW), 18) + star(150, 212, 54, soft(WHITE), stroke_width=7)
            + shine(100, 146, 26, 6))


def anvil():
    outline = "M8 84H286V128Q214 134 206 176Q206 220 268 240V262H44V240Q104 220 102 178Q98 156 70 150Q20 136 8 84Z"
    return (rect(116, 16, 68, 76, soft(SLATE), 8) + filled(outline, soft(STEEL), stripes(SILVER, (84, ), 22))
            + star(154, 186, 28, GOLD, stroke_width=DETAIL) + rect(8, 250, 284, 44, soft(SLATE), 10) + rivets(
                (38, 272), (262, 272)))


def yeti_foot():
    shag = ("M96 30H204L226 90L210 88L246 150L228 148L276 206L258 206L292 260V294H8V260L42 206L24 206L72 148L54 150"
            "L90 88L74 90Z")
    tufts = line("M124 100l12 20l12-20M156 150l12 20l12-20M92 186l12 20l12-20M190 196l12 20l12-20", SKY, 7)
    return path(shag, gradient(WHITE, GLASS)) + tufts + claws(BLUE, (48, 116, 184, 252))


def knight_boot():
    plates = line(
        "M80 110H210M70 150Q140 176 204 150M190 176Q164 214 170 270M230 186Q206 220 212 270M268 202Q248 230 252 270",
        width=7)
    return (filled(BOOT, gradient(WHITE, STEEL), plates) + circle(98, 208, 30, soft(GOLD), stroke_width=7)
            + circle(98, 208, 11, RED, stroke_width=DETAIL) + rivets((112, 88), (146, 88),
                                                                     (180, 88)) + sole(SLATE) + cuff(GOLD))


def dinosaur_foot():
    spots = flat(*(circle(x, y, r, dark(GREEN, .2))
                   for x, y, r in ((130, 76, 16), (176, 116, 20), (118, 152, 13), (196, 190, 14), (92, 206, 12))))
    spikes = "".join(
        place(polygon([(0, -20), (-40, 0), (0, 20)], soft(ORANGE)), x, y, angle=turn)
        for x, y, turn in ((98, 66, 4), (90, 118, 16), (72, 168, 32)))
    return spikes + filled(PILLAR, gradient(LIME, GREEN), spots) + claws(CREAM)


def robot_foot():
    hazard = flat(*(polygon([(x, 294), (x + 24, 294), (x + 54, 250), (x + 30, 250)], INK) for x in range(-20, 300, 50)))
    return (mirrored(tube("M112 70L62 190", SILVER, 14, 7), 150) + rect(122, 50, 56, 110, soft(SILVER))
            + rect(90, 22, 120, 58, soft(BLUE), 14) + path("M14 254L48 170H252L286 254Z", soft(BLUE))
            + cog(150, 168, 54, soft(GOLD), 10) + circle(150, 168, 17, MINT, stroke_width=DETAIL) + rivets(
                (66, 222), (234, 222), (112, 52), (188, 52)) + filled("M8 250H292V294H8Z", YELLOW, hazard))


def rocket_boot():
    rocket = (path("M-20 50Q-24 84 0 112Q24 84 20 50Z", gradient(YELLOW, RED), stroke_width=DETAIL)
              + mirrored(polygon([(-24, 14), (-44, 62), (-16, 52)], RED, stroke_width=7), 0)
              + path("M0-72Q42-26 24 54H-24Q-42-26 0-72Z", soft(RED)) + circle(0, -6, 14, GLASS, stroke_width=DETAIL))
    return (filled(BOOT, gradient(WHITE, SILVER), stripes(ORANGE, (92, 126), 16), circle(290, 268, 76, soft(ORANGE)))
            + sole(NAVY, True) + cuff(NAVY) + place(rocket, 64, 146, angle=8)
            + star(164, 214, 26, SKY, stroke_width=DETAIL))


def crystal():
    outline = "M104 26H196L226 130L292 226L272 294H28L8 226L74 130Z"
    facets = flat(polygon([(104, 26), (150, 130), (74, 130)], WHITE, opacity=.55),
                  polygon([(74, 130), (100, 226), (8, 226)], WHITE, opacity=.4),
                  polygon([(150, 130), (200, 226), (100, 226)], WHITE, opacity=.6),
                  polygon([(226, 130), (292, 226), (200, 226)], NAVY, opacity=.25),
                  polygon([(196, 26), (226, 130), (150, 130)], NAVY, opacity=.15),
                  rect(0, 226, SIZE, 70, NAVY, opacity=.25))
    return filled(outline, gradient("#a8f0ff", PURPLE), facets) + twinkle(96, 150, 30) + twinkle(222, 246,
                                                                                                 20) + cuff(SILVER)


def dragon_claw():
    scales = line(
        "".join(f"M{x + row % 2 * 18} {76 + row * 30}q18 26 36 0" for row in range(5) for x in range(24, 260, 36)),
        dark(RED, .35), DETAIL)
    flame = path("M70 200Q4 190 14 110Q30 130 38 124Q26 74 62 46Q60 90 100 100Z", gradient(YELLOW, ORANGE))
    return (mirrored(flame, 150) + filled(PILLAR, gradient(RED, dark(RED, .2)), scales) + claws(GOLD)
            + rect(84, 24, 132, 40, soft(GOLD), 14) + circle(150, 52, 18, MINT, stroke_width=7))


def royal_boot():
    wing = (path("M110 200Q20 210 10 96Q30 112 44 114Q36 90 40 66Q84 130 122 146Z", gradient(WHITE, GLASS))
            + line("M44 114Q64 146 92 160M34 160Q60 178 86 182", width=DETAIL))
    return (filled(BOOT, gradient(light(YELLOW), GOLD, ORANGE), line("M196 262Q196 206 236 188", width=7)) + sole(RED)
            + wing + place(gem(), 86, 150, .62) + fluff(WHITE)
            + flat(*(ellipse(x, 52, 4, 8, INK) for x in (104, 146, 188))) + twinkle(254, 228, 22))


def galaxy_boot():
    sky = flat(
        circle(150, 200, 120, glow(PINK)), circle(250, 240, 70, glow(SKY)),
        *(twinkle(x, y, r) for x, y, r in ((124, 92, 14), (60, 232, 16), (250, 230, 18), (176, 82, 8), (110, 250, 8))))
    orbit = place(tube("M-58-20A124 26 0 1 0 58-20", GOLD, 10, 5), 144, 136, angle=-14)
    return (filled(BOOT, gradient(NAVY, "#6a3fd0"), sky) + orbit + circle(170, 222, 23, soft(MINT), stroke_width=DETAIL)
            + circle(44, 176, 19, soft(PINK), stroke_width=7) + sole(GOLD) + cuff(GOLD)
            + star(258, 56, 30, soft(YELLOW), stroke_width=7))


FEET = (sock, slipper, rain_boot, sneaker, duck_foot, work_boot, cat_paw, cowboy_boot, rubber_stamp, elephant_foot,
        mallet, anvil, yeti_foot, knight_boot, dinosaur_foot, robot_foot, rocket_boot, crystal, dragon_claw, royal_boot,
        galaxy_boot)


def generate():
    collar = rect(104, 4, 92, 26, gradient(SILVER, STEEL), 8)
    for foot_id, foot in enumerate(FEET, FIRST_ID):
        save(f"equipment/{foot_id}", SIZE, SIZE, foot(), collar, outline=8)
