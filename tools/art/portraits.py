"""The two speakers: Chun, the child whom the player plays, and Duk, the duck who shows him the ropes."""

from goods import twinkle
from svg import *
from world_figures import blank_head, cap
from world_motifs import motif

SIZE = 256
OUTLINE = 6
FEATHERS = gradient(WHITE, "#e4e9fa")


def open_eye(x, y, size=1):
    return flat(ellipse(x, y, 8 * size, 11 * size, INK), circle(x - 3 * size, y - 5 * size, 3.4 * size, WHITE))


def laughing_eye(x, y):
    return line(f"M{x - 11} {y + 4}q11-18 22 0", width=5.5)


def startled_eye(x, y):
    return ellipse(x, y, 13, 15, WHITE, stroke_width=4) + flat(circle(x + 1, y, 5, INK))


def sweat(x, y):
    return place(path("M0-16C18 6 10 14 0 14S-18 6 0-16Z", soft(SKY), stroke_width=4), x, y, angle=-15)


def fist(x, y, sleeve, hand):
    return tube(f"M{x - 30} {y + 62}Q{x} {y + 50} {x} {y + 10}", sleeve, 22, OUTLINE) + circle(x, y, 16, hand)


def chun(face, *extras):
    """Drawn in the frame of the full figure, whose head is centred on x = 120."""
    body = (path("M52 260Q50 172 120 172T188 260Z", soft(YELLOW))
            + path("M84 260V180l14-5v26h44v-26l14 5v80Z", soft(ORANGE)) + mirrored(circle(92, 206, 4, CREAM, stroke_width=3), 120))
    head = blank_head() + flat(mirrored(ellipse(80, 140, 11, 7, PINK, opacity=.75), 120))
    return place(body + head + face + place(cap(TEAL, "star"), y=-6) + "".join(extras), -4, -4, 1.1)


def chun_faces():
    eyes = open_eye(96, 120) + open_eye(144, 120)
    return {
        1: chun(eyes + line("M106 144q14 14 28 0", width=5)),
        2: chun(laughing_eye(96, 120) + laughing_eye(144, 120)
                + path("M100 136H140Q138 162 120 162T100 136Z", RED, stroke_width=4.5),
                fist(208, 150, YELLOW, SKIN), twinkle(28, 70, 20, YELLOW), twinkle(30, 150, 12, YELLOW)),
        3: chun(open_eye(96, 124) + open_eye(144, 124) + line("M84 112l20-8M156 112l-20-8", width=5)
                + line("M102 152q6-8 12-2t12 0 12 2", width=5), sweat(196, 112)),
        4: chun(startled_eye(95, 118) + startled_eye(145, 118) + ellipse(120, 152, 10, 12, RED, stroke_width=4.5),
                line("M22 62l16 12M14 96l20 2M42 32l10 18", ORANGE, 7)),
    }


def duk(eyes, bill, *extras):
    body = (path("M48 276Q46 182 128 182T208 276Z", FEATHERS)
            + mirrored(path("M52 276Q50 206 92 188L116 276Z", soft(LIME))
                       + line("M58 238L102 232", CREAM, 8), 128))
    scarf = path("M86 186Q128 204 170 186L128 234Z", soft(RED))
    head = (mirrored(path("M66 128l-22 10 16 6-12 14 26 0", WHITE), 128) + ellipse(128, 128, 70, 66, FEATHERS)
            + flat(mirrored(ellipse(78, 148, 11, 7, PINK, opacity=.7), 128)))
    helmet = (path("M62 86C58 6 198 6 194 86Z", soft(GOLD)) + rect(110, 16, 36, 68, light(GOLD), 12)
              + rect(46, 76, 164, 20, soft(GOLD), 10) + circle(128, 52, 19, WHITE, stroke_width=4)
              + motif("cycle", 128, 52, .28, outline=0).replace(WHITE, GREEN) + shine(86, 50, 13, 5, -48))
    return body + scarf + head + eyes + bill + helmet + "".join(extras)


def bill(gape):
    jaw = (path(f"M96 156Q98 {176 + gape} 128 {176 + gape}T160 156Z", dark(ORANGE, .1))
           + (flat(path(f"M106 160Q110 {167 + gape} 128 {167 + gape}T150 160Z", dark(RED))) if gape else ""))
    return (jaw + path("M84 152Q104 148 114 136Q128 128 142 136Q152 148 172 152Q170 168 128 168T84 152Z", soft(ORANGE))
            + flat(mirrored(circle(121, 144, 2.2, INK), 128)))


def wing():
    return path("M190 246Q236 232 240 176Q238 150 226 166Q220 138 210 166Q196 156 200 184Q198 204 180 208Z", FEATHERS)


def duk_faces():
    return {
        1: duk(open_eye(98, 120, 1.1) + open_eye(158, 120, 1.1), bill(0)),
        3: duk(laughing_eye(98, 120) + laughing_eye(158, 120), bill(20), wing(), twinkle(24, 120, 18, YELLOW),
               twinkle(228, 48, 16, YELLOW)),
        7: duk(startled_eye(97, 120) + startled_eye(159, 120), bill(14), sweat(218, 122), sweat(32, 112)),
    }


def generate():
    for name, faces in (("chun", chun_faces()), ("duk", duk_faces())):
        for mood, picture in faces.items():
            save(f"portraits/{name}_{mood}", SIZE, SIZE, picture, outline=OUTLINE)
