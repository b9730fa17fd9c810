"""A rough model of a new player's run through the story, used to tune the data.

The model is deliberately pessimistic: the player buys nothing but upgrades of
the starting weapon (the Drum SMG), never buys charges, and half of the living
monsters of a wave are always in melee contact. It walks the 30 story levels
in order and reports per level the player's level, the weapon level the coins
picked up so far can buy, the time to clear the level at that damage, and the
largest share of the hero's health that one wave takes.
"""

import content_data as D

HERO = next(h for h in D.MAIN_HEROES if h["id"] == 8002)
WEAPON = next(w for w in D.WEAPONS if w["id"] == 3005)
ROWS = {m["id"]: m for m in D.MONSTERS + D.BOSSES}
ELITES = {e[0]: e for e in D.ELITES}
HIT_RATE = 0.8        # share of shots that hit
CONTACT = 0.5         # share of living monsters hitting the hero at any time


def at(pair_ab, level):
    a, b = pair_ab
    return a + b * (level - 1)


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


def monster_stats(mid, level, kind, diffuse):
    row = ROWS[mid]
    life = int(diffuse * at(row["life"], level))
    atk = int(at(row["atk"], level) * diffuse)
    if kind > D.BOSS:
        _, _, _, _, _, hp_time, atk_time = ELITES[kind]
        life = -(-life * hp_time // 1)
        atk = atk * atk_time
    dps = atk * at(row["speed"], level)
    return life, dps, at(row["exp"], level)


def report():
    coins, exp, plevel, wlevel = 500.0, 0.0, 1, 1
    lines = ["| level | player lv | SMG lv | SMG dps | monster lv | kills | clear s | worst wave dmg / hero hp | coins left |",
             "|---|---|---|---|---|---|---|---|---|"]
    for lv in D.build_levels():
        dps = at(WEAPON["damage"], wlevel) * (1 + at(WEAPON["crit"], wlevel) / 100) * HIT_RATE
        hero_hp = at(HERO["life"], plevel)
        total_time, worst, kills = 0.0, 0.0, 0
        waves = lv["waves"][:1] if lv["id"] in D.BOSS_LEVELS else lv["waves"]
        for wave in waves:
            foes = []
            for mid, mlv, n, kind in wave:
                foes += [monster_stats(mid, mlv, kind, lv["diffuse"]) + (mid,)] * n
            foes.sort(key=lambda f: f[0])           # the hero clears the weak ones first
            alive = sum(f[1] for f in foes)
            taken = 0.0
            for life, mdps, mexp, mid in foes:
                t = life / dps
                taken += alive * CONTACT * t
                alive -= mdps
                total_time += t
                exp += mexp
                coins += expected_drop_value(lv["drops"], D.COIN, mid)
                kills += 1
            worst = max(worst, taken / hero_hp)
            while exp > D.player_level_exp(plevel):
                exp -= D.player_level_exp(plevel)
                plevel += 1
        # after the level, spend the coins on upgrades
        while wlevel < 30 and coins >= at(WEAPON["upgrade_price"], wlevel):
            coins -= at(WEAPON["upgrade_price"], wlevel)
            wlevel += 1
        lines.append(f"| {lv['id']} | {plevel} | {wlevel} | {dps:.0f} | {D.monster_level((lv['chapter'] - 1) * 10 + lv['index'])}"
                     f" | {kills} | {total_time:.0f} | {worst:.2f} | {coins:.0f} |")
    return "\n".join(lines)


if __name__ == "__main__":
    print(report())
