/*
 * Sells random levels of the infinity abilities for gold and plays the roulette that reveals the
 * result. A press draws the ability, changes gold and level in memory and queues both for one
 * write; the roulette starts only once that write has succeeded. _levelupCount drives the price,
 * the count text and the choice of button, and is kept in step with the levels through
 * AddPurchases. Clicks stay blocked from the press until the result popup is up or the write has
 * failed.
 */
#include "lobby/abilities/infinity_ability_tab.h"

#include "backend/models/consumable_model.h"
#include "backend/models/player_model.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/config/names.h"
#include "data/media/sound_manager.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "engine/text/localized_text.h"
#include "lobby/abilities/infinity_ability_cell.h"

namespace ww {
namespace {

/// On and off by turns, ending on.
constexpr int kBlinkPhases = 7;
// Seven phases of 0.2 seconds make the drawn card blink for 1.4 seconds.
constexpr float kBlinkTime = 0.2f;

void PlaySound(const char* path) {
    SoundManager::Instance()->Play(path, SoundManager::SoundType::Effect2D);
}

}  // namespace

WW_COMPONENT(InfinityAbilityTab);
WW_COMPONENT(InfinityAbilityEffectPopup);

void InfinityAbilityTab::Describe(Schema& schema) {
    schema.Required("CellObject", CellObject);
    schema.Required("buttonObject", buttonObject);
    schema.Field("countText", _countText);
    schema.Field("levelNeededText", _levelNeededText);
    schema.Field("goldText", _goldText);
    schema.Optional("Header", Header);
    schema.Field("DelayStart", DelayStart);
    schema.Field("DelayTest", DelayTest);
    schema.Field("EffectCount", EffectCount);
    schema.Handler("OnPressedUpgradeButton", this, &InfinityAbilityTab::OnPressedUpgradeButton);
}

void InfinityAbilityTab::PreInit() {
    MainSceneTab::PreInit();
    for (const InfinityAbilityType type : EnumValues<InfinityAbilityType>()) CellOf(type).PreInit(type);
    // Takes the starting count from the levels already owned; from here on AddPurchases moves both
    // together.
    _levelupCount = _abilities.PurchaseCount();
    _levelupCount.Subscribe(this, [this](int count) {
        UpdateLevelUpCountText(count);
        GoldRefresh();
    });
}

void InfinityAbilityTab::Init() {
    MainSceneTab::Init();
    for (const InfinityAbilityType type : EnumValues<InfinityAbilityType>()) {
        CellOf(type).TextUpdate(_abilities.Level(type));
        // Clears a mark that an earlier roulette may have left on a card.
        CellOf(type).SetSelected(false);
    }
    if (Header) Header->SetActive(false);
    ButtonRefresh();
}

void InfinityAbilityTab::Release() {
    MainSceneTab::Release();
    for (const Ref<InfinityAbilityCell>& cell : CellObject) cell->StopCorou();
    if (Header) Header->SetActive(true);
}

void InfinityAbilityTab::OnPressedUpgradeButton() {
    // Kept in a local because AddPurchases raises the count, after which Price would give the cost
    // of the next purchase.
    const int price = InfinityAbilities::Price(_levelupCount.Value());
    if (_consumable->gold.Value() < price) return _signals->Fire(SystemSignal{"system_NotEnoughGold"});
    // With every ability at its maximum there is nothing left to draw, so this test has to precede
    // the draw and the payment.
    if (_abilities.AllAtMaximum()) return;

    _signals->Fire(ClickProtectSignal{true});
    _signals->Fire(LoadingSignal{true});
    // The draw is given the number of the purchase being made: after 4 purchases it gets 5.
    const InfinityAbilityType type = _abilities.InfinityAbilityGacha(_levelupCount.Value() + 1);
    _consumable->gold = _consumable->gold.Value() - price;
    AddPurchases(type, 1);
    // Gold and levels are queued together so that the payment and what it bought go out in the
    // same transaction.
    _tables->QueueColumns(TableNames::consumable, {ConsumableParam::gold});
    _tables->QueueColumns(TableNames::upgrade, {UpgradeParam::InfinityAbilityDic});

    // The click protection is left on here; EffectCorou lifts it at its end.
    const auto onSaved = [this, type] {
        StartRoutine(EffectCorou(type));
        ButtonRefresh();
    };
    // The gold comes back with the reload that follows a failed write.
    const auto onFailed = [this, type](const std::exception& error) {
        // Undoes the level and the count in memory, which also brings the shown price back.
        AddPurchases(type, -1);
        _signals->Fire(FailedRequestSignal(error));
        _signals->Fire(ClickProtectSignal{false});
    };
    _tables->RunTransactionWrite()
        .Finally(this, [this] { _signals->Fire(LoadingSignal{false}); })
        .Then(this, onSaved)
        .Catch(this, onFailed);
}

void InfinityAbilityTab::AddPurchases(InfinityAbilityType type, int count) {
    _abilities.AddLevels(type, count);
    _levelupCount = _levelupCount.Value() + count;
}

void InfinityAbilityTab::ButtonRefresh() {
    // The level requirement is tested first, so it wins even when all abilities are at their
    // maximum.
    const Offer offer = InfinityAbilities::NeedsHigherLevel(_levelupCount.Value(), _player->level) ? Offer::LevelNeeded
                        : _abilities.AllAtMaximum()                                                ? Offer::Complete
                                                                                                   : Offer::Buy;
    for (size_t i = 0; i < buttonObject.size(); ++i) buttonObject[i]->SetActive(i == static_cast<size_t>(offer));
    // The text names the player's next level: a player at level 7 reads 8.
    _levelNeededText->SetArgument("value", _player->level + 1);
}

void InfinityAbilityTab::GoldRefresh() {
    _goldText->SetText("x" + std::to_string(InfinityAbilities::Price(_levelupCount.Value())));
}

void InfinityAbilityTab::UpdateLevelUpCountText(int count) {
    _countText->SetArgument("value", count);
}

// The hops are only for show: cards are picked at random, may repeat, and have no bearing on the
// type that was drawn. With the default settings the hops grow from 0.05 to 0.22 seconds, about
// 2.4 seconds in all.
Routine InfinityAbilityTab::EffectCorou(InfinityAbilityType type) {
    for (int hop = 0; hop < EffectCount; ++hop) {
        InfinityAbilityCell& passed = *CellObject[_hops.Range(0, static_cast<int>(CellObject.size()))];
        passed.SetSelected(true);
        PlaySound("UI/ButtonClick3");
        co_await Seconds(DelayStart + DelayTest * hop);
        passed.SetSelected(false);
    }

    InfinityAbilityCell& drawn = CellOf(type);
    PlaySound("UI/LuckySpin_Stop");
    for (int phase = 0; phase < kBlinkPhases; ++phase) {
        // Even phases light the card, so phases 0, 2, 4 and 6 are on and the last one leaves it
        // lit until the line after the loop.
        drawn.SetSelected(phase % 2 == 0);
        co_await Seconds(kBlinkTime);
    }
    drawn.SetSelected(false);
    // The card has kept its old level through the roulette. It must be updated before SetData,
    // which copies the level from it.
    drawn.TextUpdate(_abilities.Level(type));
    _popups->ShowPopup<InfinityAbilityEffectPopup>().SetData(drawn, type);
    _signals->Fire(ClickProtectSignal{false});
}

void InfinityAbilityEffectPopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Field("cell", _cell);
    schema.Field("beforeText", _beforeText);
    schema.Field("afterText", _afterText);
    schema.Field("descriptionText", _descriptionText);
}

void InfinityAbilityEffectPopup::ShowWill() {
    PopupBase2::ShowWill();
    PlaySound("Lobby/AbilityActive");
}

void InfinityAbilityEffectPopup::SetData(const InfinityAbilityCell& cell, InfinityAbilityType type) {
    _cell->CopyFrom(cell);
    // The purchase was added before the roulette began, so this level includes it and the earlier
    // value is one below. A first purchase compares level 0 with level 1.
    const int level = _abilities.Level(type);
    InfinityAbilityCell::ShowValue(*_beforeText, type, level - 1);
    InfinityAbilityCell::ShowValue(*_afterText, type, level);
    InfinityAbilityCell::ShowEntry(*_descriptionText, "Desc", type);
}

}  // namespace ww
