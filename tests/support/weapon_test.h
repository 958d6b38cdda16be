#pragma once

#include "support/battle_test.h"

namespace ww {

class WeaponTest : public SandboxTest {
protected:
    static constexpr int kMonster = 1000, kElite = 1010;

    /// Gives a weapon with some columns changed, from level 3 on, so that a test outlives a change of balance.
    SkillBase& Give(SkillID id, int level, const std::map<int, float>& columns = {}) {
        SkillValues rows = SkillData::GetSkillValues(id);
        for (auto& row : rows)
            for (const auto& [column, value] : columns) row.at(column) = value;
        SkillBase& skill = sandbox.Give(id);
        skill.SetVariableSheet(rows);
        skill.SetSkillLevel(level);
        return skill;
    }

    /// An enemy that nothing pushes about.
    Enemy& Post(Vec2 position, int enemyID = kMonster, float health = Sandbox::kSturdy) {
        Enemy& enemy = sandbox.Spawn(enemyID, position, {.health = health});
        enemy.entityRigidbody->type = BodyType::Static;
        return enemy;
    }

    static std::vector<Ref<Component>> Out(const SkillBase& skill) {
        return skill.skillObjectPool->GetActiveObjects<Component>();
    }

    static float Lost(const Enemy& enemy) { return enemy.MaxHealth - enemy.Health; }

    /// An object as it was at the end of its first frame.
    struct Launch {
        Ref<Component> object;
        Vec2 position;
        /// Whole degrees, from 0 to 359.
        int heading;
    };

    /// Runs for a while, and lists what the skill takes from its pool meanwhile.
    std::vector<Launch> Launches(const SkillBase& skill, float seconds) {
        std::vector<Launch> launches;
        for (const float end = Time::RealNow() + seconds; Time::RealNow() < end;) {
            const auto before = Out(skill);
            Step();
            for (const auto& it : Out(skill))
                if (std::ranges::count(before, it) == 0)
                    launches.push_back({it, it->Position(), RoundToInt(it->Self().Rotation() + 720) % 360});
        }
        return launches;
    }

    static std::vector<int> Headings(const std::vector<Launch>& launches) {
        std::vector<int> headings;
        for (const Launch& launch : launches) headings.push_back(launch.heading);
        return headings;
    }
};

}  // namespace ww
