/*
 * Moves the selected stage and redraws what depends on it: background, arrows, lock, title and
 * creatures. PreInit leaves the background and arrows to a separate ChangeBackgroundImage call,
 * which BattleTab makes right after it. A press stores the new stage, redraws, saves, and then
 * signals the rest of the lobby.
 */
#include "lobby/stages/stage_selector.h"

#include "backend/signals.h"
#include "data/config/local_config.h"
#include "data/media/sprite_loader.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "lobby/stages/stage_figure.h"
#include "lobby/stages/stage_progress.h"

namespace ww {
namespace {

constexpr int kStagesPerTheme = 4;
/// The enemy ids of the first theme, and the step to those of the next.
constexpr int kFirstBoss = 1011, kFirstMonster = 1000, kIdsPerTheme = 1000;

constexpr Punch kLanding{.strength = {0.07f, 0.07f}, .vibrato = 6, .elasticity = 0.5f};
constexpr float kLandingTime = 0.35f;
constexpr float kLockedGrey = 0.7f;

}  // namespace

WW_COMPONENT(StageSelector);

void StageSelector::Describe(Schema& schema) {
    schema.Field("backgroundImage", _backgroundImage);
    schema.Field("titleText", _titleText);
    schema.Field("lockText", _lockText);
    schema.Field("lockObject", _lockObject);
    schema.Field("effectObject", _effectObject);
    schema.Field("leftArrow", _leftArrow);
    schema.Field("rightArrow", _rightArrow);
    schema.Field("bossFigure", _bossFigure);
    schema.Field("monsterFigure", _monsterFigure);
    schema.Handler("OnPressedMoveStage", this, &StageSelector::OnPressedMoveStage);
}

void StageSelector::PreInit() {
    ShowLock();
    _bossFigure->StartWalking();
    _monsterFigure->StartWalking();
    SetStageTitle();
}

void StageSelector::ChangeBackgroundImage(int stage) {
    _backgroundImage->SetSprite(_spriteLoader->GetStagePortalBg(stage));
    // Stages count from 0 to MaxStage inclusive, so each arrow disappears at the end where
    // OnPressedMoveStage would ignore it.
    _leftArrow->SetActive(stage > 0);
    _rightArrow->SetActive(stage < LocalConfig::MaxStage);
}

void StageSelector::SetStageTitle() {
    const int stage = GlobalValue::Get().curStage;
    // The key counts from 1 and is padded to five digits: stage 0 uses Stage00001.
    _titleText->SetKey("Stage", fmt::format("Stage{:05}", stage + 1));
    // The whole-number division comes first: stage 5 gives 5 / 4 = 1 and an offset of 1000, hence
    // boss 2011 and monster 2000.
    const int themeOffset = stage / kStagesPerTheme * kIdsPerTheme;
    _bossFigure->SetEnemy(kFirstBoss + themeOffset);
    _monsterFigure->SetEnemy(kFirstMonster + themeOffset);
}

void StageSelector::OnPressedMoveStage(int value) {
    const int target = GlobalValue::Get().curStage + value;
    if (target < 0 || target > LocalConfig::MaxStage) return;
    // Stored before the redraw, because ShowLock and SetStageTitle read curStage instead of taking
    // the stage as an argument.
    GlobalValue::Get().curStage = target;
    ShowLock();
    SetStageTitle();
    ChangeBackgroundImage(target);
    // Ends a punch still running from the last press, so that quick taps do not start a new one
    // from a distorted scale.
    CompleteTweens(_backgroundImage->Self());
    TweenPunchScale(_backgroundImage->Self(), kLanding, kLandingTime);
    GlobalValue::SaveCurStage();
    // BattleTab answers with Refresh, which reads the stage stored above.
    _signals->Fire<BattleSceneRefreshSignal>();
}

void StageSelector::ShowLock() {
    const StageProgress progress(*_player);
    // A locked stage can still be selected and looked at, since the arrows stop at MaxStage and
    // not at the player's own limit.
    _lockObject->SetActive(!progress.isPlayable);
    _effectObject->SetActive(progress.isPlayable);
    _backgroundImage->grey = progress.isPlayable ? 0 : kLockedGrey;
    // Its index is the number of the stage before it.
    _lockText->SetArgument("value", progress.stage);
}

}  // namespace ww
