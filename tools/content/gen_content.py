#!/usr/bin/env python3
"""Writes the game's content files from content_data.py and strings_data.py.

    python3 tools/content/gen_content.py            # write every file
    python3 tools/content/gen_content.py --balance  # also print the balance table
    python3 tools/content/gen_content.py --check    # write nothing; fail if a file is out of date

Outputs (all committed; the game reads only these):
    assets/resources/<lang>/Data.json              the data document, one per language
    assets/resources/<lang>/UIPrefabText.json      object-path texts
    assets/resources/<lang>/ClientScriptText.json  code texts
    assets/save/GameCache.json                     the default save (plain JSON)
    assets/config/ClientConfig.json                the build switches (plain JSON)
"""

import argparse
import json
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import balance  # noqa: E402
import content_data as D  # noqa: E402
import strings_data as S  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
LANGS = ("en", "zh", "zht")


def text(triple, lang):
    return triple[LANGS.index(lang)]


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def layout(road, gate, waves):
    """The "Data" cell: one spawn area whose waves are used by the run."""
    return compact({
        "RoadLine": road, "Gatetype": gate, "Args": 0,
        "SpawnData": [{"CameraDistance": 12.0, "Waves": [
            {"Monsters": [{"ID": mid, "Level": lvl, "Count": n, "Type": kind} for mid, lvl, n, kind in wave]}
            for wave in waves]}],
    })


def tables(lang):
    t = lambda triple: text(triple, lang)  # noqa: E731
    out = {}

    out["Misc"] = (["Key", "Value"], [[k, v] for k, v in D.MISC])

    items = [[i, t(n), p, ty, pf, pt] for i, n, p, ty, pf, pt in D.ITEMS]
    for w in D.WEAPONS:
        items.append([w["id"], t(w["name"]), w["price"], D.ITEM_MAIN, "DropBox", w["price_type"]])
    for s in D.SKILLS:
        kind = {D.SKILL_SUB: D.ITEM_SUB, D.SKILL_MAGIC: D.ITEM_MAGIC, D.SKILL_ASSIST: D.ITEM_BUFF}[s["type"]]
        prefab = {D.ITEM_SUB: "DropSubWeapon", D.ITEM_MAGIC: "DropMagic"}.get(kind, "Drop" + s["prefab"])
        items.append([s["id"], t(s["name"]), s["price"], kind, prefab, s["price_type"]])
    out["ItemData"] = (["ID", "Name", "Price", "Type", "Prefab", "PriceType"], items)

    out["WeaponData"] = (
        ["ID", "Name", "Introduce", "Prefab", "UnlockLevel", "UnLockEffect", "Stars", "IsHeroWeapon",
         "BulletSpeed", "UpgradePrice", "UpgradeFragment", "Damage", "FireRate", "CritRate", "ShootRange"],
        [[w["id"], t(w["name"]), t(w["intro"]), w["prefab"], 1, "MainWeaponUnLockEffect", w["stars"], True,
          w["bullet_speed"], D.pair(*w["upgrade_price"]), D.pair(*w["upgrade_fragment"]), D.pair(*w["damage"]),
          D.pair(*w["fire_rate"]), D.pair(*w["crit"]), D.pair(*w["shoot_range"])] for w in D.WEAPONS])

    out["SkillData"] = (
        ["ID", "Name", "Prefab", "UnlockLevel", "WeaponProfile", "Introduce", "CDTime", "AnimationIndex", "Type",
         "UpgradePrice", "MaxCount", "MoveAble", "Display", "UnLockEffect", "IsPassive",
         "Arg1", "Arg2", "Arg3", "Arg4", "Arg5"],
        [[s["id"], t(s["name"]), s["prefab"], 1, t(s["name"]), t(s["intro"]), s["cd"], s["anim"], s["type"],
          D.pair(*s["upgrade"]), s["max_count"], s["move"], s["display"], s["effect"], s["passive"], *s["args"]]
         for s in D.SKILLS + D.ENEMY_SKILLS])

    heroes = []
    for h in D.MAIN_HEROES:
        heroes.append([h["id"], t(h["name"]), 1.0, h["prefab"], D.HERO_MAIN, h["body"], t(h["dead"]),
                       t(h["abstract"]), h["unlock"][0], h["unlock"][1], t(h["desc"]), "", "", "3005",
                       D.pair(*h["life"]), D.pair(*h["atk"]), D.pair(*h["speed"]), D.pair(*h["crit"]),
                       h["run"], h["walk"], float(h["rng"])])
    for m in D.MONSTERS + D.BOSSES:
        boss = m in D.BOSSES
        heroes.append([m["id"], t(m["name"]), 1.6 if boss else 1.0, m["prefab"], D.HERO_MONSTER, m["body"],
                       t(D.MONSTER_DEADWORD), t(D.MONSTER_ABSTRACT[m["id"]]), D.UNLOCK_NONE, 0, "",
                       D.pair(*m["exp"]), m["skills"], "", D.pair(*m["life"]), D.pair(*m["atk"]),
                       D.pair(*m["speed"]), D.pair(5, 0.2), m["run"], m["walk"], float(m["rng"])])
    for d in D.DESTRUCTIBLES:
        heroes.append([d["id"], t(d["name"]), 1.0, d["prefab"], D.HERO_MONSTER, D.BODY_STONE,
                       t(D.MONSTER_DEADWORD), t(d["abstract"]), D.UNLOCK_NONE, 0, "", D.pair(d["exp"], 0), "", "",
                       D.pair(d["life"], 0), D.pair(0, 0), D.pair(0, 0), D.pair(0, 0), 0.0, 0.0, 0.0])
    out["HeroData"] = (
        ["ID", "Name", "DisplayScale", "Prefab", "Type", "BodyType", "DeadWord", "Abstract", "UnlockType",
         "UnlockValue", "UnlockDesc", "Exp", "Skills", "Weapon", "Life", "AttackPower", "AttackSpeed", "CritRate",
         "RunSpeed", "WalkSpeed", "AttackRange"], heroes)

    out["MapData"] = (
        ["ID", "Name", "SurviveName", "Description", "SurviveDes", "Chapter", "BGMusic", "UnLockLevel"],
        [[m["id"], t(m["name"]), t(m["survive"]), t(m["desc"]), t(m["survive_desc"]), t(m["chapter"]),
          m["music"], m["unlock"]] for m in D.MAPS])

    out["LevelData"] = (
        ["ID", "Diffuse", "NextLevel", "Name", "Data", "DropItems", "Coordinate", "MapID", "Scene", "SavePoint",
         "ShopPoint"],
        [[lv["id"], lv["diffuse"], lv["next"], f"{lv['chapter']}-{lv['index']}|{t(lv['title'])}",
          layout(lv["road"], 1, lv["waves"]), compact(lv["drops"]), lv["coordinate"], lv["map"], lv["scene"],
          lv["save"], lv["shop"]] for lv in D.build_levels()])

    stage_name = {"en": "Stage {0}", "zh": "第{0}关", "zht": "第{0}關"}[lang]
    out["SurvivalData"] = (
        ["ID", "Description", "Scene", "Data", "DifficultRate", "Resetlevel", "WaveCount", "DropItems"],
        [[s["id"], stage_name.format(s["stage"]), s["scene"], layout("1", 5, s["waves"]), s["rate"], s["reset"],
          s["wave_count"], compact(s["drops"])] for s in D.build_survival()])

    out["EliteData"] = (
        ["ID", "Name", "Description", "Prefix", "Skill", "HPTime", "AttackPowerTimes"],
        [[i, t(n), t(d), t(p), sk, hp, atk] for i, n, d, p, sk, hp, atk in D.ELITES])

    out["Diffuse"] = (["ID", "Degree"], [[i, d] for i, d in D.DIFFUSE])
    out["Hint"] = (["ID", "Content"], [[i + 1, t(h)] for i, h in enumerate(D.HINTS)])
    out["PlayerLevel"] = (["Level", "Exp"], [[lv, D.player_level_exp(lv)] for lv in range(1, 31)])
    out["Dribble"] = (["BatterCount", "Type", "BonusCount", "ComboPrompt"],
                      [[c, 1, float(b), t(p)] for c, b, p in D.DRIBBLE])
    out["IAP"] = (["ID", "Name", "Price", "Amount", "IsHot", "Icon"],
                  [[i, t(n), p, a, h, ic] for i, n, p, a, h, ic in D.IAP])
    out["Cash"] = (["ID", "Name", "Price", "Amount", "IsHot", "Icon"],
                   [[i, t(n), p, a, h, ic] for i, n, p, a, h, ic in D.CASH])
    out["Spree"] = (
        ["ID", "Name", "BtnName", "IsHot", "IsBuyMore", "CostType", "PayCode", "PayValue", "Award1", "Award2",
         "Award3", "Sort"],
        [[i, t(n), t(b), h, m, ct, pc, pv, *aw, so] for i, n, b, h, m, ct, pc, pv, aw, so in D.SPREE])
    out["SpreeShow"] = (["ShowPoint", "Free", "RMB"], [list(r) for r in D.SPREE_SHOW])
    out["ShopItem"] = (["ID", "Probability", "OpenLevel", "CloseLevel", "ItemID"], [list(r) for r in D.SHOP_ITEMS])
    return out


def write_document(path, tabs):
    """One table per block, one row per line: readable and diff-friendly."""
    lines = ["{"]
    names = list(tabs)
    for ti, name in enumerate(names):
        cols, rows = tabs[name]
        lines.append(f"  {compact(name)}: {{")
        lines.append(f"    \"Columes\": {compact(cols)},")
        lines.append("    \"Values\": [")
        for ri, row in enumerate(rows):
            assert len(row) == len(cols), (name, row)
            lines.append("      " + compact(row) + ("," if ri + 1 < len(rows) else ""))
        lines.append("    ]")
        lines.append("  }" + ("," if ti + 1 < len(names) else ""))
    lines.append("}")
    write(path, "\n".join(lines) + "\n")


STALE = []  # with --check: the files that differ from what the sources make


def write(path, content):
    if CHECK_ONLY:
        if not path.is_file() or path.read_text(encoding="utf-8") != content:
            STALE.append(path.relative_to(ROOT))
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(content, encoding="utf-8")


CHECK_ONLY = False


def default_save():
    fragments = {f"Fragment{k}": {"Type": D.ITEM_FRAGMENT1 + k - 1, "Number": 0} for k in range(1, 6)}
    return {"Player": {
        "SavePoint": {
            "MainHero": {"8002": {"HeroID": 8002, "Equiped": True}},
            "MainWeapon": {"3005": {"WeaponID": 3005, "Level": 1, "Equiped": True}},
            "Fragment": fragments,
            "Skills": {"4002": {"SkillID": 4002, "Level": 1, "Number": 5, "Equiped": True, "ShowIndex": 0}},
            "Level": 1, "HP": -1.0, "Passed": False, "CurrentLevelID": 7001,
        },
        "Coin": 500, "Diamond": 0, "Exp": 0, "Level": 1,
        "Nickname": None, "AvatarID": None, "PlayerID": None,
        "PlayFirstTime": True, "MaxSurvivalWave": 0, "PlayTime": 0, "CoinGot": 0, "DeadTimes": 0,
        "MainWeaponStep": 0, "MainWeaponBuyStep": 0, "SubWeaponStep": 0, "SubWeaponEquipStep": 0,
        "SkillWeaponStep": 0, "GameStep": 0, "Diffuse": 0,
    }}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--balance", action="store_true", help="print the balance table")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a committed file differs from what the sources make")
    args = parser.parse_args()
    global CHECK_ONLY
    CHECK_ONLY = args.check

    for lang in LANGS:
        res = ROOT / "assets" / "resources" / lang
        write_document(res / "Data.json", tables(lang))
        ui, code = S.string_tables(lang)
        write(res / "UIPrefabText.json", json.dumps(ui, ensure_ascii=False, indent=2) + "\n")
        write(res / "ClientScriptText.json", json.dumps(code, ensure_ascii=False, indent=2) + "\n")
    write(ROOT / "assets" / "save" / "GameCache.json", json.dumps(default_save(), indent=2) + "\n")
    config = {"Version": "1.0.0", "VersionCode": 1, "TVMode": False, "Log": False, "ShowFPS": False}
    write(ROOT / "assets" / "config" / "ClientConfig.json", json.dumps(config, indent=2) + "\n")

    # The balance table of assets/README.md follows the data.
    table = balance.report()
    readme = ROOT / "assets" / "README.md"
    begin, end = "<!-- balance table: written by gen_content.py -->\n", "<!-- end of balance table -->\n"
    head, rest = readme.read_text(encoding="utf-8").split(begin)
    write(readme, head + begin + table + "\n" + end + rest.split(end)[1])
    if args.balance:
        print(table)
    for path in STALE:
        print(f"{path} is out of date: run tools/content/gen_content.py", file=sys.stderr)
    return 1 if STALE else 0


if __name__ == "__main__":
    sys.exit(main())
