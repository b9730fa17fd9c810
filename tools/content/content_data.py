"""The game's static data: every table of the data document, in one place.

Texts are (en, zh, zht) triples; numbers are shared by every language. The
generator (gen_content.py) turns these rows into one data document per
language. Ids follow fixed ranges:

    100-101  coins, diamonds          2001-2008  monsters
    201-205  fragments 1-5            2101-2103  bosses
    3001-30xx hero weapons            4101-4126  enemy skills
    4001-4006 sub-weapons             5003-5005  magic props
    6001-6003 buffs                   7001-7030  story levels (3 chapters)
    8001-8004 main heroes             9001-9040  survival stages
"""

import random

# ---------------------------------------------------------------- enums ----
ITEM_COIN, ITEM_DIAMOND, ITEM_SUB, ITEM_MAIN, ITEM_MAGIC, ITEM_BUFF = 1, 2, 3, 4, 5, 6
ITEM_FRAGMENT1 = 7  # Fragment1 .. Fragment5 are 7 .. 11

HERO_MAIN, HERO_MONSTER = 1, 3
BODY_STONE, BODY_SOUL, BODY_ANIMAL, BODY_MAGIC = 1, 2, 3, 4
UNLOCK_NONE, UNLOCK_STORY, UNLOCK_SURVIVAL, UNLOCK_COIN, UNLOCK_DIAMOND = -1, 0, 1, 2, 3

SKILL_SUB, SKILL_MAGIC, SKILL_ASSIST, SKILL_ENEMY = 0, 1, 2, 3

NORMAL, BOSS = 101, 102
STRONG, PUNCH, AGILITY, RECOVER, THROWSTONE, LIGHTING, POISON, FROZEN = range(103, 111)

COIN, DIAMOND = 100, 101
POTION = 6001  # the healing potion
FRAGMENT_ITEMS = [201, 202, 203, 204, 205]


def pair(a, b):
    """A value that grows with a level: a + b * (level - 1)."""
    return f"{a:g}|{b:g}"


# ---------------------------------------------------------------- items ----
ITEMS = [
    # id, name, price, type, prefab, price type (1 coins, 2 diamonds)
    (COIN, ("Coin", "金币", "金幣"), 1, ITEM_COIN, "DropCoin", 1),
    (DIAMOND, ("Diamond", "钻石", "鑽石"), 1, ITEM_DIAMOND, "DropDiamond", 2),
    (201, ("Bronze Fragment", "青铜碎片", "青銅碎片"), 0, ITEM_FRAGMENT1 + 0, "DropFragment1", 1),
    (202, ("Silver Fragment", "白银碎片", "白銀碎片"), 0, ITEM_FRAGMENT1 + 1, "DropFragment2", 1),
    (203, ("Gold Fragment", "黄金碎片", "黃金碎片"), 0, ITEM_FRAGMENT1 + 2, "DropFragment3", 1),
    (204, ("Crystal Fragment", "水晶碎片", "水晶碎片"), 0, ITEM_FRAGMENT1 + 3, "DropFragment4", 1),
    (205, ("Star Fragment", "星辰碎片", "星辰碎片"), 0, ITEM_FRAGMENT1 + 4, "DropFragment5", 1),
]

# --------------------------------------------------------- hero weapons ----
# Damage is damage per second (the weapon divides it by the fire rate).
WEAPONS = [
    dict(id=3005, name=("Drum SMG", "鼓式冲锋枪", "鼓式衝鋒槍"), prefab="Thomson", stars=1,
         price=500, price_type=1, bullet_speed=30,
         upgrade_price=(120, 20), upgrade_fragment=(2, 1),
         damage=(60, 14), fire_rate=(8, 0.1), crit=(8, 0.4), shoot_range=(8, 0.05),
         intro=("A reliable submachine gun with a drum magazine. Fast fire, modest damage.",
                "配有弹鼓的可靠冲锋枪，射速快，伤害适中。",
                "配有彈鼓的可靠衝鋒槍，射速快，傷害適中。")),
    dict(id=3001, name=("Assault Rifle", "突击步枪", "突擊步槍"), prefab="AK47", stars=2,
         price=3000, price_type=1, bullet_speed=35,
         upgrade_price=(240, 90), upgrade_fragment=(3, 1),
         damage=(100, 22), fire_rate=(6, 0.1), crit=(12, 0.4), shoot_range=(9, 0.05),
         intro=("Hard-hitting rifle with a longer reach. The backbone of any squad.",
                "威力强劲、射程更远的步枪，小队的中坚力量。",
                "威力強勁、射程更遠的步槍，小隊的中堅力量。")),
    dict(id=3004, name=("Flamethrower", "火焰喷射器", "火焰噴射器"), prefab="FireGun", stars=3,
         price=120, price_type=2, bullet_speed=18,
         upgrade_price=(400, 140), upgrade_fragment=(4, 2),
         damage=(160, 32), fire_rate=(10, 0), crit=(5, 0.3), shoot_range=(6, 0.05),
         intro=("Sprays a cone of fire. Short range, but melts whole packs of monsters.",
                "喷射扇形火焰。射程虽短，却能熔化成群的怪物。",
                "噴射扇形火焰。射程雖短，卻能熔化成群的怪物。")),
    dict(id=3002, name=("Tesla Gun", "特斯拉枪", "特斯拉槍"), prefab="TeslaGun", stars=4,
         price=300, price_type=2, bullet_speed=40,
         upgrade_price=(650, 200), upgrade_fragment=(5, 2),
         damage=(230, 44), fire_rate=(4, 0.05), crit=(15, 0.5), shoot_range=(10, 0.05),
         intro=("Fires bolts of lightning. Slow, long-ranged and devastating.",
                "发射闪电弹，射速慢、射程远、威力惊人。",
                "發射閃電彈，射速慢、射程遠、威力驚人。")),
]

# --------------------------------------------------------------- skills ----
# Arguments: Arg1 damage, Arg2 duration, Arg3 interval, Arg4 critical rate,
# Arg5 buff value; each "" (none), "a" or "a|b".
SKILLS = [
    # sub-weapons: bought in charges with coins
    dict(id=4002, name=("Grenade", "手雷", "手雷"), prefab="Grenade", type=SKILL_SUB,
         price=80, price_type=1, max_count=20, cd=3, anim=0, move=True, passive=False,
         display="Grenade", effect="SubWeaponUnLockEffect", upgrade=(500, 200),
         args=(pair(120, 15), "", "", "", ""),
         intro=("Throws a grenade that blasts every monster in its radius.",
                "投掷一枚手雷，炸伤范围内的所有怪物。",
                "投擲一枚手雷，炸傷範圍內的所有怪物。")),
    dict(id=4001, name=("Auto Turret", "自动炮塔", "自動砲塔"), prefab="AutoGun", type=SKILL_SUB,
         price=150, price_type=1, max_count=10, cd=8, anim=0, move=True, passive=False,
         display="AutoGun", effect="SubWeaponUnLockEffect", upgrade=(800, 300),
         args=(pair(12, 2), pair(10, 0.5), "4", "10", ""),
         intro=("Deploys a turret that fires at nearby monsters for a while.",
                "部署一座炮塔，在一段时间内自动射击附近的怪物。",
                "部署一座砲塔，在一段時間內自動射擊附近的怪物。")),
    dict(id=4006, name=("Land Mine", "地雷", "地雷"), prefab="Mine", type=SKILL_SUB,
         price=100, price_type=1, max_count=15, cd=4, anim=0, move=True, passive=False,
         display="Mine", effect="SubWeaponUnLockEffect", upgrade=(600, 250),
         args=(pair(200, 25), "20", "", "", ""),
         intro=("Plants a mine that explodes when a monster steps on it.",
                "埋下一颗地雷，怪物踩中时爆炸。",
                "埋下一顆地雷，怪物踩中時爆炸。")),
    # magic props: bought once with diamonds, used on a cool-down
    dict(id=5003, name=("Thunder Hammer", "雷神之锤", "雷神之錘"), prefab="ThunderHammer", type=SKILL_MAGIC,
         price=150, price_type=2, max_count=1, cd=20, anim=1, move=False, passive=False,
         display="ThunderHammer", effect="MagicWeaponUnLockEffect", upgrade=(0, 0),
         args=(pair(250, 30), "", "", "", ""),
         intro=("Calls down the hammer of thunder, striking every monster around you. "
                "You are invincible while it falls.",
                "召唤雷神之锤，重击身边所有怪物，施放期间无敌。",
                "召喚雷神之錘，重擊身邊所有怪物，施放期間無敵。")),
    dict(id=5005, name=("Sun Mirror", "太阳神镜", "太陽神鏡"), prefab="SunMirror", type=SKILL_MAGIC,
         price=250, price_type=2, max_count=1, cd=30, anim=1, move=False, passive=False,
         display="SunMirror", effect="MagicWeaponUnLockEffect", upgrade=(0, 0),
         args=(pair(60, 8), "5", "0.5", "", ""),
         intro=("Focuses sunlight into a burning beam that sweeps the field for 5 seconds.",
                "汇聚阳光形成灼热光束，持续5秒扫荡战场。",
                "匯聚陽光形成灼熱光束，持續5秒掃蕩戰場。")),
    # buffs: picked up in levels
    dict(id=6001, name=("Healing Potion", "治疗药水", "治療藥水"), prefab="BuffCure", type=SKILL_ASSIST,
         price=0, price_type=1, max_count=0, cd=0, anim=-1, move=True, passive=False,
         display="", effect="", upgrade=(0, 0),
         args=("30", "", "", "", ""),
         intro=("Restores 30% of your health.", "恢复30%的生命值。", "恢復30%的生命值。")),
    dict(id=6002, name=("Swift Boots", "疾风之靴", "疾風之靴"), prefab="BuffSpeed", type=SKILL_ASSIST,
         price=0, price_type=1, max_count=0, cd=0, anim=-1, move=True, passive=False,
         display="", effect="", upgrade=(0, 0),
         args=("", "8", "", "", "40"),
         intro=("Run 40% faster for 8 seconds.", "8秒内移动速度提高40%。", "8秒內移動速度提高40%。")),
    dict(id=6003, name=("Rage Elixir", "狂暴药剂", "狂暴藥劑"), prefab="BuffRage", type=SKILL_ASSIST,
         price=0, price_type=1, max_count=0, cd=0, anim=-1, move=True, passive=False,
         display="", effect="", upgrade=(0, 0),
         args=("", "10", "", "", "50"),
         intro=("Your weapon deals 50% more damage for 10 seconds.",
                "10秒内武器伤害提高50%。", "10秒內武器傷害提高50%。")),
]


def enemy_skill(sid, name, prefab, cd, args, intro, anim=0, passive=False):
    return dict(id=sid, name=name, prefab=prefab, type=SKILL_ENEMY, price=0, price_type=1,
                max_count=0, cd=cd, anim=anim, move=False, passive=passive, display="", effect="",
                upgrade=(0, 0), args=args, intro=intro)


ENEMY_SKILLS = [
    # elite skills (EliteData)
    enemy_skill(4101, ("Shockwave Punch", "冲击拳", "衝擊拳"), "EnemyPunch", 6,
                (pair(15, 1.5), "", "", "", ""),
                ("A punch that sends out a shockwave.", "挥出带有冲击波的重拳。", "揮出帶有衝擊波的重拳。")),
    enemy_skill(4102, ("Dash", "冲刺", "衝刺"), "EnemyDash", 8,
                ("", "0.6", "", "", "12"),
                ("Dashes forward at great speed.", "高速向前冲刺。", "高速向前衝刺。")),
    enemy_skill(4103, ("Regeneration", "再生", "再生"), "EnemyRegen", 0,
                ("", "0", "1", "", "2"),
                ("Regains 2% of its health every second.", "每秒恢复2%的生命值。", "每秒恢復2%的生命值。"),
                anim=-1, passive=True),
    enemy_skill(4104, ("Stone Throw", "投石", "投石"), "EnemyThrowStone", 5,
                (pair(12, 1.2), "", "", "", ""),
                ("Hurls a rock at its target.", "向目标投掷石块。", "向目標投擲石塊。")),
    enemy_skill(4105, ("Lightning Strike", "落雷", "落雷"), "EnemyLightning", 7,
                (pair(14, 1.5), "", "", "", ""),
                ("Calls lightning down on its target.", "召唤落雷劈向目标。", "召喚落雷劈向目標。")),
    enemy_skill(4106, ("Poison Cloud", "毒雾", "毒霧"), "EnemyPoison", 8,
                (pair(3, 0.3), "4", "0.5", "", ""),
                ("Leaves a cloud of poison that hurts over time.", "释放持续伤害的毒雾。", "釋放持續傷害的毒霧。")),
    enemy_skill(4107, ("Frost Nova", "冰霜新星", "冰霜新星"), "EnemyFrost", 9,
                (pair(6, 0.6), "1.5", "", "", ""),
                ("Freezes everything around it for a moment.", "冻结周围的一切片刻。", "凍結周圍的一切片刻。")),
    enemy_skill(4108, ("Ground Slam", "震地猛击", "震地猛擊"), "EnemySlam", 6,
                (pair(16, 1.5), "", "", "", ""),
                ("Slams the ground, hurting everything nearby.", "猛击地面，伤及附近的一切。", "猛擊地面，傷及附近的一切。")),
    # boss skills (two per boss: skill 1 and skill 2 of the boss introductions)
    enemy_skill(4121, ("Rock Slam", "岩石重击", "岩石重擊"), "BossRockSlam", 6,
                (pair(24, 1.8), "", "", "", ""),
                ("Crushes the ground in front of it.", "重砸前方地面。", "重砸前方地面。")),
    enemy_skill(4122, ("Boulder Rain", "巨石雨", "巨石雨"), "BossBoulderRain", 10,
                (pair(10, 0.9), "3", "0.5", "", ""),
                ("Boulders rain down around the arena.", "巨石如雨般砸落场地。", "巨石如雨般砸落場地。"), anim=1),
    enemy_skill(4123, ("Soul Lance", "灵魂长矛", "靈魂長矛"), "BossSoulLance", 5,
                (pair(21, 1.8), "", "", "", ""),
                ("Hurls a lance of pale fire.", "掷出一支苍白火焰之矛。", "擲出一支蒼白火焰之矛。")),
    enemy_skill(4124, ("Shadow Burst", "暗影爆发", "暗影爆發"), "BossShadowBurst", 9,
                (pair(18, 1.5), "", "", "", ""),
                ("Shadows explode outwards from the queen.", "暗影自女王身上向外爆发。", "暗影自女王身上向外爆發。"), anim=1),
    enemy_skill(4125, ("Fire Breath", "烈焰吐息", "烈焰吐息"), "BossFireBreath", 7,
                (pair(5, 0.6), "3", "0.3", "", ""),
                ("Breathes a cone of fire.", "喷出扇形烈焰。", "噴出扇形烈焰。")),
    enemy_skill(4126, ("Meteor Fall", "陨石坠落", "隕石墜落"), "BossMeteor", 12,
                (pair(33, 2.7), "", "", "", ""),
                ("Calls a meteor down on the hero.", "召唤陨石砸向英雄。", "召喚隕石砸向英雄。"), anim=1),
]

# ---------------------------------------------------------------- heroes ----
MAIN_HEROES = [
    dict(id=8002, name=("Ranger", "游侠", "遊俠"), prefab="Ranger", body=BODY_ANIMAL,
         unlock=(UNLOCK_NONE, 0), life=(320, 48), atk=(10, 1), speed=(1, 0), crit=(5, 0.2),
         run=5.0, walk=2.5, rng=8,
         abstract=("A seasoned scout who never stops moving. Balanced and easy to lead.",
                   "身经百战的侦察兵，永不停下脚步。能力均衡，容易上手。",
                   "身經百戰的偵察兵，永不停下腳步。能力均衡，容易上手。"),
         desc=("Available from the start.", "初始即可使用。", "初始即可使用。"),
         dead=("I'll be back...", "我还会回来的……", "我還會回來的……")),
    dict(id=8001, name=("Vanguard", "先锋", "先鋒"), prefab="Vanguard", body=BODY_STONE,
         unlock=(UNLOCK_STORY, 7011), life=(420, 60), atk=(10, 1), speed=(1, 0), crit=(5, 0.2),
         run=4.6, walk=2.3, rng=8,
         abstract=("Heavy armour and a stubborn will: more health than any other hero.",
                   "重甲加身，意志坚定，拥有所有英雄中最多的生命值。",
                   "重甲加身，意志堅定，擁有所有英雄中最多的生命值。"),
         desc=("Reach Chapter 2 to unlock.", "到达第二章后解锁。", "到達第二章後解鎖。"),
         dead=("The line... has fallen.", "防线……失守了。", "防線……失守了。")),
    dict(id=8003, name=("Shadow", "影刃", "影刃"), prefab="Shadow", body=BODY_SOUL,
         unlock=(UNLOCK_SURVIVAL, 10), life=(280, 45), atk=(10, 1), speed=(1, 0), crit=(8, 0.3),
         run=5.8, walk=2.9, rng=8,
         abstract=("The fastest hero on the field. Light on health, hard to catch.",
                   "战场上最快的英雄。生命值较低，却难以被抓住。",
                   "戰場上最快的英雄。生命值較低，卻難以被抓住。"),
         desc=("Survive 10 waves in survival mode to unlock.", "在生存模式中坚持10波后解锁。",
               "在生存模式中堅持10波後解鎖。"),
         dead=("Into the dark...", "归于黑暗……", "歸於黑暗……")),
    dict(id=8004, name=("Paladin", "圣骑士", "聖騎士"), prefab="Paladin", body=BODY_STONE,
         unlock=(UNLOCK_DIAMOND, 300), life=(380, 66), atk=(10, 1), speed=(1, 0), crit=(6, 0.3),
         run=5.2, walk=2.6, rng=8,
         abstract=("A holy knight whose health grows fastest with every level.",
                   "神圣的骑士，生命值随等级成长最快。",
                   "神聖的騎士，生命值隨等級成長最快。"),
         desc=("Unlock with diamonds.", "使用钻石解锁。", "使用鑽石解鎖。"),
         dead=("My light fades...", "我的光芒……熄灭了……", "我的光芒……熄滅了……")),
]

# life, attack power (per hit), attack speed (hits per second), attack range,
# run, walk, experience; a|b pairs grow per monster level.
MONSTERS = [
    dict(id=2001, name=("Ghoul", "食尸鬼", "食屍鬼"), prefab="Ghoul", body=BODY_ANIMAL,
         life=(60, 5), atk=(3, 0.12), speed=(0.8, 0), rng=1.6, run=3.2, walk=1.5, exp=(4, 1), skills=""),
    dict(id=2002, name=("Dire Wolf", "恐狼", "恐狼"), prefab="DireWolf", body=BODY_ANIMAL,
         life=(45, 4), atk=(3, 0.1), speed=(1.2, 0), rng=1.4, run=5.0, walk=2.0, exp=(4, 1), skills=""),
    dict(id=2003, name=("Spitter Imp", "喷吐小鬼", "噴吐小鬼"), prefab="SpitterImp", body=BODY_MAGIC,
         life=(40, 4), atk=(4, 0.16), speed=(0.6, 0), rng=7, run=3.0, walk=1.5, exp=(5, 1), skills=""),
    dict(id=2004, name=("Rock Brute", "岩石蛮兵", "岩石蠻兵"), prefab="RockBrute", body=BODY_STONE,
         life=(120, 8), atk=(6, 0.24), speed=(0.5, 0), rng=2.0, run=2.4, walk=1.2, exp=(10, 2), skills=""),
    dict(id=2005, name=("Wraith", "怨灵", "怨靈"), prefab="Wraith", body=BODY_SOUL,
         life=(70, 5), atk=(5, 0.18), speed=(0.9, 0), rng=1.8, run=4.0, walk=2.0, exp=(7, 1), skills=""),
    dict(id=2006, name=("Bone Archer", "骷髅弓手", "骷髏弓手"), prefab="BoneArcher", body=BODY_SOUL,
         life=(50, 4), atk=(5, 0.18), speed=(0.7, 0), rng=8, run=3.0, walk=1.5, exp=(6, 1), skills=""),
    dict(id=2007, name=("Lava Hound", "熔岩猎犬", "熔岩獵犬"), prefab="LavaHound", body=BODY_MAGIC,
         life=(90, 7), atk=(5, 0.2), speed=(1.0, 0), rng=1.6, run=4.6, walk=2.2, exp=(8, 2), skills=""),
    dict(id=2008, name=("Frost Troll", "冰霜巨魔", "冰霜巨魔"), prefab="FrostTroll", body=BODY_STONE,
         life=(160, 11), atk=(8, 0.32), speed=(0.5, 0), rng=2.2, run=2.6, walk=1.3, exp=(14, 3), skills=""),
]

BOSSES = [
    dict(id=2101, name=("Stone Colossus", "岩石巨像", "岩石巨像"), prefab="StoneColossus", body=BODY_STONE,
         life=(1000, 100), atk=(11, 0.45), speed=(0.5, 0), rng=3.0, run=2.5, walk=1.2, exp=(120, 20),
         skills="4121|4122"),
    dict(id=2102, name=("Wraith Queen", "怨灵女王", "怨靈女王"), prefab="WraithQueen", body=BODY_SOUL,
         life=(1100, 110), atk=(12, 0.5), speed=(0.7, 0), rng=2.5, run=3.2, walk=1.6, exp=(160, 24),
         skills="4123|4124"),
    dict(id=2103, name=("Inferno Drake", "炼狱火龙", "煉獄火龍"), prefab="InfernoDrake", body=BODY_MAGIC,
         life=(1300, 110), atk=(13, 0.5), speed=(0.6, 0), rng=4.0, run=3.0, walk=1.5, exp=(220, 30),
         skills="4125|4126"),
]

MONSTER_ABSTRACT = {
    2001: ("A hungry corpse that shambles towards anything alive.", "蹒跚扑向一切活物的饥饿尸体。", "蹣跚撲向一切活物的飢餓屍體。"),
    2002: ("Fast and fragile; wolves hunt in packs.", "迅捷而脆弱，恐狼总是成群狩猎。", "迅捷而脆弱，恐狼總是成群狩獵。"),
    2003: ("Spits acid from a distance.", "从远处喷吐酸液。", "從遠處噴吐酸液。"),
    2004: ("A walking boulder. Slow, but very hard to break.", "会走路的巨石。缓慢，却极难击碎。", "會走路的巨石。緩慢，卻極難擊碎。"),
    2005: ("A restless spirit; it cannot be staggered.", "不安的亡魂，无法被击退。", "不安的亡魂，無法被擊退。"),
    2006: ("Shoots bone arrows from afar.", "从远处射出骨箭。", "從遠處射出骨箭。"),
    2007: ("Burning hounds from the depths.", "来自深渊的燃烧猎犬。", "來自深淵的燃燒獵犬。"),
    2008: ("A hulking troll wrapped in ice.", "身披寒冰的庞大巨魔。", "身披寒冰的龐大巨魔。"),
    2101: ("Guardian of the old fortress, woken by the war.", "古堡的守护者，被战火唤醒。", "古堡的守護者，被戰火喚醒。"),
    2102: ("Ruler of the marsh spirits.", "沼泽亡魂的统治者。", "沼澤亡魂的統治者。"),
    2103: ("The fire-breathing master of the depths.", "喷吐烈焰的深渊之主。", "噴吐烈焰的深淵之主。"),
}

MONSTER_DEADWORD = ("...", "……", "……")

# Destructible scene objects: monster rows of their own (template "Enemy/" +
# prefab), so that breaking one yields experience and the level's drop rules
# for its id. Life matches the template's health.
DESTRUCTIBLES = [
    dict(id=2201, name=("Crate", "木箱", "木箱"), prefab="Crate", life=60, exp=2,
         abstract=("A wooden crate. Something may be inside.", "一只木箱，里面也许有东西。", "一隻木箱，裡面也許有東西。")),
    dict(id=2202, name=("Barrel", "木桶", "木桶"), prefab="Barrel", life=40, exp=2,
         abstract=("An old barrel. Shoot it open.", "一只旧木桶，打开看看。", "一隻舊木桶，打開看看。")),
]
CRATE, BARREL = 2201, 2202

# ------------------------------------------------------------- elites ----
ELITES = [
    (STRONG, ("Strong", "强壮", "強壯"), ("Tougher and hits harder.", "更耐打，攻击更重。", "更耐打，攻擊更重。"),
     ("Mighty ", "强力", "強力"), "4108", 2.0, 1.5),
    (PUNCH, ("Punch", "拳斗", "拳鬥"), ("Punches out shockwaves.", "能打出冲击波。", "能打出衝擊波。"),
     ("Brawler ", "拳斗", "拳鬥"), "4101", 1.6, 1.6),
    (AGILITY, ("Agility", "迅捷", "迅捷"), ("Dashes at its prey.", "会冲向猎物。", "會衝向獵物。"),
     ("Swift ", "迅捷", "迅捷"), "4102", 1.4, 1.3),
    (RECOVER, ("Recover", "再生", "再生"), ("Heals itself over time.", "会持续自我治疗。", "會持續自我治療。"),
     ("Regenerating ", "再生", "再生"), "4103", 1.8, 1.2),
    (THROWSTONE, ("Throw Stone", "投石", "投石"), ("Throws rocks from afar.", "会从远处投掷石块。", "會從遠處投擲石塊。"),
     ("Rockthrower ", "投石", "投石"), "4104", 1.5, 1.3),
    (LIGHTING, ("Lightning", "雷霆", "雷霆"), ("Calls down lightning.", "能召唤落雷。", "能召喚落雷。"),
     ("Stormcaller ", "雷霆", "雷霆"), "4105", 1.5, 1.4),
    (POISON, ("Poison", "剧毒", "劇毒"), ("Leaves poison clouds behind.", "会留下毒雾。", "會留下毒霧。"),
     ("Venomous ", "剧毒", "劇毒"), "4106", 1.5, 1.3),
    (FROZEN, ("Frozen", "冰霜", "冰霜"), ("Freezes the hero in place.", "能将英雄冻结在原地。", "能將英雄凍結在原地。"),
     ("Frostbound ", "冰霜", "冰霜"), "4107", 1.6, 1.3),
]

# ----------------------------------------------------------------- maps ----
MAPS = [
    dict(id=1001, name=("Ashen Outskirts", "灰烬荒郊", "灰燼荒郊"), chapter=("Chapter 1", "第一章", "第一章"),
         survive=("Outskirts Siege", "荒郊围城", "荒郊圍城"),
         desc=("Ghouls crawl through the burnt villages. Fight your way to the old fortress "
               "and wake its stone guardian.",
               "食尸鬼在烧毁的村庄中游荡。一路杀向古堡，唤醒它的岩石守护者。",
               "食屍鬼在燒毀的村莊中遊蕩。一路殺向古堡，喚醒它的岩石守護者。"),
         survive_desc=("Hold the outskirts against endless waves of monsters.",
                       "在荒郊抵御无穷无尽的怪物浪潮。", "在荒郊抵禦無窮無盡的怪物浪潮。"),
         music="Music_Game1", unlock=7001),
    dict(id=1002, name=("Haunted Marsh", "幽魂沼泽", "幽魂沼澤"), chapter=("Chapter 2", "第二章", "第二章"),
         survive=("Marsh of Souls", "亡魂沼地", "亡魂沼地"),
         desc=("Spirits rise from the fog of the marsh. Their queen waits at its heart.",
               "亡魂自沼泽迷雾中升起，它们的女王在沼泽深处等待。",
               "亡魂自沼澤迷霧中升起，牠們的女王在沼澤深處等待。"),
         survive_desc=("Spirits and beasts without end: how long can you last?",
                       "亡魂与野兽无穷无尽，你能坚持多久？", "亡魂與野獸無窮無盡，你能堅持多久？"),
         music="Music_Game2", unlock=7011),
    dict(id=1003, name=("Molten Depths", "熔火深渊", "熔火深淵"), chapter=("Chapter 3", "第三章", "第三章"),
         survive=("Inferno Gauntlet", "炼狱试炼", "煉獄試煉"),
         desc=("Deep below, the Inferno Drake stirs. End the war where it began.",
               "在地底深处，炼狱火龙正在苏醒。在战争开始的地方终结它。",
               "在地底深處，煉獄火龍正在甦醒。在戰爭開始的地方終結牠。"),
         survive_desc=("The hottest gauntlet of all, shared with the marsh.",
                       "最炽热的试炼，与沼泽共用关卡。", "最熾熱的試煉，與沼澤共用關卡。"),
         music="Music_Game1", unlock=7021),
]

LEVEL_TITLES = [
    ("Broken Gate", "破败城门", "破敗城門"), ("Burnt Farm", "焦土农场", "焦土農場"),
    ("Crow Road", "鸦鸣之路", "鴉鳴之路"), ("Old Mill", "旧磨坊", "舊磨坊"),
    ("Ash Field", "灰烬原野", "灰燼原野"), ("Watchtower", "瞭望塔", "瞭望塔"),
    ("Stone Bridge", "石桥", "石橋"), ("Outer Wall", "外城墙", "外城牆"),
    ("Fortress Yard", "古堡庭院", "古堡庭院"), ("Colossus Hall", "巨像大厅", "巨像大廳"),
    ("Marsh Edge", "沼泽边缘", "沼澤邊緣"), ("Foggy Pier", "雾中栈桥", "霧中棧橋"),
    ("Sunken Shrine", "沉没神殿", "沉沒神殿"), ("Reed Maze", "芦苇迷宫", "蘆葦迷宮"),
    ("Drowned Village", "淹没的村庄", "淹沒的村莊"), ("Willow Grove", "柳林", "柳林"),
    ("Bone Causeway", "白骨堤道", "白骨堤道"), ("Witch Hut", "女巫小屋", "女巫小屋"),
    ("Black Lake", "黑湖", "黑湖"), ("Queen's Court", "女王宫廷", "女王宮廷"),
    ("Cinder Cave", "余烬洞窟", "餘燼洞窟"), ("Lava Falls", "熔岩瀑布", "熔岩瀑布"),
    ("Obsidian Steps", "黑曜石阶", "黑曜石階"), ("Smelter", "熔炉", "熔爐"),
    ("Ember Bridge", "余烬之桥", "餘燼之橋"), ("Frozen Vent", "冰封裂口", "冰封裂口"),
    ("Magma Lake", "岩浆湖", "岩漿湖"), ("Drake Nest", "龙巢", "龍巢"),
    ("Heart of Fire", "火焰之心", "火焰之心"), ("Inferno Throne", "炼狱王座", "煉獄王座"),
]

CHAPTER_SCENES = {1001: "Level1001", 1002: "Level1002", 1003: "Level1003"}
SURVIVAL_SCENES = {1001: "Survival1001", 1002: "Survival1002"}
SURVIVAL_AREAS = 4  # areas per survival scene (SpawnArea1 .. SpawnArea4)

# Per chapter: the monster kinds in order of appearance, the elite kinds, the
# fragment and the sub-weapon and buff drops.
CHAPTERS = {
    1: dict(map=1001, roster=[2001, 2002, 2003, 2004], elites=[STRONG, AGILITY],
            fragment=201, sub=4002, buffs=[6001], coin=(8, 16)),
    2: dict(map=1002, roster=[2005, 2002, 2006, 2004, 2007], elites=[PUNCH, RECOVER, THROWSTONE, LIGHTING],
            fragment=202, sub=4006, buffs=[6001, 6003], coin=(16, 30)),
    3: dict(map=1003, roster=[2007, 2003, 2006, 2008, 2005], elites=[LIGHTING, POISON, FROZEN, STRONG],
            fragment=203, sub=4001, buffs=[6001, 6003, 6002], coin=(28, 46)),
}

# Boss levels: level id -> (boss id, level bonus over the level's monsters).
# 7010/7020/7030 end the chapters; 7011, 7015, 7024 and 7028 carry the boss
# introductions of their level stories.
BOSS_LEVELS = {7010: (2101, 1), 7011: (2102, 0), 7015: (2101, 1), 7020: (2102, 0),
               7024: (2103, 0), 7028: (2102, 0), 7030: (2103, 0)}
SAVE_POINTS = {3, 5, 7, 9}   # level index within the chapter
SHOP_POINTS = {4, 9}


def monster_level(g):
    """Layout level of the monsters of story level g (1..30)."""
    return 1 + round((g - 1) * 0.8)


def build_levels():
    levels = []
    for c in (1, 2, 3):
        ch = CHAPTERS[c]
        for k in range(1, 11):
            g = (c - 1) * 10 + k
            lid = 7000 + g
            rnd = random.Random(lid)
            ml = monster_level(g)
            # kinds unlocked so far in this chapter: one new kind every two levels
            kinds = ch["roster"][:min(len(ch["roster"]), 1 + (k + 1) // 2)]
            waves = []
            if lid in BOSS_LEVELS:
                boss, bonus = BOSS_LEVELS[lid]
                # Wave 0 holds the boss and is never drawn again; waves 1.. are the
                # reinforcements drawn at random while the boss lives.
                waves.append([(boss, ml + bonus, 1, BOSS), (kinds[0], ml, 2, NORMAL)])
                for w in range(3):
                    kind = kinds[(w + 1) % len(kinds)]
                    waves.append([(kind, ml, 2 + c // 2, NORMAL)])
            else:
                nwaves = 3 if k <= 2 and c == 1 else 4
                for w in range(nwaves):
                    size = 3 + (w + 1) // 2
                    entries = {}
                    for _ in range(size):
                        kind = rnd.choice(kinds)
                        entries[kind] = entries.get(kind, 0) + 1
                    wave = [(kind, ml, n, NORMAL) for kind, n in entries.items()]
                    # Elites appear from the middle of chapter 1: one in a level's last
                    # wave, from the middle of chapter 3 one in each of its last two.
                    if (c > 1 or k >= 6) and w >= nwaves - 1 - (c == 3 and k >= 6):
                        wave.append((rnd.choice(kinds), ml, 1, rnd.choice(ch["elites"])))
                    waves.append(wave)
            # The hero's life is made once per chapter and only potions heal it, so
            # every level drops them (8 % of kills); a chapter's other buffs take
            # turns in a row of their own.
            drops = [
                dict(ID=DIAMOND, Probability=2, Min=1, Max=2, DropMonster=0),
                dict(ID=ch["sub"], Probability=5, Min=1, Max=1, DropMonster=0),
                dict(ID=ch["fragment"], Probability=9, Min=1, Max=1, DropMonster=0),
                dict(ID=POTION, Probability=17, Min=1, Max=1, DropMonster=0),
            ]
            others = [b for b in ch["buffs"] if b != POTION]
            if others:
                drops.append(dict(ID=others[g % len(others)], Probability=21, Min=1, Max=1, DropMonster=0))
            drops.append(dict(ID=COIN, Probability=drops[-1]["Probability"] + 52, Min=ch["coin"][0],
                              Max=ch["coin"][1], DropMonster=0))
            # A crate always holds coins; a barrel often one of the chapter's
            # buffs, else the level's common drops.
            drops[0:0] = [
                dict(ID=COIN, Probability=101, Min=ch["coin"][0], Max=ch["coin"][1], DropMonster=CRATE),
                dict(ID=ch["buffs"][g % len(ch["buffs"])], Probability=40, Min=1, Max=1, DropMonster=BARREL),
            ]
            if lid in BOSS_LEVELS:
                boss = BOSS_LEVELS[lid][0]
                drops[0:0] = [
                    dict(ID=DIAMOND, Probability=35, Min=10 * c, Max=20 * c, DropMonster=boss),
                    dict(ID=COIN, Probability=101, Min=150 * c, Max=250 * c, DropMonster=boss),
                ]
            levels.append(dict(
                id=lid, chapter=c, index=k, map=ch["map"],
                diffuse=round(1.0 + 0.02 * (k - 1) + 0.05 * (c - 1), 2),
                next=lid + 1 if k < 10 else 0,
                title=LEVEL_TITLES[g - 1],
                road=str(k), waves=waves, drops=drops,
                coordinate=f"{100 * k}-{100 * c}",
                scene=CHAPTER_SCENES[ch["map"]],
                save=k in SAVE_POINTS, shop=k in SHOP_POINTS,
            ))
    return levels


SURVIVAL_ROSTERS = {
    1001: [2001, 2002, 2003, 2004, 2005, 2006],
    1002: [2005, 2006, 2007, 2008, 2003, 2004],
}
SURVIVAL_BOSSES = {1001: [2101, 2102], 1002: [2102, 2103]}


def build_survival():
    stages = []
    for first, mp in ((9001, 1001), (9021, 1002)):
        roster = SURVIVAL_ROSTERS[mp]
        elites = [STRONG, PUNCH, AGILITY, RECOVER, THROWSTONE, LIGHTING, POISON, FROZEN]
        for s in range(1, 21):
            sid = first + s - 1
            rnd = random.Random(sid)
            base = 1 + s // 2 + (4 if mp == 1002 else 0)
            kinds = roster[:min(len(roster), 2 + s // 4)]
            waves = []
            if s % 5 == 0:
                # Boss stage: every wave drawn is the boss with an escort, played once.
                boss = SURVIVAL_BOSSES[mp][(s // 5 - 1) % 2]
                waves.append([(boss, base + 1, 1, BOSS), (kinds[0], base, 2, NORMAL)])
                wave_count = 1
            else:
                for w in range(5):
                    size = 4 + s // 5
                    entries = {}
                    for _ in range(size):
                        kind = rnd.choice(kinds)
                        entries[kind] = entries.get(kind, 0) + 1
                    wave = [(kind, base, n, NORMAL) for kind, n in entries.items()]
                    if s >= 3 and w % 2 == 0:
                        wave.append((rnd.choice(kinds), base, 1, rnd.choice(elites)))
                    waves.append(wave)
                wave_count = 3 + s // 6
            drops = [
                dict(ID=DIAMOND, Probability=2, Min=1, Max=1, DropMonster=0),
                dict(ID=6001, Probability=7, Min=1, Max=1, DropMonster=0),
                dict(ID=6003 if s % 2 else 6002, Probability=10, Min=1, Max=1, DropMonster=0),
                dict(ID=4002, Probability=13, Min=1, Max=1, DropMonster=0),
                dict(ID=COIN, Probability=50, Min=3 + s // 2, Max=8 + s, DropMonster=0),
            ]
            for boss in SURVIVAL_BOSSES[mp]:
                drops.insert(0, dict(ID=DIAMOND, Probability=101, Min=5 + s, Max=10 + s, DropMonster=boss))
            stages.append(dict(id=sid, map=mp, stage=s, scene=SURVIVAL_SCENES[mp], waves=waves,
                               rate=s, reset=10, wave_count=wave_count, drops=drops))
    return stages


# ------------------------------------------------------------ side tables ----
MISC = [
    ("Level.EnemySpawnInterval", "0.4"),
    ("Survival.EnemySpawnInterval", "0.3"),
    ("Level.EnemySpawnMinCount", "2"),
    ("Survival.EnemySpawnMinCount", "4"),
    ("Level.BossEnemySpawnMinCount", "2"),
    ("Level.BossEnemyCheckInterval", "12"),
    ("General.MultiKillInterval", "3"),
]

DIFFUSE = [(0, 1.0), (1, 1.15), (2, 1.3), (3, 1.5), (4, 1.75)]

DRIBBLE = [
    (0, 0, ("", "", "")),
    (10, 10, ("Nice!", "不错！", "不錯！")),
    (20, 20, ("Great!", "很棒！", "很棒！")),
    (30, 30, ("Awesome!", "太强了！", "太強了！")),
    (40, 40, ("Unstoppable!", "势不可挡！", "勢不可擋！")),
    (50, 50, ("Legendary!", "传奇！", "傳奇！")),
]

HINTS = [
    ("Roll through a crowd to escape: you are untouchable while rolling.",
     "翻滚可以穿过怪群脱身。", "翻滾可以穿過怪群脫身。"),
    ("Upgrade your main weapon in the shop with the coins you pick up.",
     "用拾取的金币在商店中升级主武器。", "用拾取的金幣在商店中升級主武器。"),
    ("Kill monsters quickly in a row to build a combo and raise your damage.",
     "连续快速击杀怪物可以累积连击并提升伤害。", "連續快速擊殺怪物可以累積連擊並提升傷害。"),
    ("Elite monsters have a title before their name. They are tougher and use skills.",
     "精英怪物的名字前带有称号，它们更耐打并会使用技能。", "精英怪物的名字前帶有稱號，牠們更耐打並會使用技能。"),
    ("Wraiths and other spirits cannot be staggered. Keep your distance.",
     "怨灵等亡魂无法被击退，请保持距离。", "怨靈等亡魂無法被擊退，請保持距離。"),
    ("Grenades and mines are refilled by drops. Buy more charges in the shop.",
     "手雷和地雷可以通过掉落补充，也可以在商店购买。", "手雷和地雷可以透過掉落補充，也可以在商店購買。"),
    ("Reach a save point and your progress is kept even if you fall.",
     "到达存档点后，即使倒下也会保留进度。", "到達存檔點後，即使倒下也會保留進度。"),
    ("Magic props make you invincible while you use them.",
     "使用魔法道具期间处于无敌状态。", "使用魔法道具期間處於無敵狀態。"),
    ("Pick up healing potions dropped by monsters to restore your health.",
     "拾取怪物掉落的治疗药水可以恢复生命值。", "拾取怪物掉落的治療藥水可以恢復生命值。"),
    ("Every third survival wave may bring a surprise box.",
     "生存模式每三波可能出现惊喜宝箱。", "生存模式每三波可能出現驚喜寶箱。"),
    ("Fragments upgrade weapons of their star grade.",
     "碎片可以升级对应星级的武器。", "碎片可以升級對應星級的武器。"),
    ("Bosses call for help when their minions fall. Deal with the boss first.",
     "小怪倒下后首领会呼叫援军，优先对付首领。", "小怪倒下後首領會呼叫援軍，優先對付首領。"),
]


def player_level_exp(level):
    """Experience needed to leave a player level (the last level cannot be left)."""
    if level >= 30:
        return 99999999
    return 45 + 30 * (level - 1) + 3 * (level - 1) ** 2


# ------------------------------------------------------------ monetisation ----
IAP = [
    # id, name, price (yuan), diamonds, hot, icon
    (1, ("60 Diamonds", "60钻石", "60鑽石"), 6, 60, False, "Icon_IAP_1"),
    (2, ("330 Diamonds", "330钻石", "330鑽石"), 30, 330, True, "Icon_IAP_2"),
    (3, ("760 Diamonds", "760钻石", "760鑽石"), 68, 760, False, "Icon_IAP_3"),
    (4, ("1480 Diamonds", "1480钻石", "1480鑽石"), 128, 1480, True, "Icon_IAP_4"),
    (5, ("20 Diamonds", "20钻石", "20鑽石"), 2, 20, False, "Icon_IAP_5"),
    (6, ("35 Diamonds", "35钻石", "35鑽石"), 3, 35, False, "Icon_IAP_6"),
]

CASH = [
    # id, name, price (diamonds), coins, hot, icon
    (1, ("Pouch of Coins", "一袋金币", "一袋金幣"), 20, 2000, False, "Icon_Cash_1"),
    (2, ("Sack of Coins", "一麻袋金币", "一麻袋金幣"), 50, 5500, True, "Icon_Cash_2"),
    (3, ("Chest of Coins", "一箱金币", "一箱金幣"), 120, 14000, False, "Icon_Cash_3"),
    (4, ("Vault of Coins", "一库金币", "一庫金幣"), 300, 38000, True, "Icon_Cash_4"),
]

BUY = ("Buy", "购买", "購買")
CLAIM = ("Claim", "领取", "領取")
SPREE = [
    # id, name, button, hot, buy more, cost type (0 free, 1 money), pay code,
    # pay value (cents), three awards "item|amount", sort
    (1, ("Starter Pack", "新手礼包", "新手禮包"), BUY, True, False, 1, 101, 600,
     ("3001|1", "101|100", "100|3000"), 1),
    (2, ("Explosives Pack", "爆破礼包", "爆破禮包"), BUY, False, True, 1, 102, 1200,
     ("4002|20", "4006|10", "100|5000"), 2),
    (3, ("Hero Pack", "英雄礼包", "英雄禮包"), BUY, True, True, 1, 103, 3000,
     ("101|400", "202|10", "100|12000"), 3),
    (4, ("Daily Gift", "每日福利", "每日福利"), CLAIM, False, True, 0, 0, 0,
     ("100|500", "4002|3", "101|5"), 4),
]

# Show point -> (free bundle, paid bundle); 0 = none. BossLevelStart (4) offers
# nothing, so the paused boss start always resumes at once.
SPREE_SHOW = [(0, 0, 1), (1, 0, 0), (2, 0, 0), (3, 0, 2), (4, 0, 0), (5, 4, 0), (6, 4, 0)]

SHOP_ITEMS = [
    # id, probability (0..98), open level, close level, item
    (1, 10, 7001, 7030, 4002), (2, 20, 7001, 7030, 100), (3, 30, 7005, 7030, 6001),
    (4, 40, 7011, 7030, 4006), (5, 50, 7021, 7030, 4001), (6, 60, 7001, 7030, 201),
]
