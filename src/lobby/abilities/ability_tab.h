#pragma once

#include <vector>

#include "data/skill/ability_type.h"
#include "engine/async/container.h"
#include "engine/scene/prefab.h"
#include "lobby/main/main_scene_tab.h"

namespace ww {

class AbilityManager;
class AbilityTierCell;
class PopupHeader;
class PopupManager2;
class ScrollView;
class SignalBus;
class Text;

/// The tiers of the header that is shown, the highest at the top.
class AbilityHeaderTab final : public Component {
public:
    void Describe(Schema& schema) override;
    void PreInit();
    void InitTab(AbilityHeaderType header);

private:
    Prefab _tierPrefab;
    Ref<Object> _tierParent;

    Inject<PopupManager2> _popups;
    Inject<SignalBus> _signals;

    std::vector<Ref<AbilityTierCell>> _tiers;
    AbilityHeaderType _header = AbilityHeaderType::ATK;
};

/// The ability tree. What the player changes is written when the tab is left.
class AbilityTab final : public MainSceneTab {
public:
    void Describe(Schema& schema) override;
    void PreInit() override;
    void Init() override;
    void Release() override;

    void ChangeTab(AbilityHeaderType header);
    void OnPressedRestoreAbility();

private:
    void Recount();

    Ref<AbilityHeaderTab> _headerTab;
    Ref<ScrollView> _scrollView;
    /// Both by header.
    std::vector<Ref<PopupHeader>> _headers;
    std::vector<Ref<Text>> _countTexts;
    Color _unselectedCountColor = kWhite;

    Inject<AbilityManager> _abilities;
    Inject<PopupManager2> _popups;
    Inject<SignalBus> _signals;
};

}  // namespace ww
