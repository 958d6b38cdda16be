/*
 * Photographs what the player meets in battle: warnings, damage numbers, the boss, skill cards,
 * pause, roulette, and the ways a run can end. Nearly every stop opens a Sandbox on its tour,
 * forces the state it needs through Battle(), and then shoots. Wherever the interface changes
 * state by itself, WaitForState holds the walk until the screen is there, so that the taps after
 * it find their targets. The settle times of successive shots add up, as game time runs on between
 * them.
 */
#include "backend/models/consumable_model.h"
#include "battle/hud/in_game_ui_manager.h"
#include "battle/item/drops.h"
#include "battle/stats/stats_manager.h"
#include "battle/wave/wave_manager.h"
#include "driver/sandbox.h"
#include "services/embedded/service_operator.h"
#include "sim/tour.h"

namespace ww::sim {
namespace {

// Keys into the enemy table of the default stage type.
constexpr int kBoss = 1011, kElite = 1010;

void WaitForState(Tour& tour, UIState state) {
    tour.WaitUntil([state] { return Battle().inGameUI->State() == state; }, ToString(state));
}

// Leaves through the first card and waits for normal play, so it can be called again at once. The
// card taken does change the hero's skills for whatever follows.
void ShootCards(Tour& tour, std::string_view name) {
    Battle().ForceLevelUp();
    WaitForState(tour, UIState::Upgrade);
    tour.Shot(name, 0.8f);
    tour.Tap("Card1");
    WaitForState(tour, UIState::Normal);
}

}  // namespace

WW_TOUR(BattleDisplay) {
    Sandbox sandbox(tour);
    GameManagement& battle = Battle();
    battle.inGameUI->ChangeTutorialBoxState(0, true, 0, 0);
    battle.inGameUI->ChangeTutorialBoxState(1, true, 0, 0);
    tour.Shot("hints");
    // Both hint boxes are closed again, as they would otherwise stay in the pictures below.
    battle.inGameUI->ChangeTutorialBoxState(0, false, 0, 0);
    battle.inGameUI->ChangeTutorialBoxState(1, false, 0, 0);

    battle.WarningAlert(
        {.enemyData = &EnemyTable::Of(StageType::Default).Get(kElite), .warningType = WarningType::Enemy});
    tour.Shot("warning_elite", 1);
    tour.Wait(2);
    sandbox.SpawnCrowd(30, {.health = Sandbox::kSturdy}, 3, 2);
    battle.AddGold(1240);
    battle.inGameUI->SetExpBar(0.6f, 1);
    battle.GenerateItemData(Drops::Treasure({9, -14}));
    tour.Wait(1);
    // One row of hits with two, three and four digits, and below it one number for each other
    // cause. A heal is passed as negative damage.
    battle.DamageShow({-3, -3}, 78, 50, DamageCause::Hit);
    battle.DamageShow({0, -3}, 146, 50, DamageCause::Hit);
    battle.DamageShow({3, -3}, 2395, 50, DamageCause::Hit);
    battle.DamageShow({-3, -5}, 15000, 50, DamageCause::Critical);
    battle.DamageShow({0, -5}, -30, 50, DamageCause::Heal);
    battle.DamageShow({3, -5}, 1, 50, DamageCause::Fatal);
    tour.Shot("numbers", 0.2f);
}

WW_TOUR(BattleBoss) {
    tour.EnterBattle();
    tour.WaitUntil([] { return Battle().CanPlay; }, "the opening");
    Player& hero = *Battle().player;
    hero.ToggleGodMode();
    // A level-up would bring the card screen over the boss. The handler answers 0 whatever amount
    // of experience comes in.
    hero.OnExpConsume.Subscribe(&hero, [](float) { return 0.f; });
    Battle().isTutorial = false;
    Battle().ResumeGame();
    Battle().waveManager->AddTestData(EnemyTable::Of(StageType::Default).Get(kBoss));
    tour.WaitFor("Warning/Band");
    tour.Shot("warning_boss", 1.4f);
    tour.WaitFor("TopBar/Boss");
    // Counted from the moment the bar is found, so the boss has had eight more seconds to act.
    tour.Shot("boss_bar", 8);
}

WW_TOUR(BattleCards) {
    Sandbox sandbox(tour);
    // The reference is kept, because the same weapon is raised twice more below: to its top level
    // for the second set of cards, and to its evolved level for the pause screen.
    SkillBase& kunai = sandbox.Give(SkillID::IA_Kunai, 4);
    Battle().player->Level = 4;
    Battle().rerollCount = 1;
    ShootCards(tour, "lesson");

    // The weapon is ready to evolve, and no slot is left for a passive.
    for (int id = static_cast<int>(SkillID::IP_Magnet); id <= static_cast<int>(SkillID::IP_Exp); ++id)
        sandbox.Give(static_cast<SkillID>(id), SkillBase::kTopLevel);
    kunai.SetSkillLevel(SkillBase::kTopLevel);
    Battle().player->Level = 20;
    ShootCards(tour, "cards");

    kunai.SetSkillLevel(SkillBase::kEvolvedLevel);
    // Growing with the square of the level gives the skills clearly different totals: level 1 gets
    // 1284, level 5 gets 32100.
    for (const auto& [id, skill] : Battle().player->ActiveSkills)
        Battle().statsManager->AddDamageValue(*skill, 1284.f * static_cast<float>(skill->level * skill->level));
    tour.Tap("PauseButton");
    tour.Shot("pause");
    tour.Tap("Pause/Stats");
    tour.Shot("statistics");
    // Closes the statistics, so that the exit button of the pause screen can be reached.
    tour.Back();
    tour.Tap("Pause/Exit");
    tour.Shot("leave");
}

WW_TOUR(BattleRoulette) {
    Sandbox sandbox(tour);
    for (const SkillID id : {SkillID::IA_Kunai, SkillID::IP_Damage, SkillID::IP_Cooldown, SkillID::IP_Speed})
        sandbox.Give(id);
    // All the weight lies on the third outcome, so the picture of the jackpot does not hang on
    // chance. It must be set before the box is opened.
    Battle().treasureBoxRate = {0, 0, 1};
    Battle().TreasureBox();
    tour.Shot("ready", 0.7f);
    tour.Tap("Machine");
    // The three times add up: the pictures are taken about 2.7, 6.3 and 9.8 seconds after the tap.
    tour.Shot("spinning", 2.7f);
    tour.Shot("jackpot", 3.6f);
    tour.Shot("prizes", 3.5f);
}

WW_TOUR(BattleDefeat) {
    Sandbox sandbox(tour);
    // The blow equals the health of a sturdy enemy, which is enough to bring the hero to the last
    // chance.
    Battle().player->Damaged({.damage = Sandbox::kSturdy});
    WaitForState(tour, UIState::LastChance);
    tour.Shot("last_chance", 3);
    tour.Tap("GiveUp");
    WaitForState(tour, UIState::GameOver);
    tour.Shot("defeat", 5);
}

WW_TOUR(BattleRevivalRefused) {
    Sandbox sandbox(tour);
    tour.Get<ConsumableModel>().dia = 500;
    // The diamonds are there, so it is the lost connection that makes the revival fail.
    tour.Operator().SetOffline(true);
    Battle().player->Damaged({.damage = Sandbox::kSturdy});
    WaitForState(tour, UIState::LastChance);
    tour.Wait(0.5f);
    tour.Tap("LastChance/Revive");
    tour.Shot("revival_refused", 1);
}

WW_TOUR(BattleRevivalPaying) {
    Sandbox sandbox(tour);
    tour.Get<ConsumableModel>().dia = 500;
    // The reply takes 30 seconds and the picture is taken after one, so the payment is still under
    // way in it.
    tour.Operator().SetLatency(std::chrono::seconds(30));
    Battle().player->Damaged({.damage = Sandbox::kSturdy});
    WaitForState(tour, UIState::LastChance);
    tour.Wait(0.5f);
    tour.Tap("LastChance/Revive");
    tour.Shot("revival_paying", 1);
}

WW_TOUR(BattleVictory) {
    Sandbox sandbox(tour);
    Battle().AddGold(1240);
    for (int scroll = 0; scroll < 6; ++scroll) Battle().AddScroll(scroll);
    // Puts the clock at the time that completes the stage, so the result shows a full run.
    Battle().UpdateTimeUIInfo(Battle().CompTime());
    Battle().SetGameEnd(true);
    tour.Shot("victory", 5);
}

WW_TOUR(BattleUnsaved) {
    Sandbox sandbox(tour);
    Battle().AddGold(1240);
    Battle().UpdateTimeUIInfo(Battle().CompTime());
    // Has to come before the end of the game, since the result is to be sent while there is no
    // connection.
    tour.Operator().SetOffline(true);
    Battle().SetGameEnd(true);
    tour.Shot("unsaved", 5);
}

WW_TOUR(BattleGoldFloor) {
    Sandbox sandbox(tour, 0, StageType::Gold);
    Battle().AddGold(3570);
    Battle().SetGameEnd(true);
    tour.Shot("gold_floor", 5);
}

}  // namespace ww::sim
