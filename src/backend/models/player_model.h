/*
 * Holds the player's main row: stage progress, generator state, attendance and the ids of opened
 * posts. Game code changes the public fields directly and then passes the matching `PlayerParam`
 * names to `GetParam` to write just those columns. A reset assigns a freshly constructed model, so
 * the constructor is the one source of defaults.
 */
#pragma once

#include "backend/models/param_base.h"
#include "data/item/item_types.h"
#include "data/setting/content_setting.h"
#include "data/setting/post_setting.h"
#include "engine/async/observable.h"
#include "engine/core/date_time.h"

namespace ww {

// These strings are the column names in the stored row. Changing one makes `SyncWithRow` pass over
// the value saved under the old name.
struct PlayerParam {
    static constexpr const char* maxStage = "maxStage";
    static constexpr const char* stageDataList = "stageDataList";
    static constexpr const char* energyUpdateTime = "energyUpdateTime";
    static constexpr const char* generatorReceivedTime = "generatorReceivedTime";
    static constexpr const char* generatorCheckedTime = "generatorCheckedTime";
    static constexpr const char* generatorItemDic = "generatorItemDic";
    static constexpr const char* contentMaxStageDic = "contentMaxStageDic";
    static constexpr const char* openedMailList = "openedMailList";
    static constexpr const char* openedNoticeList = "openedNoticeList";
    static constexpr const char* attendCount = "attendCount";
    static constexpr const char* attendRewardPageIndex = "attendRewardPageIndex";
    static constexpr const char* lastAttendTime = "lastAttendTime";
    static constexpr const char* attendRewardedList = "attendRewardedList";
    static constexpr const char* exp = "exp";
    static constexpr const char* level = "level";
};

/// The player's record on one main stage.
struct PlayerStageData {
    int totalSecond = 0;
    bool isReceiveReward = false;
};

/// The table "player": progress, the generator's fill, attendance and read marks.
class PlayerModel final : public ParamBase {
public:
    // Reads the clock for the generator times, so a reset also restarts them at the current
    // moment.
    PlayerModel();
    void ReAllocProperties() override { *this = PlayerModel(); }

    bool IsClaimAllAttendReward() const;
    void ClearAttendReward();
    /// These drop the read marks of what is no longer listed, and tell whether there were any.
    bool ClearOpenedNoticeList(const std::vector<NoticeData>& notices);
    bool ClearOpenedMailList(const std::vector<MailData>& mails);

    int maxStage = 0;
    // Starts with `LocalConfig::MaxStage` + 1 entries. A load replaces the list whole, so check
    // its size before indexing.
    std::vector<PlayerStageData> stageDataList;
    DateTime energyUpdateTime;
    DateTime generatorReceivedTime;
    // Equal to `generatorReceivedTime` in a new model.
    DateTime generatorCheckedTime;
    // Starts with gold, exp, random equipment and random scroll, each at 0.
    ItemCounts generatorItemDic;
    OrderedMap<ContentType, int> contentMaxStageDic;
    // Holds the `inDate` of each mail; `ClearOpenedMailList` matches on that field.
    std::vector<std::string> openedMailList;
    // Holds the `uuid` of each notice.
    std::vector<std::string> openedNoticeList;
    int attendCount = 0;
    int attendRewardPageIndex = 0;
    DateTime lastAttendTime;
    // One flag per reward box, true once claimed; a new model has five, all false.
    std::vector<bool> attendRewardedList;
    Observable<int> exp;
    int level = 0;

protected:
    std::vector<Column> Columns() override;
};

}  // namespace ww
