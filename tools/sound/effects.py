"""The recipe of every effect, by its path under assets/sounds.

A recipe only sets the balance of its own layers: build.py brings them all to one loudness.
"""

from synth import (blast, bubble, chime, flute, glass, metal, noise, run, saw, scatter, sine, square, thump, whoosh,
                   wood)

RECIPES = {
    "InGame/Bomb": lambda: blast(1.3, 110) + blast(0.6, 170).at(0.09) * 0.5 + scatter(noise, 14, 0.9, 700, 3000, 0.04) * 0.3,
    "InGame/BossAlert": lambda: (saw(0.5, 311, 466, 0.05, 0.4) + saw(0.5, 220, 330, 0.05, 0.4)).echo(0.6, 0.95, 2)
    + metal(1.2, 147).echo(0.6, 0.8, 2),
    "InGame/BossAppear": lambda: blast(0.9, 90)
    + (saw(1.3, 130, 62, 0.2, 1, (27, 0.1)) + noise(1.3, 900, 280, 0.2, 1, 4)).flutter(31, 0.5).drive(2).at(0.1) * 0.8,
    "InGame/Coin": lambda: run(chime, "B5", 0, 0.12) + run(chime, "E6", 0, 0.35).at(0.06),
    "InGame/EnemyAttack": lambda: thump(0.11, 260) + noise(0.07, 1500, 500) * 0.9,
    "InGame/Exp": lambda: flute(0.09, 990, 1480, fall=3),
    "InGame/HP_Heal": lambda: run(flute, "G4 B4 D5 G5", 0.07, 0.3).echo(0.13, 0.3) + scatter(bubble, 5, 0.3, 500, 900, 0.06) * 0.5,
    "InGame/Magnet": lambda: flute(0.7, 200, 1100, 0.25, 1, (17, 0.09)) + whoosh(0.7, 400, 5000) * 0.4,
    "InGame/TreasureDrop": lambda: wood(0.2, 190).echo(0.14, 0.4, 1) * 1.5 + run(chime, "E6 G6 B6 E7", 0.06, 0.5).at(0.1) * 0.6,

    "Lobby/AbilityActive": lambda: whoosh(0.3, 500, 4000) * 0.6 + run(chime, "D5 A5 D6 F#6", 0.035, 0.9).at(0.15) + thump(0.2, 200).at(0.15),
    "Lobby/Equipment_LevelUp": lambda: metal(0.35, 880) + thump(0.08, 240) * 0.6 + run(chime, "C6 G6", 0.07, 0.35).at(0.09) * 0.6,
    "Lobby/Equipment_Merge": lambda: flute(0.7, 220, 880, 0.6, 1, (12, 0.03)) * 0.4 + whoosh(0.75, 300, 6000) * 0.6
    + (metal(0.8, 523) + thump(0.3, 170) + run(chime, "C6 E6 G6 C7", 0.06, 0.8) * 0.6).at(0.65),
    "Lobby/GetGachaItem": lambda: bubble(0.08, 380) + run(glass, "F5 C6 F6", 0.05, 0.5).at(0.04) * 0.7 + scatter(chime, 7, 0.4, 2500, 4200) * 0.3,
    "Lobby/Tab": lambda: whoosh(0.1, 900, 2400) * 0.5 + wood(0.11, 440).at(0.025),

    "Skill/BatSwing": lambda: whoosh(0.2, 900, 220) + wood(0.1, 260).at(0.07) * 0.7,
    "Skill/BatSwing_Evo": lambda: whoosh(0.24, 1100, 160) + thump(0.18, 190).at(0.07) * 0.6 + flute(0.35, 700, 440, 0.1, 2, (9, 0.04)) * 0.3,
    "Skill/Bee_Explode": lambda: bubble(0.05, 420) + noise(0.12, 2600, 800) * 0.7 + saw(0.1, 330, 180) * 0.3,
    "Skill/Bee_Init": lambda: saw(0.3, 190, 270, 0.06, 1, (24, 0.05)).flutter(55, 0.4),
    "Skill/Defender": lambda: (square(0.5, 180, 520, 0.15, 1.5) * 0.5 + whoosh(0.5, 700, 2200)).flutter(22, 0.8) + metal(0.12, 1300) * 0.3,
    "Skill/ElectricBall": lambda: saw(0.35, 140, 420, 0.02, 1.5, (63, 0.4)) + scatter(noise, 9, 0.3, 3000, 6500, 0.02),
    "Skill/ElectricBall_Evo": lambda: saw(0.4, 900, 90, vibrato=(83, 0.5)).drive(3) * 0.6 + noise(0.45, 5000, 900).flutter(41) + thump(0.2, 150) * 0.5,
    "Skill/Factory_Shoot": lambda: thump(0.09, 300) * 0.7 + noise(0.35, 900, 3600, 0.02) + sine(0.3, 900, 1900, 0.05) * 0.2,
    "Skill/Factory_ShootEvo": lambda: thump(0.14, 200) * 0.7 + noise(0.55, 500, 1500, 0.03, 1).flutter(28, 0.6) + saw(0.5, 110, 165, 0.03) * 0.4,
    "Skill/Fireball_Explode": lambda: blast(0.42, 170) + scatter(noise, 6, 0.35, 1800, 4000, 0.02) * 0.4,
    "Skill/Fireball_ExplodeEvo": lambda: blast(0.65, 120) + whoosh(0.5, 2500, 500) * 0.5 + scatter(noise, 11, 0.55, 1500, 4500, 0.02) * 0.4,
    "Skill/Fireball_Init": lambda: noise(0.3, 300, 1300, 0.05, sharpness=1).flutter(35, 0.4) + sine(0.18, 150, 300) * 0.3,
    "Skill/Fireball_InitEvo": lambda: noise(0.45, 200, 2200, 0.28, 1).flutter(26, 0.5) + saw(0.45, 98, 196, 0.28) * 0.25,
    "Skill/Iceball": lambda: whoosh(0.2, 2200, 5000) * 0.6 + glass(0.25, 1319),
    "Skill/Iceball_HitEvo": lambda: glass(0.2, 988) + wood(0.06, 330) * 0.7,
    "Skill/Iceball_HitEvo2": lambda: noise(0.08, 4500, 2500) * 0.7 + scatter(glass, 9, 0.18, 1600, 3800),
    "Skill/Katana": lambda: whoosh(0.16, 4800, 1300) + metal(0.26, 1900).at(0.04) * 0.22,
    "Skill/Kraken": lambda: scatter(bubble, 8, 0.3, 160, 480, 0.08) + noise(0.35, 1600, 400, 0.02) * 0.7 + thump(0.2, 140) * 0.7,
    "Skill/Kunai2": lambda: whoosh(0.1, 1700, 3900) + metal(0.05, 2300) * 0.15,
    "Skill/Meteor": lambda: noise(1.0, 350, 1900, 0.35, 1.5, 0.7) + scatter(bubble, 12, 0.7, 300, 900, 0.06).at(0.2) * 0.3,
    "Skill/Meteor_Evo": lambda: noise(1.6, 2600, 260, 0.12, 1.5, 0.6) + blast(1.0, 80) * 0.5 + scatter(glass, 10, 0.9, 1500, 3000).at(0.4) * 0.2,
    "Skill/ObsidianSword": lambda: whoosh(0.3, 500, 2400) + whoosh(0.28, 2800, 700).at(0.06) * 0.8 + glass(0.3, 740).at(0.08) * 0.25,
    "Skill/ObsidianSword_Evo": lambda: noise(0.18, 6000, 900, 0.015, sharpness=4) + metal(0.28, 620) * 0.4 + thump(0.1, 210) * 0.4,
    "Skill/PulseBomb": lambda: flute(0.22, 520, 130).echo(0.11, 0.45) + noise(0.05, 1200) * 0.4,
    "Skill/Shield": lambda: flute(0.8, 294, attack=0.2) + flute(0.8, 443, attack=0.25) * 0.8 + sine(0.8, 880, attack=0.35).flutter(9) * 0.4,
    "Skill/Spear": lambda: whoosh(0.085, 800, 2600) + thump(0.04, 420).at(0.03) * 0.3,
    "Skill/Spear_BurstEvo": lambda: blast(0.4, 210) * 0.7 + metal(0.55, 660) + whoosh(0.35, 1200, 5500) * 0.5,
    "Skill/Spear_Evo": lambda: (saw(0.6, 165, 330, 0.05, 1) * 0.4 + noise(0.6, 900, 2800, 0.05, 1, 3)).flutter(18, 0.8),
    "Skill/Spirit": lambda: sine(0.2, 660, 1500, 0.04, vibrato=(22, 0.04)) + whoosh(0.18, 1500, 3500) * 0.35,
    "Skill/Spirit_Evo": lambda: (flute(0.16, 1400, 560, 0.02) + whoosh(0.14, 4000, 1400) * 0.6).echo(0.06, 0.3, 2),
    "Skill/Spirit_InitEvo": lambda: sine(0.5, 494, 988, 0.25, vibrato=(7, 0.03)) + sine(0.5, 740, 1480, 0.3) * 0.5,
    "Skill/Trap_Beep": lambda: square(0.05, 1568, fall=0.5).echo(0.08, 0.9, 1),
    "Skill/Trap_Execution": lambda: blast(0.5, 145) + metal(0.2, 410) * 0.5 + noise(0.03, 3500),
    "Skill/Trap_Init": lambda: wood(0.07, 350) + metal(0.06, 1500).echo(0.045, 0.7, 2).at(0.05) * 0.5,
    "Skill/Trap_InitEvo": lambda: metal(0.12, 520) + square(0.25, 330, 1320, 0.1).at(0.04) * 0.35,
    "Skill/XGun": lambda: square(0.1, 1100, 280, fall=3) * 0.7 + noise(0.06, 2400, 900),
    "Skill/XGun_Evo": lambda: saw(0.12, 1500, 330, fall=3) * 0.6 + thump(0.08, 260) * 0.6 + chime(0.15, 1760) * 0.3,

    "UI/ButtonClick1": lambda: wood(0.08, 660) + bubble(0.05, 440) * 0.6,
    "UI/ButtonClick2": lambda: run(wood, "E5 A4", 0.05, 0.09),
    "UI/ButtonClick3": lambda: run(wood, "G5", 0, 0.07) + run(chime, "D6", 0, 0.2).at(0.04) * 0.7,
    "UI/Got_Reward": lambda: scatter(chime, 6, 0.2, 1700, 2700, 0.14) + wood(0.06, 520) * 0.5,
    "UI/LuckySpin_Init": lambda: run(wood, "C4 E4 G4 C5", 0.05, 0.1) + run(chime, "G5 C6 E6", 0.03, 0.8).at(0.22) * 0.6,
    "UI/LuckySpin_Stop": lambda: thump(0.14, 230) + wood(0.08, 500) + run(chime, "G6 C7", 0.02, 0.6).at(0.03) * 0.5,
    "UI/PlayerSpawn": lambda: noise(0.12, 3500, 1800).flutter(70) * 0.6 + whoosh(0.5, 300, 1500).at(0.08) * 0.7
    + run(chime, "E5 B5 E6", 0.09, 0.9).at(0.25) * 0.6,
    "UI/Reward": lambda: run(chime, "F5 A5 C6 F6 A6", 0.07, 0.7).echo(0.16, 0.25) + run(flute, "F4 C5", 0.14, 0.6) * 0.6,
    "UI/SkillCard": lambda: run(square, "G4 B4 D5 G5 B5", 0.055, 0.16).echo(0.12, 0.3) * 0.5 + run(chime, "D6 G6", 0.06, 0.7).at(0.27),
    "UI/SkillSelect": lambda: bubble(0.06, 330) + run(chime, "D5 G5 D6", 0.04, 0.4) + whoosh(0.22, 1500, 6000) * 0.3,
}

# Effects that are music, and their tune numbers in jingles.abc.
JINGLES = {"UI/Win": 1, "UI/Lose": 2, "UI/LuckySpin_Rolling": 3, "UI/LuckySpin_Reward": 4, "Lobby/LevelUp_Scene": 5}

# Heard many times a second in a crowded battle, so kept a little under the rest.
FREQUENT = {"InGame/Exp", "InGame/Coin", "InGame/EnemyAttack", "Skill/Kunai2", "Skill/Spear", "Skill/Spirit_Evo",
            "Skill/Trap_Beep", "Skill/XGun", "Skill/XGun_Evo"}
