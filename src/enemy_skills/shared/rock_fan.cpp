/*
 * Throws a group of rocks from one origin, each with its own random leap, and gives every rock the
 * pool it came from, so that it can return there by itself.
 */
#include "enemy_skills/shared/rock_fan.h"

#include "enemy_skills/objects/mole_rock.h"
#include "engine/core/random.h"

namespace ww::enemy_skills {

float RockFan::Span::Draw() const {
    return Random::Range(min, max);
}

void RockFan::Describe(Schema& schema) {
    schema.Field("minTime", time.min);
    schema.Field("maxTime", time.max);
    schema.Field("minRange", range.min);
    schema.Field("maxRange", range.max);
    schema.Field("minPower", power.min);
    schema.Field("maxPower", power.max);
    schema.Field("minSize", size.min);
    schema.Field("maxSize", size.max);
    schema.Field("minAngle", angle.min);
    schema.Field("maxAngle", angle.max);
}

void RockFan::Throw(Attack& skill, ObjectPool& pool, Vec2 origin, float count, float vigour) const {
    float sum = 0;
    // A count of 2.5 throws three rocks, at indices 0, 1 and 2.
    for (float index = 0; index < count; ++index) {
        MoleRock::Leap leap{.time = time.Draw() * vigour,
                            .range = range.Draw() * vigour,
                            .power = power.Draw() * vigour,
                            .size = size.Draw() * vigour};
        // If each draw gave 10 degrees, the headings would be 0, 10, 30 and 70: the third is the
        // sum so far, 10, plus 2 times 10.
        const float heading = sum + index * angle.Draw();
        leap.dir = Direction(heading);
        Place<MoleRock>(pool, origin).Init(skill, leap, skill.FinalDamage(), pool);
        sum += heading;
    }
}

}  // namespace ww::enemy_skills
