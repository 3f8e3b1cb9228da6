"""The gacha machines with what bursts out of their prizes, and the shop's packs."""

import goods
import symbols
from charms import hammer, moon, piggy_bank
from goods import paw, small_boot, twinkle
from svg import *


def capsule(x, y, colour, angle, radius=21):
    top = path(f"M{-radius} 0A{radius} {radius} 0 0 1 {radius} 0Z", soft(colour))
    return place(group(circle(0, 0, radius, WHITE) + top + shine(-7, -11, 6, 3, -25), stroke_width=3.5), x, y,
                 angle=angle)


def machine(colour, emblem, crown):
    """A glass globe of capsules on a cabinet with a dial, 200 by 280."""
    heap = [(56, 138, PINK, -30), (100, 150, YELLOW, 10), (144, 138, MINT, 35), (78, 108, SKY, 20),
            (122, 110, LIME, -20), (100, 78, PURPLE, 8)]
    globe = (circle(100, 108, 78, gradient(WHITE, GLASS)) + "".join(capsule(*each) for each in heap)
             + circle(100, 108, 78, "none") + shine(58, 66, 22, 8, -48, .85))
    cabinet = (path("M42 172H158L170 258H30Z", soft(colour)) + rect(34, 162, 132, 20, soft(GOLD), 9)
               + rect(20, 254, 160, 20, soft(dark(colour)), 9) + circle(78, 218, 27, soft(CREAM), stroke_width=4)
               + place(emblem, 78, 218) + path("M118 254V226A18 18 0 0 1 154 226V254Z", INK)
               + capsule(136, 240, YELLOW, 20, 13))
    return crown + globe + path("M62 42Q100 6 138 42Q100 52 62 42Z", soft(colour)) + cabinet


def machines():
    ears = mirrored(ellipse(58, 34, 15, 24, soft(BROWN), transform="rotate(-35 58 34)"), 100)
    piston = rect(92, 10, 16, 22, SILVER) + rect(74, 4, 52, 13, soft(STEEL), 5)
    jewel = polygon([(100, 3), (116, 17), (100, 34), (84, 17)], soft(PINK))
    knot = mirrored(tube("M100 24Q68 -6 66 16T100 24", RED, 6, 3.5), 100)
    return {
        "machine_guardian": machine(ORANGE, place(paw(BROWN), scale=.85), ears),
        "machine_foot": machine(BLUE, place(flat(small_boot(NAVY)), -2, 0, .8), piston),
        "machine_artifact": machine(PURPLE, twinkle(0, 0, 21, PURPLE), jewel),
        "machine_talisman": machine(RED, place(moon(), -52, -62, .8), knot),
    }


def bursts():
    return {
        "burst_leaf": path("M8 56Q4 10 56 8Q58 56 8 56Z", gradient(LIME, GREEN)) + line("M10 54L40 24"),
        "burst_drop": path("M32 4Q54 32 52 42A20 19 0 0 1 12 42Q10 32 32 4Z", gradient(GLASS, BLUE))
        + shine(23, 40, 3, 7),
        "burst_star": star(32, 34, 29, gradient(light(PINK), PURPLE)),
        "burst_flame": path("M34 3Q36 18 48 28Q62 58 32 61Q4 58 14 30Q18 36 22 36Q20 16 34 3Z", gradient(ORANGE, RED))
        + flat(path("M33 32Q48 54 32 56Q18 54 33 32Z", YELLOW)),
    }


def icon(picture, x, y, scale, angle=0):
    """One of the 128-unit icons, by its centre."""
    return place(place(group(picture, stroke_width=5 / scale), -64, -64), x, y, scale, angle)


def chest(colour, *contents):
    """An open chest, 240 by 240, with its contents spilling over the rim."""
    lid = path("M38 140L48 66Q120 38 192 66L202 140Z", gradient(dark(colour, .2), dark(colour, .55)))
    body = (path("M30 146H210L200 218Q199 228 188 228H52Q41 228 40 218Z", soft(colour))
            + mirrored(path("M52 148H72L76 228H59Z", soft(GOLD), stroke_width=4), 120)
            + rect(22, 136, 196, 22, soft(GOLD), 9) + rect(102, 146, 36, 42, soft(YELLOW), 10)
            + flat(circle(120, 163, 6, INK), rect(117, 164, 6, 14, INK, 2)))
    return lid + "".join(contents) + body + twinkle(22, 70, 14, YELLOW) + twinkle(220, 44, 11, YELLOW)


def present(colour, ribbon):
    bow = mirrored(path("M120 92Q70 20 54 58T120 92Z", soft(ribbon)), 120)
    return (rect(46, 116, 148, 110, soft(colour), 12) + rect(34, 88, 172, 42, soft(light(colour, .15)), 12)
            + rect(103, 88, 34, 138, soft(ribbon)) + bow + circle(120, 86, 15, soft(ribbon))
            + shine(66, 101, 18, 4))


def trio(left, middle, right):
    return icon(left, 62, 108, .72, -18), icon(right, 178, 108, .72, 18), icon(middle, 120, 82, .9)


def house():
    return (rect(24, 56, 80, 62, soft(CREAM), 4) + polygon([(8, 62), (64, 10), (120, 62)], soft(RED))
            + rect(52, 78, 24, 40, soft(BROWN), 8))


def packs():
    art = goods.icons()
    guardian, foot, artifact = (art[f"ticket_{name}"] for name in ("guardian", "foot", "artifact"))
    return {
        "pack_gift": present(RED, YELLOW) + icon(goods.gem(), 196, 196, .6, 14) + twinkle(28, 50, 14, YELLOW),
        "pack_no_ads": chest(NAVY, *trio(guardian, symbols.no_ads(), foot)),
        "pack_tickets": chest(BROWN, *trio(foot, guardian, artifact)),
        "pack_auto": chest(BLUE, *trio(art["icon_auto_3"], art["icon_auto_2"], art["icon_auto_4"])),
        "pack_power": chest(RED, *trio(art["icon_power_2"], art["icon_power_1"], art["icon_power_3"])),
        "pack_estate": chest(GREEN, *trio(goods.gum(), house(), goods.gum())),
        "pack_store": chest(WOOD, *trio(goods.gum(), art["boost_gum_cargo"], goods.gum())),
        "pack_metal": chest(STEEL, *trio(goods.tongs(), goods.junk(), goods.magnet())),
        "pack_relics": chest(PURPLE, *trio(hammer(), piggy_bank(), artifact)),
        "pack_empty": chest(BROWN),
        "pack_event": icon(art["token_star"], 42, 66, .55, -15) + icon(goods.heart(), 200, 56, .55, 15)
        + present(PURPLE, MINT),
    }


def stall():
    stripes = (path(f"M{x} 20h22v30a11 11 0 0 1-22 0Z", soft(WHITE if n % 2 else RED))
               for n, x in enumerate(range(9, 119, 22)))
    return (rect(18, 44, 92, 72, soft(CREAM), 6) + rect(28, 70, 38, 28, soft(SKY), 4)
            + rect(76, 70, 24, 46, soft(BROWN), 4) + "".join(stripes) + rect(14, 10, 100, 12, soft(GOLD), 5))


def awning():
    return "".join(path(f"M{x} 0h60v38a30 30 0 0 1-60 0Z", soft(WHITE if x % 120 else RED)) for x in range(0, 2400, 60))


def generate():
    for key, picture in machines().items():
        save(f"shop/{key}", 200, 280, picture, outline=5.5)
    for key, picture in bursts().items():
        save(f"shop/{key}", 64, 64, picture, outline=3)
    for key, picture in packs().items():
        save(f"shop/{key}", 240, 240, picture, outline=6)
    save("shop/gacha", 128, 128, capsule(42, 46, SKY, -25, 34), capsule(78, 78, PURPLE, 20, 44),
         twinkle(106, 22, 16, GOLD))
    save("shop/shop", 128, 128, stall())
    save("shop/awning", 2400, 72, awning(), outline=4)
    save("shop/forever", 68, 44, tube("M34 22C20 2 8 12 8 22S20 42 34 22S60 12 60 22S48 42 34 22Z", YELLOW, 6, 4))
