#pragma once

#include <vector>

#include "engine/core/random.h"
#include "foundation/popups/popup_base2.h"
#include "lobby/main/main_scene_tab.h"
#include "progression/abilities/infinity_abilities.h"

namespace ww {

class BackEndTableManager;
class ConsumableModel;
class InfinityAbilityCell;
class LocalizedText;
class PlayerModel;
class Text;

/// Sells levels of the nine infinity abilities. A purchase is drawn and written first; the roulette only reveals it.
class InfinityAbilityTab final : public MainSceneTab {
public:
    void Describe(Schema& schema) override;
    void PreInit() override;
    void Init() override;
    void Release() override;

    void OnPressedUpgradeButton();

    /// The roulette makes `EffectCount` hops. The first lasts `DelayStart` seconds, and each `DelayTest` longer.
    float DelayStart = 0.05f, DelayTest = 0.01f;
    int EffectCount = 18;

private:
    /// In the order of the buttons.
    enum class Offer { Buy, LevelNeeded, Complete };

    void ButtonRefresh();
    void GoldRefresh();
    void UpdateLevelUpCountText(int count);
    /// Negative to take a purchase back.
    void AddPurchases(InfinityAbilityType type, int count);
    Routine EffectCorou(InfinityAbilityType type);
    InfinityAbilityCell& CellOf(InfinityAbilityType type) const { return *CellObject.at(static_cast<size_t>(type)); }

    /// By type.
    std::vector<Ref<InfinityAbilityCell>> CellObject;
    std::vector<Ref<Object>> buttonObject;
    Ref<LocalizedText> _countText, _levelNeededText;
    Ref<Text> _goldText;
    /// A part of the main screen that is hidden while this tab is open.
    Ref<Object> Header;

    Inject<PlayerModel> _player;
    Inject<ConsumableModel> _consumable;
    Inject<BackEndTableManager> _tables;
    Inject<PopupManager2> _popups;
    Inject<SignalBus> _signals;

    InfinityAbilities _abilities;
    Observable<int> _levelupCount;
    RandomStream _hops;
};

/// Shows the ability that was drawn, with its value before and after.
class InfinityAbilityEffectPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void ShowWill() override;
    void SetData(const InfinityAbilityCell& cell, InfinityAbilityType type);

private:
    Ref<InfinityAbilityCell> _cell;
    Ref<LocalizedText> _beforeText, _afterText, _descriptionText;

    InfinityAbilities _abilities;
};

}  // namespace ww
