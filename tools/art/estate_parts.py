"""What buildings are made of. A building stands on the origin, and every `y` here is a height above it."""

from svg import *
from world_motifs import motif

LAMP = "#ffe98a"
SAND = "#f2cd8a"
CLAY = "#e59a62"
ICE = "#c9efff"
BRICK = "#dd6f55"
THIN = 1.6


def box(width, height, colour, y=0, x=0, radius=3):
    return rect(x - width / 2, -y - height, width, height, soft(colour), radius)


def taper(bottom, top, height, colour, y=0, x=0):
    """A wall or a roof that narrows upward; to a point when `top` is 0."""
    return polygon([(x - bottom / 2, -y), (x - top / 2, -y - height), (x + top / 2, -y - height),
                    (x + bottom / 2, -y)], soft(colour))


def gable(width, height, wall, roof, y, x=0):
    """The triangle of a wall under the two slopes of its roof."""
    reach = width / 2 + 5
    return taper(width, 0, height, wall, y, x) + tube(
        f"M{x - reach} {4 - y}L{x} {-y - height}L{x + reach} {4 - y}", roof, 10, 3)


def tiles(bottom, top, height, colour, y, x=0):
    rows = "".join(f"M{x - span / 2:.0f} {-y - height * share:.0f}h{span:.0f}"
                   for share in (.33, .66) for span in [bottom + (top - bottom) * share - 8])
    return taper(bottom, top, height, colour, y, x) + line(rows, dark(colour), THIN)


def dome(width, height, colour, y=0, x=0, **more):
    return (path(f"M{x - width / 2} {-y}a{width / 2} {height} 0 0 1 {width} 0Z", soft(colour), **more)
            + shine(x - width * .22, -y - height * .66, width * .11, height * .08, -35))


def onion(width, colour, y, x=0):
    outline = "M-34 0C-74-36-30-66 0-100C30-66 74-36 34 0Z"
    return place(path(outline, soft(colour), stroke_width=320 / width) + shine(-22, -42, 6, 15, 25),
                 x, -y, width / 100)


def arch(width, height, fill, y=0, x=0, **more):
    radius = width / 2
    return path(f"M{x - radius} {-y}v{radius - height}a{radius} {radius} 0 0 1 {width} 0v{height - radius}Z",
                fill, **more)


def door(colour, x=0, y=0, width=24, height=38):
    return arch(width, height, soft(colour), y, x) + flat(circle(x + width * .24, -y - height * .4, 2, YELLOW))


def pane(x, y, width=22, height=22, fill=GLASS):
    return (rect(x - width / 2, -y - height, width, height, soft(fill), 3, stroke_width=2.4)
            + line(f"M{x} {-y}v{-height}M{x - width / 2} {-y - height / 2}h{width}", INK, THIN))


def port(x, y, radius=10, fill=GLASS):
    return (circle(x, -y, radius, soft(fill), stroke_width=2.6)
            + shine(x - radius * .3, -y - radius * .35, radius * .35, radius * .2, -35, .8))


def windows(columns, rows, y, step=(24, 28), size=(15, 17), x=0, fill=GLASS):
    """A grid of small windows, a few of them lit."""
    return group(*(rect(x + (i - (columns - 1) / 2) * step[0] - size[0] / 2, -y - j * step[1] - size[1], *size,
                        LAMP if (i * 3 + j * 2) % 5 == 0 else fill, 2)
                   for i in range(columns) for j in range(rows)), stroke_width=2)


def slits(places, fill=LAMP, width=12, height=22):
    return "".join(arch(width, height, fill, y, x, stroke_width=2.2) for x, y in places)


def planks(width, height, colour, y=0, x=0, upright=False):
    if upright:
        seams = "".join(f"M{x - width / 2 + i} {-y - 3}v{6 - height}" for i in range(13, width - 5, 13))
    else:
        seams = "".join(f"M{x - width / 2 + 3} {-y - i}h{width - 6}" for i in range(13, height - 5, 13))
    return box(width, height, colour, y, x) + line(seams, dark(colour, .2), THIN)


def bricks(width, height, colour, y=0, x=0):
    spots = (rect(x - width / 2 + 5 + (i * 37) % (width - 22), -y - i - 6, 12, 6, dark(colour, .14), 2)
             for i in range(6, height - 8, 11))
    return box(width, height, colour, y, x) + flat(*spots)


def stripes(bottom, top, height, colour, y=0, x=0, count=5, other=WHITE):
    """Like `taper`, in upright stripes."""
    def corner(span, index, level):
        return x + span * (index / count - .5), -level

    bands = (polygon([corner(bottom, i, y), corner(top, i, y + height), corner(top, i + 1, y + height),
                      corner(bottom, i + 1, y)], soft(other if i % 2 else colour)) for i in range(count))
    edge = [corner(bottom, 0, y), corner(top, 0, y + height), corner(top, count, y + height), corner(bottom, count, y)]
    return flat(*bands) + polygon(edge, "none")


def canopy(width, top, height, colour, y, x=0, count=7, other=WHITE):
    """A striped roof with a scalloped edge."""
    step = width / count
    scallops = (path(f"M{x - width / 2 + i * step:.1f} {-y}v2a{step / 2:.1f} 7 0 0 0 {step:.1f} 0v-2Z",
                     other if i % 2 else colour, stroke_width=2.2) for i in range(count))
    return "".join(scallops) + stripes(width, top, height, colour, y, x, count, other)


def battlements(width, colour, y, x=0):
    count = round(width / 20)
    teeth = (box(11, 12, colour, y + 8, x + (width - 11) * (i / (count - 1) - .5), 1) for i in range(count))
    return "".join(teeth) + box(width, 12, colour, y, x, 2)


def flag(x, y, colour=RED, height=24):
    return line(f"M{x} {-y}v{-height}") + path(f"M{x} {-y - height}l20 6l-20 7Z", colour, stroke_width=2.2)


def mast(x, y, height, colour=RED):
    return line(f"M{x} {-y}v{-height}") + circle(x, -y - height, 4.5, colour, stroke_width=2.2)


def emblem(name, x, y, size=28):
    return motif(name, x, -y, size / 100, outline=220 / size)


def plaque(name, x, y, radius=17, colour=CREAM):
    return circle(x, -y, radius, soft(colour)) + emblem(name, x, y, radius * 1.35)


def smoke(x, y):
    return group(circle(x, -y - 7, 5, WHITE), circle(x + 8, -y - 20, 7.5, WHITE), stroke_width=2)


def balls(points, radius, *colours):
    return group(*(circle(x, -y, radius, soft(colours[i % len(colours)])) for i, (x, y) in enumerate(points)),
                 stroke_width=2)


def lights(width, y, x=0, count=7, colour=LAMP):
    return balls([(x + width * (i / (count - 1) - .5), y) for i in range(count)], 3, colour)


def railing(width, y, x=0, colour=WHITE):
    posts = "".join(f"M{x - width / 2 + i} {-y}v-12" for i in range(0, width + 1, 10))
    return tube(posts + f"M{x - width / 2} {-y - 12}h{width}", colour, 2, 1.5)


def truss(bottom, top, height, colour, bays=3, x=0):
    """Two legs, braced crosswise."""
    levels = [(round((bottom + (top - bottom) * i / bays) / 2), round(height * i / bays)) for i in range(bays + 1)]
    braces = "".join(f"M{x - a} {-low}L{x + b} {-high}H{x - b}L{x + a} {-low}"
                     for (a, low), (b, high) in zip(levels, levels[1:]))
    legs = f"M{x - bottom / 2} -2L{x - top / 2} {-height}M{x + bottom / 2} -2L{x + top / 2} {-height}"
    return tube(braces, light(colour), 2.5, 1.8) + tube(legs, colour, 6, 2.6)


def crown(x, y, size, colour=GREEN):
    """The leaves of a tree."""
    outline = "M-60 50a42 42 0 0 1-22-76a50 50 0 0 1 70-46a48 48 0 0 1 80 36a46 46 0 0 1-4 86Q0 64-60 50Z"
    return place(path(outline, soft(colour), stroke_width=3.2 / size) + shine(-40, -40, 16, 8, -30, .35), x, -y, size)


def palm(x, y=0, size=1):
    fronds = (place(path("M0 0Q24-24 50 4Q24-6 0 0Z", soft(GREEN)), 6, -90, angle=angle, flip=flip)
              for angle, flip in ((18, False), (-18, True), (-22, False), (22, True), (-66, False)))
    return place(tube("M0-2Q-6-50 6-88", WOOD, 7, 2.6) + "".join(fronds), x, -y, size)


def surfboard(x, colour, angle=0, y=0, size=1):
    return place(path("M-8 0Q-18-44 0-72Q18-44 8 0Z", soft(colour)) + line("M0-6V-60", WHITE, 3), x, -y, size, angle)


def crystal(x, width, height, colour, y=0):
    shoulder = y + height - width * 1.1
    return (polygon([(x - width / 2, -y), (x - width / 2, -shoulder), (x, -y - height), (x + width / 2, -shoulder),
                     (x + width / 2, -y)], soft(colour))
            + flat(polygon([(x, -y - 2), (x, -y - height + 5), (x + width / 2 - 2, -shoulder),
                            (x + width / 2 - 2, -y - 2)], dark(colour, .12))))


def halo(x, y, radius, colour=LAMP):
    return flat(circle(x, -y, radius, glow(colour)))
