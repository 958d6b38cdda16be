/*
 * Shows all results together, stamping them in one by one. SetData fills the list and shrinks its
 * cells to nothing; ShowDone starts the routine that brings them to full size, so SetData has to
 * run before the popup has opened.
 */
#include "lobby/store/shop_gacha_result_popup.h"

#include "data/media/sound_manager.h"
#include "engine/motion/tween.h"
#include "foundation/popups/popup_manager2.h"
#include "lobby/store/shop_gacha_popup.h"

namespace ww {
namespace {

constexpr float kStampScale = 2, kStampTime = 0.2f, kStampInterval = 0.15f;

// The cells are taken by value because the routine outlives the call that starts it; a reference
// to the temporary from Cells() would dangle.
Routine StampIn(std::vector<Ref<Object>> cells) {
    for (const Ref<Object>& cell : cells) {
        cell->SetLocalScale(Vec2(kStampScale));
        TweenScale(*cell, 1, kStampTime);
        SoundManager::Instance()->Play("Lobby/Tab", SoundManager::SoundType::Effect2D);
        // Shorter than the 0.2 s tween, so neighbours overlap by 0.05 s. The tenth cell starts
        // after 9 * 0.15 = 1.35 s.
        co_await Seconds(kStampInterval);
    }
}

}  // namespace

WW_COMPONENT(GachaResultList);
WW_COMPONENT(ShopGachaResultPopup);

void ShopGachaResultPopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Field("list", _list);
}

void ShopGachaResultPopup::PreInit(RectTransform& popupCanvasTrs, float dimmingTime) {
    PopupBase2::PreInit(popupCanvasTrs, dimmingTime);
    _list->PreInit();
}

void ShopGachaResultPopup::SetData(std::vector<std::string> results) {
    _list->Init(std::move(results));
    for (const Ref<Object>& cell : Cells()) cell->SetLocalScale({});
}

void ShopGachaResultPopup::ShowDone() {
    PopupBase2::ShowDone();
    StartRoutine(StampIn(Cells()));
}

void ShopGachaResultPopup::OnPressedBackKey() {
    // The lower one first, so that it is not seen again.
    _popupManager->HidePopup<ShopGachaPopup>();
    _popupManager->HidePopup<ShopGachaResultPopup>();
}

std::vector<Ref<Object>> ShopGachaResultPopup::Cells() const {
    return _list->Get<RecyclingGrid>()->Cells();
}

}  // namespace ww
