"""The boost buttons, the gift balloon and the empty mail box."""

from goods import gem, twinkle
from svg import (BLUE, BROWN, GLASS, GOLD, GREEN, INK, LIME, ORANGE, PINK, RED, SILVER, SKY, SLATE, STEEL, WHITE,
                 WOOD, YELLOW, circle, clipped, dark, ellipse, flat, gradient, group, line, mirrored, path, place,
                 polygon, rect, save, shine, soft, tube)

SIZE = 128


def rocket(boosts):
    """Its flame grows and one more lamp lights up with each boost that is running."""
    reach = 34 + 11 * boosts
    flame = (path(f"M-13 26Q-17 {reach - 10} 0 {reach}Q17 {reach - 10} 13 26Z", gradient(YELLOW, ORANGE))
             if boosts else "")
    hull = path("M0-58Q32-28 18 28H-18Q-32-28 0-58Z", soft(WHITE))
    body = (flame + mirrored(path("M-19-2Q-38 10-35 36L-16 24Z", soft(RED)), 0) + hull +
            path("M0-58Q13-46 18-31H-18Q-13-46 0-58Z", soft(RED)) + circle(0, -8, 10, soft(SKY)))
    lamps = (circle(113, 90 - 27 * i, 10.5, gradient(LIME, GREEN) if i < boosts else SILVER) for i in range(3))
    return place(body, 54, 58, .98, 32) + "".join(lamps)


def robot():
    eye = ellipse(48, 68, 7, 9, "#7df3ff", stroke="none")
    return (line("M64 34V20") + circle(64, 15, 9, soft(RED)) + mirrored(rect(7, 58, 18, 30, soft(ORANGE), 7), 64) +
            rect(18, 33, 92, 80, soft(SKY), 26) + rect(30, 50, 68, 46, SLATE, 17) + mirrored(eye, 64) +
            line("M56 83Q64 90 72 83", "#7df3ff", 4) + shine(42, 42, 11, 3, -8))


def battery(charged):
    level = rect(39, 33, 50, 76, gradient(LIME, GREEN), 7) if charged else rect(39, 88, 50, 21, soft(ORANGE), 7)
    flash = polygon([(72, 38), (46, 75), (61, 75), (55, 104), (83, 64), (67, 64)], soft(YELLOW if charged else WHITE))
    sparks = twinkle(15, 42, 12, YELLOW) + twinkle(113, 84, 12, YELLOW) if charged else ""
    return rect(49, 9, 30, 20, soft(STEEL), 6) + rect(30, 23, 68, 96, soft(SLATE), 15) + flat(level) + flash + sparks


def turning_arrows():
    half = line("M-38-10A40 40 0 0 1 22-32", WHITE, 17) + polygon([(48, -6), (4, -14), (40, -50)], WHITE, stroke="none")
    return place(half + place(half, angle=180), 64, 64)


def balloon():
    outline = "M120 10C196 10 226 66 214 112C204 152 166 176 146 198H94C74 176 36 152 26 112C14 66 44 10 120 10Z"
    stripes = flat(ellipse(120, 104, 66, 112, soft(WHITE)), ellipse(120, 104, 26, 112, soft(GOLD)))
    return (mirrored(line("M98 200L92 256", width=5), 120) + path(outline, gradient(PINK, RED)) +
            clipped("envelope", path(outline, WHITE), stripes) + path(outline, "none") +
            rect(90, 188, 60, 16, soft(BLUE), 7) + shine(62, 58, 20, 8, -52) +
            place(group(gem(), stroke_width=8), 76, 192, .69) + path("M82 258H158L150 292H90Z", soft(WOOD)) +
            rect(76, 250, 88, 15, soft(BROWN), 7) + twinkle(186, 222, 15, GLASS) + twinkle(52, 240, 11, GLASS))


def empty_mail_box():
    return (ellipse(160, 284, 96, 11, INK, stroke="none", opacity=.14) + rect(146, 180, 30, 104, soft(WOOD), 5) +
            path("M104 50H226Q282 50 282 112V186H104Z", soft(BLUE)) +
            path("M46 186V112Q46 50 104 50Q162 50 162 112V186Z", soft(SKY)) +
            path("M62 186V114Q62 67 104 67Q146 67 146 114V186Z", gradient(dark(SLATE, .6), SLATE)) +
            path("M46 186H162L140 222Q70 246 22 222Z", soft(SKY)) + tube("M196 126H262", STEEL, 6) +
            rect(238, 126, 34, 36, soft(RED), 5) + circle(196, 126, 9, soft(GOLD)) + shine(208, 70, 34, 5))


def generate():
    for boosts in range(4):
        save(f"boosts/hud_boost_{boosts}", SIZE, SIZE, rocket(boosts))
    save("boosts/hud_auto", SIZE, SIZE, robot())
    save("boosts/hud_running", SIZE, SIZE, turning_arrows())
    save("boosts/hud_charge_on", SIZE, SIZE, battery(True))
    save("boosts/hud_charge_off", SIZE, SIZE, battery(False))
    save("boosts/gift_balloon", 240, 300, balloon(), outline=7)
    save("mail/mail_empty", 320, 300, empty_mail_box(), outline=7)
