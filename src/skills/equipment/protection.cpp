// The shield and the revival of equipment. Both tell a line when they are used up, so that other lines can follow.
#include <deque>

#include "skills/equipment/equipment_skill_base.h"
#include "skills/equipment/equipment_trigger_manager.h"

namespace ww::skills {
namespace {

/// One layer per line, of which the oldest takes the hits. Even the hit that breaks a layer is absorbed whole.
class EquipmentShield : public EquipmentSkillBase {
public:
    EquipmentShield() : EquipmentSkillBase(SkillID::EQ_Shield) {}

    void Describe(Schema& schema) override {
        EquipmentSkillBase::Describe(schema);
        schema.Field("animator", _animator);
    }

    void StartSkill(Player& targetPlayer, int) override {
        EquipmentSkillBase::StartSkill(targetPlayer, 1);
        player->OnEntityDamaged.Subscribe(this, &EquipmentShield::OnEntityDamaged);
    }

    void SkillFunctionWithVariable(int percent) override {
        Self().SetLocalPosition({0, 0.15f});
        if (_layers.empty()) _animator->Restart("StartSkill");
        const auto own = std::ranges::find(_layers, baseData, &Layer::line);
        Layer& layer = own != _layers.end() ? *own : _layers.emplace_back(Layer{.line = baseData});
        layer.points = player->MaxHealth * Percent(percent);
    }

private:
    struct Layer {
        EquipmentLine* line = nullptr;
        float points = 0;
    };

    float OnEntityDamaged(EntityBase&, EntityBase&, float amount, DamageCause) {
        if (amount <= 0 || _layers.empty()) return amount;
        if ((_layers.front().points -= amount) < 0) BreakLayer();
        return 0;
    }

    void BreakLayer() {
        // Gone before the lines that follow it run, as they may raise it again.
        const EquipmentLine& line = *_layers.front().line;
        _layers.pop_front();
        if (_layers.empty()) _animator->Restart("EndSkill");
        line.OnFunctionEnd.Invoke();
    }

    Ref<Animator> _animator;
    std::deque<Layer> _layers;
};

/// Each firing is one revival. It gives no health: that is left to the lines which follow the line it names.
class EquipmentRevival : public EquipmentSkillBase {
public:
    EquipmentRevival() : EquipmentSkillBase(SkillID::EQ_Revival) {}

    void StartSkill(Player& targetPlayer, int) override {
        EquipmentSkillBase::StartSkill(targetPlayer, 1);
        player->OnEntityDead.Subscribe(this, &EquipmentRevival::OnDead);
        player->OnRevival.Subscribe(this, &EquipmentRevival::OnRevival);
    }

    void UpgradeSkill() override {}
    void SkillFunctionWithVariable(int lineID) override { _revivalFuncInfo.push_back(lineID); }

private:
    static constexpr int kPose = 2;

    bool OnDead(EntityBase&) {
        if (!player->revivng && !_revivalFuncInfo.empty()) player->BeginRevival(kPose);
        return !player->revivng;
    }

    void OnRevival(Player&, int cause) {
        if (SkillID{cause} != GetSkillID() || _revivalFuncInfo.empty()) return;
        const EquipmentLine* line = EquipmentTriggerManager::Instance().GetSkillData(_revivalFuncInfo.front());
        _revivalFuncInfo.pop_front();
        if (line) line->OnFunctionEnd.Invoke();
    }

    std::deque<int> _revivalFuncInfo;
};

}  // namespace

WW_COMPONENT(EquipmentShield);
WW_COMPONENT(EquipmentRevival);

}  // namespace ww::skills
