"""The vocabulary in which stages are written, and its translation into the 21 columns of a stage sheet.

Times are seconds of the stage clock. Health and damage are multiples of the stage's base. A speed is absolute: a
follower walks at 1.75 times it, and the hero at 5.5.
"""

from dataclasses import dataclass

import formats

ARENA_ROWS = 4
# Below 6 the fence of a boss fight shuts the hero out.
CAMERA_SIZE = 11
WALKING_SPEED = 1.2


@dataclass
class Spawn:
    """`count` enemies every `delay` seconds from `start` to `end`. With an angle above 0 they rush from that side."""
    enemy: int
    start: float
    end: float
    count: float = 1
    delay: float = 1
    health: float = 1
    damage: float = 1
    speed: float = WALKING_SPEED
    angle: float = -1
    warning: str = ""
    camera_change: float = 0
    # The chance that an enemy appears anywhere around the hero rather than ahead of him.
    surround: float = 0.6


def once(enemy, at, **values):
    # The row must last a second, or a boss is never met; the longer delay keeps it to one tick.
    return Spawn(enemy, at, at + 1, delay=2, **values)


def rush(enemy, at, angle, count, **values):
    return once(enemy, at, angle=angle, count=count, **({"health": 0.5, "speed": 3.5} | values))


def elite(enemy, at, **values):
    return once(enemy, at, **({"health": 40, "damage": 2, "warning": "Enemy"} | values))


def boss(enemy, at, **values):
    return once(enemy, at, **({"health": 250, "damage": 3, "warning": "Boss"} | values))


@dataclass
class Stage:
    # The id of a background, which also sets the arena's bounds. With "S-" in it, bosses drop no scrolls.
    background: str
    seconds: int
    health: int
    damage: int
    spawns: list
    camera_size: float = CAMERA_SIZE

    def file(self, name):
        assert len(self.spawns) >= ARENA_ROWS, f"{name} has too few rows"
        rows = [[f"Data{column}" for column in range(21)]]
        for index, spawn in enumerate(sorted(self.spawns, key=lambda spawn: spawn.start)):
            stage_values = [self.background, self.health, self.damage, WALKING_SPEED, self.camera_size, self.seconds]
            rows.append([spawn.enemy, spawn.warning, spawn.start, spawn.end, spawn.count, spawn.delay, spawn.angle,
                         spawn.camera_change, spawn.surround, spawn.speed, spawn.health, spawn.damage,
                         0 if index < ARENA_ROWS else "", "", *(stage_values if index == 0 else [""] * 6), ""])
        return formats.sheet(name, rows)
