/*
 * Steps through the ranking screens and the settings screens, taking a named shot at each stop.
 * Each tour sets its state first and enters the lobby after, then moves by tapping elements by
 * path, so a tap depends on what the taps before it opened.
 */
#include "backend/models/player_model.h"
#include "backend/models/ranking_model.h"
#include "backend/online/back_end_ranking_manager.h"
#include "engine/device/device.h"
#include "sim/tour.h"

namespace ww::sim {

WW_TOUR(Ranking) {
    tour.SignIn();
    tour.Get<PlayerModel>().maxStage = 9;
    tour.Get<PlayerModel>().contentMaxStageDic.Set(ContentType::Ranking, 11);
    // Falls between the entrants at 120'048 and 90'301, so with the highest first the player
    // stands fifth of eight, with rows above and below.
    tour.Get<RankingModel>().rankingValue = 110'345;
    tour.Operator().AddEntrants("Ranking", {{"WWWWWWWWWWWW", 210'412},
                                            {"달빛등지기", 180'230},
                                            {"Ember", 150'599},
                                            {"Moth_Eater", 120'048},
                                            {"열두글자까지쓰는별명이다", 90'301},
                                            {"Tallow", 40'177},
                                            {"Wisp", 20'095}});
    tour.Get<BackEndRankingManager>().UpdateRanking(UserRankingType::Ranking, true, false);
    tour.EnterLobby();
    tour.Tap("TabStrip/Content");
    tour.Tap("ContentCell[1]");
    tour.Shot("ranking");
    tour.Tap("RankingPopup/ShowBoard");
    tour.Shot("ranking_board", 1);
    tour.Tap("RankPopup/Info");
    tour.Shot("ranking_rewards");
}

WW_TOUR(Settings) {
    Device::Get().developer = true;
    tour.EnterLobby();
    tour.Tap("BattleTab/Settings");
    tour.WaitForPopup("SettingPopup");
    tour.Tap("Vibration/Toggle");
    tour.Tap("Opacity/Slider");
    tour.Shot("settings");
    tour.Tap("SettingPopup/ChooseLanguage");
    tour.Shot("language");
    // One step back for the language choice and one for the settings, since the next tap is on the
    // battle tab.
    tour.Back();
    tour.Back();
    tour.Tap("BattleTab/Admin");
    tour.Shot("developer_grants");
}

}  // namespace ww::sim
