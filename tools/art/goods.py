"""The icons of everything a player can own: currencies, tickets, tokens and boosts."""

from svg import *

SIZE = 128


def coin():
    return (circle(64, 67, 54, dark(ORANGE, .1)) + circle(64, 62, 54, gradient(YELLOW, GOLD))
            + circle(64, 62, 39, gradient(ORANGE, GOLD), stroke=light(YELLOW, .6))
            + star(64, 64, 26, CREAM, stroke=CREAM) + shine(34, 28, 12, 4.5, -45, .8))


def gem():
    body = [(34, 20), (94, 20), (120, 52), (64, 116), (8, 52)]
    facets = flat(polygon([(34, 20), (64, 20), (42, 52), (8, 52)], "#c9f4ff"),
                  polygon([(64, 20), (86, 52), (42, 52)], "#eafcff"),
                  polygon([(64, 20), (94, 20), (120, 52), (86, 52)], "#84dcff"),
                  polygon([(42, 52), (86, 52), (64, 116)], gradient("#8fe4ff", SKY)),
                  polygon([(86, 52), (120, 52), (64, 116)], BLUE))
    return polygon(body, "#4cb8f8") + facets + polygon(body, "none") + twinkle(33, 37, 12)


def twinkle(x, y, radius, colour=WHITE):
    return star(x, y, radius, colour, 4, .3, stroke="none")


def experience():
    return (star(64, 69, 60, gradient("#d2f76a", GREEN), inner=.55)
            + star(64, 69, 34, light(LIME, .6), inner=.55, stroke="none") + shine(58, 32, 9, 3, -62, .8))


def cog(x, y, radius, fill, teeth=8):
    corners = []
    for tooth in range(teeth):
        for share, reach in ((-.3, .76), (-.17, 1), (.17, 1), (.3, .76)):
            angle = 2 * math.pi * (tooth + share) / teeth
            corners.append((x + radius * reach * math.sin(angle), y - radius * reach * math.cos(angle)))
    return polygon(corners, fill) + circle(x, y, radius * .3, SLATE)


def junk():
    bolt = (rect(-10, -26, 20, 66, soft(ORANGE), 4) + line("M-9 6l18-4M-9 18l18-4M-9 30l18-4", width=3)
            + rect(-21, -40, 42, 19, soft(GOLD), 5))
    return (place(bolt, 86, 52, angle=32) + cog(52, 74, 46, gradient(WHITE, STEEL)) + shine(34, 58, 9, 3.5, -50, .9))


def gum():
    """A chew: a bone with a pink wrapper round it."""
    bone = path("M-26-14H26A18 18 0 1 1 52 0A18 18 0 1 1 26 14H-26A18 18 0 1 1-52 0A18 18 0 1 1-26-14Z",
                gradient(WHITE, light(WOOD)))
    wrapper = rect(-15, -20, 30, 40, gradient(light(PINK), "#f0569c"), 7) + twinkle(0, 0, 11)
    return place(bone + wrapper, 64, 64, .92, -40)


def tongs():
    arm = tube("M0-48L20 14Q28 34 14 46", SILVER, 9) + tube("M2-42L13-8", RED, 13)
    return place(mirrored(arm, 0) + circle(0, -46, 12, soft(GOLD)), 64, 64, 1.05, 38)


def magnet():
    pole = rect(-46, 22, 30, 24, gradient(WHITE, SILVER), 3)
    body = path("M-46 24V-4A46 46 0 0 1 46-4V24H16V-4A16 16 0 0 0-16-4V24Z", soft(RED))
    return place(mirrored(pole, 0) + body + shine(-22, -31, 13, 4.5, -42), 60, 60, .98, -30)


def heart():
    return (path("M64 114C-22 58 18-10 64 34C110-10 150 58 64 114Z", gradient("#ff8a98", "#ea3558"))
            + shine(34, 38, 13, 7, -42, .7))


def paw(colour):
    toes = (ellipse(x, y, 5.5, 7, colour) for x, y in ((-17, -3), (-7, -14), (7, -14), (17, -3)))
    return flat(path("M0-3Q8-3 14 10Q16 21 0 17Q-16 21-14 10Q-8-3 0-3Z", colour), *toes)


def ticket(colour, emblem):
    card = path(
        "M-48-34H48Q55-34 55-27V-10A10 10 0 0 0 55 10V27Q55 34 48 34H-48Q-55 34-55 27V10"
        "A10 10 0 0 0-55-10V-27Q-55-34-48-34Z", soft(colour))
    frame = rect(-35, -25, 70, 50, dark(colour, .2), 8, stroke=light(colour, .6), stroke_width=3)
    return place(card + frame + emblem, 64, 64, angle=-18)


def toothpaste():
    paste = (rect(-12, -56, 24, 18, soft(RED), 4) + path("M-12-40H12L22-28L27 44H-27L-22-28Z", gradient(WHITE, GLASS))
             + path("M-23-12Q0-24 23-12L25 24Q0 12-25 24Z", soft(TEAL), stroke_width=3) + twinkle(0, 1, 13)
             + rect(-29, 42, 58, 11, SILVER, 3))
    return place(paste, 64, 64, angle=35)


def phone():
    body = (rect(-31, -52, 62, 104, soft(PURPLE), 13) + rect(-22, -40, 44, 70, gradient(GLASS, SKY), 5, stroke_width=3)
            + flat(circle(0, 41, 4.5, WHITE)) + place(flat(heart()), -16, -20, .25))
    return place(body, 64, 64, angle=15)


def rice():
    return (path("M14 64Q12 44 30 40Q32 22 50 24Q64 10 78 24Q96 22 98 40Q116 44 114 64Z", gradient(WHITE, CREAM))
            + line("M44 44l6-3M66 34l6 3M80 50l6-3M56 53l6 1", WOOD, 3) + rect(44, 102, 40, 14, dark(RED), 4)
            + path("M8 62H120Q116 108 64 108Q12 108 8 62Z", soft(RED))
            + line("M26 78q9.5 12 19 2t19 2t19-2t19-2", CREAM))


def book():
    body = (rect(-38, -44, 78, 94, CREAM, 9) + line("M-26 42H32", WOOD, 3)
            + path("M-29-50H36Q42-50 42-44V34H-29Q-40 34-40 42V-39Q-40-50-29-50Z", soft(BLUE))
            + line("M-25-48V32", width=3) + star(8, -7, 21, YELLOW, stroke_width=3))
    return place(body, 64, 64, angle=-10)


def token(colour, emblem):
    return (
        circle(64, 64, 56, soft(colour))
        + circle(64, 64, 48, "none", stroke=WHITE, stroke_width=7, stroke_dasharray="16 21.7", stroke_linecap="butt")
        + circle(64, 64, 39, light(colour, .75), stroke_width=3.5) + emblem)


def small_snake():
    return (tube("M42 80Q60 90 66 80T58 62T72 48", GREEN, 10, 3) + ellipse(75, 48, 12, 10, GREEN, stroke_width=3)
            + flat(circle(77, 46, 2.8, INK)))


def bolt():
    return polygon([(76, 6), (24, 72), (58, 72), (48, 122), (104, 52), (70, 52)], gradient(YELLOW, ORANGE))


def small_boot(colour, **more):
    return path("M-15-20H7V-14H5V-3Q22 0 22 12V19H-1V16H-5V19H-15V8Q-12 0-13-14H-15Z", colour, **more)


def boost(colour, emblem):
    """A tile with the boosted thing on it and a green arrow in its corner."""
    arrow = polygon([(102, 72), (123, 98), (111, 98), (111, 120), (93, 120), (93, 98), (81, 98)], gradient(LIME, GREEN))
    return rect(8, 8, 106, 106, soft(colour), 26) + shine(32, 20, 13, 4, -12) + emblem + arrow


def small(icon, scale=.66):
    return place(group(icon, stroke_width=4 / scale), 60 - 64 * scale, 61 - 64 * scale, scale)


def cycle():
    half = tube("M-27-8A28 28 0 0 1 18-22", WHITE, 9, 3.5) + polygon([(33, -6), (9, -12),
                                                                      (29, -33)], WHITE, stroke_width=3.5)
    return place(half + place(half, angle=180), 60, 61, 1.1)


def crate():
    return (place(gum(), 24, 8, .55) + rect(26, 56, 68, 42, soft(WOOD), 5) + line("M28 77H92", width=3))


def icons():
    can = (rect(-17, -20, 34, 46, soft(RED), 7) + flat(rect(-15, -4, 30, 13, WHITE))
           + line("M-12-32v-10M0-30v-16M12-32v-10", WHITE))
    return {
        "coin": coin(),
        "gem": gem(),
        "exp": experience(),
        "junk": junk(),
        "gum": gum(),
        "tongs": tongs(),
        "magnet": magnet(),
        "heart": heart(),
        "toothpaste": toothpaste(),
        "phone": phone(),
        "rice": rice(),
        "book": book(),
        "ticket_guardian": ticket(ORANGE, paw(WHITE)),
        "ticket_foot": ticket(BLUE, flat(small_boot(WHITE))),
        "ticket_artifact": ticket(PURPLE,
                                  twinkle(-3, 0, 22) + twinkle(19, -11, 8)),
        "token_star": token(PURPLE, star(64, 66, 30, soft(GOLD), stroke_width=3.5)),
        "token_snake": token(TEAL, small_snake()),
        "token_book": token(ORANGE, place(book(), 33, 33, .48)),
        "icon_power_1": boost(RED, place(small_boot(CREAM, stroke_width=2.5), 55, 60, 1.7)),
        "icon_power_2": boost(TEAL, small(coin())),
        "icon_power_3": boost(ORANGE, place(paw(WHITE), 60, 60, 1.6)),
        "icon_auto_2": boost(BLUE,
                             cycle() + small(coin(), .27)),
        "icon_auto_3": boost(MINT, place(can, 58, 70, angle=14)),
        "icon_auto_4": boost(PURPLE, small(bolt(), .72)),
        "boost_gum_power": boost(NAVY, small(gum(), .72)),
        "boost_gum_cargo": boost(NAVY, crate()),
    }


# The other keys under which the mail box, the research page and the collection book ask for these.
ALIASES = {
    "coin": "item_coin1",
    "gem": "item_luby item_luby1",
    "junk": "item_metal item_metal1",
    "gum": "item_bone item_bone1",
    "boost_gum_cargo": "icon_research_bone1",
    "tongs": "item_tongs1",
    "magnet": "item_magnet1",
    "heart": "item_heart1",
    "ticket_guardian": "item_gachaG1",
    "ticket_foot": "item_gachaP1",
    "ticket_artifact": "item_gachaA1",
    "toothpaste": "item_event_toothpaste1",
    "token_star": "item_event_star1",
    "phone": "item_event_phone1",
    "token_snake": "item_rice1",
    "rice": "item_event_rice1",
    "token_book": "item_worm1",
    "book": "item_event_book1",
    "no_ads": "icon_skipad",
}


def generate():
    for key, icon in icons().items():
        save(f"common/{key}", SIZE, SIZE, icon)
    write("common/emoji.txt", "\n".join(f"{alias} ={key}" for key, names in ALIASES.items() for alias in names.split()))
