"""The twelve backgrounds. The bin stands at (500, 1600), and the view zooms in on that point.

Each is drawn three times: whole; as the room alone (`<id>_room`), which a wide window shows to either side of
it; and as the room's lowest strip of floor (`<id>_floor`), which a tall window shows going on below.
"""

from svg import INK, group, place, save
from world_depths import cosmos, ocean, orbit
from world_indoors import childs_room, factory, kitchen, school
from world_outdoors import city, desert, funfair, harbour, street
from world_props import HEIGHT, WIDTH, Beside, Room

FIRST_ID = 3001
# The floor's strip is the bottom of the room, where the floor has its one colour.
FLOOR_HEIGHT = 300

# Each scene has its own pale ink, so that the bin and the trash stand out in front of it.
SCENES = (
    (childs_room, "#8c82a8"), (kitchen, "#a8867c"), (school, "#7c8490"), (street, "#7884ac"),
    (funfair, "#8088ac"), (harbour, "#60789c"), (factory, "#686c94"), (city, "#54508c"),
    (desert, "#a07468"), (ocean, "#3878a4"), (orbit, "#5864a0"), (cosmos, "#4c3888"),
)


def layers(parts):
    for part in parts:
        if isinstance(part, tuple):
            yield from layers(part)
        else:
            yield part


def pictured(parts):
    """What the picture itself shows of a scene's parts."""
    return [part for part in parts if not isinstance(part, Beside)]


def draw(name, parts, ink, height=HEIGHT):
    content = "".join(parts).replace(INK, ink)
    if height != HEIGHT:
        content = place(content, 0, height - HEIGHT)
    save(name, WIDTH, height, group(content, stroke=ink), outline=3)


def generate():
    for key, (scene, ink) in enumerate(SCENES, FIRST_ID):
        parts = list(layers(scene()))
        draw(f"world/themes/{key}", pictured(parts), ink)
        room = [part for part in parts if isinstance(part, Room)]
        draw(f"world/themes/{key}_room", room, ink)
        draw(f"world/themes/{key}_floor", room, ink, FLOOR_HEIGHT)
