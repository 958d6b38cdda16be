/*
 * Photographs the main tabs, the stage rewards and the content list, for a new player and for one
 * some stages on. The stops whose names begin with Unreadable empty a table of settings and then
 * open the screen that reads it, to show how the game puts missing data to the player.
 */
#include "backend/models/consumable_model.h"
#include "backend/models/player_model.h"
#include "data/config/level_data.h"
#include "data/setting/content_setting.h"
#include "data/setting/stage_setting.h"
#include "sim/tour.h"

namespace ww::sim {

WW_TOUR(BattleTab) {
    tour.EnterLobby();
    tour.Shot("battle_tab", 2);
    tour.Tap("RewardBox");
    tour.Shot("stage_reward_locked");
    tour.Tap("StageRewardPopup/Close");
    tour.Tap("StageSelector/Next");
    tour.Tap("BattleTab/Menu");
    tour.Shot("battle_tab_locked");
}

WW_TOUR(UnreadableStageReward) {
    tour.SignIn();
    // Emptied before the lobby opens, so the reward box never sees a filled list.
    tour.Get<StageSetting>().stageRewardList.clear();
    tour.EnterLobby();
    tour.Tap("RewardBox");
    tour.Shot("stage_reward_unreadable");
}

WW_TOUR(Rewards) {
    tour.SignIn();
    auto& player = tour.Get<PlayerModel>();
    player.maxStage = 9;
    // Seven minutes, stored one place below maxStage; the tap on Previous below goes one stage
    // back to match.
    player.stageDataList[8].totalSecond = 420;
    tour.Get<ConsumableModel>().energy = 12;
    // With the last update at this moment, no time has passed for which energy could be added to
    // the 12.
    player.energyUpdateTime = Clock::UtcNow();
    tour.EnterLobby();
    tour.Tap("StageSelector/Previous");
    tour.Shot("battle_tab_cleared");
    tour.Tap("RewardBox");
    tour.Shot("stage_reward");
    tour.Tap("StageRewardPopup/Receive");
    tour.Shot("reward", 2);
    tour.Tap("RewardPopup/Panel");
    tour.Shot("reward_fly_out", 0.7f);
    tour.Tap("StageRewardPopup/Close");

    // Set while the lobby is open, so the level-up has to appear without a new visit. `at` throws
    // if the table has no entry 11.
    player.exp = LevelData::Get().ExpList.at(11) + 1000;
    tour.Shot("level_up", 1);
}

WW_TOUR(Contents) {
    tour.SignIn();
    tour.Get<PlayerModel>().maxStage = 9;
    tour.Get<PlayerModel>().contentMaxStageDic.Set(ContentType::Gold, 4);
    tour.EnterLobby();
    tour.Tap("TabStrip/Content");
    tour.Shot("content_tab");
    tour.Tap("ContentCell");
    tour.Tap("ContentPopup/Back");
    tour.Shot("gold_dungeon");
}

WW_TOUR(UnreadableGoldDungeon) {
    tour.SignIn();
    tour.Get<PlayerModel>().maxStage = 9;
    tour.EnterLobby();
    // Here the table is emptied after the lobby has opened, but still before the content tab is.
    tour.Get<ContentSetting>().contentStageInfoDic.At(ContentType::Gold).clear();
    tour.Tap("TabStrip/Content");
    tour.Tap("ContentCell");
    tour.Shot("gold_dungeon_unreadable", 0.3f);
}

}  // namespace ww::sim
