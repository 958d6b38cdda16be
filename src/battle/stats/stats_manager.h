#pragma once

#include "engine/scene/component.h"

namespace ww {

class Image;
class LocalizedText;
class SkillBase;
class Text;

/// One row of the statistics table.
class StatsObject : public Component {
public:
    void Describe(Schema& schema) override;

    /// Also shows the row.
    void SetSkill(const SkillBase& skill);
    /// `share` runs from 0 to 1.
    void SetValue(double value, double share);

private:
    Ref<Image> _background, _skillIcon, _skillPercentBg, _skillPercentImage;
    Ref<Text> _skillName, _skillTotalDamage, _skillPercent;
};

/// Counts the damage and the kills of each weapon, and shows one or the other as a table. Other skills are ignored.
class StatsManager : public Component {
public:
    struct StatsData {
        Ref<SkillBase> skill;
        double value = 0;
    };
    using Tally = std::vector<StatsData>;

    void Describe(Schema& schema) override;

    void Init();
    /// Lists a weapon before its first hit.
    void InitSlot(SkillBase& skill);
    void AddDamageValue(SkillBase& skill, float damage);
    void AddKillValue(SkillBase& skill);
    const Tally& Damage() const { return _statsDatas; }
    const Tally& Kills() const { return _statsKillDatas; }

    /// Shows the damage, or else the kills. Only this brings the table up to date.
    void ChangeDamageKill(bool isDamage);

private:
    void Refresh(Tally& tally);

    Tally _statsDatas, _statsKillDatas;
    std::vector<Ref<StatsObject>> _statsObjects;
    Ref<LocalizedText> _titleText;
    Ref<Text> _damageText, _killText;
    Ref<Object> _damageDimImage, _killDimImage;
};

}  // namespace ww
