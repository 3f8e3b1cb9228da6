"""The figure that all guardians share, cut into the parts that the game moves on bones.

Every part is drawn about its own joint. The sizes and joints match scenes/kit/guardian.cpp.
"""

from dataclasses import dataclass

from svg import *

OUTLINE = 7
DETAIL = 4.5
PART_SIZES = {"tail": 200, "leg": 90, "body": 260, "arm": 130, "head": 260, "eyes": 130, "mouth": 60}
SKULL = "M0-66C52-66 84-32 84 12C84 52 46 68 0 68S-84 52-84 12C-84-32-52-66 0-66Z"
TORSO = "M-36-50H36Q58-14 56 16Q54 48 0 48T-56 16Q-58-14-36-50Z"


def both(content):
    return mirrored(content, 0)


def round_eyes(rim=None):
    white = ellipse(-34, 0, 17, 19, rim) if rim else ""
    glints = (circle(x - 4, -6, 5, WHITE) + circle(x + 4, 6, 2.4, WHITE) for x in (-34, 34))
    return flat(both(white + ellipse(-34, 0, 12, 15, INK)), *glints)


def smile():
    return line("M-13 29Q0 39 13 29", width=DETAIL)


def muzzle(nose=INK):
    return (line("M-16 28Q-8 38 0 27Q8 38 16 28", width=DETAIL)
            + path("M-8 15H8Q8 22 0 25Q-8 22-8 15Z", nose, stroke_width=3))


@dataclass
class Figure:
    fur: str
    belly: str = CREAM
    limbs: str = ""
    feet: str = ""
    skull: str = SKULL
    behind_head: str = ""
    markings: str = ""
    face: str = muzzle()
    hat: str = ""
    eyes: str = round_eyes()
    behind_body: str = ""
    outfit: str = ""
    tail: str = ""

    def head(self):
        blush = flat(both(ellipse(-58, 28, 12, 8, "#ff6f91", opacity=.5)))
        return (self.behind_head + path(self.skull, soft(self.fur))
                + clipped("skull", path(self.skull, WHITE), flat(self.markings)) + path(self.skull, "none")
                + shine(-42, -42, 15, 6, -32, .45) + blush + self.face + self.hat)

    def parts(self):
        limbs = self.limbs or self.fur
        return {
            "tail":
            self.tail or circle(12, 4, 16, soft(self.fur)),
            "leg":
            path("M-16-14H16V8Q24 14 23 23Q22 30 14 30H-14Q-22 30-23 23Q-24 14-16 8Z", soft(self.feet or limbs)),
            "body":
            (self.behind_body + path(TORSO, soft(self.fur)) + flat(ellipse(0, 10, 33, 30, self.belly)) + self.outfit),
            "arm":
            path("M-12 0A12 12 0 0 1 12 0L16 36A16 16 0 0 1-16 36Z", soft(limbs)),
            "head":
            self.head(),
            "eyes":
            self.eyes,
            "mouth": (path("M-15 0Q0 3 15 0Q15 22 0 22T-15 0Z", "#8c2748", stroke_width=DETAIL)
                      + flat(ellipse(0, 15, 8, 4.5, PINK))),
        }

    def portrait(self):
        """The whole figure, with its feet on the origin."""
        part = self.parts()
        return (place(part["tail"], 42, -46) + both(place(part["leg"], -26, -33)) + place(part["body"], 0, -68)
                + place(part["head"], 0, -168) + place(part["eyes"], 0, -166)
                + both(place(part["arm"], -44, -90, angle=28)))
