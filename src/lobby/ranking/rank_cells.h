#pragma once

#include "backend/online/back_end_ranking_manager.h"
#include "engine/render/sprite.h"
#include "lobby/widgets/cell_list.h"

namespace ww {

class Image;
class ItemRow;
class LocalizedText;
class Text;

/// Fills the label's "floor", "min" and "sec".
void SetScoreArguments(LocalizedText& label, int score);

/// One player on the board.
class RankCell final : public Component {
public:
    using Row = RankingData;

    void Describe(Schema& schema) override;
    void UpdateCell(const RankingData& row);

private:
    Ref<Text> _rankText, _nickNameText;
    Ref<LocalizedText> _floorText, _timeText;
};

/// What one bracket of ranks wins.
class RankingRewardCell final : public Component {
public:
    using Row = RankingRewardInfo;

    void Describe(Schema& schema) override;
    void UpdateCell(const RankingRewardInfo& bracket);

private:
    Ref<LocalizedText> _rankText;
    Ref<Image> _rankImage;
    /// The three medals, and the mark of all other brackets.
    std::vector<Sprite> _icon1th2nd3rdDefault;
    Ref<ItemRow> _items;
};

class RankScrollView final : public CellList<RankCell> {};
class RankingRewardScrollView final : public CellList<RankingRewardCell> {};

}  // namespace ww
