#pragma once

#include <optional>

#include "engine/async/container.h"
#include "lobby/widgets/reward_box_area.h"

namespace ww {

class DailyManager;
class ItemGeneratorCell;
class LocalizedText;
class PlayerModel;
class SignalBus;
class SpriteLoader;
struct ItemSetting;

WW_ENUM(DailyCellType, Normal, SpecialDay);
WW_ENUM(DailyCellState, Completed, Today, NotCompleted);

/// One day of the attendance calendar.
class DailyAttendanceCell final : public Component {
public:
    void Describe(Schema& schema) override;

    /// Shows the first item of the reward text.
    void UpdateCell(DailyCellType cellType, DailyCellState cellState, int day, std::string_view reward);

private:
    Ref<ItemGeneratorCell> _itemCell;
    Ref<Image> _background;
    /// A normal day, today and a special day.
    std::vector<Sprite> _backgroundSprites;
    Ref<Object> _completedMark;
    Ref<LocalizedText> _dayText;
    Ref<Animator> _animator;
    Inject<ItemSetting> _itemSetting;
    Inject<SpriteLoader> _spriteLoader;

    std::optional<DailyCellState> _lastState;
};

/// All attendance claims so far, and the present page of the boxes that they open.
class AttendanceRewardArea final : public RewardBoxArea {
public:
    void UpdateGauge();

private:
    void OnPressedBox(int index, float x) override;
    bool IsReached(int index) const;

    Inject<PlayerModel> _player;
    Inject<DailyManager> _dailyManager;
    Inject<SignalBus> _signals;
};

}  // namespace ww
