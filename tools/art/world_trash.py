"""The trash: emoji glyphs where one fits, our own drawings elsewhere."""

from svg import *

FIRST_ID = 1001

# One line for each theme; a word names one of the drawings below.
KINDS = """
paper_ball toy_block 🧦 🧃 🧸 🧩
🍎 🥫 🍌 🍕 🧀 🥦 🍳 🫖
📝 📕 🎨 👟 🏀 ⏰ 🎒 🥁
📰 📦 🪴 📻 cone tyre 📺 🛋️
🍿 🍩 🪁 🎯 ⛱️ 🎠 🎪 🎡
🐟 🥾 🛟 ⚓ barrel ⛵ container 🚢
⚙️ 🧰 🛢️ 🔋 🤖 🚜 🚂 🏭
🚦 🚕 🚌 🚁 ⛲ 🏪 🏨 🏟️
🌵 🪨 🌲 🗿 🏰 pyramid 🏔️ 🌋
🐚 🪸 chest submarine 🦑 🧊 🏛️ 🏝️
📡 🛰️ capsule 🚀 🛸 asteroid ☄️ 🌕
red_planet 🌍 🪐 ⭐ 🌞 💥 galaxy black_hole
"""


def craters(colour, *spots):
    return flat(*(circle(x, y, radius, dark(colour, .25)) for x, y, radius in spots))


DRAWINGS = {
    "paper_ball": path("M20 28L48 8L74 14L96 10L118 42L112 64L121 86L94 116L66 112L42 121L12 92L16 68L7 52Z",
                       soft(WHITE))
                  + flat(path("M50 50L76 62L112 64L118 86L93 112L80 88L44 84Z", SILVER))
                  + line("M48 12L50 50L18 66M50 50L76 62L92 32M76 62L80 88L44 84L38 104M80 88L94 108", STEEL, 3.5),
    "toy_block": path("M8 34L36 8H120L94 34Z", light(RED)) + path("M94 34L120 8V92L94 120Z", dark(RED, .2))
                 + rect(8, 34, 86, 86, soft(RED), 3) + star(51, 80, 33, soft(YELLOW), stroke_width=3.5),
    "cone": rect(8, 102, 112, 19, dark(ORANGE, .15), 7) + path("M52 8H76L104 104H24Z", soft(ORANGE))
            + path("M41 46H87L95 74H33Z", WHITE),
    "tyre": circle(64, 64, 58, soft(SLATE)) + circle(64, 64, 48, "none", stroke_dasharray="5 13.85", stroke_width=6)
            + circle(64, 64, 31, soft(SILVER)) + star(64, 64, 21, STEEL, stroke_width=3),
    "barrel": path("M28 8H100Q128 64 100 120H28Q0 64 28 8Z", soft(WOOD))
    + line("M52 10Q42 64 52 118M76 10Q86 64 76 118", BROWN, 3)
              + rect(15, 28, 98, 13, STEEL, 5) + rect(15, 87, 98, 13, STEEL, 5),
    "container": path("M5 42L22 22H123L108 42Z", light(TEAL)) + path("M108 42L123 22V86L108 106Z", dark(TEAL))
                 + rect(5, 42, 103, 64, soft(TEAL), 2)
    + line("M22 54V94M39 54V94M56 54V94M73 54V94M90 54V94", dark(TEAL)),
    "pyramid": path("M64 10L5 102L78 118Z", soft(GOLD)) + path("M64 10L123 96L78 118Z", dark(GOLD, .22))
               + line("M46 42L67 46M33 62L70 69M21 82L73 92", BROWN, 3),
    "chest": path("M8 62C8 2 120 2 120 62V112H8Z", soft(BROWN)) + mirrored(rect(22, 24, 15, 88, GOLD, 3), 64)
             + line("M8 62H120") + rect(52, 50, 24, 30, soft(YELLOW), 6),
    "submarine": tube("M66 36V16H80", SILVER, 6) + rect(46, 30, 40, 26, ORANGE, 7) + path("M28 78L6 54V102Z", ORANGE)
                 + ellipse(70, 78, 53, 34, soft(YELLOW)) + circle(54, 78, 11, SKY) + circle(88, 78, 11, SKY),
    "capsule": rect(48, 7, 32, 18, RED, 5) + path("M42 22H86L118 98H10Z", soft(WHITE))
               + path("M8 96H120Q116 120 64 120T8 96Z", soft(ORANGE)) + circle(64, 60, 17, soft(SKY)),
    "asteroid": path("M20 26L56 7L98 16L121 56L110 98L72 121L26 108L7 68Z", soft("#b09a94"))
                + craters("#b09a94", (46, 44, 15), (88, 70, 13), (50, 90, 10), (84, 34, 7)),
    "red_planet": circle(64, 64, 58, soft("#f2744b"))
    + craters("#f2744b", (42, 62, 14), (86, 84, 12), (90, 48, 8), (54, 98, 7))
                  + flat(path("M38 16Q64 2 90 16Q64 34 38 16Z", WHITE)),
    "galaxy": group(ellipse(64, 64, 62, 48, gradient(PURPLE, NAVY)),
                    line("M64 64C100 34 122 92 50 98", PINK, 9), line("M64 64C28 94 6 36 78 30", SKY, 9),
                    flat(circle(64, 64, 28, glow(WHITE)), circle(64, 64, 10, CREAM)), transform="rotate(-30 64 64)"),
    "black_hole": circle(64, 64, 52, gradient(YELLOW, RED, PURPLE)) + circle(64, 64, 35, "#14142e", stroke=CREAM)
                  + tube("M10 82Q70 86 118 48", GOLD, 8, 3.5),
}


def generate():
    glyphs = []
    for key, kind in enumerate(KINDS.split(), FIRST_ID):
        if kind in DRAWINGS:
            save(f"world/trash/{key}", 128, 128, DRAWINGS[kind], outline=5)
        else:
            glyphs.append(f"{key} {kind}")
    write("world/emoji.txt", "\n".join(glyphs))
