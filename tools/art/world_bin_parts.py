"""The interchangeable parts of a bin, in its 600 x 600 box. Sides and feet are the left ones."""

from svg import *
from world_motifs import motif


def material(kind, colour, accent):
    """A fill that tiles the body, as (definition, fill)."""
    seam, pale = dark(colour, .3), light(colour, .3)
    width, height, tile = {
        "plain": (60, 60, ""),
        "ribs": (60, 60, rect(20, 0, 20, 60, seam, opacity=.6) + rect(40, 0, 6, 60, pale)),
        "stripes": (120, 60, rect(30, 0, 60, 60, accent)),
        "bands": (60, 130, rect(0, 40, 60, 55, accent)),
        "dots": (120, 120, circle(30, 30, 18, accent) + circle(90, 90, 18, accent)),
        "checks": (120, 120, path("M0 0h60v120h60V60H0Z", accent)),
        "weave": (100, 80, rect(4, 5, 70, 30, pale, 14) + rect(54, 45, 70, 30, pale, 14)
                  + rect(-46, 45, 70, 30, pale, 14)
                  + line("M87 0V40M37 40V80", seam, 10)),
        "mesh": (60, 60, line("M0 0L60 60M60 0L0 60", pale, 8)),
        "planks": (300, 76, line("M0 4H300", seam, 8) + line("M40 30h90M170 52h70", pale, 5)),
        "staves": (75, 260, line("M37 0V260", seam, 7) + rect(0, 150, 75, 34, accent)),
        "bricks": (120, 110, line("M0 4H120M0 59H120M30 4V59M90 59V110", pale, 7)),
        "plates": (150, 150, rect(0, 0, 150, 150, "none", stroke=seam, stroke_width=8)
                   + line("M22 22v0M128 22v0M22 128v0M128 128v0", pale, 15)),
        "waves": (120, 90, line("M0 45q30-36 60 0t60 0", accent, 16)),
        "zigzag": (100, 130, line("M0 40L50 85L100 40", accent, 22)),
        "scales": (80, 80, line("M0 0a40 38 0 0 0 80 0M-40 40a40 38 0 0 0 80 0a40 38 0 0 0 80 0", pale, 7)),
        "hazard": (120, 120, path("M0 0H60L0 60ZM120 0V60L60 120H0Z", accent)),
        "windows": (75, 90, rect(16, 20, 43, 54, accent, 7)),
        "stars": (150, 150, star(38, 40, 22, accent) + star(112, 112, 15, WHITE, 4, .35) + circle(108, 36, 5, WHITE)),
        "circuit": (150, 150, line("M0 40H50L85 75H150M40 150V112H80M40 0V14", accent, 7)
                    + circle(86, 112, 12, accent)),
        "facets": (120, 160, path("M60 0L120 80L60 160Z", pale) + path("M60 0L0 80L60 160Z", seam, opacity=.5)),
    }[kind]
    tile = flat(rect(0, 0, width, height, colour), tile, stroke_linecap="round")
    return tag("pattern", tile, id="tile", width=width, height=height, patternUnits="userSpaceOnUse"), "url(#tile)"


def rim(kind, colour, accent):
    """What stands on the top edge, at y = 76."""
    fill = soft(accent)
    return {
        "flat": "",
        "scallop": "".join(circle(x, 74, 30, fill) for x in range(125, 500, 58)),
        "castle": "".join(rect(x, 34, 50, 50, soft(colour), 6) for x in range(115, 450, 80)),
        "spikes": path("M100 80" + "l33.3-56l33.3 56" * 6 + "Z", fill),
        "arch": path("M130 80Q300-50 470 80Z", fill),
        "handle": tube("M170 80C170 0 430 0 430 80", accent, 16, 6),
        "ears": mirrored(circle(165, 60, 48, soft(colour)) + circle(165, 62, 24, PINK, stroke="none"), 300),
        "horns": mirrored(path("M150 80Q116 50 132 10Q160 48 210 56V80Z", soft(CREAM)), 300),
        "eyes": mirrored(circle(220, 52, 42, WHITE) + circle(226, 48, 15, INK) + shine(220, 42, 6, 6, opacity=1), 300),
        "bulbs": "".join(circle(130 + 68 * i, 52, 21, soft((YELLOW, PINK, SKY)[i % 3])) for i in range(6)),
        "stacks": mirrored(rect(140, 22, 46, 60, soft(STEEL)) + rect(130, 12, 66, 22, fill, 8)
                           + rect(216, 44, 36, 40, soft(STEEL), 6), 300),
        "aerials": mirrored(tube("M200 80L164 30", SILVER, 8) + circle(160, 26, 17, fill), 300),
        "steps": rect(140, 50, 320, 36, fill, 6) + rect(210, 24, 180, 30, fill, 6),
        "crown": path("M150 80L130 20L200 52L230 12L270 44L300 8L330 44L370 12L400 52L470 20L450 80Z", soft(GOLD)),
    }[kind]


def feet(kind, colour, accent):
    def wheel(x, radius, hub):
        return circle(x, 587 - radius, radius, soft(SLATE)) + circle(x, 587 - radius, radius * .45, hub)
    return {
        "pads": rect(116, 548, 84, 39, soft(accent), 14),
        "balls": circle(150, 562, 26, soft(accent)) + shine(142, 553, 8, 5, -30),
        "wheels": wheel(146, 33, SILVER),
        "bogies": wheel(128, 30, accent) + wheel(196, 30, accent),
        "paws": path("M100 587C92 524 204 524 196 587Z", soft(light(colour))) + line("M132 586v-16M164 586v-16"),
        "plinth": path("M300 587H66V570H100V548H300", soft(accent)),
        "tracks": rect(76, 537, 180, 50, soft(SLATE), 25)
    + "".join(circle(x, 562, 12, accent) for x in (104, 145, 187, 228)),
        "legs": tube("M160 548L112 576", SILVER, 14) + rect(72, 571, 78, 16, accent, 8),
        "jets": path("M126 560Q118 582 156 592Q194 582 186 560Z", gradient(WHITE, SKY), stroke=BLUE)
                + path("M128 540H184L196 566H116Z", soft(STEEL)),
        "curls": tube("M184 552Q150 580 116 578Q92 572 108 556", accent, 12),
    }[kind]


def side(kind, colour, accent):
    fill = soft(accent)
    return {
        "none": "",
        "grips": tube("M66 170H34Q22 170 23 184L27 246Q28 260 42 260H72", accent, 14),
        "mug": tube("M66 160C-4 130 0 360 82 390", accent, 20),
        "rings": tube("M40 190a24 34 0 1 0 .1 0", accent, 10) + rect(36, 172, 36, 26, fill, 8),
        "arms": tube("M76 300Q26 296 30 230", colour, 22) + circle(31, 212, 24, fill),
        "wings": path("M72 330Q30 324 30 290Q10 276 18 244Q0 220 8 130Q36 180 70 190Z", gradient(WHITE, light(accent)))
                 + line("M20 244l36 16M32 290l30 8"),
        "fins": path("M76 330Q10 410 10 550L92 500Z", fill),
        "pipes": tube("M68 150H48Q30 150 30 170V440Q30 464 54 464H90", accent, 20)
                 + rect(10, 240, 40, 20, SILVER, 5) + rect(10, 370, 40, 20, SILVER, 5),
        "tanks": rect(40, 300, 50, 110, SLATE) + rect(12, 250, 52, 220, fill, 26) + rect(12, 300, 52, 26, WHITE),
        "boosters": path("M24 470Q16 520 42 560Q68 520 60 470Z", gradient(YELLOW, RED)) + rect(50, 360, 40, 50, SLATE)
                    + rect(14, 300, 56, 170, soft(SILVER), 8) + path("M14 304Q18 256 42 232Q66 256 70 304Z", fill),
        "panels": line("M40 220H76M40 380H86", INK, 14) + rect(8, 160, 44, 280, soft(BLUE), 5)
                  + line("M30 166V434M12 216H48M12 272H48M12 328H48M12 384H48", GLASS, 3),
        "vines": tube("M84 520Q20 450 54 370T50 170", GREEN, 8)
                 + "".join(motif("leaf", x, y, .5, -80, 10) for x, y in ((34, 440), (36, 320), (32, 200))),
        "balloons": line("M78 420Q36 330 34 230M80 440Q50 410 42 370", INK, 4)
                    + ellipse(33, 190, 27, 38, fill) + ellipse(38, 336, 27, 36, soft(SKY)) + shine(25, 176, 6, 11),
        "flags": "".join(path(f"M{62 + i * 5} {130 + i * 90}l-52 40l58 32Z", soft((accent, YELLOW, SKY)[i % 3]))
                         for i in range(4)),
        "gears": motif("gear", 58, 230, 1) + motif("gear", 66, 340, .8, 20),
        "buoys": line("M56 90V240", CREAM, 7) + motif("buoy", 54, 280, .95),
        "columns": rect(26, 120, 44, 430, soft(light(accent))) + line("M48 150V530", dark(accent, .2), 5)
                   + rect(12, 104, 66, 28, fill, 8) + rect(12, 530, 84, 30, fill, 8),
        "thorns": "".join(path(f"M{64 + i * 5} {130 + i * 80}l-46 20l50 36Z", fill) for i in range(5)),
        "crystals": path("M84 480L22 380L16 300L76 350Z", fill)
    + path("M90 540L30 500L8 436L84 456Z", soft(light(accent)))
                    + path("M74 300L34 240L30 180L68 214Z", soft(light(accent))),
        "tentacles": tube("M76 300C10 310 14 200 40 210", colour, 20) + tube("M90 490C0 520 10 380 46 400", colour, 24),
        "lamps": tube("M66 170H34V196", SLATE, 6) + circle(36, 236, 36, glow(YELLOW), stroke="none")
                 + path("M12 210H58L50 268H20Z", soft(YELLOW)) + path("M8 212L35 190L62 212Z", fill),
        "pencils": place(rect(-20, 0, 40, 300, fill) + path("M-20 0L0-56L20 0Z", CREAM)
                         + rect(-20, 290, 40, 40, PINK, 8), 40, 210, angle=-4),
        "orbs": "".join(circle(x, y, r, soft(c)) + shine(x - 6, y - 7, 6, 4, -30)
                        for x, y, r, c in ((28, 190, 21, accent), (34, 310, 27, SKY), (42, 430, 19, PINK))),
    }[kind]
