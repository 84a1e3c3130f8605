"""The saves that the soak tests start from, and the prices that they check against."""

import json
from pathlib import Path

TABLES = Path(__file__).resolve().parents[2] / "assets" / "tables"
GUIDE_FLAGS = ["isMainSceneBuildBtnClick", "isBuildUpgrageClick", "isBuildCloseClick", "isBuildPromptShow",
               "isClickWorkPromptShow", "isClickMainSceneWorkBtn", "isWorkPromptShow", "isClickWorkBtnShow"]
KINDS = ["fresh", "mid-guide", "poor", "rich", "finished"]


def rows(table):
    text = (TABLES / f"{table}.txt").read_text(encoding="utf-8")
    return [row.strip().split("%^%") for row in text.split("%-%")]


def read_prices():
    prices = {}
    for table, lowest in ("BuildTemplate", 1), ("TechnologyTemplate", 0):
        for _, key, _, price, *_ in rows(table):
            steps = prices.setdefault(key, {})
            steps[lowest + len(steps)] = int(price)
    return prices


# For each building and branch: what it costs to leave each level for the next.
PRICES = read_prices()
STARTING_JADE, STARTING_FOOD, STARTING_HAPPINESS = map(int, rows("CommonConfigTemplate")[0][1:4])


def at_guide_step(step):
    return {"FirstScene": 1, "guideState": step, **dict.fromkeys(GUIDE_FLAGS[:step - 1], 1)}


def plant(folder, kind, seed):
    """Writes a save of that kind into the data folder, and returns it."""
    if kind == "fresh":
        return {}
    veteran = at_guide_step(len(GUIDE_FLAGS) + 1)
    save = {
        "mid-guide": at_guide_step(1 + seed % len(GUIDE_FLAGS)),
        "poor": {**veteran, "jade": 0, "FoodCount": seed % 3},
        "rich": {**veteran, "jade": 1_000_000, "FoodCount": 500},
        "finished": {**veteran, **{key: max(steps) + 1 for key, steps in PRICES.items()},
                     "jade": 2**31 - 20_000, "happiness": 3000,
                     "__signin__times__": len(rows("SigninTemplate")) - seed % 2},
    }[kind]
    (folder / "prefs.json").write_text(json.dumps(save))
    return save
