"""Wheels, cabs, hulls and load beds for the vehicles, which face right and stand on y = 290."""

from svg import *
from world_motifs import around, motif

GROUND = 286


def wheels(radius, *positions, hub=SILVER):
    wheel = (circle(0, 0, radius, soft(SLATE)) + circle(0, 0, radius * .52, hub, stroke_width=5)
             + flat(circle(0, 0, radius * .16, INK)))
    return "".join(place(wheel, x, GROUND - radius) for x in positions)


def spoked(radius, *positions, colour=SLATE):
    wheel = (around(line(f"M0 0V{8 - radius}", INK, 4), 8)
             + tube(f"M0 {7 - radius}a{radius - 7} {radius - 7} 0 1 0 .1 0", colour, 10, 6)
             + circle(0, 0, 9, YELLOW, stroke_width=5))
    return "".join(place(wheel, x, GROUND - radius) for x in positions)


def tracks(left, right):
    return rect(left, GROUND - 62, right - left, 62, soft(SLATE), 31) + "".join(
        circle(x, GROUND - 31, 16, SILVER, stroke_width=5) for x in range(left + 32, right - 20, 48))


def bar(outline, colour, width=11):
    return tube(outline, colour, width, 6)


def pane(outline):
    return path(outline, gradient(SKY, GLASS), stroke_width=6)


def portholes(y, *positions, radius=14):
    return "".join(circle(x, y, radius, gradient(SKY, GLASS), stroke_width=6) for x in positions)


def heap(left, right, y):
    """Bin bags and bales that peep over the side of a load bed."""
    count = max(1, (right - left) // 58)
    step, parts = (right - left - 16) / count, []
    for i in range(count):
        colour = (GREEN, WOOD, BLUE, PINK, SILVER)[(i + left // 10) % 5]
        bag = (path("M-8-44l-9-17h34l-9 17", colour) + ellipse(0, -10, 32, 36, soft(colour))
               + shine(-12, -24, 6, 10, 30))
        bale = rect(-27, -42, 54, 56, soft(colour), 6) + line("M0-40V10", CREAM, 9, stroke_linecap="butt")
        parts.append(place(bale if i % 2 else bag, left + 8 + step * (i + .5), y, angle=(-8, 9, 4)[i % 3]))
    return group(*parts, stroke_width=6)


def bed(left, right, top, bottom, colour, emblem="cycle"):
    """An open tub with its load."""
    height = bottom - top
    return (heap(left, right, top) + path(f"M{left} {top}H{right}L{right - 10} {bottom}H{left + 10}Z", soft(colour))
            + rect(left - 6, top - 6, right - left + 12, 18, light(colour), 8)
            + motif(emblem, (left + right) / 2, top + 6 + height / 2, min(.75, (height - 24) / 100), outline=7))


def box(left, right, top, bottom, colour, emblem=None):
    """A ribbed freight container."""
    ribs = line("".join(f"M{x} {top + 15}V{bottom - 15}" for x in range(left + 20, right - 10, 22)),
                dark(colour, .22), 5)
    badge = motif(emblem, (left + right) / 2, (top + bottom) / 2, min(.95, (bottom - top - 20) / 100)) if emblem else ""
    return rect(left, top, right - left, bottom - top, soft(colour), 9) + ribs + badge


def stack(left, bottom, columns, rows, width=76, height=50):
    colours = (RED, YELLOW, TEAL, ORANGE, BLUE, LIME, PINK)
    return "".join(box(left + i * width, left + (i + 1) * width, bottom - (j + 1) * height, bottom - j * height,
                       colours[(i + 3 * j) % 7])
                   for i in range(columns) for j in range(rows))


def cab(x, top, colour, nose=0):
    """A driver's cab from x to the front bumper, with a bonnet if it has a nose."""
    front = 462 - nose
    body = (f"M{x} 246V{top + 16}q0-16 16-16H{front - 44}q14 0 20 14L{front} {top + 78}"
            + ("H440q22 2 22 24" if nose else "") + "V246Z")
    return (path(body, soft(colour)) + pane(f"M{x + 18} {top + 18}H{front - 42}L{front - 20} {top + 72}H{x + 18}Z")
            + line(f"M{x + 20} {top + 92}h18", INK, 6) + rect(446, 200, 19, 20, YELLOW, 7, stroke_width=5)
            + rect(432, 230, 40, 20, SILVER, 8))


def chassis(left=20):
    return rect(left, 222, 440 - left, 26, SLATE, 8)


def beacon(x, y):
    return path(f"M{x - 15} {y}c0-32 30-32 30 0Z", soft(ORANGE), stroke_width=6)


def hull(colour, top=206):
    return (path(f"M14 {top}H360L468 {top - 24}Q450 260 402 {GROUND}H56Q22 262 14 {top}Z", soft(colour))
            + line(f"M34 {top + 22}H364L440 {top + 4}", WHITE, 8))


def bridge(x, top, bottom=210):
    return (rect(x + 14, top - 38, 32, 44, RED, 5) + rect(x, top, 92, bottom - top, soft(WHITE), 10)
            + portholes(top + 30, x + 28, x + 64, radius=11))


def exhaust(x, y, scale=1, colour=ORANGE):
    return place(path("M0-22Q-40-26-70 0Q-40 26 0 22Z", soft(colour), stroke_width=6)
                 + flat(path("M0-10Q-22-12-42 0Q-22 12 0 10Z", CREAM))
                 + path("M-6-27L26-18V18L-6 27Z", soft(STEEL)), x, y, scale)


def skids(left, right):
    return (line(f"M{left + 40} 230V278M{right - 56} 230V278", INK, 11)
            + bar(f"M{left} 279H{right - 22}q16 0 22-14", SILVER, 9))


def propeller(x, y):
    return line(f"M{x} {y}h36", INK, 12) + ellipse(x, y - 24, 10, 24, GOLD) + ellipse(x, y + 24, 10, 24, GOLD)
