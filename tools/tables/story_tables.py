"""The tutorial's outline and the newspaper that closes each theme."""

import ids
from progress_tables import FIRST_TUTORIAL_MISSION, TUTORIAL_STEPS

FRONT_PAGE = 1
SPOKEN_LINE = 2
STORY_DIAMONDS = 5


def story_of(theme, world):
    """The ids of the front page and the two lines after it. The last theme never ends."""
    if theme is world.themes[-1]:
        return []
    return [(theme.index + 1) * 10 + entry for entry in (1, 2, 3)]


def endings(world):
    for theme in world.themes:
        entries = [
            (FRONT_PAGE, f"news_{theme.index + 1}", ids.NONE),
            (SPOKEN_LINE, "chun_1", ids.HERO_NAME),
            (SPOKEN_LINE, "duk_1", ids.GUIDE_NAME),
        ]
        for entry_id, (entry_type, picture, speaker) in zip(story_of(theme, world), entries):
            yield {
                "id": entry_id,
                "type": entry_type,
                "img_name": picture,
                "character_name": str(speaker),
                "content": str(ids.STORY_TEXT + entry_id),
                "dia": STORY_DIAMONDS if entry_type == SPOKEN_LINE else 0,
            }


def tutorial(_world):
    """The steps script their own lines and spotlights; the table only lists them."""
    for step in range(1, TUTORIAL_STEPS + 1):
        yield {
            "id": step,
            "trigger_mission_finish": step - 1,
            "next_tutorial": step + 1 if step < TUTORIAL_STEPS else ids.NONE,
            "call_mission": step,
            "call_mission_finish_pointer": 1,
            "name": str(ids.GUIDE_NAME),
            "dialogue": str(ids.MISSION_TEXT + FIRST_TUTORIAL_MISSION + step - 1),
            "dialogue_pos": 50,
            "face_img": "duk_1",
            "face_size": 100,
            "highlight_type": ids.NONE,
            "pointer_type": ids.NONE,
            "ui_exposure_type": ids.NONE,
        }
