"""The palette and the drawing helpers that every picture generator shares.

Each helper returns a string of SVG, so pictures are put together with `+`. Shapes inherit the dark
outline from `save`; wrap them in `flat` to go without. Keyword arguments become attributes
(`stroke_width=2`, `opacity=.5`).
"""

import math
import re
from pathlib import Path

ART_DIR = Path(__file__).resolve().parents[2] / "assets" / "art"

INK = "#232850"
WHITE = "#ffffff"
CREAM = "#fff3d6"
RED = "#f2545b"
ORANGE = "#ff9838"
YELLOW = "#ffd93d"
GOLD = "#ffbe2e"
LIME = "#a5dd45"
GREEN = "#4cc55f"
MINT = "#45d6a4"
TEAL = "#25b5c0"
SKY = "#6cc8ff"
BLUE = "#3f8cf2"
NAVY = "#3b4699"
PURPLE = "#9a6bf0"
PINK = "#ff8fc0"
BROWN = "#a8693f"
WOOD = "#dda05e"
SKIN = "#ffd2a8"
SILVER = "#d3dcec"
STEEL = "#8d9bb8"
SLATE = "#4f587c"
GLASS = "#bfeaff"


def mix(first, second, share):
    """The colour that lies `share` of the way from the first to the second."""
    pairs = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def light(colour, share=.35):
    return mix(colour, WHITE, share)


def dark(colour, share=.25):
    return mix(colour, INK, share)


def gradient(*colours):
    """A fill that runs through the colours from top to bottom. `save` defines it from its id."""
    return "url(#v" + "-".join(colour[1:] for colour in colours) + ")"


def soft(colour):
    """The house fill: the colour, lit from above."""
    return gradient(light(colour, .25), dark(colour, .1))


def glow(colour):
    """A fill that fades from the colour at the centre to nothing at the edge."""
    return f"url(#r{colour[1:]})"


def number(value):
    return f"{round(value, 2):g}" if isinstance(value, float) else str(value)


def tag(name, content="", **attributes):
    if not content and name != "use" and "opacity" in attributes:
        # Plain opacity makes the rasteriser draw the shape on a layer as large as the whole picture.
        opacity = attributes.pop("opacity")
        attributes = {"fill_opacity": opacity, "stroke_opacity": opacity, **attributes}
    text = "".join(f' {key.replace("_", "-")}="{number(value)}"'
                   for key, value in attributes.items() if value is not None)
    return f"<{name}{text}>{content}</{name}>" if content else f"<{name}{text}/>"


def rect(x, y, width, height, fill, radius=0, **more):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius or None, fill=fill, **more)


def circle(x, y, radius, fill, **more):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **more)


def ellipse(x, y, radius_x, radius_y, fill, **more):
    return tag("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **more)


def path(outline, fill, **more):
    return tag("path", d=outline, fill=fill, **more)


def polygon(points, fill, **more):
    return path("M" + " ".join(f"{number(x)} {number(y)}" for x, y in points) + "Z", fill, **more)


def line(outline, colour=INK, width=None, **more):
    """An open stroke along a path."""
    return path(outline, "none", stroke=colour, stroke_width=width, **more)


def tube(outline, colour, width, edge=4.5):
    """A thick stroke with an outline of its own: a handle, a pipe, an arm."""
    return line(outline, INK, width + 2 * edge) + line(outline, colour, width)


def star(x, y, radius, fill, points=5, inner=.5, **more):
    corners = []
    for i in range(2 * points):
        reach, angle = radius * (inner if i % 2 else 1), math.pi * i / points
        corners.append((x + reach * math.sin(angle), y - reach * math.cos(angle)))
    return polygon(corners, fill, **more)


def shine(x, y, radius_x, radius_y, angle=0, opacity=.55):
    """The small white highlight."""
    return ellipse(x, y, radius_x, radius_y, WHITE, stroke="none", opacity=opacity,
                   transform=f"rotate({angle} {number(x)} {number(y)})" if angle else None)


def group(*parts, **attributes):
    return tag("g", "".join(parts), **attributes)


def flat(*parts, **attributes):
    """The parts without an outline."""
    return group(*parts, stroke="none", **attributes)


def place(content, x=0, y=0, scale=1, angle=0, flip=False):
    """Something drawn about the origin, moved to a point."""
    transform = f"translate({number(x)} {number(y)})"
    if angle:
        transform += f"rotate({number(angle)})"
    if scale != 1 or flip:
        transform += f"scale({number(-scale if flip else scale)} {number(scale)})"
    return group(content, transform=transform)


def mirrored(content, axis):
    """The content and its reflection in the vertical line x = axis."""
    return content + place(content, 2 * axis, flip=True)


def clipped(name, shape, *parts):
    """The parts, cut to a shape. The name must be unique within the picture."""
    return tag("clipPath", shape, id=name) + group(*parts, clip_path=f"url(#{name})")


def _define_fill(name):
    colours = ["#" + colour for colour in name[1:].split("-")]
    if name[0] == "r":
        stops = (tag("stop", offset=end, stop_color=colours[0], stop_opacity=1 - end) for end in (0, 1))
        return tag("radialGradient", "".join(stops), id=name)
    stops = (tag("stop", offset=i / (len(colours) - 1), stop_color=c) for i, c in enumerate(colours))
    return tag("linearGradient", "".join(stops), id=name, x2=0, y2=1)


def save(name, width, height, *parts, outline=None):
    """Writes assets/art/<name>.svg. The outline defaults to 3.5% of the shorter side."""
    body = group(*parts, stroke=INK, stroke_width=outline or min(width, height) * .035,
                 stroke_linejoin="round", stroke_linecap="round")
    fills = sorted(set(re.findall(r"url\(#([vr][0-9a-fA-F]{6}(?:-[0-9a-fA-F]{6})*)\)", body)))
    definitions = tag("defs", "".join(map(_define_fill, fills))) if fills else ""
    write(f"{name}.svg", tag("svg", definitions + body, xmlns="http://www.w3.org/2000/svg",
                             viewBox=f"0 0 {width} {height}"))


def write(name, text):
    file = ART_DIR / name
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text + "\n", encoding="utf-8")
