/*
 * Photographs the quests, the attendance and the mail, with progress written into the models after
 * the lobby has opened but before the popup that shows it. The Unreadable stops cut entries from
 * the settings or the remote configuration in the same gap. Most taps depend on the popup left
 * open by the step before, so their order matters.
 */
#include "backend/models/player_model.h"
#include "backend/models/quest_model.h"
#include "data/config/remote_config.h"
#include "data/setting/quest_setting.h"
#include "sim/tour.h"

namespace ww::sim {

WW_TOUR(Quests) {
    tour.EnterLobby();
    auto& quest = tour.Get<QuestModel>();
    quest.dailyPoint = 40;
    // The box at index 0 counts as already received.
    quest.dailyQuestRewardList = {0};
    quest.dailyQuestDic.Set(DailyQuestType::MainStagePlay, 2);
    // kClaimed takes the place of the progress count, so these two rows show as done while the one
    // above shows 2 plays.
    quest.dailyQuestDic.Set(DailyQuestType::DailyShop, QuestModel::kClaimed);
    quest.dailyQuestDic.Set(DailyQuestType::GachaEquipment, QuestModel::kClaimed);
    quest.achievementDic.Set(AchievementType::NormalMonster, {1, 2340});
    quest.achievementDic.Set(AchievementType::BossMonster, {1, 2});
    quest.achievementDic.Set(AchievementType::GetEquipment_Unique, {5, 6});
    quest.achievementDic.Set(AchievementType::GetGoldFromGenerator, {7, 2'480'000});
    tour.Tap("BattleTab/Quests");
    tour.Shot("quests", 1);
    tour.Tap("QuestPopup/Box[4]");
    tour.Shot("quests_preview");
    tour.Tap("QuestPopup/CloseToast");
    // A long drag brings the list to its end; the two seconds of the next shot let it come to
    // rest.
    tour.Drag("QuestPopup/DailyList", {0, 900});
    tour.Shot("quests_end", 2);
    tour.Tap("QuestPopup/AchievementHeader");
    tour.Shot("achievements");
    tour.Drag("QuestPopup/AchievementList", {0, 1200});
    tour.Shot("achievements_end", 2);
}

WW_TOUR(UnreadableDailyReward) {
    tour.EnterLobby();
    // Keeps entries 0 and 1 only, so the tap on Box[2] asks for a reward that has no entry.
    tour.Get<QuestSetting>().dailyRewardList.resize(2);
    tour.Get<QuestModel>().dailyPoint = 60;
    tour.Tap("BattleTab/Quests");
    tour.Tap("QuestPopup/Box[2]");
    tour.Shot("quests_reward_unreadable", 0.3f);
}

WW_TOUR(UnreadableQuests) {
    tour.EnterLobby();
    // A single missing achievement is enough here; the rest of the table stays.
    tour.Get<QuestSetting>().achievementInfoDic.Remove(AchievementType::Login);
    tour.Tap("BattleTab/Quests");
    tour.Shot("quests_unreadable", 0.3f);
}

WW_TOUR(Attendance) {
    tour.EnterLobby();
    auto& player = tour.Get<PlayerModel>();
    player.attendCount = 6;
    player.attendRewardedList[0] = true;
    // A day later a new attendance is due, which gives the claim below something to do.
    tour.SkipTime(TimeSpan::FromDays(1));
    tour.Tap("BattleTab/Attendance");
    tour.Shot("attendance", 1);
    tour.Tap("DailyAttendancePopup/Claim");
    tour.Shot("attendance_claim", 0.4f);
    tour.Tap("DailyAttendancePopup/Box[2]");
    tour.Shot("attendance_preview", 2);
}

WW_TOUR(UnreadableAttendance) {
    tour.EnterLobby();
    // The list is emptied before the popup opens, so there is no reward to show for any day.
    RemoteConfig::Get().AttendRewardList.clear();
    tour.SkipTime(TimeSpan::FromDays(1));
    tour.Tap("BattleTab/Attendance");
    tour.Shot("attendance_unreadable", 0.3f);
}

WW_TOUR(Mail) {
    tour.EnterLobby();
    tour.Tap("BattleTab/Mail");
    tour.WaitForPopup("PostPopup");
    tour.Tap("MailList/Face");
    tour.Shot("mail_detail");
    tour.Back();
    tour.Tap("PostPopup/NoticeHeader");
    tour.Shot("notices");
    tour.Tap("NoticeList/Face");
    tour.Shot("notice_detail");
    tour.Back();
    tour.Tap("PostPopup/MailHeader");
    tour.Shot("mail");
    // Claims mails until the list has none left. It ends only because each claim takes its mail
    // off the list; one that stayed would be opened again and again. The reward popup is tapped
    // away, as it would cover the list for the next round.
    while (tour.TryFind("MailList/Face")) {
        tour.Tap("MailList/Face");
        tour.Tap("PostInfo/Claim");
        tour.Wait(1);
        tour.Tap("RewardPopup/Panel");
    }
    tour.Shot("mail_empty", 2);

    // A mail from a later version, of which nothing can be given here.
    tour.Operator().SendMail({{"Tomorrow's gift"}, {}, {{"item_unheard_of", 1}}});
    // Going to the notices and back shows the list anew, with the mail that was just sent.
    tour.Tap("PostPopup/NoticeHeader");
    tour.Tap("PostPopup/MailHeader");
    tour.Tap("MailList/Face");
    tour.Tap("PostInfo/Claim");
    // The item is unknown to this game, so the claim ends without a reward popup to tap away.
    tour.Shot("mail_nothing_given");
}

}  // namespace ww::sim
