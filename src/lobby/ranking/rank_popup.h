#pragma once

#include "engine/async/container.h"
#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace ww {

class BackEndRankingManager;
class BackEndUtilManager;
class LocalizedText;
class RankCell;
class RankingRewardScrollView;
class RankScrollView;
class Text;
struct RankingData;
struct RankingSetting;

/// What each bracket of ranks wins.
class RankingRewardPopup final : public Component {
public:
    void Describe(Schema& schema) override;

    void PreInit();
    void Show();
    void OnPressedCloseButton() { Self().SetActive(false); }

private:
    /// The list stays as it was when that fails.
    void Fetch();

    Ref<RankingRewardScrollView> _scrollView;
    Inject<BackEndRankingManager> _ranking;
};

/// The board of the month's ranking. It shows the rows that were fetched last, and fetches none itself.
class RankPopup final : public Component {
public:
    void Describe(Schema& schema) override;

    void PreInit();
    void Show();
    /// Closes the rewards if they are open, else the board.
    void OnPressBackButton();

private:
    void OnPressInfoButton() { _rankingRewardPopup->Show(); }
    void ShowPodium(const std::vector<RankingData>& leaders);
    Routine CountDown(TimeSpan remaining);

    Ref<RankingRewardPopup> _rankingRewardPopup;
    Ref<RankScrollView> _rankScrollView;
    Ref<RankCell> _myRankCell;
    std::vector<Ref<Text>> _top3NickNameText;
    std::vector<Ref<LocalizedText>> _top3ScoreText;
    Ref<LocalizedText> _titleText;
    Inject<RankingSetting> _setting;
    Inject<BackEndUtilManager> _clock;

    /// When the scene was set up: the countdown aims at the end of that month.
    DateTime _utcTime;
};

}  // namespace ww
