"""The bins: a cutaway for the play field and a closed view for the lists."""

from collections import namedtuple

import svg
from svg import *
from world_bin_parts import feet, material, rim, side
from world_motifs import motif

FIRST_ID = 2001
# Warmer than the ink, which would turn the inside of a yellow bin to olive.
SHADOW = "#4a1f5e"
Bin = namedtuple("Bin", "colour accent material rim feet side emblem")

# One paragraph for each theme, from its humblest bin to its grandest.
DESIGNS = """
sky yellow dots flat balls grips smile
wood cream weave ears paws arms bear
pink purple bricks castle bogies flags crown

mint white plain flat pads none leaf
white blue waves flat pads mug cup
wood red weave handle balls none apple
red white dots flat pads grips heart
yellow orange dots scallop balls rings cheese
silver red ribs handle legs grips flame
sky white checks scallop curls mug candy
glass blue plates steps wheels tanks snow
pink cream bands bulbs plinth balloons heart
orange gold scales crown curls mug flame

steel silver mesh flat pads none letter
yellow red stripes spikes pads pencils star
red navy plain handle balls tanks apple
white pink dots scallop wheels pencils drop
blue silver ribs flat pads grips clock
orange white mesh arch wheels flags ball
brown cream planks steps bogies lamps book
purple white stripes scallop curls rings note
mint white circuit stacks legs pipes flask
gold navy facets crown plinth mug star

silver steel ribs flat pads grips fish
green lime plain flat wheels none cycle
blue sky ribs handle wheels grips cycle
red white plain arch legs none letter
orange cream dots ears paws arms paw
cream wood staves spikes pads vines flower
red gold bands bulbs bogies pipes drop
brown cream bricks stacks plinth lamps house
teal yellow plates steps bogies grips bolt
navy gold facets crown curls lamps clock

wood green planks flat pads vines leaf
lime green dots eyes paws arms drop
red white checks handle balls none apple
pink white mesh scallop curls vines flower
white red stripes scallop wheels none star
sky pink waves bulbs balls balloons candy
blue yellow zigzag bulbs bogies flags bolt
purple lime stars horns paws wings skull
red yellow stripes arch wheels balloons smile
pink gold stripes crown plinth columns heart

sky white planks flat pads grips fish
brown steel staves flat pads rings anchor
teal orange mesh handle balls orbs shell
red white bands aerials balls buoys buoy
orange slate ribs flat pads none anchor
blue white waves stacks wheels buoys drop
red cream dots eyes legs arms shell
white red bands steps plinth lamps sun
slate red planks spikes bogies flags skull
navy gold waves crown curls buoys anchor

blue slate bands flat pads none drop
steel orange plates flat wheels grips gear
yellow slate hazard flat bogies none warning
lime slate dots stacks pads tanks flask
orange silver plates stacks legs pipes clock
red yellow facets spikes tracks thorns bolt
brown gold plates stacks bogies gears gear
slate orange bricks stacks plinth pipes flame
silver red circuit eyes tracks arms heart
teal gold plates crown tracks gears atom

yellow slate checks steps wheels none star
silver green windows flat bogies grips clock
green cream stripes scallop curls lamps cup
red glass windows stacks plinth none house
navy pink zigzag bulbs pads orbs note
red gold facets bulbs plinth flags star
cream steel bricks arch plinth columns book
steel gold plates steps bogies gears coin
blue glass windows aerials plinth panels bolt
gold white windows crown plinth columns gem

orange green zigzag handle pads none flame
brown cream planks flat paws vines leaf
green yellow ribs scallop pads thorns cactus
slate orange plates flat bogies lamps gem
red teal zigzag horns paws wings sun
white sky scales horns paws arms snow
purple pink facets spikes plinth crystals gem
slate red waves spikes paws thorns flame
wood teal bricks steps plinth columns peak
gold blue bands crown paws wings eye

yellow sky waves handle balls none shell
pink orange dots scallop curls vines star
green lime scales eyes paws fins drop
orange white bands eyes pads fins fish
purple pink dots eyes curls tentacles heart
steel white waves spikes pads fins skull
yellow teal plates stacks jets tanks anchor
brown gold staves arch balls rings coin
glass pink scales scallop curls orbs shell
teal gold scales crown plinth columns crown

silver orange plates flat legs none star
gold silver facets aerials legs panels bolt
white blue bands arch jets tanks drop
steel yellow dots aerials tracks arms moon
white red checks spikes jets fins rocket
navy sky windows aerials legs panels sun
orange white plates steps jets boosters flame
slate mint circuit bulbs jets tanks eye
silver blue circuit stacks jets panels planet
blue gold stars crown jets boosters rocket

brown orange dots spikes balls thorns flame
lime purple dots aerials jets tentacles alien
sky white stars spikes jets fins snow
orange cream waves arch jets orbs planet
pink purple stars scallop jets crystals gem
navy mint circuit aerials jets boosters atom
yellow red zigzag spikes jets wings sun
slate purple waves horns jets orbs swirl
blue pink stars bulbs jets wings moon
gold sky stars crown jets wings crown
"""

BODY = "M58 76H542L511 538Q510 554 494 554H106Q90 554 89 538Z"
INSIDE = "M90 70H510L480 520H120Z"
WALLS = "M58 70H90L120 520H480L510 70H542L511 538Q510 554 494 554H106Q90 554 89 538Z"


def wall_trim(design, grandeur):
    """Studs along the left wall, which turn to jewels on the grander bins."""
    trim = line("M71 112L95 490", WHITE, 6, opacity=.45)
    for y in (170, 300, 430) if grandeur > .25 else ():
        x = 74 + (y - 70) / 15
        if grandeur > .65:
            trim += star(x, y, 22, soft(design.accent), 4, .62, stroke_width=5)
        else:
            trim += rect(x - 20, y - 11, 40, 22, soft(design.accent), 8, stroke_width=5)
    return trim


def cutaway(design, grandeur):
    colour, accent = design.colour, design.accent
    definition, tile = material(design.material, colour, accent)
    shade = mix(colour, SHADOW, .7)
    cap = rect(34, 54, 60, 38, soft(accent), 16) + shine(56, 66, 12, 4)
    if grandeur > .45:
        cap += motif(design.emblem, 63, 31, .52, outline=10)
    return (definition, mirrored(side(design.side, colour, accent), 300), rim(design.rim, colour, accent),
            flat(path(INSIDE, tile), path(INSIDE, shade, opacity=.62),
                 circle(300, 290, 118, mix(colour, SHADOW, .45), opacity=.85),
                 path("M90 70H510L480 520H456L482 118H118L144 490H458V520H120Z", INK, opacity=.22)),
            group(motif(design.emblem, 300, 290, 1.7, outline=4), opacity=.5),
            rect(84, 66, 432, 26, dark(accent, .22)),
            path(WALLS, soft(colour)), line("M220 537H380", accent, 10),
            mirrored(wall_trim(design, grandeur) + cap + feet(design.feet, colour, accent), 300))


def closed(design, grandeur):
    colour, accent = design.colour, design.accent
    definition, tile = material(design.material, colour, accent)
    badge = circle(300, 330, 132, soft(dark(colour, .45)), stroke=GOLD if grandeur > .65 else INK)
    knob = rect(235, 26, 130, 60, soft(accent), 24) if design.rim == "flat" else ""
    body = (path(BODY, tile), flat(path("M450 80H536L506 548H424Z", INK, opacity=.16)),
            line("M108 180L126 470", WHITE, 22, opacity=.45), badge, motif(design.emblem, 300, 330, 2.05))
    lid = knob + rim(design.rim, colour, accent) + rect(36, 70, 528, 66, soft(accent), 30) + shine(140, 96, 60, 9)
    picture = (mirrored(side(design.side, colour, accent), 300) + "".join(body) + lid
               + mirrored(feet(design.feet, colour, accent), 300))
    return definition, place(picture, 1, 1, .21)


def generate():
    key = FIRST_ID
    for theme in DESIGNS.strip().split("\n\n"):
        rows = [row.split() for row in theme.splitlines()]
        for rank, (colour, accent, *parts) in enumerate(rows):
            design = Bin(getattr(svg, colour.upper()), getattr(svg, accent.upper()), *parts)
            grandeur = rank / (len(rows) - 1)
            save(f"world/bins/{key}", 600, 600, *cutaway(design, grandeur), outline=6.5)
            save(f"world/bins/{key}_icon", 128, 128, *closed(design, grandeur), outline=16)
            key += 1
