"""The guardians, from the alley raccoon to the star dragon: an icon and the rig parts of each."""

from goods import twinkle
from guardian_figure import DETAIL, OUTLINE, PART_SIZES, Figure, both, muzzle, round_eyes, smile
from svg import *

FIRST_ID = 5101
ICON_SIZE = 300
BUSH = "M-6 14Q60 30 80-20Q90-56 66-82Q60-56 36-42Q14-28-6-14Z"


def pointed_ears(colour, inner=PINK, height=104):
    return both(
        path(f"M-78-18Q-86-70-72-{height}Q-40-88-22-60Z", soft(colour))
        + flat(path(f"M-68-40Q-73-66-66-{height - 17}Q-50-76-40-60Z", inner)))


def round_ears(colour, inner, radius=24):
    return both(circle(-62, -54, radius, soft(colour)) + flat(circle(-63, -56, radius * .55, inner)))


def horns(colour):
    return both(path("M-58-44Q-78-76-58-110Q-52-78-28-60Z", soft(colour)))


def bushy_tail(colour, markings):
    return path(BUSH, soft(colour)) + clipped("tail", path(BUSH, WHITE), markings) + path(BUSH, "none")


def thin_tail(colour):
    return tube("M0 6Q52 16 50-20Q48-44 64-50", colour, 14, OUTLINE)


def lizard_tail(colour, tip=""):
    return tip + path("M-4-18Q44 0 70-42Q78 24-4 22Z", soft(colour))


def plume(*colours):
    return "".join(
        place(path("M0 0Q24-22 76 0Q24 22 0 0Z", soft(colour), stroke_width=6), angle=-52 + 26 * i)
        for i, colour in enumerate(colours))


def bat_wings(colour):
    return both(path("M-36-24Q-70-76-122-56Q-106-36-112-14Q-92-20-84 4Q-66-10-44 12Z", soft(colour)))


def feather_wings(fill):
    return both(path("M-36-26Q-80-34-120-66Q-128-38-106-26Q-116-8-90-2Q-90 18-44 14Z", fill))


def cape(colour):
    return path("M-40-44H40Q74 0 80 50H-80Q-74 0-40-44Z", soft(colour))


def scarf(colour):
    return path("M-42-38H42Q30-8 0 6Q-30-8-42-38Z", soft(colour), stroke_width=6)


def bow_tie(colour):
    return group(both(polygon([(0, -18), (-22, -28), (-22, -6)], colour)),
                 circle(0, -18, 6, colour),
                 stroke_width=DETAIL)


def crown():
    return (polygon([(-30, -60), (-38, -104), (-17, -86), (0, -112), (17, -86), (38, -104),
                     (30, -60)], gradient(YELLOW, ORANGE)) + circle(0, -76, 7, RED, stroke_width=3))


def beak():
    return path("M-16 22Q0 8 16 22Q8 36 0 39Q-8 36-16 22Z", soft(ORANGE), stroke_width=DETAIL)


def whiskers():
    return both(line("M-70 14l-26-6M-70 26l-26 4", width=3.5))


def snout(colour=CREAM):
    return ellipse(0, 36, 34, 27, colour)


def ruff(fill, points):
    return star(0, -10, 108, fill, points, .82, transform="scale(1.05 .88)")


def alley_friends():
    grey = "#9aa5c0"
    return [
        Figure(grey,
               WHITE,
               SLATE,
               behind_head=pointed_ears(grey, SLATE, 92),
               eyes=round_eyes(WHITE),
               outfit=scarf(GREEN),
               markings=ellipse(0, 40, 70, 32, WHITE) + both(path("M-4 0Q-30-36-66-14L-90 22Q-30 34-4 8Z", SLATE)),
               tail=bushy_tail(grey, line("M16-40L40 30M40-56L90-6M56-80L92-56", SLATE, 15))),
        Figure("#d9c8c0",
               WHITE,
               feet=PINK,
               behind_head=both(place(circle(0, 0, 38, soft("#d9c8c0")) + flat(circle(0, 0, 24, PINK)), -70, -58)),
               face=rect(-7, 31, 14, 13, WHITE, 3, stroke_width=3) + muzzle(PINK) + whiskers(),
               outfit=bow_tie(YELLOW),
               tail=tube("M0 6Q70 20 56-20T76-52", PINK, 6, 6)),
        Figure(YELLOW,
               light(YELLOW, .6),
               feet=ORANGE,
               face=beak(),
               tail=plume(YELLOW, YELLOW),
               hat=path("M-62-38Q-56-94 0-94T62-38L42-50L22-34L0-52L-22-34L-42-50Z", gradient(WHITE, CREAM))),
        Figure(GREEN,
               light(LIME, .6),
               face=line("M-34 26Q0 44 34 26", width=DETAIL),
               markings=ellipse(0, 66, 80, 30, light(LIME, .5)),
               skull="M-72-20C-84-74-14-80-10-44H10C14-80 84-74 72-20"
               "Q90 0 88 24C84 58 46 68 0 68S-84 58-88 24Q-90 0-72-20Z",
               eyes=round_eyes(WHITE),
               outfit=bow_tie(RED),
               behind_head=tube("M0-44Q-4-76 8-92", LIME, 5)
               + path("M-34-90Q6-136 52-84Q10-100-34-90Z", soft(LIME), stroke_width=6)),
        Figure(ORANGE,
               behind_head=pointed_ears(ORANGE),
               face=muzzle(PINK) + whiskers(),
               tail=thin_tail(ORANGE),
               markings=snout() + line("M0-66v28M-22-64l4 20M22-64l-4 20", dark(ORANGE), 9),
               outfit=tube("M-36-30Q0-16 36-30", RED, 7) + circle(0, -14, 10, soft(GOLD), stroke_width=DETAIL)),
        Figure(light(PINK, .25),
               light(PINK, .7),
               feet=BROWN,
               behind_head=pointed_ears(PINK, dark(PINK, .15), 84),
               face=ellipse(0, 22, 21, 14, PINK, stroke_width=DETAIL) + both(line("M-7 19v6", width=DETAIL)),
               hat=path("M-46-54Q-44-98 0-98T46-54Z", soft(YELLOW)) + rect(-56, -60, 112, 14, GOLD, 7)
               + line("M0-96v24", width=DETAIL),
               outfit=path("M-54 8H-26V-20H26V8H54Q60 48 0 48T-54 8Z", soft(BLUE), stroke_width=6),
               tail=tube("M6 6Q46 10 44-14Q30-28 28-8Q36 8 58-4", PINK, 6, 5)),
        Figure(WHITE,
               light(PINK, .7),
               face=muzzle(PINK),
               outfit=scarf(SKY),
               behind_head=both(
                   place(ellipse(0, 0, 20, 42, soft(WHITE)) + flat(ellipse(0, 0, 9, 29, PINK)), -38, -82, angle=-14))),
    ]


def wild_friends():
    return [
        Figure(NAVY,
               WHITE,
               feet=ORANGE,
               face=beak(),
               markings=both(ellipse(-30, 16, 40, 48, WHITE)),
               outfit=scarf(RED),
               hat=circle(0, -102, 13, WHITE) + path("M-52-54Q-44-96 0-96T52-54Z", soft(RED))
               + rect(-58, -62, 116, 20, WHITE, 10)),
        Figure("#ff7a3d",
               WHITE,
               feet=SLATE,
               behind_head=pointed_ears("#ff7a3d", SLATE, 116),
               outfit=bow_tie(TEAL),
               markings=both(path("M0 20Q-40 22-90-6V70H0Z", WHITE)),
               tail=bushy_tail("#ff7a3d", flat(circle(74, -74, 40, WHITE)))),
        Figure(WHITE,
               WHITE,
               SLATE,
               behind_head=round_ears(SLATE, INK),
               eyes=round_eyes(WHITE),
               markings=both(place(ellipse(0, 0, 24, 30, SLATE), -37, 4, angle=24)),
               hat=tube("M-70-34Q0-54 70-34", RED, 11),
               outfit=tube("M-52 16Q0 28 52 16", RED, 9) + line("M0 22l-12 18M0 22l12 18", RED, 8)),
        Figure(BROWN,
               light(WOOD),
               feet=ORANGE,
               face=beak(),
               tail=plume(BROWN, WOOD),
               behind_head=pointed_ears(BROWN, WOOD, 80),
               markings=both(circle(-34, 2, 33, CREAM, stroke=GOLD, stroke_width=6)),
               hat=rect(-32, -80, 64, 24, SLATE, 6) + polygon([(0, -108), (62, -88), (0, -70), (-62, -88)], soft(SLATE))
               + line("M0-90L48-82V-60", GOLD, DETAIL),
               outfit=line("M-20 0q6 10 12 0M8 0q6 10 12 0M-6 18q6 10 12 0", BROWN, DETAIL)),
        Figure("#ffb3cf",
               WHITE,
               face=smile(),
               tail=lizard_tail(PINK),
               outfit=star(0, 8, 17, TEAL, stroke_width=3.5),
               behind_head=both("".join(
                   place(ellipse(-92, 0, 28, 12, soft("#f0569c"), stroke_width=6), angle=turn)
                   for turn in (-10, 16, 42)))),
        Figure(SKY,
               WHITE,
               markings=ellipse(0, 62, 90, 44, WHITE),
               behind_head=path("M-24-60Q-6-108 30-114Q18-88 30-58Z", soft(BLUE)),
               face=both(polygon([(-22, 29), (-15, 42),
                                  (-8, 32)], WHITE, stroke_width=3)) + line("M-28 26Q0 38 28 26", width=DETAIL),
               tail=lizard_tail(SKY, path("M66-26Q40-44 42-70Q62-62 70-50Q82-58 94-52Q90-32 66-26Z", soft(BLUE))),
               outfit=tube("M-50 16Q0 34 50 16", ORANGE, 17)
               + both(line("M-24 16v15", WHITE, 10, stroke_linecap="butt"))),
        Figure(SILVER,
               NAVY,
               STEEL,
               skull="M-54-60H54Q80-60 80-34V40Q80 66 54 66H-54Q-80 66-80 40V-34Q-80-60-54-60Z",
               behind_head=tube("M0-60V-92", STEEL, 6) + circle(0, -100, 13, soft(RED))
               + both(rect(-96, -16, 24, 44, soft(ORANGE), 9)),
               markings=rect(-66, -32, 132, 84, NAVY, 22),
               eyes=flat(both(rect(-44, -15, 20, 30, "#7dffe0", 9))),
               face=line("M-13 29Q0 39 13 29", "#7dffe0", 5),
               outfit=flat(polygon([(5, -12), (-13, 13), (-1, 13), (-5, 32), (13, 7), (1, 7)], YELLOW)),
               tail=line("M0 6Q60 16 56-24", width=8) + line("M50-44v-12M62-44v-12", GOLD, 6)
               + rect(43, -46, 26, 24, ORANGE, 6, stroke_width=5)),
    ]


def legends():
    mist, night = "#ece8ff", "#5a48c8"
    spark = path("M70-30Q42-46 66-84Q70-66 84-64Q98-42 70-30Z", gradient(YELLOW, ORANGE), stroke_width=6)
    nostrils = both(line("M-7 18v2", width=DETAIL)) + both(
        polygon([(-13, 30), (-9, 41), (-4, 33)], WHITE, stroke_width=2.5)) + smile()
    return [
        Figure(mist,
               WHITE,
               face=smile(),
               tail=lizard_tail(mist),
               outfit=path("M-38-44H38Q62 0 64 58Q48 44 34 60Q16 44 0 60Q-16 44-34 60Q-48 44-64 58Q-62 0-38-44Z",
                           soft(mist)) + bow_tie(PURPLE),
               hat=path("M-42-56Q-24-112 44-120Q22-98 42-56Z", soft(PURPLE)) + ellipse(0, -54, 70, 12, soft(PURPLE))
               + flat(star(0, -82, 12, YELLOW))),
        Figure(LIME,
               WHITE,
               WHITE,
               feet=ORANGE,
               face=smile(),
               behind_head=both(tube("M-26-60L-44-96", LIME, 6) + circle(-46, -102, 13, soft(PINK))),
               eyes=flat(both(place(ellipse(0, 0, 21, 15, INK) + circle(-5, -4, 5, WHITE), -36, 0, angle=24))),
               outfit=path("M-42-38H42Q58-10 56 16Q54 48 0 48T-56 16Q-58-10-42-38Z", soft(WHITE))
               + circle(0, 6, 15, SKY, stroke_width=DETAIL) + tube("M-26 14L26-2", ORANGE, 3, 3)),
        Figure(GOLD,
               behind_head=ruff(gradient(ORANGE, BROWN), 14) + round_ears(GOLD, BROWN, 18),
               markings=snout(),
               face=muzzle(BROWN),
               hat=crown(),
               behind_body=cape(RED),
               tail=thin_tail(GOLD) + circle(66, -52, 16, BROWN)),
        Figure(WHITE,
               light(PURPLE, .75),
               feet=PURPLE,
               behind_head=pointed_ears(WHITE, PINK, 88),
               markings=snout(light(PINK, .65)),
               face=both(line("M-8 19v2", width=DETAIL)) + smile(),
               tail=plume(PINK, YELLOW, SKY),
               behind_body=feather_wings(gradient(WHITE, GLASS)),
               hat=(path("M0-68Q60-76 66-24Q30-24 0-68Z", soft(SKY), stroke_width=6)
                    + path("M24-66Q-60-90-64-22Q0-24 24-66Z", soft(PINK), stroke_width=6)
                    + polygon([(-15, -56), (0, -122),
                               (15, -56)], soft(GOLD), stroke_width=6) + line("M-10-74l18-6M-6-94l11-4", width=3))),
        Figure(RED,
               YELLOW,
               feet=GOLD,
               face=beak(),
               markings=both(ellipse(-32, 8, 32, 34, light(GOLD, .45))),
               tail=plume(YELLOW, ORANGE, RED),
               behind_head=path(
                   "M-36-52Q-60-84-40-108Q-34-90-20-88Q-22-112 6-124Q2-100 20-90Q30-96 40-110Q60-80 36-52Z",
                   gradient(YELLOW, ORANGE)),
               behind_body=feather_wings(gradient(YELLOW, RED))),
        Figure(TEAL,
               CREAM,
               behind_head=horns(CREAM) + polygon([(-16, -60), (0, -94), (16, -60)], soft(ORANGE)),
               markings=snout(light(TEAL, .55)),
               face=nostrils,
               behind_body=bat_wings(ORANGE),
               tail=lizard_tail(TEAL, spark),
               outfit=line("M-28 0H28M-28 18H28", WOOD, DETAIL)),
        Figure(night,
               light(PURPLE, .5),
               feet=GOLD,
               eyes=round_eyes(YELLOW),
               face=nostrils,
               hat=star(0, -42, 18, YELLOW, stroke_width=3.5),
               behind_head=ellipse(0, -98, 40, 12, "none", stroke=YELLOW, stroke_width=8) + horns(GOLD)
               + both(polygon([(-76, -16), (-114, -28), (-98, 0), (-112, 20), (-76, 26)], soft(PINK))),
               markings=snout(light(PURPLE, .5)) + twinkle(56, -28, 9) + twinkle(-66, -8, 6),
               behind_body=bat_wings(GOLD),
               tail=lizard_tail(night, star(72, -50, 23, YELLOW, stroke_width=6)),
               outfit=twinkle(0, 10, 22)),
    ]


def generate():
    aliases = []
    for guardian_id, figure in enumerate(alley_friends() + wild_friends() + legends(), FIRST_ID):
        skin = "default" if guardian_id == FIRST_ID else guardian_id
        for part, drawing in figure.parts().items():
            size = PART_SIZES[part]
            save(f"guardians/guardian_{skin}_{part}", size, size, place(drawing, size / 2, size / 2), outline=OUTLINE)
        save(f"equipment/icon_{guardian_id}",
             ICON_SIZE,
             ICON_SIZE,
             place(figure.portrait(), ICON_SIZE / 2, ICON_SIZE - 3),
             outline=OUTLINE)
        aliases.append(f"{guardian_id} =icon_{guardian_id}")
    write("equipment/emoji.txt", "\n".join(aliases))
