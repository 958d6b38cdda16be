"""The movements that a night is composed of. Each fills one bar of the stage clock.

A score names them in order, with the monsters they use after a colon: "swarm:plain rush boss:1". All draw on the same
two curves, so that a night grows harder at the same pace whatever it is made of.
"""

from dataclasses import dataclass, field

from stage_sheet import Spawn, boss, elite, once, rush

BAR = 30

# Each theme numbers its monsters alike, from its first id.
KINDS = {"plain": 0, "second": 1, "fast": 2, "sturdy": 3, "brisk": 4}
RANGED, ELITE, FIRST_BOSS = 6, 10, 11
# Health and walking speed against a plain monster's.
BUILDS = {"plain": (1, 1.2), "second": (1.25, 1.1), "fast": (0.55, 2.1), "sturdy": (4, 0.8), "brisk": (0.85, 1.55)}
WALLS = {"left": 9001, "right": 9002, "up": 9003, "down": 9004}
WALL_LENGTH = 22
# The ram of these bosses is worth ten of their touch. With this damage it takes 40% of a par hero's health, not all.
RAMMERS = {5012: {"damage": 0.8}, 6012: {"damage": 0.8}}


@dataclass
class Night:
    """Collects the rows of one stage. `pressure` multiplies how many come."""
    first_id: int
    pressure: float = 1
    clock: int = 0
    spawns: list = field(default_factory=list)

    def rate(self):
        """Plain monsters a second."""
        return (1.8 + self.clock / 36) * self.pressure

    def toughness(self):
        """Follows the damage that a hero gains from his cards."""
        return 1 + (self.clock / 160) ** 1.5

    def stream(self, kind, share, health=1.0, **values):
        """`share` of the bar's monsters, at an even pace."""
        build, speed = BUILDS[kind]
        per_second = self.rate() * share / max(build, 1)
        count = max(round(per_second), 1)
        self.spawns.append(Spawn(self.first_id + KINDS[kind], self.clock, self.clock + BAR, count, count / per_second,
                                 health=self.toughness() * build * health, speed=speed, **values))

    def swarm(self, *kinds):
        for kind in kinds:
            self.stream(kind, 1 / len(kinds))

    def lull(self, kind="plain"):
        """Time to gather what has dropped."""
        self.stream(kind, 0.45)

    def flood(self, kind):
        """Twice as many, and frail: the hero's weapons get to show off."""
        self.stream(kind, 2.1, health=0.55, warning="Enemy", surround=1)

    def siege(self, kind):
        """Slow, tough, and rich in experience."""
        self.stream("sturdy", 0.8)
        self.stream(kind, 0.45)

    def ambush(self, kind):
        """Rings close in from all sides at once."""
        build, speed = BUILDS[kind]
        self.spawns.append(Spawn(self.first_id + KINDS[kind], self.clock + 1, self.clock + BAR, round(self.rate() * 10), 10,
                                 health=self.toughness() * build, speed=speed, surround=1))

    def rush(self, kind):
        """Three packs dash across, each from another side."""
        self.stream(kind, 0.7)
        for pack in range(3):
            angle = (self.clock * 7 + pack * 130) % 360 or 360
            self.spawns.append(rush(self.first_id + KINDS["fast"], self.clock + 5 + 9 * pack, angle, 7 + self.clock // 50,
                                    health=0.5 * self.toughness(), warning="" if pack else "Enemy"))

    def snipers(self, kind):
        self.stream(kind, 0.7)
        for delay in (2, 16):
            self.spawns.append(once(self.first_id + RANGED, self.clock + delay, count=1 + self.clock // 200,
                                    health=5 * self.toughness(), speed=0.9))

    def wall(self, kind, *ways):
        """Lines of shields sweep the arena and shove the hero along. For bounded arenas: they stand on the world's axes."""
        self.stream(kind, 0.85)
        for index, way in enumerate(ways):
            self.spawns.append(once(WALLS[way], self.clock + 5 + 12 * index, count=WALL_LENGTH, speed=1.3,
                                    warning="" if index else "Enemy"))

    def elite(self, kind):
        """It carries a chest."""
        self.stream(kind, 0.65)
        self.spawns.append(elite(self.first_id + ELITE, self.clock + 4, health=36 * self.toughness()))

    def boss(self, number):
        """Comes as the last bar ends, and takes none itself: the clock stands still while it lives."""
        enemy = self.first_id + FIRST_BOSS + int(number) - 1
        self.spawns.append(boss(enemy, self.clock - 2, health=170 * self.toughness(), **RAMMERS.get(enemy, {})))

    def play(self, score):
        for word in score.split():
            movement, _, arguments = word.partition(":")
            getattr(self, movement)(*filter(None, arguments.split(",")))
            self.clock += 0 if movement == "boss" else BAR
        return self
