/*
 * Reveals the results of a draw one after another. SetData has to come before the popup has
 * opened, as ShowDone starts the first reveal from the stored results. ShowNext moves to
 * Revealing; the end of the animation or a press moves to Revealed, from where the next press
 * calls ShowNext again. Past the last result, or on skip, a single draw closes and a larger one
 * opens the results popup. In Waiting, presses do nothing.
 */
#include "lobby/store/shop_gacha_popup.h"

#include "backend/signals.h"
#include "data/media/sound_manager.h"
#include "data/media/sprite_loader.h"
#include "engine/async/signal_bus.h"
#include "engine/motion/animator.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "foundation/popups/popup_manager2.h"
#include "lobby/store/gacha_result_cell.h"
#include "lobby/store/shop_gacha_result_popup.h"
#include "progression/widgets/equipment_cell.h"

namespace ww {
namespace {

constexpr const char* kRevealState = "Shake";

}  // namespace

WW_COMPONENT(ShopGachaPopup);

void ShopGachaPopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Field("animator", _animator);
    schema.Field("prize", _prize);
    schema.Field("cellEffect", _cellEffect);
    schema.Required("effectImages", _effectImages);
    schema.Required("effectColors", _effectColors);
    schema.Field("epicEffect", _epicEffect);
    schema.Field("skipButton", _skipButton);
    schema.Handler("OnPressedScreen", this, &ShopGachaPopup::OnPressedScreen);
    schema.Handler("OnPressedSkipButton", this, &ShopGachaPopup::OnPressedSkipButton);
    schema.Handler("AniEnd", this, &ShopGachaPopup::AniEnd);
    schema.Handler("PlaySound", this, &ShopGachaPopup::PlaySound);
}

void ShopGachaPopup::SetData(std::vector<std::string> results) {
    _results = std::move(results);
    _skipButton->SetActive(_results.size() != 1);
}

void ShopGachaPopup::ShowDone() {
    PopupBase2::ShowDone();
    _index = 0;
    // With no results ShowNext goes straight to OnPressedSkipButton, which would return at once if
    // the state were still Waiting.
    _state = State::Revealed;
    ShowNext();
    _signalBus->Fire(RewardHideSignal{false});
}

void ShopGachaPopup::HideWill() {
    PopupBase2::HideWill();
    _state = State::Waiting;
    _signalBus->Fire(RewardHideSignal{true});
}

void ShopGachaPopup::OnPressedBackKey() {
    // The exchange lets the first press through and turns later ones away, since it leaves Waiting
    // behind.
    if (std::exchange(_state, State::Waiting) != State::Waiting) _popupManager->HidePopup<ShopGachaPopup>();
}

void ShopGachaPopup::ShowNext() {
    if (_index >= _results.size()) return OnPressedSkipButton();
    _animator->Restart(kRevealState);
    // _index already points past the result on show. With three results it is 3 during the last
    // one, and the next call ends the reveal.
    _prize->UpdateCell(_results[_index++]);
    Dress(_prize->Rank());
    _state = State::Revealing;
}

void ShopGachaPopup::Dress(ItemRank rank) {
    _cellEffect->SetSprite(_spriteLoader->GetItemCellBg(rank));
    for (const Ref<Image>& image : _effectImages) image->SetColor(_effectColors.at(static_cast<size_t>(ColorOf(rank))));
    _epicEffect->SetActive(rank >= ItemRank::Epic1);
}

void ShopGachaPopup::OnPressedScreen() {
    if (_state == State::Revealed) return ShowNext();
    if (_state == State::Waiting) return;
    // Set before the skip, so that an AniEnd raised by it finds nothing left to change.
    _state = State::Revealed;
    PlaySound("Lobby/GetGachaItem");
    _animator->SkipToEnd(kRevealState);
}

void ShopGachaPopup::OnPressedSkipButton() {
    if (_results.size() == 1) return OnPressedBackKey();
    if (std::exchange(_state, State::Waiting) == State::Waiting) return;
    // Left running, it would go on sounding under the results.
    _animator->SkipToEnd(kRevealState);
    _popupManager->ShowPopup<ShopGachaResultPopup>().SetData(_results);
}

void ShopGachaPopup::AniEnd() {
    // An end that comes in Waiting must not bring back Revealed, or presses would count again.
    if (_state == State::Revealing) _state = State::Revealed;
}

void ShopGachaPopup::PlaySound(const std::string& path) {
    SoundManager::Instance()->Play(path, SoundManager::SoundType::Effect2D);
}

}  // namespace ww
