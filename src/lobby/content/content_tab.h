#pragma once

#include "backend/signals.h"
#include "engine/async/container.h"
#include "foundation/lists/recycling_list_view.h"
#include "lobby/main/main_scene_tab.h"

namespace ww {

class PlayerModel;
class PopupManager2;
class SignalBus;

/// A `ContentCell` for each content, in the order of `ContentType`.
class ContentScrollView final : public RecyclingListView {
public:
    void PreInit();
    void Init() { Refresh(); }

private:
    Inject<ContentSetting> _contentSetting;
};

/// The challenges beside the main stages.
class ContentTab final : public MainSceneTab {
public:
    void Describe(Schema& schema) override;
    void PreInit() override;
    void Init() override;

private:
    void OnPressedContentCell(const OnPressedContentCellSignal& signal);
    /// Tells the player when it is not.
    bool IsUnlocked(const char* lockStage);
    /// Or says that the service's chart gives it no floor.
    void ShowGoldDungeon();

    Ref<ContentScrollView> _contentScrollView;
    Inject<ContentSetting> _contentSetting;
    Inject<PlayerModel> _player;
    Inject<PopupManager2> _popups;
    Inject<SignalBus> _signals;
};

}  // namespace ww
