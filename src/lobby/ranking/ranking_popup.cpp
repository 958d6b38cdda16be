/*
 * Offers the next floor of the ranking and starts its battle for a price in energy. `ShowWill`
 * derives the floor from the player's record and leaves the stage in `GlobalValue`. A press on the
 * battle button takes the energy locally, saves it, and changes the scene when the save succeeds;
 * a failure gives the energy back. The ranking board lies inside this popup and gets the back key
 * first while it is open.
 */
#include "lobby/ranking/ranking_popup.h"

#include <algorithm>

#include "backend/items/item_data_manager.h"
#include "backend/models/consumable_model.h"
#include "backend/models/player_model.h"
#include "backend/signals.h"
#include "battle/flow/battle_account.h"
#include "data/config/global_value.h"
#include "data/item/item_util.h"
#include "engine/scene/schema.h"
#include "engine/text/localized_text.h"
#include "foundation/ui/scene_changer.h"
#include "lobby/ranking/rank_popup.h"
#include "lobby/system/system_popup.h"
#include "lobby/widgets/quick_generate_scroll_view.h"

namespace ww {
namespace {

constexpr int kFloorsPerMark = 5;

}  // namespace

WW_COMPONENT(RankingPopup);

void RankingPopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Field("energyPrice", _energyPrice);
    schema.Field("energyPriceText", _energyPriceText);
    schema.Field("rankPopup", _rankPopup);
    schema.Field("quickGenerateScrollView", _quickGenerateScrollView);
    schema.Field("floorStringEvent", _floorStringEvent);
    schema.Required("difficultyMarks", _difficultyMarks);
    schema.Handler("OnPressedBattleButton", this, &RankingPopup::OnPressedBattleButton);
    schema.Handler("OnPressedRankingButton", this, &RankingPopup::OnPressedRankingButton);
}

void RankingPopup::PreInit(RectTransform& popupCanvasTrs, float dimmingTime) {
    PopupBase2::PreInit(popupCanvasTrs, dimmingTime);
    _energyPriceText->SetText(std::to_string(_energyPrice));
    _rankPopup->PreInit();
    _quickGenerateScrollView->PreInit();
    _quickGenerateScrollView->Init(ItemUtil::GetItemId(ItemType::Dia), kRankingFloorDiamonds);
}

void RankingPopup::ShowWill() {
    PopupBase2::ShowWill();
    // A record below 0 counts as nothing won, so -1 leads to floor 1.
    const int won = std::max(_player->contentMaxStageDic.At(ContentType::Ranking), 0);
    // Holds the number of floors won, one less than the floor shown.
    GlobalValue::Get().curContentStage = won;
    const int floor = won + 1;
    _floorStringEvent->SetArgument("floor", floor);
    // Mark 1 appears from floor 5 and mark 2 from floor 10, so floor 12 shows both but not mark 3.
    // Mark 0 is left alone.
    for (int mark = 1; mark < std::ssize(_difficultyMarks); ++mark)
        _difficultyMarks[mark]->SetActive(floor >= mark * kFloorsPerMark);
}

void RankingPopup::OnPressedBackKey() {
    if (_rankPopup->Self().ActiveSelf())
        _rankPopup->OnPressBackButton();
    else
        PopupBase2::OnPressedBackKey();
}

void RankingPopup::OnPressedBattleButton() {
    // A second press while the save is under way would take the price twice. The flag is cleared
    // on failure alone, since success leaves the scene.
    if (_isEntering) return;
    if (_consumable->energy.Value() < _energyPrice) return _signalBus->Fire(SystemSignal{SystemPopupName::Energy});

    _isEntering = true;
    // Keeps the player from starting another kind of battle meanwhile.
    _signalBus->Fire(LoadingSignal{true});
    const std::string energy = ItemUtil::GetItemId(ItemType::Energy);
    // Taken before the save, so that the save carries the reduced amount; the failure branch adds
    // the same amount back.
    _items->AddItemValue(energy, -_energyPrice);
    _items->UpdateTable(true)
        .Finally(this, [this] { _signalBus->Fire(LoadingSignal{false}); })
        .Then(this,
              [this] {
                  // Set before the scene change starts, and not until the save has succeeded, so a
                  // failed entry leaves the stage type as it was.
                  GlobalValue::Get().stageType = StageType::Ranking;
                  _sceneChanger->StartChangeScene("V2");
              })
        .Catch(this, [=, this](const std::exception& error) {
            _isEntering = false;
            _signalBus->Fire(FailedRequestSignal(error));
            _items->AddItemValue(energy, _energyPrice);
        });
}

void RankingPopup::OnPressedRankingButton() {
    _rankPopup->Show();
}

}  // namespace ww
