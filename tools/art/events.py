"""The event page's icons, and what the event games' pictures have in common."""

from svg import *

BANNER_SIZE = (640, 300)
GUIDE_SIZE = (200, 200)


def framed_scene(name, size, *parts):
    """A picture with rounded corners, filled to its outline."""
    width, height = size
    save(f"events/{name}", width, height, clipped("frame", rect(2, 2, width - 4, height - 4, WHITE, 22), *parts),
         rect(2, 2, width - 4, height - 4, "none", 22, stroke_width=4), outline=4)


def pointing_hand():
    """The fingertip is at the origin."""
    return path("M-8 4Q-8-4 0-4T8 4V24Q14 19 19 25Q26 22 29 30Q38 28 38 38V52Q38 72 16 72Q2 72-6 60L-22 40"
                "Q-24 30-14 32L-8 38Z", gradient(WHITE, SILVER))


def tent():
    stripes = "".join(path(f"M64 24L{x} 66h20Z", WHITE) for x in (24, 54, 84))
    roof = "M64 24Q48 52 10 62Q8 76 22 74H106Q120 76 118 62Q80 52 64 24Z"
    return (line("M64 26V6") + path("M64 6L88 13L64 20Z", YELLOW, stroke_width=3.5)
            + path("M22 70H106L112 118H16Z", soft(CREAM)) + path("M64 80Q60 104 44 118H84Q68 104 64 80Z", NAVY)
            + path(roof, soft(RED)) + clipped("roof", path(roof, WHITE), flat(stripes)) + path(roof, "none"))


def stall():
    awning = "".join(path(f"M{18 + i * 18.4:g} 16h18.4L{30.4 + i * 22.4:g} 48q-11.2 20-22.4 0Z",
                          soft(WHITE if i % 2 else PURPLE), stroke_width=3.5) for i in range(5))
    return (rect(20, 40, 88, 50, dark(PURPLE, .55)) + circle(44, 80, 13, soft(RED), stroke_width=3.5)
            + star(80, 76, 18, YELLOW, stroke_width=3.5) + rect(16, 88, 96, 30, soft(WOOD), 5)
            + rect(10, 84, 108, 12, soft(CREAM), 5) + awning)


def calendar():
    return (rect(14, 20, 100, 98, soft(WHITE), 16) + path("M14 50V36Q14 20 30 20H98Q114 20 114 36V50Z", soft(RED))
            + tube("M40 12V28M88 12V28", SILVER, 6, 3.5) + star(64, 85, 28, gradient(YELLOW, GOLD), stroke_width=4))


def generate():
    save("events/event_tent", 128, 128, tent())
    save("events/event_shop", 128, 128, stall())
    save("events/event_holiday", 128, 128, calendar())
    save("events/event_pause", 128, 128, *(rect(x, 22, 28, 84, WHITE, 9) for x in (28, 72)), outline=8)
