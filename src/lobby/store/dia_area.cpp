/*
 * Fills the diamond packs from the store setting and keeps their effects pulsing while a cell is
 * enabled. `DiaArea` matches cells to products by position, and each cell starts its own routine
 * and stops it again.
 */
#include "lobby/store/dia_area.h"

#include "data/item/item_util.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "lobby/store/products.h"

namespace ww {

WW_COMPONENT(StoreDiaCell);
WW_COMPONENT(DiaArea);

void StoreDiaCell::Describe(Schema& schema) {
    StoreCell::Describe(schema);
    schema.Field("countText", _countText);
    schema.Field("effects", _effects);
    schema.Field("minScale", _minScale);
    schema.Field("maxScale", _maxScale);
    schema.Field("effectTime", _effectTime);
    schema.Field("delay", _delay);
}

void StoreDiaCell::OnDisable() {
    // Both steps are needed: a routine still waiting would start further tweens, and the endless
    // ones already running would not stop by themselves.
    StopAllRoutines();
    for (const Ref<Object>& effect : _effects) KillTweens(*effect);
}

void StoreDiaCell::UpdateData(const StoreCellInfo* info) {
    StoreCell::UpdateData(info);
    if (info) _countText->SetText(std::to_string(info->itemInfos.ValueOr(ItemUtil::GetItemId(ItemType::Dia))));
}

Routine StoreDiaCell::Sparkle() {
    for (const Ref<Object>& effect : _effects) {
        effect->SetLocalScale(Vec2(_minScale));
        TweenScale(*effect, _maxScale, _effectTime).SetEase(Ease::InCubic).SetLoops(Tween::kEndless, LoopType::Yoyo);
        // The random wait puts the effects out of step. With three effects and a delay of 0.8, the
        // last starts at most 1.6 seconds after the first.
        co_await Seconds(Random::Range(0.f, _delay));
    }
}

void DiaArea::Describe(Schema& schema) {
    schema.Required("cells", _cells);
}

void DiaArea::UpdateArea() {
    for (int index = 0; const Ref<StoreDiaCell>& cell : _cells)
        cell->UpdateData(_storeSetting->storeInfoDic.Find(Products::DiaPackId(index++)));
}

}  // namespace ww
