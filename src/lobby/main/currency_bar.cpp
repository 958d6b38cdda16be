/*
 * Keeps the lobby's currency tabs, level gauge and nickname in step with the player's data. Awake
 * collects the tabs by type, and Initialize, which needs them, ties each to its amount; from then
 * on changes arrive through subscriptions. SetCurrencyTypes chooses and places the tabs to be
 * seen, while hidden ones go on receiving their amounts. A change of experience also updates the
 * player's level and, when it rises, offers the level-up popup.
 */
#include "lobby/main/currency_bar.h"

#include <ranges>

#include "backend/models/consumable_model.h"
#include "backend/models/player_model.h"
#include "data/config/level_data.h"
#include "data/item/item_util.h"
#include "engine/async/signal_bus.h"
#include "engine/motion/tween.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/bignum/big_double_extensions.h"
#include "foundation/popups/currency_bar_show_signal.h"
#include "foundation/popups/popup_manager2.h"
#include "lobby/main/energy_clock.h"
#include "lobby/main/level_up_popup.h"
#include "services/client/back_end_client.h"

namespace ww {
namespace {

constexpr float kLastTabX = -118;
constexpr int kDiaPerLevel = 100;
constexpr int kEnergyPerLevel = 5;

// The filled part of the current level, which counts from 1. With starts 0, 100 and 250, level 2
// and 175 experience give (175 - 100) / (250 - 100) = 0.5. The last level has no next start to
// divide by, so its gauge is full.
float LevelProgress(int level, int exp) {
    const std::vector<int>& starts = LevelData::Get().ExpList;
    if (level >= std::ssize(starts)) return 1;
    return static_cast<float>(exp - starts[level - 1]) / static_cast<float>(starts[level] - starts[level - 1]);
}

}  // namespace

WW_COMPONENT(CurrencyTab);
WW_COMPONENT(CurrencyBar);

void CurrencyTab::Describe(Schema& schema) {
    CanvasRootObject::Describe(schema);
    schema.Required("type", type);
    schema.Field("icon", icon);
    schema.Field("amountText", _amountText);
}

void CurrencyTab::UpdateTopBar(int amount) {
    if (type == CurrencyType::Gold)
        _amountText->SetText(BigDoubleExtensions::IntToShortString(amount));
    else if (type == CurrencyType::Energy)
        _amountText->SetText(fmt::format("{} / {}", amount, EnergyClock::kCap));
    else
        _amountText->SetText(std::to_string(amount));
}

void CurrencyBar::Describe(Schema& schema) {
    schema.Required("tabSpace", _tabSpace);
    schema.Field("effectSize", _effectSize);
    schema.Field("effectTime", _effectTime);
    schema.Field("currencyBarCanvas", _currencyBarCanvas);
    schema.Field("gaugeImage", _gaugeImage);
    schema.Field("levelText", _levelText);
    schema.Field("userNickname", _userNickname);
    schema.Handler("OnPressedEnergyButton", this, &CurrencyBar::OnPressedEnergyButton);
    schema.Handler("OnPressedNicknameButton", this, &CurrencyBar::OnPressedNicknameButton);
}

void CurrencyBar::Awake() {
    // Inactive tabs are included, since Initialize looks up its four types with At and needs a tab
    // for each.
    for (const auto& tab : Self().GetAllInChildren<CurrencyTab>(Search::IncludeInactive))
        _currencyTabDic.Add(tab->type, tab);
}

void CurrencyBar::Initialize() {
    const auto follow = [this](CurrencyType type, Observable<int>& amount) {
        amount.Subscribe(this, [tab = _currencyTabDic.At(type)](int value) { tab->UpdateTopBar(value); });
    };
    follow(CurrencyType::Gold, _consumable->gold);
    follow(CurrencyType::Dia, _consumable->dia);
    follow(CurrencyType::Energy, _consumable->energy);
    follow(CurrencyType::AbilityPoint, _consumable->abilityPoint);
    _player->exp.Subscribe(this, [this](int exp) { UpdateExpBar(exp); });
    RefreshNickname();

    _signals->Subscribe<CurrencyBarShowSignal>(
        this, [this](const CurrencyBarShowSignal& signal) { _currencyBarCanvas->overrideSorting = signal.Show; });
    _signals->Subscribe<CurrencyBarEffectSignal>(
        this, [this](const CurrencyBarEffectSignal& signal) { Effect(signal.Type); });
    _signals->Subscribe<NicknameRefreshSignal>(this, &CurrencyBar::RefreshNickname);
}

void CurrencyBar::SetCurrencyTypes(const std::vector<CurrencyType>& types) {
    // All tabs are hidden first, so only the types listed now remain visible.
    for (const auto& [type, tab] : _currencyTabDic) tab->SetActiveCanvasGroup(false);
    float x = kLastTabX;
    // Places the tabs from right to left. With a _tabSpace of 200, the types Gold and Dia put Dia
    // at -118 and Gold at -318.
    for (const CurrencyType type : std::views::reverse(types)) {
        const Ref<CurrencyTab> tab = _currencyTabDic.ValueOr(type);
        // A type without a tab is skipped before x moves, so it leaves no gap.
        if (!tab) continue;
        tab->SetActiveCanvasGroup(true);
        RectTransform& rect = RectTransform::Of(tab->Self());
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
        x -= _tabSpace;
    }
}

void CurrencyBar::UpdateExpBar(int exp) {
    // A level of 0, not yet set, counts as 1, so reaching level 1 is no level gained.
    const int oldLevel = std::max(_player->level, 1);
    // ExpToLevel counts from 0, the player's level from 1.
    const int level = _player->level = LevelData::ExpToLevel(exp) + 1;
    // Must run before _preExp is overwritten: the popup needs the experience from before the
    // change. The routine holds its own copies, so later changes during its wait do not alter
    // them.
    if (level > oldLevel) StartRoutine(OfferLevelUp(level - oldLevel, oldLevel, _preExp, exp));
    _preExp = exp;
    _levelText->SetText(std::to_string(level));
    _gaugeImage->SetFillAmount(LevelProgress(level, exp));
}

Routine CurrencyBar::OfferLevelUp(int gained, int oldLevel, int preExp, int exp) {
    // Levels won in a battle are found before the scene has registered its popups.
    while (_popups->PopupDic.Empty()) co_await NextFrame();
    // Several levels gained at once make one offer: three levels give 300 Dia and 15 Energy. The
    // rewards are only handed to the popup here, not added to the player's amounts.
    ItemCounts rewards;
    rewards.Add(ItemUtil::GetItemId(ItemType::Dia), gained * kDiaPerLevel);
    rewards.Add(ItemUtil::GetItemId(ItemType::Energy), gained * kEnergyPerLevel);
    _popups->ShowPopup<LevelUpPopup>().SetData(rewards, oldLevel, preExp, exp);
}

void CurrencyBar::Effect(CurrencyType type) {
    Object& icon = Icon(type);
    // A second effect may begin during the first. Without the stop and the reset, the tween would
    // take the half-grown size as its start and return the icon to that.
    KillTweens(icon);
    icon.SetLocalScale({1, 1});
    // Two yoyo loops are one swell and one return, so the icon ends at the scale it began with.
    TweenScale(icon, _effectSize, _effectTime).SetLoops(2, LoopType::Yoyo);
}

void CurrencyBar::RefreshNickname() {
    _userNickname->SetText(_client->UserNickName());
}

void CurrencyBar::OnPressedEnergyButton() {
    _popups->ShowPopup("EnergyPurchasePopup");
}

void CurrencyBar::OnPressedNicknameButton() {
    _popups->ShowPopup("NicknamePopup");
}

}  // namespace ww
