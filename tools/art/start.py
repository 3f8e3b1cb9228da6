"""The logo, the splash screen and the pictures of the start-up popups."""

from svg import (BLUE, CREAM, GOLD, GREEN, INK, LIME, MINT, NAVY, ORANGE, PINK, PURPLE, RED, SILVER, SKY, SLATE,
                 WHITE, WOOD, YELLOW, circle, clipped, dark, ellipse, flat, gradient, light, line, path, place, polygon,
                 rect, save, shine, soft, star, tag, tube)

# A letter is one stroke about the origin: (stroke, x, y, tilt).
LATIN = [
    ("M26-46Q14-58-2-58C-50-58-50 58-2 58Q34 58 34 12H10", 80, 244, -5),
    ("M0-54C45-54 45 54 0 54C-45 54-45-54 0-54", 199, 250, 3),
    ("M-28 54V-54H-4C40-54 40 8-4 8H-28M2 10L28 54", 311, 252, -2),
    ("M-31-54L0 54L31-54", 418, 252, 2),
    ("M0-54V54", 501, 250, -3),
    ("M-26-58V58M36-58L-24 6M2-12L38 58", 586, 244, 5),
]
HANGUL = [
    ("M-56-58H54Q56-20 48 8M-14 8V56M-70 58H70", 132, 246, -4),
    ("M-52-62H52V-22H-52V18H54M-70 62H70", 338, 248, 2),
    ("M-62-68V-4H2V-68M-62-40H2M56-72V0M-44 38H56V74", 548, 244, 4),
]
CLOUD = "M52 150C8 150 8 88 50 86C52 32 128 26 140 76C194 72 196 150 146 150Z"


def fade(name, top, bottom, *stops):
    """A vertical gradient over a fixed span, from (colour, opacity) pairs."""
    marks = (tag("stop", offset=i / (len(stops) - 1), stop_color=colour, stop_opacity=opacity)
             for i, (colour, opacity) in enumerate(stops))
    return tag("linearGradient", "".join(marks), id=name, gradientUnits="userSpaceOnUse",
               x1=0, x2=0, y1=top, y2=bottom)


def lettering(letters, weight):
    def layer(colour, width, drop=0):
        return "".join(place(line(stroke, colour, width), x, y + drop, angle=tilt) for stroke, x, y, tilt in letters)

    return (fade("face", -70, 70, (light(YELLOW, .6), 1), (YELLOW, 1), (ORANGE, 1))
            + layer(WHITE, weight + 44) + layer(WHITE, weight + 44, 14)
            + layer(INK, weight + 24) + layer(INK, weight + 24, 14) + layer("#d9631e", weight, 9)
            + layer(light(YELLOW, .8), weight) + layer("url(#face)", weight - 4, 2))


def press(width, rod):
    """The press foot with the middle of its sole at the origin."""
    half = width / 2
    plate = dict(x=-half, y=-48, width=width, height=48, radius=14)
    stripes = (polygon([(x, 0), (x + 30, -48), (x + 58, -48), (x + 28, 0)], INK, opacity=.85)
               for x in range(-int(half) - 30, int(half), 60))
    return (rect(-26, -70 - rod, 52, rod, soft(SILVER), 8) + flat(rect(-15, -62 - rod, 9, rod - 10, WHITE, 4))
            + rect(-half * .42, -84, half * .84, 44, soft(RED), 14) + shine(-half * .24, -70, 16, 5)
            + rect(fill=soft(GOLD), **plate) + clipped("plate", rect(fill=INK, **plate), flat(*stripes))
            + rect(fill="none", **plate))


def can(colour):
    return (rect(-22, -34, 44, 68, soft(colour), 8) + rect(-24, -38, 48, 11, SILVER, 5)
            + rect(-24, 28, 48, 11, SILVER, 5) + flat(circle(0, 1, 12, CREAM)))


def bottle():
    return (path("M-8-46H8V-28Q21-20 21-4V38Q21 46 13 46H-13Q-21 46-21 38V-4Q-21-20-8-28Z", soft(SKY))
            + rect(-11, -54, 22, 13, BLUE, 4) + rect(-21, 4, 42, 22, WHITE))


def box():
    return rect(-36, -30, 72, 60, soft(WOOD), 6) + rect(-9, -30, 18, 26, CREAM)


def logo(name, letters, weight):
    save(f"start/{name}", 680, 380,
         place(bottle(), 92, 118, .95, -32), place(can(GREEN), 592, 122, .95, 28),
         place(press(380, 62), 340, 150), lettering(letters, weight),
         star(176, 52, 22, soft(YELLOW), 4, .45), star(514, 46, 17, soft(YELLOW), 4, .45), outline=7)


def splash_bin():
    heap = [(box(), 120, 92, -14), (can(RED), 62, 96, -24), (bottle(), 196, 74, 12), (can(PURPLE), 244, 92, 8),
            (can(LIME), 298, 98, 26), (circle(0, 0, 26, soft(PINK)) + circle(0, 0, 8, NAVY), 166, 106, 0)]
    ribs = (line(f"M{x} 186L{x + (180 - x) * .1:g} 296", dark(MINT), 14) for x in (110, 180, 250))
    save("start/splash_bin", 360, 380, flat(ellipse(180, 360, 160, 16, INK, opacity=.35)),
         *(place(item, x, y, angle=tilt) for item, x, y, tilt in heap),
         path("M40 140H320L298 322Q296 338 280 338H80Q64 338 62 322Z", soft(MINT)), *ribs,
         rect(20, 116, 320, 40, soft(light(MINT)), 20), shine(70, 131, 26, 5),
         *(circle(x, 336, 27, soft(SLATE)) + circle(x, 336, 9, SILVER) for x in (92, 268)), outline=8)


def cloud_badge(name, colour, sign):
    save(f"start/{name}", 200, 200, path(CLOUD, gradient(WHITE, light(SKY))), shine(80, 72, 16, 8, -35, .9),
         circle(132, 142, 44, soft(colour)), place(line(sign, WHITE, 12), 132, 142))


def generate():
    logo("title_logo_en", LATIN, 36)
    logo("title_logo_ko", HANGUL, 27)
    splash_bin()
    save("start/splash_sky", 64, 256, flat(rect(0, 0, 64, 256, gradient(BLUE, NAVY, dark(NAVY, .5)))))
    save("start/title_shade", 64, 256, fade("shade", 0, 256, (INK, 0), (INK, .6), (INK, .85)),
         flat(rect(0, 0, 64, 256, "url(#shade)")))
    cloud_badge("start_offline", RED, "M-15-15L15 15M15-15L-15 15")
    cloud_badge("start_update", BLUE, "M0 21V-20M-17-4L0-21L17-4")
    cloud_badge("start_restore", GREEN, "M0-21V20M-17 4L0 21L17 4")
    save("start/start_skip", 200, 200, circle(100, 100, 84, soft(ORANGE)), shine(62, 48, 22, 10, -35),
         tube("M56 68L90 100L56 132M110 68L144 100L110 132", WHITE, 16, 6))
