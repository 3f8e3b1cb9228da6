"""Faces for the characters of the merge games, about 60 wide and centred on the origin."""

from svg import *

EYE = ellipse(-17, -4, 5.5, 7, INK, stroke="none") + circle(-18.5, -7, 2.2, WHITE, stroke="none")
WIDE_EYE = circle(-17, -6, 10, WHITE, stroke_width=3) + circle(-15, -5, 4.5, INK, stroke="none")
HAPPY_EYE = line("M-24-2Q-17-13-10-2", width=4)
SHUT_EYE = line("M-24-5Q-17 3-10-5", width=4)
CHEEK = ellipse(-29, 8, 7, 4.5, "#ff6f91", stroke="none", opacity=.6)

SMILE = line("M-8 8Q0 17 8 8", width=4)
LAUGH = path("M-11 7H11Q10 23 0 23T-11 7Z", "#8c2448", stroke_width=3) + ellipse(0, 18, 5.5, 3.5, PINK, stroke="none")
GASP = ellipse(0, 14, 5, 6.5, "#8c2448", stroke_width=3)
SMIRK = line("M-9 12Q3 17 11 8", width=4)

FACES = {
    "sweet": mirrored(EYE + CHEEK, 0) + SMILE,
    "merry": mirrored(EYE + CHEEK, 0) + LAUGH,
    "joyful": mirrored(HAPPY_EYE + CHEEK, 0) + LAUGH,
    "sleepy": mirrored(SHUT_EYE + CHEEK, 0) + place(GASP, 0, 4, .65),
    "amazed": mirrored(WIDE_EYE + CHEEK, 0) + GASP,
    "fierce": mirrored(EYE + line("M-26-18L-10-11", width=4), 0) + line("M-8 14Q0 7 8 14", width=4),
    "winking": EYE + place(HAPPY_EYE, flip=True) + mirrored(CHEEK, 0) + SMIRK,
    "grand": mirrored(EYE + line("M-25-17Q-18-22-10-18", width=3.5)
                      + path("M0 7Q-10 1-17 9Q-23 14-29 8Q-27 23-12 19Q-3 17 0 12Z", WHITE, stroke_width=2.5), 0),
    "cool": mirrored(path("M-32-14H-3V-6Q-4 6-17 6T-32-14Z", INK, stroke_width=3)
                     + line("M-24-3L-18-10", WHITE, 2.5), 0) + line("M-5-11H5", width=4) + place(LAUGH, 0, 6),
}


def face(mood, x=0, y=0, scale=1):
    return place(FACES[mood], x, y, scale)
