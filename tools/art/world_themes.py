"""The twelve backgrounds. The bin stands at (500, 1600), and the view zooms in on that point."""

from svg import INK, group, save
from world_depths import cosmos, ocean, orbit
from world_indoors import childs_room, factory, kitchen, school
from world_outdoors import city, desert, funfair, harbour, street
from world_props import HEIGHT, WIDTH

FIRST_ID = 3001

# Each scene has its own pale ink, so that the bin and the trash stand out in front of it.
SCENES = (
    (childs_room, "#8c82a8"), (kitchen, "#a8867c"), (school, "#7c8490"), (street, "#7884ac"),
    (funfair, "#8088ac"), (harbour, "#60789c"), (factory, "#686c94"), (city, "#54508c"),
    (desert, "#a07468"), (ocean, "#3878a4"), (orbit, "#5864a0"), (cosmos, "#4c3888"),
)


def generate():
    for key, (scene, ink) in enumerate(SCENES, FIRST_ID):
        save(f"world/themes/{key}", WIDTH, HEIGHT, group("".join(scene()).replace(INK, ink), stroke=ink), outline=3)
