"""The swipe-merge game: a bath full of toys, which grow from a drop to a crowned pearl."""

from events import BANNER_SIZE, GUIDE_SIZE, framed_scene, pointing_hand
from faces import EYE, face
from svg import *


def bubble(x, y, radius):
    return (circle(x, y, radius, GLASS, fill_opacity=.4, stroke=WHITE, stroke_width=radius * .12)
            + shine(x - radius * .35, y - radius * .42, radius * .28, radius * .15, -38, .9))


def foam(*puffs):
    return "".join(circle(*puff, WHITE) for puff in puffs) + flat(*(circle(x, y, r - 2, WHITE) for x, y, r in puffs))


def limbs(colour, width, *outlines):
    return tube("".join(outlines), colour, width, 4)


# Each is drawn about the origin, up to 50 from it.
DROP = path("M0-44Q34-2 34 14A34 32 0 0 1-34 14Q-34-2 0-44Z", soft(BLUE)) + shine(-14, -8, 4, 9, 30) + face("sweet", 0, 16, .7)
BUBBLE = (circle(-3, 5, 39, gradient(WHITE, GLASS, "#e3c8ff")) + circle(34, -33, 11, GLASS) + shine(-20, -16, 10, 5, -38, 1)
          + face("amazed", -3, 9, .75))
SOAP = (rect(-44, -18, 88, 58, soft(PINK), 20) + foam((-24, -22, 13), (-4, -28, 16), (16, -21, 10)) + face("sleepy", 0, 12, .8))
SPONGE = (path("M-42-6Q-48-34-20-34Q0-26 20-34Q48-34 42-6Q38 6 42 16Q46 42 20 40Q0 34-20 40Q-46 42-42 16Q-38 6-42-6Z", soft(LIME))
          + flat(*(circle(x, y, r, dark(LIME)) for x, y, r in ((-28, -22, 5), (26, -22, 4), (30, 28, 5), (-26, 29, 3))))
          + face("joyful", 0, 2, .8))
DUCK = (path("M-36 8Q-10-6 14 6Q32 8 44-8Q54 42 4 42T-36 8Z", soft(YELLOW)) + path("M-32-22Q-50-24-48-14T-30-8Z", ORANGE)
        + circle(-12, -19, 24, soft(YELLOW)) + place(EYE, -2, -18, .85) + line("M0 18Q12 34 28 16"))
FISH = (path("M22 2L46-22Q38 2 46 26Z", soft(RED)) + path("M-18-24Q0-50 16-20Z", soft(RED)) + ellipse(-8, 4, 39, 31, soft(ORANGE))
        + path("M2-26Q12 4 2 34L14 30Q24 4 14-22Z", WHITE, stroke_width=3) + place(EYE, -6, 0) + line("M-38 14Q-30 22-22 15", width=3.5))
STARFISH = star(0, 5, 42, INK, 5, .56, stroke_width=16) + star(0, 5, 42, GOLD, 5, .56, stroke=GOLD, stroke_width=8) + face("winking", 0, 5, .62)
CRAB = (mirrored(limbs(RED, 4, "M-26 22L-42 30", "M-20 30L-32 42", "M-26 4L-36-14")
                 + path("M-38-42L-34-27L-23-36Q-17-12-35-12T-38-42Z", soft(RED)), 0)
        + ellipse(0, 14, 35, 25, soft(RED)) + face("fierce", 0, 15, .68))
JELLYFISH = (limbs(light(PINK), 5, *(f"M{x} 10q-8 10 0 17t0 14" for x in (-24, -8, 8, 24)))
             + path("M-41 8Q-42-42 0-42T41 8Q0 22-41 8Z", soft(PINK)) + shine(-20, -28, 8, 4, -35) + face("sweet", 0, -9, .75))
TURTLE = (mirrored(ellipse(-34, 32, 13, 9, soft(LIME)), 0) + path("M-45 22Q-44-38 0-38T45 22Z", soft(GREEN))
          + line("M-14-36L-20-14L-42-2M14-36L20-14L42-2M-20-14H20", dark(GREEN, .4), 3) + ellipse(0, 18, 27, 23, soft(LIME))
          + face("sleepy", 0, 17, .6))
OCTOPUS = (mirrored(limbs(PURPLE, 9, "M-20 12Q-40 36-42 14", "M-8 16Q-10 44-26 38"), 0) + ellipse(0, -11, 34, 33, soft(PURPLE))
           + shine(-16, -31, 8, 4, -35) + face("cool", 0, -9, .75))
WHALE = (line("M-12-22V-34Q-14-46-26-40M-12-34Q-10-46 2-40", SKY, 5)
         + path("M-47 12Q-46-22-12-22Q18-22 24 8Q34 8 32-6Q20-14 24-26L36-18L47-27Q52-14 44-6Q46 40-10 40Q-48 40-47 12Z", soft(BLUE))
         + path("M-42 26Q-10 36 26 29Q0 46-30 37Z", WHITE, stroke="none") + face("joyful", -13, 6, .66))
PEARL = (path("M-46 18Q0 30 46 18Q40 46 0 46T-46 18Z", soft(PINK)) + circle(0, 4, 28, gradient(WHITE, "#e3d8ff"))
         + path("M-20-18L-26-43L-11-33L0-47L11-33L26-43L20-18Z", soft(YELLOW)) + face("grand", 0, 5, .62))

# By number: the toy and the colour of its tile. The first are pale, so that the big ones stand out.
TOYS = {2: (DROP, "#e4f6ff"), 4: (BUBBLE, "#9fdcff"), 8: (SOAP, "#ffe6a6"), 16: (SPONGE, "#ffb476"),
        32: (DUCK, "#ff8585"), 64: (FISH, MINT), 128: (STARFISH, "#b792ff"), 256: (CRAB, YELLOW),
        512: (JELLYFISH, BLUE), 1024: (TURTLE, "#f565b4"), 2048: (OCTOPUS, LIME), 4096: (WHALE, ORANGE),
        8192: (PEARL, "#6a3fc8")}


def plate(colour):
    """146 wide, about the origin."""
    return (rect(-71, -71, 142, 142, dark(colour, .25), 24) + rect(-69, -69, 138, 129, soft(colour), 22, stroke="none")
            + circle(0, -16, 50, WHITE, stroke="none", opacity=.3) + shine(-50, -54, 10, 5, -38, .7))


def tile(number, x, y, scale, angle=0):
    toy, colour = TOYS[number]
    return place(plate(colour) + place(toy, 0, -5, 1.1), x, y, scale, angle)


def wall(width, height, pitch):
    joints = "".join(f"M{x} 0V{height}" for x in range(0, width + 1, pitch))
    joints += "".join(f"M0 {y}H{width}" for y in range(0, height + 1, pitch))
    tinted = (rect(x, y, pitch, pitch, WHITE, opacity=.22) for x in range(0, width, pitch)
              for y in range(0, height, pitch) if (x * 3 + y * 7) // pitch % 5 == 0)
    return flat(rect(0, 0, width, height, gradient("#c9f4f2", "#6fd3dc", "#3fb0cf")), *tinted) + line(joints, WHITE, 4, opacity=.5)


def tub():
    """The water is 640 wide, in the middle."""
    foot = path("M90 700Q84 730 66 738Q62 754 84 752Q132 750 146 700Z", soft(GOLD))
    return (mirrored(foot, 360) + rect(16, 36, 688, 688, gradient(WHITE, SILVER), 52)
            + rect(40, 60, 640, 640, gradient("#2f8fd6", "#2458b0"), 34)
            + foam((30, 56, 24), (60, 34, 28), (98, 34, 20), (126, 40, 13), (22, 88, 15))
            + foam((694, 700, 21), (668, 722, 24), (634, 724, 15)))


def wand():
    return (tube("M24 106L70 58", PINK, 11) + star(80, 48, 40, gradient(YELLOW, GOLD), inner=.55)
            + path("M80 32L94 50H85V64H75V50H66Z", GREEN, stroke_width=3))


def plunger():
    return place(tube("M0-50V10", WOOD, 11) + path("M-36 42Q-36 4 0 4T36 42Z", soft(RED)) + rect(-42, 38, 84, 13, soft(RED), 6)
                 + shine(-16, 20, 8, 4, -40), 66, 62, angle=24)


def generate():
    for value, (toy, colour) in TOYS.items():
        save(f"events/tile_{value}", 104, 104, place(toy, 52, 52), outline=4)
        save(f"events/tile_plate_{value}", 146, 146, place(plate(colour), 73, 73), outline=4)
    save("events/tile_highlight", 162, 162, rect(8, 8, 146, 146, "none", 26, stroke=YELLOW, stroke_width=8))
    save("events/tile_upgrade", 128, 128, wand())
    save("events/tile_remover", 128, 128, plunger())
    save("events/soap_bubble", 64, 64, bubble(32, 32, 28))
    save("events/bath_wall", 1000, 1800, wall(1000, 1800, 100))
    save("events/bath_tub", 720, 760, tub(), outline=5)

    suds = foam(*((x, 296 - x * 7 % 23, 34 + x % 9) for x in range(0, 680, 46)))
    framed_scene("event_banner_swipe", BANNER_SIZE, wall(640, 300, 60), tile(2, 72, 180, .7, -10), tile(8, 184, 150, .85, 7),
                 tile(32, 326, 146, 1.05, -6), tile(4096, 510, 136, 1.35, 8), suds,
                 *(bubble(*at) for at in ((50, 60, 26), (110, 84, 13), (240, 44, 18), (396, 34, 14))))

    water = flat(rect(0, 0, 200, 200, gradient("#2f8fd6", "#2458b0")))
    arrow = path("M-22-9H2V-20L26 0L2 20V9H-22Z", YELLOW)
    framed_scene("guide_swipe_slide", GUIDE_SIZE, water, tile(2, 56, 56, .52), tile(8, 144, 56, .52),
                 place(arrow, 140, 134, 1.2), place(pointing_hand(), 66, 120))
    framed_scene("guide_swipe_merge", GUIDE_SIZE, water, tile(16, 62, 46, .46), tile(16, 138, 46, .46),
                 tile(32, 100, 144, .62), place(arrow, 100, 88, .75, 90))
    full = (4, 32, 2, 64, 8, 128, 2, 16, 4)
    framed_scene("guide_swipe_full", GUIDE_SIZE, water,
                 *(tile(value, 40 + i % 3 * 60, 40 + i // 3 * 60, .39) for i, value in enumerate(full)))
