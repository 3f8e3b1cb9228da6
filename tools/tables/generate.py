#!/usr/bin/env python3
"""Writes every data table but the string table, which is edited by hand.

Usage: tools/tables/generate.py [--check] [FOLDER]
"""

import argparse
import json
import sys
from pathlib import Path

import constant_tables
import core_tables
import equipment_tables
import estate_tables
import progress_tables
import research_tables
import shop_tables
import story_tables
from model import World

SHIPPED_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "01.DataTable"

TABLES = {
    "trash": core_tables.trash,
    "bin": core_tables.bins,
    "common": constant_tables.constants,
    "theme": core_tables.themes,
    "vehicle": core_tables.vehicles,
    "skill": equipment_tables.skills,
    "foot": equipment_tables.feet,
    "sellingprice": core_tables.selling_prices,
    "guardian": equipment_tables.guardians,
    "artifact": equipment_tables.artifacts,
    "mission": progress_tables.missions,
    "gacharate": equipment_tables.gacha_rates,
    "gachalevel": equipment_tables.gacha_levels,
    "building": estate_tables.buildings,
    "cluster": estate_tables.clusters,
    "exp": progress_tables.player_levels,
    "ads": shop_tables.video_offers,
    "research": research_tables.researches,
    "techtree": research_tables.tech_tree,
    "collectiontrash": research_tables.trash_sets,
    "collectionbin": research_tables.bin_sets,
    "share": constant_tables.store_links,
    "goods": shop_tables.goods,
    "daliymission": progress_tables.daily_quests,
    "tutorial": story_tables.tutorial,
    "shop": shop_tables.packs,
    "shop2": shop_tables.diamond_shop,
    "shop3": shop_tables.weekly_packs,
    "record": progress_tables.sale_records,
    "eventshop": shop_tables.event_shop,
    "ending": story_tables.endings,
    "cheat": constant_tables.cheats,
}

# Saves of format version 0 knew only this many rows of each table: the first three themes' worth.
VERSION_0_ROWS = {
    "trash": 22,
    "bin": 23,
    "theme": 3,
    "vehicle": 9,
    "skill": 3,
    "foot": 12,
    "guardian": 12,
    "artifact": 7,
    "building": 10,
    "research": 12,
    "collectiontrash": 18,
    "collectionbin": 12,
}


def table_text(name, rows):
    lines = ",\n".join(json.dumps(row) for row in rows)
    return f'{{"list{name}Row": [\n{lines}\n]}}\n'


def table_files():
    world = World()
    for name, build in TABLES.items():
        rows = list(build(world))
        yield f"{name}.json", table_text(name, rows)
        if name in VERSION_0_ROWS:
            yield f"oldTypeData/{name}.json", table_text(name, rows[: VERSION_0_ROWS[name]])


def main():
    parser = argparse.ArgumentParser(description="Writes the data tables from the balance model.")
    parser.add_argument("folder", nargs="?", type=Path, default=SHIPPED_FOLDER)
    parser.add_argument("--check", action="store_true", help="only report tables that are out of date")
    options = parser.parse_args()

    files = {options.folder / name: text for name, text in table_files()}
    stale = [path for path, text in files.items() if not path.exists() or path.read_text() != text]
    if options.check:
        return "\n".join(f"{path} is out of date" for path in stale) or None
    for path in stale:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(files[path])
    return None


if __name__ == "__main__":
    sys.exit(main())
