"""A rough model of a new player's run through the story, used to tune the data.

    python3 tools/content/balance.py          # print the table
    python3 tools/content/balance.py --check  # also fail when a chapter cannot be cleared

The model is deliberately pessimistic: the player buys nothing but upgrades of
the starting weapon (the Drum SMG), and only where the game lets them: with
every coin before a chapter (in the main menu's shop) and at the chapter's shop
points. It never buys charges, throws no grenade, never rolls, and half of the
living monsters (and of the elites' and bosses' skills) always hit the hero.

Each chapter is played in one go, as the level scene plays it: the scene makes
the hero once, when the chapter starts, with the life of the player's level at
that moment (320 for a new player in chapter 1); level-ups on the way do not
reach it, and nothing heals between levels but the healing potions the
monsters drop, which the hero picks up once a level is clear (each gives back
30 % of its life). Within a level the waves overlap as in the game: the next
wave comes when no more than `Level.EnemySpawnMinCount` monsters are left.
A boss level is the boss with its escort, joined by a reinforcement wave every
`Level.BossEnemyCheckInterval` seconds while the boss lives.

A chapter is clearable when the hero ends every level's fight, before its
potions, with life left, without a revive. The table reports per level the
share of the hero's life the fight takes, the potions expected, the life left
after them and the share of life lost so far in the chapter (damage summed,
potions not counted).
"""

import sys

import content_data as D

HERO = next(h for h in D.MAIN_HEROES if h["id"] == 8002)
WEAPON = next(w for w in D.WEAPONS if w["id"] == 3005)
ROWS = {m["id"]: m for m in D.MONSTERS + D.BOSSES}
ELITES = {e[0]: e for e in D.ELITES}
SKILLS = {s["id"]: s for s in D.SKILLS + D.ENEMY_SKILLS}
MISC = dict(D.MISC)
POTION_HEAL = float(next(s for s in D.SKILLS if s["id"] == D.POTION)["args"][0]) / 100
HIT_RATE = 0.8        # share of shots that hit
CONTACT = 0.5         # share of living monsters hitting the hero at any time
MIN_COUNT = int(MISC["Level.EnemySpawnMinCount"])
BOSS_CHECK = float(MISC["Level.BossEnemyCheckInterval"])
BOSS_MIN_COUNT = int(MISC["Level.BossEnemySpawnMinCount"])
START_COINS = 500


def at(pair_ab, level):
    a, b = pair_ab
    return a + b * (level - 1)


def arg(text, level):
    """A skill argument "a" or "a|b" at a level; "" is 0."""
    if not text:
        return 0.0
    parts = [float(p) for p in text.split("|")]
    return parts[0] + (parts[1] if len(parts) > 1 else 0.0) * (level - 1)


def expected_drop_value(drops, item, monster):
    """Expected count of `item` per kill of `monster`, with the run's roll rule:
    monster-specific rows first, then the generic rows, first row below the roll."""
    def share(rows):
        result, below = {}, 0.0
        for row in rows:
            p = min(row["Probability"], 101)
            if p > below:
                result[id(row)] = (p - below) / 101
                below = p
        return result, below
    own = [r for r in drops if r["DropMonster"] == monster]
    generic = [r for r in drops if r["DropMonster"] == 0]
    own_share, own_total = share(own)
    gen_share, _ = share(generic)
    value = 0.0
    for r in own:
        if r["ID"] == item:
            value += own_share.get(id(r), 0) * (r["Min"] + r["Max"]) / 2
    rest = 1 - own_total / 101
    for r in generic:
        if r["ID"] == item:
            value += rest * gen_share.get(id(r), 0) * (r["Min"] + r["Max"]) / 2
    return value


def skill_dps(skill_id, level):
    """Damage per second of an enemy skill cast on every cool-down (a skill with
    a duration hits once per interval while it lasts)."""
    s = SKILLS[skill_id]
    damage, duration, interval = (arg(a, level) for a in s["args"][:3])
    hits = duration / interval if duration > 0 and interval > 0 else 1.0
    return damage * hits / s["cd"] if s["cd"] > 0 else 0.0


class Foe:
    def __init__(self, mid, level, kind, diffuse):
        row = ROWS[mid]
        self.mid, self.kind = mid, kind
        self.life = int(diffuse * at(row["life"], level))
        atk = int(at(row["atk"], level) * diffuse)
        skills = [int(s) for s in row["skills"].split("|") if s]
        if kind > D.BOSS:
            _, _, _, _, skill, hp_time, atk_time = ELITES[kind]
            self.life = -(-self.life * hp_time // 1)
            atk = atk * atk_time
            skills.append(int(skill))
        self.dps = atk * at(row["speed"], level) + sum(skill_dps(s, level) for s in skills)
        self.exp = at(row["exp"], level)


def weapon_dps(level):
    return at(WEAPON["damage"], level) * (1 + at(WEAPON["crit"], level) / 100) * HIT_RATE


def fight(waves, boss_level, dps, diffuse):
    """Plays a level's waves against a gun of `dps`; returns (damage taken,
    seconds, the monsters killed)."""
    def spawn(wave):
        return [Foe(mid, mlv, kind, diffuse) for mid, mlv, n, kind in wave for _ in range(n)]
    alive = spawn(waves[0])
    queue = [] if boss_level else list(waves[1:])
    reinforcements = list(waves[1:]) if boss_level else []
    taken, clock, killed, next_check = 0.0, 0.0, [], BOSS_CHECK
    while alive:
        # The hero clears the weak ones first (a boss last).
        alive.sort(key=lambda f: (f.kind == D.BOSS, f.life))
        foe = alive.pop(0)
        t = foe.life / dps
        taken += (sum(f.dps for f in alive) + foe.dps) * CONTACT * t
        clock += t
        killed.append(foe)
        if boss_level:
            if foe.kind == D.BOSS:
                # The boss's fall ends the level; its company stays to be cleared.
                reinforcements = []
            while reinforcements and clock >= next_check:
                if sum(f.kind != D.BOSS for f in alive) <= BOSS_MIN_COUNT:
                    alive += spawn(reinforcements[0])
                    reinforcements = reinforcements[1:] + reinforcements[:1]
                next_check += BOSS_CHECK
        elif queue and len(alive) <= MIN_COUNT:
            alive += spawn(queue.pop(0))
    return taken, clock, killed


def buy_upgrades(state):
    while state["wlevel"] < 30 and state["coins"] >= at(WEAPON["upgrade_price"], state["wlevel"]):
        state["coins"] -= at(WEAPON["upgrade_price"], state["wlevel"])
        state["wlevel"] += 1


def run():
    """The story played by the model; a list of rows, one per level."""
    state = dict(coins=float(START_COINS), exp=0.0, plevel=1, wlevel=1)
    rows = []
    hero_life = life = lost = 0.0
    for lv in D.build_levels():
        if lv["index"] == 1:
            # A chapter starts from the main menu: its shop, then a new hero.
            buy_upgrades(state)
            hero_life = life = float(at(HERO["life"], state["plevel"]))
            lost = 0.0
        dps = weapon_dps(state["wlevel"])
        taken, seconds, killed = fight(lv["waves"], lv["id"] in D.BOSS_LEVELS, dps, lv["diffuse"])
        potions = 0.0
        for foe in killed:
            state["exp"] += foe.exp
            state["coins"] += expected_drop_value(lv["drops"], D.COIN, foe.mid)
            potions += expected_drop_value(lv["drops"], D.POTION, foe.mid)
        while state["exp"] > D.player_level_exp(state["plevel"]):
            state["exp"] -= D.player_level_exp(state["plevel"])
            state["plevel"] += 1
        lost += taken
        left = life - taken
        life = min(hero_life, left + potions * POTION_HEAL * hero_life)
        rows.append(dict(id=lv["id"], chapter=lv["chapter"], plevel=state["plevel"], wlevel=state["wlevel"],
                         dps=dps, mlevel=D.monster_level((lv["chapter"] - 1) * 10 + lv["index"]),
                         kills=len(killed), seconds=seconds, hero_life=hero_life, share=taken / hero_life,
                         left=left / hero_life, potions=potions, after=life / hero_life, lost=lost / hero_life,
                         coins=0.0))
        if lv["shop"]:
            buy_upgrades(state)
        rows[-1]["coins"] = state["coins"]
    return rows


def problems(rows=None):
    """The levels where the model's hero falls: a chapter with one is not clearable."""
    rows = rows or run()
    return [f"level {r['id']} (chapter {r['chapter']}): the fight takes {r['share']:.2f} of the hero's "
            f"{r['hero_life']:.0f} HP with only {max(r['left'] + r['share'], 0):.2f} of it left"
            for r in rows if r["left"] <= 0]


def report(rows=None):
    rows = rows or run()
    lines = ["| level | player lv | SMG lv | SMG dps | monster lv | kills | clear s | hero HP | fight / HP | potions "
             "| HP left after potions | lost in chapter / HP | coins left |",
             "|---|---|---|---|---|---|---|---|---|---|---|---|---|"]
    for r in rows:
        lines.append(f"| {r['id']} | {r['plevel']} | {r['wlevel']} | {r['dps']:.0f} | {r['mlevel']} | {r['kills']} "
                     f"| {r['seconds']:.0f} | {r['hero_life']:.0f} | {r['share']:.2f} | {r['potions']:.1f} "
                     f"| {r['after']:.2f} | {r['lost']:.2f} | {r['coins']:.0f} |")
    return "\n".join(lines)


def main(argv):
    rows = run()
    print(report(rows))
    if "--check" in argv:
        faults = problems(rows)
        for fault in faults:
            print("not clearable: " + fault, file=sys.stderr)
        return 1 if faults else 0
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
