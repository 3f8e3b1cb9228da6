"""The player, dressed for each theme, and the window icon."""

from svg import *
from world_motifs import motif

HAIR = "#7a4630"


def cap(colour, emblem):
    return (path("M56 82C52 6 188 6 184 82Z", soft(colour))
            + path("M52 84Q120 60 206 80Q214 96 190 96Q120 80 52 92Z", dark(colour, .15))
            + motif(emblem, 120, 50, .32, outline=10))


def brimmed(colour, ribbon):
    return (ellipse(120, 76, 96, 19, soft(colour)) + path("M68 70C62 4 178 4 172 70Q120 84 68 70Z", soft(colour))
            + path("M69 54Q120 68 171 54L172 70Q120 84 68 70Z", ribbon, stroke_width=4))


def bubble(collar):
    return (circle(120, 102, 88, GLASS, fill_opacity=.12) + line("M56 76Q66 44 98 34", WHITE, 8)
            + rect(74, 172, 92, 18, soft(collar), 9))


def bib(colour):
    return path("M90 176h12v22h36v-22h12v28l10 44H80l10-44Z", soft(colour), stroke_width=4.5)


def vest(colour):
    return mirrored(path("M86 176H106L114 248H78Z", soft(colour), stroke_width=4.5) + line("M84 226h24", WHITE, 7), 120)


def tie(colour):
    return (path("M100 174H140L120 226Z", WHITE, stroke_width=4)
            + path("M120 180l9 32l-9 14l-9-14Z", colour, stroke_width=4))


def badge(emblem):
    return motif(emblem, 120, 214, .4, outline=9)


def outfits():
    """For each theme: shirt, trousers, shoes, what is worn over the shirt, on the head and on the back."""
    yield YELLOW, ORANGE, TEAL, bib(ORANGE) + badge("bear"), cap(TEAL, "star"), ""
    yield (RED, SLATE, BROWN, bib(WHITE) + motif("apple", 120, 222, .26),
           path("M72 62C30 44 62 4 92 22C104 0 138 0 148 22C178 4 210 44 168 62Z", soft(WHITE))
           + rect(68, 56, 104, 24, WHITE, 8), "")
    yield NAVY, STEEL, BROWN, tie(RED), brimmed(YELLOW, NAVY), rect(58, 176, 124, 68, RED, 18)
    yield WHITE, GREEN, SLATE, vest(LIME), cap(GREEN, "cycle"), ""
    yield (PINK, PURPLE, YELLOW, bib(PURPLE) + motif("heart", 120, 222, .28),
           path("M84 58L124 14L158 60Q120 74 84 58Z", soft(MINT)) + circle(124, 16, 10, YELLOW)
           + line("M106 44l30 8", WHITE, 6), "")
    yield (WHITE, NAVY, SLATE,
           line("M86 208h68M84 228h72", BLUE, 8) + path("M92 174H148L120 204Z", RED, stroke_width=4.5),
           path("M62 66L46 40Q120 4 194 40L178 66Z", soft(WHITE)) + rect(58, 58, 124, 22, NAVY, 9)
           + motif("anchor", 120, 42, .27), "")
    yield (STEEL, NAVY, BROWN, vest(ORANGE),
           path("M56 80C52 6 188 6 184 80Z", soft(YELLOW)) + rect(106, 18, 28, 58, GOLD, 9)
           + rect(44, 72, 152, 17, GOLD, 8), "")
    yield SLATE, SLATE, BROWN, tie(GOLD), rect(76, 10, 88, 62, soft(SLATE),
                                               10) + rect(76, 48, 88, 18, RED) + rect(48, 64, 144, 16, SLATE, 8), ""
    yield CREAM, BROWN, SLATE, vest(WOOD) + path("M96 174H144L120 202Z", RED,
                                                 stroke_width=4.5), brimmed(WOOD, BROWN), rect(52, 168, 136, 38, GREEN, 19)
    yield (TEAL, NAVY, YELLOW, badge("fish"),
           tube("M166 156Q196 150 194 110V50", ORANGE, 9) + rect(54, 62, 132, 14, NAVY, 6)
           + rect(76, 46, 88, 40, soft(SKY), 17, stroke=ORANGE)
           + shine(98, 60, 11, 4, -15), rect(60, 168, 120, 76, YELLOW, 24))
    yield WHITE, WHITE, ORANGE, badge("rocket"), bubble(ORANGE), rect(56, 170, 128, 76, STEEL, 14)
    yield PURPLE, NAVY, GOLD, badge("star"), motif("crown", 120, 42, .56,
                                                   outline=9) + bubble(GOLD), path("M84 176L40 290Q120 304 200 290L156 176Z", soft(RED))


def blank_head():
    return (ellipse(120, 98, 68, 60, HAIR) + mirrored(circle(57, 122, 12, SKIN), 120)
            + ellipse(120, 116, 62, 56, soft(SKIN))
            + path("M56 110C46 34 194 34 184 110Q168 104 160 86Q146 102 126 100L130 86Q108 104 84 88Q76 106 56 110Z",
                   soft(HAIR)))


def head():
    eye = ellipse(96, 118, 8, 11, INK) + circle(93, 113, 3.4, WHITE) + ellipse(80, 138, 11, 7, PINK, opacity=.75)
    return (blank_head() + flat(mirrored(eye, 120))
            + path("M105 138H135Q132 158 120 158T105 138Z", RED, stroke_width=4.5))


def figure(shirt, trousers, shoes, front, hat, back):
    legs = mirrored(rect(86, 236, 32, 58, soft(trousers), 8)
                    + path("M72 312Q70 286 100 286Q118 286 118 312Z", soft(shoes)), 120)
    sack = (path("M36 250l-10-18h32l-10 18", GREEN) + path("M42 248C-6 270 0 312 42 312S90 270 42 248Z", soft(GREEN))
            + motif("cycle", 42, 286, .3, outline=0))
    wave = path("M198 180L189 163Q190 154 199 161C194 134 230 134 227 162Q224 188 198 180Z", SKIN)
    arms = (tube("M90 190L52 222", shirt, 20, 6) + circle(45, 230, 13, SKIN)
            + tube("M152 192Q186 200 202 176", shirt, 20, 6) + wave)
    return back, legs, sack, arms, path("M78 248L82 190Q84 170 120 170T158 190L162 248Z",
                                        soft(shirt)), front, head(), hat


def window_icon():
    rubbish = (motif("apple", 88, 84, .62, -16, 9) + motif("gem", 172, 82, .58, 18, 9)
               + motif("coin", 130, 64, .76, outline=8))
    smile = mirrored(ellipse(102, 160, 8, 11, INK) + ellipse(84, 180, 11, 7, PINK), 128)
    return (rect(8, 8, 240, 240, gradient(BLUE, SKY), 54), flat(circle(128, 100, 86, glow(CREAM))), rubbish,
            path("M54 116H202L188 212Q186 226 172 226H84Q70 226 68 212Z", soft(MINT)),
            rect(40, 102, 176, 28, light(MINT), 14),
            flat(smile), path("M111 180H145Q142 202 128 202T111 180Z", RED, stroke_width=6))


def generate():
    for theme, outfit in enumerate(outfits(), 1):
        save(f"world/figures/user_{theme}", 240, 320, *figure(*outfit), outline=6)
    save("world/window_icon", 256, 256, *window_icon())
