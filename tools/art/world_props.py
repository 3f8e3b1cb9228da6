"""Scenery that several backgrounds share. A prop stands on the point (x, y)."""

import random

from svg import *
from world_motifs import around, motif

WIDTH, HEIGHT, HORIZON = 1000, 2100, 1480
CHEERFUL = (RED, YELLOW, MINT, SKY, PINK, ORANGE, PURPLE)


class Room(str):
    """Walls, floor and sky, which go on past the sides of the picture in a wide window. They repeat every
    WIDTH across, so that the picture and the room beside it meet without a seam; props stay in the picture."""


class Beside(Room):
    """Drawn in the room beside the picture only, in place of something that keeps to the picture."""


def room(*parts):
    return Room("".join(parts))


def wrapped(content):
    """Content that lies between -WIDTH and 2 * WIDTH, with copies a WIDTH to either side: what leaves the
    picture at one side comes back at the other, so the room repeats across without a seam."""
    return room(place(content, -WIDTH), content, place(content, WIDTH))


def landmark(content, beside):
    """A skyline, hills or mountains, which would repeat at every picture's width in the room. They keep to
    the picture, and beside it the room goes on with `beside`, flat, as they meet the picture's edge."""
    return str(content), Beside(beside)


def spaced(first, step, last=WIDTH):
    """Points `step` apart from `first`, the step nudged so that a whole number of them fill the WIDTH."""
    pitch = WIDTH / max(1, round(WIDTH / step))
    points = (first + i * pitch for i in range(-1, round(WIDTH / pitch) + 1))
    return [x for x in points if -pitch < x < last]


def band(top, bottom, fill, **more):
    return room(rect(-10, top, WIDTH + 20, bottom - top, fill, **more))


def band_below(y, top, bottom, first, last):
    """What lies below y of a shape from top to bottom filled from the first colour to the last: the band
    that goes on beside the picture from where its edge meets the shape."""
    return band(y, bottom, gradient(mix(first, last, (y - top) / (bottom - top)), last))


def sky(*colours):
    return room(flat(band(0, HORIZON + 40, gradient(*colours))))


def ground(colour, top=HORIZON):
    return band(top, HEIGHT + 10, gradient(light(colour, .22), colour, colour))


def faded_at_sides(name, content):
    """Content drawn in the middle of the picture only, fading out toward its sides, where the room goes on
    without it: the lines of a floor that run to the picture's own vanishing point."""
    stops = "".join(tag("stop", offset=offset, stop_color=colour)
                    for offset, colour in ((0, "#000000"), (.22, "#ffffff"), (.78, "#ffffff"), (1, "#000000")))
    return (tag("linearGradient", stops, id=f"{name}-fade")
            + tag("mask", rect(0, 0, WIDTH, HEIGHT, f"url(#{name}-fade)", stroke="none"), id=name)
            + group(content, mask=f"url(#{name})"))


def faded_at_top(name, content, reach=220):
    """Content that fades out over the picture's top, which lies off screen in a portrait window: a tall
    window shows the room reflected above the picture, plain where the content would be cut off."""
    stops = "".join(tag("stop", offset=number(offset), stop_color=colour)
                    for offset, colour in ((0, "#000000"), (reach / HEIGHT, "#ffffff"), (1, "#ffffff")))
    return (tag("linearGradient", stops, id=f"{name}-top", x2=0, y2=1)
            + tag("mask", rect(-WIDTH, 0, 3 * WIDTH, HEIGHT, f"url(#{name}-top)", stroke="none"), id=name)
            + group(content, mask=f"url(#{name})"))


def scatter(seed, count, top, bottom, margin=0):
    """Repeatable points across the picture, each with a share from 0 to 1 to vary it by."""
    dice = random.Random(seed)
    points = [(dice.randrange(WIDTH), dice.randrange(top, bottom), round(dice.random(), 2)) for _ in range(count)]
    return [(x, y, share) for x, y, share in points if margin <= x < WIDTH - margin]


def receding_x(column, y):
    """Where a line on the floor that runs to the vanishing point crosses the height y."""
    return round(500 + column * (y - 900) / (HORIZON - 900))


def floor_lines(colour, spacing, rows=()):
    """The lines that run away to the vanishing point, and those across, which go on beside the picture."""
    away = "".join(f"M{500 + x} {HORIZON}L{receding_x(x, HEIGHT)} {HEIGHT}"
                   for x in range(-6 * spacing, 7 * spacing, spacing))
    across = room(line("".join(f"M-10 {y}H{WIDTH + 10}" for y in rows), colour, 3)) if rows else ""
    return faded_at_sides("floor", line(away, colour, 3)), across


def cloud(x, y, scale=1, colour=WHITE, opacity=.95):
    shape = "M-110 0a36 36 0 0 1 8-71a56 56 0 0 1 104-22a42 42 0 0 1 74 26a34 34 0 1 1 30 67Z"
    return place(flat(path(shape, gradient(colour, colour, mix(colour, SKY, .25))), opacity=opacity), x, y, scale)


def sun(x, y, radius, colour="#fff3a8"):
    return flat(circle(x, y, radius * 3.2, glow(colour), opacity=.7), circle(x, y, radius * 1.7, colour, opacity=.25),
                circle(x, y, radius * 1.3, colour, opacity=.35), circle(x, y, radius, colour))


def birds(x, y, colour=WHITE):
    return line("".join(f"M{x + dx} {y + dy}q14-16 26 0q12-16 26 0" for dx, dy in ((0, 0), (62, -34), (84, 26))),
                colour, 5)


def starfield(seed, count, bottom):
    return wrapped(flat(*(star(x, y, 9 + 50 * (size - .8), CREAM, 4, .3) if size > .8
                          else circle(x, y, 1.2 + size * 3, WHITE, opacity=.35 + size * .7)
                          for x, y, size in scatter(seed, count, 0, bottom))))


def hills(y, height, colour, count=3, shift=0):
    step = WIDTH / max(1, round(WIDTH * count / (WIDTH + 400)))
    outline = f"M{number(shift - WIDTH)} {y}" + f"q{number(step / 2)} {-2 * height} {number(step)} 0" * round(3 * WIDTH / step)
    along = (WIDTH - shift) % step / step
    edge = y - 4 * height * along * (1 - along)
    return landmark(flat(path(outline + f"V{HORIZON + 40}H{number(shift - WIDTH)}Z",
                              gradient(light(colour, .15), colour))),
                    flat(band_below(edge, y - height, HORIZON + 40, light(colour, .15), colour)))


def window_grid(x, y, columns, rows, width, height, gap, fill, radius=3, **more):
    return group(*(rect(x + i * (width + gap), y + j * (height + gap), width, height, fill, radius)
                   for i in range(columns) for j in range(rows)), **more)


def skyline(seed, lowest, highest, colour, lamp, base=HORIZON):
    dice, x, parts, tops = random.Random(seed), -30, [], []
    while x < WIDTH:
        columns, top = dice.randint(3, 5), dice.randint(highest, lowest)
        width = columns * 24 + 14
        parts.append(rect(x, top, width, base - top, colour, 4) + rect(x + 22, top - 18, width - 44, 20, colour))
        # The buildings, and their copies a WIDTH to the left, that stand across the picture's left edge.
        tops += [top - 18 if left + 22 <= 0 <= left + width - 22 else top
                 for left in (x, x - WIDTH) if left <= 0 <= left + width]
        if dice.random() < .35:
            parts.append(rect(x + width // 2 - 2, top - 70, 5, 60, colour))
        for column in range(columns):
            dashes = " ".join(f"16 {dice.choice((14, 14, 14, 44))}" for _ in range(5))
            parts.append(line(f"M{x + 19 + column * 24} {top + 20}V{base}", lamp, 12, stroke_dasharray=dashes))
        x += width + dice.randint(-6, 14)
    return landmark(wrapped(flat(*parts, stroke_linecap="butt")), flat(band(min(tops), base, colour)))


def tree(x, y, scale=1, colour=GREEN):
    crown = "M-60-110a52 52 0 0 1-26-92a56 56 0 0 1 66-66a54 54 0 0 1 92 44a58 58 0 0 1-8 114Q0-90-60-110Z"
    return place(path("M-18 0L-11-130H11L18 0Z", BROWN) + path(crown, soft(colour))
                 + flat(circle(-34, -216, 24, light(colour)), circle(34, -176, 14, light(colour)),
                        circle(-50, -152, 10, light(colour))), x, y, scale)


def pine(x, y, scale=1, colour="#3fa877"):
    tiers = "".join(path(f"M0 {-110 - i * 42}L{56 - i * 12} {-24 - i * 50}H{i * 12 - 56}Z", soft(colour))
                    for i in range(3))
    return place(rect(-9, -30, 18, 30, BROWN) + tiers, x, y, scale)


def bush(x, y, scale=1, colour=GREEN, berry=PINK):
    return place(path("M-70 0a34 34 0 0 1 16-56a44 44 0 0 1 80-12a40 40 0 0 1 44 68Z", soft(colour))
                 + flat(*(circle(a, b, 6, berry) for a, b in ((-42, -28), (-8, -62), (14, -26), (44, -42)))), x, y,
                 scale)


def tuft(x, y, colour):
    return line(f"M{x} {y}l-11-16M{x + 5} {y}v-22M{x + 10} {y}l11-16", colour, 4)


def bunting(left, right, sag, count=11, reach=(40, WIDTH - 40)):
    """Pennants on a string across the picture, hung from two heights on hooks at the `reach` of it."""
    start, end = reach
    span = end - start
    hooks = "".join(circle(x, y, 9, WOOD) for x, y in ((start, left), (end, right)))
    parts = [line(f"M{start} {left}Q{(start + end) // 2} {(left + right) // 2 + 2 * sag} {end} {right}")]
    for i in range(count):
        t = (i + .5) / count
        tilt = math.degrees(math.atan2(right - left + 4 * sag * (1 - 2 * t), span))
        parts.append(place(path("M-32 0H32L0 68Z", soft(light(CHEERFUL[i % 7], .15))),
                           start + span * t, left + (right - left) * t + 4 * sag * t * (1 - t), angle=tilt))
    return "".join(parts) + hooks


def lamp_post(x, y, scale=1):
    return place(flat(circle(0, -300, 90, glow("#fff3a8"))) + rect(-6, -280, 12, 280, SLATE)
                 + rect(-16, -44, 32, 44, SLATE, 8)
                 + path("M-26-324H26L17-274H-17Z", soft(YELLOW)) + path("M-34-322L0-352L34-322Z", SLATE), x, y, scale)


def crate(x, y, size, colour=WOOD):
    return place(rect(-50, -100, 100, 100, soft(colour), 4) + rect(-37, -87, 74, 74, dark(colour, .14))
                 + line("M-32-18L32-82", light(colour, .15), 13), x, y, size / 100)


def drum(x, y, scale, colour):
    return place(rect(-36, -100, 72, 100, soft(colour), 8) + rect(-39, -74, 78, 9, light(colour), 4)
                 + rect(-39, -36, 78, 9, light(colour), 4), x, y, scale)


def balloon(x, y, colour, scale=1):
    return place(line("M0 44q-14 40 0 70t0 60") + path("M0 38l-8 14h16Z", colour) + ellipse(0, 0, 35, 43, soft(colour))
                 + shine(-13, -16, 7, 12, 25), x, y, scale)


def hot_air_balloon(x, y, scale, colour):
    return place(line("M-22 84L-14 118M22 84L14 118") + rect(-19, 114, 38, 28, WOOD, 6)
                 + path("M-24 88C-150-30-50-84 0-84S150-30 24 88Z", soft(colour))
                 + path("M-10 88C-72-30-26-84 0-84S72-30 10 88Z", CREAM)
                 + path("M0 88C-30-30-10-84 0-84S30-30 0 88Z", YELLOW), x, y, scale)


def potted_plant(x, y, scale=1, pot=ORANGE):
    leaves = "".join(place(path("M0 0Q-34-60 0-104Q34-60 0 0Z", soft(GREEN)), 0, -48, angle=a)
                     for a in (-42, 42, -16, 18))
    return place(leaves + path("M-32-48H32L24 0H-24Z", soft(pot)) + rect(-38, -60, 76, 17, light(pot), 6), x, y, scale)


def books(x, y, count, first=0):
    parts = []
    for i in range(count):
        height = 62 + (i * 7 + first * 3) % 4 * 9
        parts.append(rect(x + i * 23, y - height, 23, height, light(CHEERFUL[(i + first) % 7], .15), 3)
                     + line(f"M{x + i * 23 + 7} {y - height + 15}h9", WHITE, 4))
    return "".join(parts)


def shelf(x, y, width):
    return (flat(rect(x + 8, y + 14, width - 16, 16, INK, 8, opacity=.12))
            + mirrored(path(f"M{x + 24} {y + 10}v38l30-38Z", WOOD), x + width // 2)
            + rect(x, y, width, 17, soft(WOOD), 7))


def framed(x, y, emblem, colour, scale=1, angle=0):
    return place(rect(-58, -66, 116, 132, WOOD, 8) + rect(-46, -54, 92, 108, light(colour, .55), 3)
                 + motif(emblem, scale=.72, outline=4), x, y, scale, angle)


def spokes(length, count, colour, width):
    return around(line(f"M0 0V{-length}", colour, width), count)
