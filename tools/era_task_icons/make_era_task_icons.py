#!/usr/bin/env python3
"""Writes assets/sprites/era_task_icons.json: one 16 x 16 pixel icon per era task of
assets/data/era_task_icons.json, a shape for the kind of task (a book to learn, a creature to put on the
land, a house to build, a coin, the slot machine, a burst for a tool, a patch of tiles) in the task's own
colours (keys of palette.json: A is the main colour, B the accent)."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]

SHAPES = {
    "book": ["................", "................", "..kkkkkkkkkkk...", "..kAAAAAAAAAAk..", "..kAAAAAAAAAAk..",
             "..kAAABBBBAAAk..", "..kAAABBBBAAAk..", "..kAAAAAAAAAAk..", "..kAAAAAAAAAAk..", "..kAAAAAAAAAAk..",
             "..kAAAAAAAAAAk..", "..kwwwwwwwwwwk..", "..kkkkkkkkkkkk..", "................", "................",
             "................"],
    "creature": ["................", "...kk......kk...", "..kAAk....kAAk..", "..kAAAkkkkAAAk..", "...kAAAAAAAAk...",
                 "..kAAAAAAAAAAk..", "..kAAxAAAAxAAk..", "..kAAAAAAAAAAk..", "..kAAAABBAAAAk..", "..kAAAABBAAAAk..",
                 "...kAAAAAAAAk...", "....kkAAAAkk....", "......kkkk......", "................", "................",
                 "................"],
    "house": ["................", ".......kk.......", "......kBBk......", ".....kBBBBk.....", "....kBBBBBBk....",
              "...kBBBBBBBBk...", "..kkkkkkkkkkkk..", "...kAAAAAAAAk...", "...kAAnnAAuuk...", "...kAAnnAAuuk...",
              "...kAAnnAAAAk...", "...kAAnnAAAAk...", "...kkkkkkkkkk...", "................", "................",
              "................"],
    "coin": ["................", ".....kkkkkk.....", "....kAAAAAAk....", "...kAABBBBAAk...", "..kAABAAAABAAk..",
             "..kABAAAAAABAk..", "..kABAABBAABAk..", "..kABAABBAABAk..", "..kABAAAAAABAk..", "..kAABAAAABAAk..",
             "...kAABBBBAAk...", "....kAAAAAAk....", ".....kkkkkk.....", "................", "................",
             "................"],
    "slot": ["................", "..kkkkkkkkkkkk..", "..kRRRRRRRRRRk..", "..kkkkkkkkkkkk..", "..kwwkwwwkwwwk..",
             "..kAAkAAAkAAAk..", "..kwAkwwAkwwAk..", "..kwAkwAwkwAwk..", "..kAwkAwwkAwwk..", "..kwwkwwwkwwwk..",
             "..kkkkkkkkkkkk..", "..kBBBBBBBBBBk..", "..kkkkkkkkkkkk..", "................", "................",
             "................"],
    "burst": ["................", ".......kk.......", ".......AA.......", "..k....AA....k..", "...A..kAAk..A...",
              "....AkABBAkA....", ".....ABBBBA.....", ".kAAABBwwBBAAAk.", ".kAAABBwwBBAAAk.", ".....ABBBBA.....",
              "....AkABBAkA....", "...A..kAAk..A...", "..k....AA....k..", ".......AA.......", ".......kk.......",
              "................"],
    "tiles": ["................", "................", "..kkkkkkkkkkkk..", "..kAAAkBBBkAAAk..", "..kAAAkBBBkAAAk..",
              "..kkkkkkkkkkkk..", "..kBBBkAAAkBBBk..", "..kBBBkAAAkBBBk..", "..kkkkkkkkkkkk..", "..kAAAkBBBkAAAk..",
              "..kAAAkBBBkAAAk..", "..kkkkkkkkkkkk..", "................", "................", "................",
              "................"],
}

# task: (shape, main colour, accent colour)
TASKS = {
    "LearnTechWarrior1": ("book", "r", "g"), "LearnTechWarehouse1": ("book", "n", "t"), "ToolUseBug": ("creature", "h", "N"),
    "LearnTechAmount": ("book", "b", "y"), "SettlementHaveBuildings": ("house", "t", "r"), "EarnCoinsAmount": ("coin", "y", "Y"),
    "ToolPlagueInfect": ("burst", "z", "v"), "LearnTechWarrior2": ("book", "R", "g"), "ToolSpongeDry": ("burst", "y", "t"),
    "ToolBombsDestroy": ("burst", "o", "r"), "UnitSpawnWolf": ("creature", "f", "F"), "SlotWinHouses": ("slot", "t", "r"),
    "LearnTechWarehouse2": ("book", "N", "t"), "LearnTechArcher1": ("book", "l", "n"), "SettlementHaveArchTower": ("house", "c", "L"),
    "ToolMeteorDestroy": ("burst", "F", "o"), "UnitSpawnChicken": ("creature", "w", "y"), "WorldBurnTiles": ("tiles", "o", "r"),
    "SlotUseAutoSpin": ("slot", "b", "u"), "SlotWinBigCoins": ("slot", "y", "Y"), "TechLearnArchTower1": ("book", "L", "c"),
    "ToolUseZombieHouses": ("house", "z", "e"), "ToolEarthquakeDestroy": ("burst", "n", "N"), "WorldSnowTiles": ("tiles", "w", "u"),
    "SlotSpendEnergy": ("slot", "y", "o"), "ToolSeedsUseSnow": ("tiles", "L", "w"), "ToolBlessingUse": ("burst", "y", "w"),
    "ToolLaserBurn": ("burst", "r", "p"), "UnitBuffChicken": ("creature", "w", "m"), "SlotWinPeople": ("slot", "s", "S"),
    "UnitSlimeSpawn": ("creature", "v", "z"), "ToolUseVolcano": ("burst", "R", "o"), "ToolUseMadness": ("burst", "m", "M"),
    "SettlementHaveSawmill": ("house", "n", "h"), "TechLearnMageTower1": ("book", "m", "u"), "TechLearnAllUnits": ("book", "M", "y"),
    "ToolUseElementals": ("creature", "C", "u"), "SettlementHaveCrystallMine": ("house", "u", "m"),
    "ToolUseBlackHoleZombies": ("burst", "x", "M"), "UnitBurnEnt": ("creature", "L", "o"), "SettlementHaveLivingHouses": ("house", "t", "h"),
    "ToolUseBlessingMage": ("burst", "u", "w"), "ToolUseSickle": ("burst", "g", "G"), "SlotWinJackpot": ("slot", "r", "y"),
    "TechLearnWarehouse7": ("book", "h", "y"), "SettlementHaveMage2": ("house", "m", "b"), "ToolUseEnt": ("creature", "e", "l"),
    "LearnTechAutoDefense": ("book", "G", "r"), "ToolDestroyBombs": ("burst", "x", "o"), "UnitSpawnBear": ("creature", "h", "S"),
    "SettlementHaveArmy": ("house", "R", "g"), "ToolUseHeroesSettlement": ("burst", "y", "b"), "SpawnHuman": ("creature", "s", "S"),
    "SpawnWolf": ("creature", "f", "F"), "SpawnChicken": ("creature", "w", "y"), "SpawnPig": ("creature", "p", "r"),
    "SpawnBear": ("creature", "h", "S"), "SpawnSheep": ("creature", "g", "w"), "SettlementHaveWarriors": ("house", "r", "g"),
}


def main():
    rows = json.loads((ROOT / "assets/data/era_task_icons.json").read_text())["eraTaskIcons"]
    sprites = []
    for row in rows:
        shape, main, accent = TASKS[row["eraTask"]]
        pixels = [line.replace("A", main).replace("B", accent)[:16] for line in SHAPES[shape]]
        sprites.append({"id": row["eraTaskIconSprite"], "rows": pixels})
    sheet = {"pixelsPerUnit": 16, "pivot": [0.5, 0.5], "sprites": sprites}
    (ROOT / "assets/sprites/era_task_icons.json").write_text(json.dumps(sheet, indent=1) + "\n")


if __name__ == "__main__":
    main()
