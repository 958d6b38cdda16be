/*
 * Draws one content card and keeps its countdown running while the card is live. PreInitCell has
 * to come before the first UpdateCell with a real content, because the countdown needs the set-up
 * time. UpdateCell stores the type, and both it and OnEnable go through ShowCountdown, which
 * replaces the running routine. A press only sends a signal with the type; opening the content is
 * left to the listener.
 */
#include "lobby/content/content_cell.h"

#include "backend/models/daily_model.h"
#include "backend/online/back_end_util_manager.h"
#include "backend/signals.h"
#include "data/media/sprite_loader.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "engine/text/localized_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/utils/time_util.h"
#include "lobby/content/content_popup.h"
#include "lobby/ranking/ranking_season.h"

namespace ww {

WW_COMPONENT(ContentCell);

void ContentCell::Describe(Schema& schema) {
    RecyclingListViewItem::Describe(schema);
    schema.Field("button", _button);
    schema.Field("backgroundImage", _backgroundImage);
    schema.Field("iconImage", _iconImage);
    schema.Field("titleText", _titleText);
    schema.Field("descriptions", _descriptions);
    schema.Field("goldTimeText", _goldTimeText);
    schema.Field("goldCountText", _goldCountText);
    schema.Field("rankingTimeText", _rankingTimeText);
    schema.Handler("OnPressedCell", this, &ContentCell::OnPressedCell);
}

void ContentCell::PreInitCell() {
    // Only the first call takes the time, so preparing the cell again does not move the end of the
    // countdown.
    if (!_setUpTime) _setUpTime = _clock->GetServerUtcTime();
}

void ContentCell::UpdateCell(ContentType type) {
    _type = type;
    // Without a background sprite the former one stays, while a missing icon hides its image.
    if (const Sprite background = _spriteLoader->GetContentBgSprite(type)) _backgroundImage->SetSprite(background);
    const Sprite icon = _spriteLoader->GetContentIconSprite(type);
    _iconImage->SetSprite(icon);
    _iconImage->Self().SetActive(static_cast<bool>(icon));

    const bool isOpen = type != ContentType::ComingSoon;
    _button->SetInteractable(isOpen);
    _titleText->Self().SetActive(isOpen);
    if (isOpen) _titleText->SetKey("UI", "Content_Title_" + ToString(type));
    // The order of the children must match the enum values, as only the child with the type's
    // number is shown.
    for (const Ref<Object>& description : _descriptions->Children())
        description->SetActive(description->SiblingIndex() == static_cast<int>(type));
    ShowCountdown();
}

void ContentCell::ShowCountdown() {
    // A cell that is reused or enabled again would otherwise have two routines writing the same
    // text.
    StopAllRoutines();
    // A cell updated while it is not live gets its countdown later from OnEnable. The default type
    // also stops here, before the empty set-up time could be read.
    if (_type == ContentType::ComingSoon || !IsLive()) return;
    const int entries = ContentPopup::kDailyEntries;
    _goldCountText->SetText(fmt::format("{}/{}", entries - _daily->dailyGoldDungeonCount.Value(), entries));

    const DateTime day = _setUpTime.value().Date();
    // Gold set up on the 10th at 14:00 ends on the 11th at 0:00, which leaves 10 hours. The rest
    // is measured from the present server time, so each restart corrects any drift.
    const DateTime end = _type == ContentType::Gold ? day.AddDays(1) : RankingSeason::End(day);
    StartRoutine(CountDown(end - _clock->GetServerUtcTime()));
}

Routine ContentCell::CountDown(TimeSpan remaining) {
    for (;; remaining.ticks -= TimeSpan::kSecond) {
        if (_type == ContentType::Gold)
            _goldTimeText->SetText(TimeUtil::SpanText(remaining));
        else
            _rankingTimeText->SetText(RankingSeason::CountdownText(remaining));
        co_await Seconds(1);
    }
}

void ContentCell::OnPressedCell() {
    _signals->Fire(OnPressedContentCellSignal{_type});
}

}  // namespace ww
