/*
 * Turns ranking data into the labels and sprites of a row, for the list of players and for the
 * list of reward brackets. A score packs floor and time into one integer, and `SetScoreArguments`
 * unpacks it for any label that shows one.
 */
#include "lobby/ranking/rank_cells.h"

#include "backend/models/ranking_model.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "lobby/widgets/item_row.h"

namespace ww {
namespace {

constexpr int kMedals = 3;

}  // namespace

WW_COMPONENT(RankCell);
WW_COMPONENT(RankingRewardCell);
WW_COMPONENT(RankScrollView);
WW_COMPONENT(RankingRewardScrollView);

// The quotient by `kScorePerFloor` is the floor and the remainder is seconds: a remainder of 125
// gives 2 minutes and 5 seconds.
void SetScoreArguments(LocalizedText& label, int score) {
    const int seconds = score % RankingModel::kScorePerFloor;
    label.SetArguments({{"floor", score / RankingModel::kScorePerFloor}, {"min", seconds / 60}, {"sec", seconds % 60}});
}

void RankCell::Describe(Schema& schema) {
    schema.Field("rankText", _rankText);
    schema.Field("nickNameText", _nickNameText);
    schema.Field("floorText", _floorText);
    schema.Field("timeText", _timeText);
}

void RankCell::UpdateCell(const RankingData& row) {
    _rankText->SetText(std::to_string(row.rank));
    _nickNameText->SetText(row.nickname);
    SetScoreArguments(*_floorText, row.score);
    SetScoreArguments(*_timeText, row.score);
}

void RankingRewardCell::Describe(Schema& schema) {
    schema.Field("RankText", _rankText);
    schema.Field("rankImage", _rankImage);
    schema.Required("icon1th2nd3rdDefault", _icon1th2nd3rdDefault);
    schema.Field("items", _items);
}

void RankingRewardCell::UpdateCell(const RankingRewardInfo& bracket) {
    // An end rank of 2 takes sprite 1 and hides the text; 0 or 10 takes sprite 3 and shows it. So
    // the sprite list needs four entries.
    const bool hasMedal = bracket.endRank >= 1 && bracket.endRank <= kMedals;
    _rankImage->SetSprite(_icon1th2nd3rdDefault.at(hasMedal ? bracket.endRank - 1 : kMedals));
    _rankText->Self().SetActive(!hasMedal);
    _rankText->SetKey("UI", bracket.endRank == 0 ? "RankRewardPopup_AllReward" : "RankRewardPopup_Rank");
    _rankText->SetArgument("value", bracket.endRank);
    _items->Show({{bracket.itemId, bracket.rewardItemCount}});
}

}  // namespace ww
