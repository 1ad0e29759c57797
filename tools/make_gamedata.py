#!/usr/bin/env python3
"""Writes resources/GameData.json, the level table, and resources/LevelMap.json,
the level map's buttons and worlds, from the description below.

Layout the game reads: root[0] is the level list; level n is at position n
(position 0 is a placeholder never played); a level is a list of up to three
jobs; a job is a list whose first element is the job record.

Run from anywhere: python3 tools/make_gamedata.py
"""
import json
import os
import random
from fractions import Fraction

# ---------------------------------------------------------------- description

LAST_LEVEL = 160
BONUS_LEVEL = LAST_LEVEL + 1      # played from the map's bonus dialogue, in kitchen 0
BONUS_OPENS_AT = 41               # the bonus dialogue offers it once this level is reached

# The map's worlds: twenty levels each, in the order of the kitchens above;
# world w and its levels need 10 x w keys (one key per level can be won).
WORLD_SIZE = 20
KEYS_PER_WORLD = 10
WORLD_NAMES = ["Burger Grill", "Skewer House", "Dosa Corner", "Breakfast Cafe",
               "Sweet Street", "Bakery", "Shawarma Stop", "Chef's Tour"]

# Kitchen ("GP_NO") of each map level.
def kitchen(level):
    if level <= 20: return 0
    if level <= 40: return 2
    if level <= 80: return 3
    if level <= 100: return 1
    if level <= 120: return 2
    if level <= 140: return 1
    return (level - 141) % 4          # 141-160: every kitchen in turn

# Dishes and the level each first appears on. A tutorial level (1, 21, 41, 81,
# 121) introduces its first dishes on job 1 with a single customer; the other
# first levels are where the kitchen's hint for that dish is sent. The drinks,
# pies and other single products have their hint sent only as a customer's
# order on a tutorial level, so they come first on that level's later jobs.
BLOCKS = [
    # (first level, last level, [(order ID, first level)], dishes kept from earlier blocks)
    (1, 20, [("A1", 1), ("B1", 1), ("D1", 1), ("A2", 3), ("B2", 4), ("A3", 5), ("C1", 6), ("B3", 7)], []),
    (21, 40, [("A1_0", 21), ("B1_0", 21), ("D1_0", 21), ("A2_0", 23), ("B2_0", 24), ("A3_0", 25),
              ("C1_0", 21), ("B3_0", 27)], []),
    (41, 60, [("A1_1", 41), ("B1_1", 41), ("D1_1", 41), ("C1_1", 41), ("B2_1", 44), ("A2_1", 46),
              ("A3_1", 50), ("B3_1", 52)], []),
    (61, 80, [("E1", 61), ("P1", 61), ("D3", 62), ("E2", 63), ("P2", 64), ("D4", 65), ("E3", 66)],
     ["A1_1", "B1_1", "D1_1", "C1_1", "A2_1", "B2_1", "A3_1", "B3_1"]),
    (81, 100, [("A1_2", 81), ("B1_2", 81), ("D1_2", 81), ("C1_2", 81), ("A2_2", 86), ("B2_2", 87),
               ("A3_2", 90), ("B3_2", 92)], []),
    (101, 120, [("C2", 101), ("W1", 101), ("D2", 102), ("F1", 103), ("C3", 104), ("C4", 105), ("C5", 106),
                ("C6", 107), ("C7", 108), ("C8", 109), ("C9", 110), ("C10", 111), ("C11", 112), ("C12", 113)],
     ["A1_0", "B1_0", "D1_0", "A2_0", "B2_0", "A3_0", "C1_0", "B3_0"]),
    (121, 140, [("A1_3", 121), ("B1_3", 121), ("C1_3", 121), ("A2_3", 123), ("B2_3", 124), ("A3_3", 125),
                ("D1_3", 121), ("B3_3", 127)],
     ["A1_2", "B1_2", "D1_2", "C1_2", "A2_2", "B2_2", "A3_2", "B3_2"]),
]
# Levels whose orders are drawn again (another draw of the same shape: the
# customers, dishes per customer and targets stay), each with why.
REDRAWN = {
    53: 5,   # job 3 forbids binning; in earlier draws a poori waited on its fryer into its burn, which looks cooked at first, and was binned by the tap that took it off
}

# Levels whose first job is played by a single customer: the tutorial levels and
# the breakfast introduction.
TUTORIAL_LEVELS = {1: "A1", 21: "A1_0", 41: "A1_1", 61: "E1", 81: "A1_2", 121: "A1_3"}

# ---------------------------------------------------------------- level-unlocked objects
# Each kitchen's level-unlocked objects, by position in its list
# (`unlockItemsbyLevel`, scenes/KitchenUnlocks.cpp), and the level whose first
# job shows them: the level whose hint first needs the object (its dish is
# first ordered there; the naan's and gol gappa's hints come only with an
# order on a tutorial level, so the tandoor and the gol-gappa maker come on
# their run's first level). Each object reads its "UnlockItemWithName_" key, so it
# stays shown on every later level; an object that reads no key (kitchen 0's
# juice machine) stands from level 1 and is listed nowhere. Kitchen 3's
# breakfast groups (1 drinks, 2 pancake topping, 3 eggs and pancakes) are
# shown by the controller itself from levels 62, 64 and 61.
UNLOCKS = {
    # 0 cupcakes, 1 tomato, 2 lettuce, 3 ketchup, 4 yellow cream, 5 hot-dog sauce
    0: {3: [1], 4: [2], 5: [3], 6: [4], 7: [5], 8: [0]},
    # 0 tandoor, 1 kheer, 2 pratha sauce, 3 gulab jamun, 4 pratha salad,
    # 5 shawarma sauce, 6 mandi salad, 7 fries station, 8 mandi sauce, 9 shawarma fries
    1: {81: [0], 86: [1], 87: [2], 90: [3], 92: [4], 123: [5], 124: [6], 125: [7, 9], 127: [8]},
    # 0 onion salad, 1 fried-rice sauce, 2 BBQ sauce, 3 fried-rice salad
    2: {23: [0], 24: [1], 25: [2], 27: [3]},
    # 0 gol-gappa maker, 4 onion, 5 dosa salad, 6 dosa sauce, 7 poori sauce
    3: {41: [0], 44: [4], 46: [5], 50: [6], 52: [7]},
}

def unlocks_of(level):
    """The unlock numbers of the level's first job."""
    return list(UNLOCKS.get(kitchen(level), {}).get(level, []))

# ---------------------------------------------------------------- end of level-unlocked objects

# Rough coins per dish, for coin targets a player can reach.
def dish_coins(order):
    if order.startswith("D") or order in ("C1_1", "C1_2", "C1_3", "W1"): return 9
    if order[0] == "C": return 12
    richness = {"1": 12, "2": 15, "3": 17}
    return richness.get(order[1], 12) if order[0] in "ABEP" else 12

# Level 1's jobs, written out: a one-burger tutorial, a burger-only job, then
# hot dogs and the juice (whose hint shows only on a tutorial level).
LEVEL_ONE = [
    {"customers": [["A1"]], "task": "dishes", "patience": 300},
    {"customers": [["A1"], ["A1"], ["A1"], ["A1"]], "task": "dishes", "patience": 90},
    {"customers": [["A1"], ["B1"], ["D1"], ["A1"], ["B1"]], "task": "coins", "patience": 90},
]

# The share of a job's most (dishes, coins, happy customers) that its target
# asks for at least; a later job of the level never asks for fewer dishes'
# worth, nor the same job of a later level with the same task.
SHARE = {"dishes": Fraction(3, 5), "coins": Fraction(3, 5), "clock": Fraction(3, 5), "thumbs": Fraction(1, 2)}
CLOCK_PER_CUSTOMER = 25            # seconds of a clock job's clock per customer

# ---------------------------------------------------------------- generator

def dishes_for(level):
    """The level's dish pool and the dishes it introduces (first in its block)."""
    for first, last, intro, kept in BLOCKS:
        if first <= level <= last:
            pool = [d for d, at in intro if at <= level] + kept
            return pool, [d for d, at in intro if at == level]
    gp = kitchen(level)                 # 141-160: everything the kitchen ever served
    pool = []
    for first, last, intro, kept in BLOCKS:
        if kitchen(first) == gp:
            pool += [d for d, _ in intro] + kept
    return sorted(set(pool)), []

def run_of(level):
    """The first level of the level's run: its block, or 141 for the last twenty."""
    for first, last, _, _ in BLOCKS:
        if first <= level <= last:
            return first
    return LAST_LEVEL - 19

def block_step(level):
    for first, last, _, _ in BLOCKS:
        if first <= level <= last:
            return level - first
    return 12 + (level - 141) // 2     # 141-160: harder than any block

def patience(level):
    if level <= 20: return 90 - level
    if level <= 140: return 66 - block_step(level) // 4
    return 54 - (level - 141) // 5

def counts_on_happiness(task, side):
    # A customer turns angry at half its patience: where the target counts
    # happy customers or forbids an angry one, that half is what the job gives.
    return task == "thumbs" or side == 3

def family(order):
    """The dishes of one plate kind: "A1_1" to "A3_1" are all dosas."""
    return order[0] + order[2:]

class Run:
    """What the jobs of a run asked for so far: a later job of the level, or
    the same job of a later level, has no fewer dishes per customer and its
    target no fewer dishes' worth (than the same task's on earlier levels)."""
    def __init__(self):
        self.mean = {}                  # job -> dishes per customer
        self.demand = {}                # (job, task) -> dishes' worth of target
        self.level_mean = Fraction(0)
        self.level_demand = Fraction(0)

    def new_level(self):
        self.level_mean = Fraction(0)
        self.level_demand = Fraction(0)

    def floor_mean(self, job):
        return max(self.mean.get(job, Fraction(0)), self.level_mean)

    def floor_demand(self, job, task):
        return max(self.demand.get((job, task), Fraction(0)), self.level_demand)

    def took(self, job, task, mean, demand):
        self.mean[job] = self.level_mean = mean
        self.demand[(job, task)] = self.level_demand = demand

def ceil_frac(x):
    return -((-x.numerator) // x.denominator)

def targets(customers, task, floor):
    """The job's target: its share of the most, raised to the floor (in
    dishes' worth); returns the record's target members and the dishes' worth
    the rounded target asks for."""
    total = sum(len(c) for c in customers)
    coins = sum(dish_coins(o) for c in customers for o in c)
    people = len(customers)
    demand = max(SHARE[task] * total, floor)
    out = {"Dishes": 0, "Thumbs Up": 0, "Coins": 0}
    if task == "dishes":
        out["Dishes"] = max(1, ceil_frac(demand))
        asked = Fraction(out["Dishes"])
    elif task == "thumbs":
        out["Thumbs Up"] = min(people, max(1, ceil_frac(demand * people / total)))
        asked = Fraction(out["Thumbs Up"] * total, people)
    else:
        out["Coins"] = max(1, ceil_frac(demand * coins / total))
        asked = Fraction(out["Coins"] * total, coins)
    return out, asked

def record(level, job, customers, task, patience_s, unlock, side, floor):
    goal, asked = targets(customers, task, floor)
    rec = {
        "Time": len(customers) * CLOCK_PER_CUSTOMER if task == "clock" else 0,
        "Dishes": goal["Dishes"],
        "Thumbs Up": goal["Thumbs Up"],
        "Coins": goal["Coins"],
        "Key": 1 if job == 2 else 0,
        "Customer Time": patience_s,
        "Side Target Number": side,
        "GP_NO": kitchen(level),
        "Unlock Items": unlock,
        "Customers": [{"Order %d" % (n + 1): o for n, o in enumerate(c)} for c in customers],
    }
    return rec, asked

def dish_counts(count, mean, most, rnd):
    """Dishes per customer for `count` customers: `mean` on average (rounded
    up to whole dishes), at most `most` each, spread at random."""
    total = min(count * most, ceil_frac(mean * count))
    sizes = [1] * count
    for _ in range(total - count):
        room = [i for i in range(count) if sizes[i] < most]
        sizes[rnd.choice(room)] += 1
    return sizes

def level_jobs(level, run, rnd):
    run.new_level()
    pool, new = dishes_for(level)
    step = block_step(level)          # how far into its run the level is
    most = 1 if step < 3 else 2 if step < 7 else 3
    # A pool of one plate kind is made on one open stove and one plate: a
    # customer ordering two of them would wait for both in turn.
    if len({family(d) for d in pool}) == 1:
        most = 1
    jobs = []
    for job in range(3):
        unlock = unlocks_of(level) if job == 0 else []
        task = ["dishes", "coins", "clock"][job]
        if level % 5 == 0 and job == 1: task = "thumbs"
        side = 0
        if step >= 8 and job == 2 and level % 4 == 1:
            side = (level // 4) % 3 + 1
        wait = patience(level)
        if level == 1:
            customers, task, wait = LEVEL_ONE[job]["customers"], LEVEL_ONE[job]["task"], LEVEL_ONE[job]["patience"]
        elif job == 0 and level in TUTORIAL_LEVELS:
            customers, task, wait = [[TUTORIAL_LEVELS[level]]], "dishes", 300
        else:
            count = min(12, 4 + step // 4 + job)
            wish = Fraction(1) if step < 3 else Fraction(13, 10) + Fraction(step - 3, 20) + Fraction(job, 10)
            sizes = dish_counts(count, max(wish, run.floor_mean(job)), most, rnd)
            customers = []
            fresh = [d for d in new if not (job == 0 and level in TUTORIAL_LEVELS)]
            for c, k in enumerate(sizes):
                orders = rnd.sample(pool, k) if len(pool) >= k else [rnd.choice(pool) for _ in range(k)]
                if c < len(fresh) and fresh[c] not in orders:
                    orders[0] = fresh[c]  # each new dish comes early, so its hint shows
                customers.append(orders)
        if counts_on_happiness(task, side):
            wait *= 2
        rec, asked = record(level, job, customers, task, wait, unlock, side, run.floor_demand(job, task))
        run.took(job, task, Fraction(sum(len(c) for c in customers), len(customers)), asked)
        jobs.append(rec)
    return jobs

def bonus_jobs(rnd):
    """The bonus level: kitchen 0's dishes at the end of its run; no key."""
    pool = sorted({d for d, _ in BLOCKS[0][2]})
    run = Run()
    jobs = []
    for job in range(3):
        count = 6 + job * 2
        customers = [rnd.sample(pool, k) if len(pool) >= k else [rnd.choice(pool)]
                     for k in (rnd.randint(1, 2) for _ in range(count))]
        task = ["dishes", "coins", "clock"][job]
        rec, asked = record(BONUS_LEVEL, job, customers, task, patience(20), [], 0, run.floor_demand(job, task))
        run.took(job, task, Fraction(1), asked)
        rec["Key"] = 0
        rec["GP_NO"] = 0
        jobs.append(rec)
    return jobs

def build():
    placeholder = [record(1, 0, [["A1"]], "dishes", 90, [], 0, 0)[0]]
    levels = [[placeholder]]
    run = None
    for level in range(1, LAST_LEVEL + 1):
        if run is None or run_of(level) == level:
            run = Run()
        # A generator per level: a change to one kitchen's dishes leaves the
        # other levels' orders as they were.
        rnd = random.Random(20240611 * 1000 + level + 1000000 * REDRAWN.get(level, 0))
        levels.append([[j] for j in level_jobs(level, run, rnd)])
    rnd = random.Random(20240611 * 1000 + BONUS_LEVEL)
    levels.append([[j] for j in bonus_jobs(rnd)])
    return [levels]

def build_map():
    """Every level button in map order (levelNumber = position + 1), the bonus
    level's button last, and the worlds with the keys they need."""
    worlds = [{"worldNumber": w, "needKeys": KEYS_PER_WORLD * w, "name": WORLD_NAMES[w]}
              for w in range(LAST_LEVEL // WORLD_SIZE)]
    levels = []
    for level in range(1, LAST_LEVEL + 1):
        w, place = divmod(level - 1, WORLD_SIZE)
        levels.append({"levelNumber": level, "requiredKeys": KEYS_PER_WORLD * w,
                       "slotKeys": KEYS_PER_WORLD * w, "scrolViewNumber": w,
                       "valueOfScroll": round(place / (WORLD_SIZE - 1), 4),
                       "isBonusLevel": False, "isTable1": False})
    levels.append({"levelNumber": BONUS_LEVEL, "requiredKeys": 0, "slotKeys": 0,
                   "scrolViewNumber": 0, "valueOfScroll": 0.0,
                   "isBonusLevel": True, "isTable1": True})
    return {"worlds": worlds, "levels": levels}

def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "resources", "GameData.json")
    with open(out, "w") as f:
        # One job record per line keeps diffs of a regenerated table readable.
        f.write("[[\n")
        levels = build()[0]
        for i, level in enumerate(levels):
            f.write(" [\n")
            for j, job in enumerate(level):
                f.write("  [" + json.dumps(job[0], separators=(",", ":")) + "]")
                f.write(",\n" if j < len(level) - 1 else "\n")
            f.write(" ]" + (",\n" if i < len(levels) - 1 else "\n"))
        f.write("]]\n")
    print("wrote", out)
    out = os.path.join(root, "resources", "LevelMap.json")
    table = build_map()
    with open(out, "w") as f:
        f.write('{"worlds": [\n')
        f.write(",\n".join(" " + json.dumps(w) for w in table["worlds"]))
        f.write('\n],\n"levels": [\n')
        f.write(",\n".join(" " + json.dumps(l) for l in table["levels"]))
        f.write("\n]}\n")
    print("wrote", out)

if __name__ == "__main__":
    main()
