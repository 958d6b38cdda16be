/*
 * Declares the store page as a tab of the main scene, with its areas bound through the schema and
 * its models and services injected. `Describe` has to run first, as `PreInit` already uses the
 * bound areas, and `Init` refreshes what `PreInit` prepared.
 */
#pragma once

#include "engine/async/container.h"
#include "lobby/main/main_scene_tab.h"

namespace ww {

class BackEndLogManager;
class BackEndTableManager;
class BackEndUtilManager;
class ConsumableModel;
class DailyManager;
class DailyModel;
class DailyShopArea;
class DiaArea;
class GachaCell;
class GachaManager;
class GoldArea;
class ItemDataManager;
class LoadingView;
class LocalizedText;
class PopupManager2;
class QuestManager;
class ScrollView;
class SignalBus;
struct GachaResultSignal;
struct OnPressedGachaSignal;

/// The draws, the daily shop, gold and diamonds, in one long page.
class StoreTab final : public MainSceneTab {
public:
    void Describe(Schema& schema) override;
    void PreInit() override;
    void Init() override;

private:
    // Called from `Init` and after each daily shop update. It is not a running clock, so the text
    // stands still in between.
    void ShowRefreshTime();
    void OnPressedGachaButton(const OnPressedGachaSignal& signal);
    // Reached only when a draw has succeeded.
    void Reveal(const GachaResultSignal& result);
    void OnPressedWarningButton();

    // The refs from here to `_refreshTimeText` are bound in `Describe`.
    std::vector<Ref<GachaCell>> _gachaCells;
    Ref<DailyShopArea> _dailyShopArea;
    Ref<GoldArea> _goldArea;
    Ref<DiaArea> _diaArea;
    Ref<ScrollView> _scrollView;
    Ref<LocalizedText> _refreshTimeText;
    Inject<ConsumableModel> _consumable;
    Inject<DailyModel> _daily;
    Inject<DailyManager> _dailyManager;
    Inject<GachaManager> _gacha;
    Inject<QuestManager> _quests;
    Inject<ItemDataManager> _items;
    Inject<BackEndTableManager> _tables;
    Inject<BackEndLogManager> _log;
    Inject<BackEndUtilManager> _clock;
    Inject<LoadingView> _loadingView;
    Inject<PopupManager2> _popups;
    Inject<SignalBus> _signals;
};

}  // namespace ww
