#pragma once

#include <optional>

#include "data/setting/content_setting.h"
#include "engine/async/container.h"
#include "foundation/lists/recycling_list_view.h"

namespace ww {

class BackEndUtilManager;
class Button;
class DailyModel;
class Image;
class LocalizedText;
class SignalBus;
class SpriteLoader;
class Text;

/// One card of the content tab, with the time until its content renews.
class ContentCell final : public RecyclingListViewItem {
public:
    void Describe(Schema& schema) override;
    void OnEnable() override { ShowCountdown(); }
    void OnDisable() override { StopAllRoutines(); }

    /// Fixes the day and the month whose ends the countdowns run to.
    void PreInitCell();
    void UpdateCell(ContentType type);
    void OnPressedCell();

private:
    void ShowCountdown();
    Routine CountDown(TimeSpan remaining);

    Ref<Button> _button;
    Ref<Image> _backgroundImage, _iconImage;
    Ref<LocalizedText> _titleText;
    /// Its children go by `ContentType`.
    Ref<Object> _descriptions;
    Ref<Text> _goldTimeText, _goldCountText, _rankingTimeText;

    Inject<DailyModel> _daily;
    Inject<BackEndUtilManager> _clock;
    Inject<SpriteLoader> _spriteLoader;
    Inject<SignalBus> _signals;

    std::optional<DateTime> _setUpTime;
    ContentType _type = ContentType::ComingSoon;
};

}  // namespace ww
