"""Small emblems, each about 100 across and centred on the origin, for bins, vehicles and scenery."""

from svg import *


def around(content, count):
    return "".join(group(content, transform=f"rotate({360 * i / count:g})") for i in range(count))


def face(y=0):
    eye = circle(-17, y - 6, 6, INK)
    return flat(mirrored(eye + circle(-28, y + 9, 7, PINK), 0)) + line(f"M-10 {y + 9}q10 12 20 0", INK, 5)


def gear(colour):
    corners = []
    for i in range(32):
        reach, angle = (50 if i % 4 < 2 else 37), math.pi * (i - .5) / 16
        corners.append((round(reach * math.sin(angle), 1), round(reach * math.cos(angle), 1)))
    return polygon(corners, soft(colour)) + circle(0, 0, 15, dark(colour, .4))


def flower(colour):
    return around(circle(0, -28, 21, colour), 5) + circle(0, 0, 17, YELLOW)


def planet(colour, ring):
    return group(tube("M-50 0a50 14 0 0 1 100 0", ring, 7, 2.5), circle(0, 0, 33, soft(colour)),
                 tube("M-50 0a50 14 0 0 0 100 0", ring, 7, 2.5), transform="rotate(-20)")


def lifebuoy():
    return tube("M0-36a36 36 0 1 0 .1 0", WHITE, 22) + circle(
        0, 0, 36, "none", stroke=RED, stroke_width=22, stroke_dasharray=28.27, stroke_linecap="butt")


MOTIFS = {
    "star": star(0, 4, 52, soft(YELLOW)),
    "heart": path("M0 44C-80-10-34-68 0-26C34-68 80-10 0 44Z", soft(RED)) + shine(-24, -20, 9, 6, -40),
    "flower": flower(PINK),
    "leaf": path("M-38 38C-52-24-4-44 42-42C46 8 20 50-38 38Z", soft(LIME)) + line("M-46 46L16-16"),
    "apple": path("M0-24C-62-52-56 56 0 44C56 56 62-52 0-24Z", soft(RED)) + path("M0-26q2-26 26-24q0 22-26 24Z", LIME),
    "drop": path("M0-50C60 16 30 48 0 48S-60 16 0-50Z", soft(SKY)) + shine(-14, 16, 6, 12),
    "bolt": path("M14-52L-36 8H-6L-16 52L36-12H6Z", soft(YELLOW)),
    "gear": gear(SILVER),
    "anchor": tube("M0-26V42M-20-10H20M-38 14Q-30 42 0 42T38 14", WHITE, 10) + circle(0, -36, 12, WHITE),
    "fish": path("M-22 0L-52-24V24Z", ORANGE) + ellipse(10, 0, 40, 28, soft(ORANGE)) + circle(28, -6, 3, INK),
    "moon": path("M10-46A47 47 0 1 0 46 18A38 38 0 0 1 10-46Z", soft(YELLOW)),
    "sun": star(0, 0, 54, ORANGE, 10, .7) + circle(0, 0, 29, soft(YELLOW)),
    "planet": planet(ORANGE, CREAM),
    "crown": path("M-38 34L-50-28L-22-4L0-42L22-4L50-28L38 34Z", soft(GOLD)) + circle(0, 12, 9, RED),
    "gem": path("M-28-36H28L50-10L0 46L-50-10Z", soft(SKY)) + path("M-18-10L0-36L18-10L0 46Z", GLASS),
    "paw": ellipse(0, 22, 28, 23, CREAM) + mirrored(circle(-38, -8, 12, CREAM) + circle(-15, -30, 13, CREAM), 0),
    "note": path("M-20 30V-36L42-48V20H32V-22L-10-14V30Z", WHITE) + circle(-27, 32, 17, WHITE)
    + circle(25, 20, 17, WHITE),
    "ball": circle(0, 0, 46, soft(ORANGE)) + line("M-46 0H46M0-46V46M-32-32Q-6 0-32 32M32-32Q6 0 32 32"),
    "flame": path("M0-52C10-20 40-14 38 16C34 58-38 58-38 14Q-38-6-22-22L-14-8Q-2-24 0-52Z", gradient(RED, ORANGE))
             + flat(path("M0 2C34 44-34 56 0 2Z", YELLOW)),
    "snow": star(0, 0, 52, WHITE, 6, .42) + star(0, 0, 18, SKY, 6, stroke="none"),
    "shell": path("M-16 42L-50-4C-44-58 44-58 50-4L16 42Z", soft(PINK)) + line("M0 36V-42M-8 36L-28-32M8 36L28-32"),
    "rocket": path("M-16 6L-38 44L0 30L38 44L16 6Z", RED) + path("M0-52Q36-16 16 36H-16Q-36-16 0-52Z", soft(WHITE))
              + circle(0, -8, 10, SKY),
    "smile": circle(0, 0, 46, soft(YELLOW)) + face(),
    "bear": mirrored(circle(-32, -32, 17, BROWN), 0) + circle(0, 2, 44, soft(WOOD)) + face(4),
    "skull": rect(-22, 10, 44, 36, WHITE, 8) + ellipse(0, -8, 42, 37, WHITE) + mirrored(circle(-16, -4, 8, INK), 0),
    "atom": around(tube("M0-48a18 48 0 1 0 .1 0", MINT, 5, 2), 3) + circle(0, 0, 9, YELLOW),
    "peak": path("M-52 40L0-46L52 40Z", soft(STEEL)) + path("M-22-10L0-46L22-10L8-2L0-12L-9-2Z", WHITE),
    "cup": tube("M26-10c32-4 28 32-4 30", WHITE, 7) + path("M-42-28H32C32 62-42 62-42-28Z", soft(WHITE)),
    "book": mirrored(path("M0-24Q-22-42-48-32V32Q-22 22 0 40Z", CREAM) + line("M-36-12l24 4M-36 6l24 4", STEEL), 0),
    "flask": path("M-12-46H12V-14L42 44H-42L-12-14Z", GLASS) + path("M-24 10H24L42 44H-42Z", LIME),
    "cycle": around(path("M-30-22Q-10-52 16-42L20-52L38-22L4-14L8-24Q-4-30-14-12Z", WHITE), 3),
    "buoy": lifebuoy(),
    "coin": circle(0, 0, 46, soft(GOLD)) + star(0, 2, 28, CREAM, stroke="none"),
    "eye": path("M-52 0Q0-58 52 0Q0 58-52 0Z", WHITE) + circle(0, 0, 21, TEAL) + circle(0, 0, 7, INK),
    "cactus": tube("M0 44V-36M0 20H-16Q-32 20-32-10M0 6H16Q32 6 32-22", GREEN, 17),
    "swirl": circle(0, 0, 47, soft(PURPLE)) + line("M0 0a6 6 0 0 1 12 0a15 15 0 0 1-30 0a25 25 0 0 1 50 0", WHITE, 8),
    "candy": mirrored(path("M-20 0L-52-22V22Z", YELLOW), 0) + circle(0, 0, 29, soft(PINK)) + shine(-9, -10, 9, 6, -30),
    "letter": rect(-48, -32, 96, 64, WHITE, 8) + line("M-44-28L0 8L44-28"),
    "house": rect(-32, -6, 64, 50, CREAM) + path("M-50 0L0-48L50 0Z", RED) + rect(-10, 16, 20, 28, BROWN),
    "cheese": path("M-48 0L22-38L48-4V36H-48Z", soft(YELLOW))
    + flat(circle(-18, 16, 9, ORANGE), circle(22, 6, 11, ORANGE)),
    "warning": path("M0-46L50 40H-50Z", soft(YELLOW)) + line("M0-14V10M0 26v1", INK, 9),
    "clock": circle(0, 0, 46, GOLD) + circle(0, 0, 35, WHITE) + line("M0-22V0L16 10"),
    "alien": path("M0 48C-80-14-36-48 0-48S80-14 0 48Z", soft(LIME))
    + mirrored(path("M-8 8Q-34 6-32-16Q-8-14-8 8Z", INK), 0),
}


def motif(name, x=0, y=0, scale=1, angle=0, outline=6):
    return place(group(MOTIFS[name], stroke_width=outline), x, y, scale, angle)
