/*
 * Shows the ranking board with its podium, the player's own row and a countdown, and over it a
 * second popup with the rewards. The board reads its rows from `_setting` whenever it is shown,
 * while the rewards are requested from `_ranking` and fill their list once the answer is there.
 * `PreInit` has to run before `Show`, as it prepares the lists and takes the time that fixes the
 * month.
 */
#include "lobby/ranking/rank_popup.h"

#include "backend/online/back_end_util_manager.h"
#include "engine/text/localized_text.h"
#include "lobby/ranking/rank_cells.h"
#include "lobby/ranking/ranking_season.h"

namespace ww {
namespace {

constexpr size_t kMaxLeaders = 30;

}  // namespace

WW_COMPONENT(RankingRewardPopup);
WW_COMPONENT(RankPopup);

void RankingRewardPopup::Describe(Schema& schema) {
    schema.Field("scrollView", _scrollView);
    schema.Handler("OnPressedCloseButton", this, &RankingRewardPopup::OnPressedCloseButton);
}

void RankingRewardPopup::PreInit() {
    _scrollView->PreInit();
    // Fills the list ahead of the first opening; `Show` then asks again, and the rows from before
    // stay visible until the answer comes.
    Fetch();
}

void RankingRewardPopup::Show() {
    Fetch();
    Self().SetActive(true);
}

void RankingRewardPopup::Fetch() {
    _ranking->GetRankingRewardList(UserRankingType::Ranking)
        .Then(this, [this](const std::vector<RankingRewardInfo>& brackets) { _scrollView->Init(brackets); });
}

void RankPopup::Describe(Schema& schema) {
    schema.Field("rankingRewardPopup", _rankingRewardPopup);
    schema.Field("rankScrollView", _rankScrollView);
    schema.Field("myRankCell", _myRankCell);
    schema.Required("top3NickNameText", _top3NickNameText);
    schema.Required("top3ScoreText", _top3ScoreText);
    schema.Field("titleText", _titleText);
    schema.Handler("OnPressInfoButton", this, &RankPopup::OnPressInfoButton);
    schema.Handler("OnPressBackButton", this, &RankPopup::OnPressBackButton);
}

void RankPopup::PreInit() {
    _rankScrollView->PreInit();
    _rankingRewardPopup->PreInit();
    _utcTime = _clock->GetServerUtcTime();
}

void RankPopup::Show() {
    Self().SetActive(true);
    // `auto` without a reference makes a copy, so trimming and moving `leaders` below leaves the
    // stored board as it is.
    auto [leaders, mine] = _setting->rankingDataDic.ValueOr(UserRankingType::Ranking);
    ShowPodium(leaders);
    // A player without an entry of their own still gets a row, built from empty data.
    _myRankCell->UpdateCell(mine.value_or(RankingSetting::GetRankingData(UserRankingType::Ranking, {})));
    leaders.resize(std::min(leaders.size(), kMaxLeaders));
    _rankScrollView->Init(std::move(leaders));

    // Without this, opening the board again would leave two countdowns writing to the same title.
    StopAllRoutines();
    StartRoutine(CountDown(RankingSeason::End(_utcTime) - _clock->GetServerUtcTime()));
}

void RankPopup::OnPressBackButton() {
    Object& rewards = _rankingRewardPopup->Self();
    (rewards.ActiveSelf() ? rewards : Self()).SetActive(false);
}

void RankPopup::ShowPodium(const std::vector<RankingData>& leaders) {
    for (size_t place = 0; place < _top3NickNameText.size(); ++place) {
        const bool isTaken = place < leaders.size();
        _top3NickNameText[place]->SetText(isTaken ? leaders[place].nickname : "");
        // `at` makes sure that there is a score label for this name label, which the unchecked
        // access below relies on.
        _top3ScoreText.at(place)->Self().SetActive(isTaken);
        if (isTaken) SetScoreArguments(*_top3ScoreText[place], leaders[place].score);
    }
}

// The clock is read once, in `Show`; from there on each wait takes one second off `remaining`.
Routine RankPopup::CountDown(TimeSpan remaining) {
    _titleText->SetArgument("value", RankingSeason::DaysText(remaining));
    for (;;) {
        co_await Seconds(1);
        remaining.ticks -= TimeSpan::kSecond;
        _titleText->SetArgument("value", RankingSeason::CountdownText(remaining));
    }
}

}  // namespace ww
