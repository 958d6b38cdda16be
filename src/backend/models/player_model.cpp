/*
 * Sets up a new player's progress, maps it to columns and maintains the attendance flags and read
 * marks. The constructor supplies the defaults that a reset returns to, and a loaded row then
 * replaces whatever columns it holds. The clean-up methods change only memory; their result lets
 * the caller decide whether the column needs writing.
 */
#include "backend/models/player_model.h"

#include <algorithm>

#include "backend/models/cells.h"
#include "data/config/local_config.h"
#include "data/config/names.h"
#include "data/item/item_util.h"

namespace ww {

namespace {

constexpr int kAttendRewardBoxes = 5;

// Keeps an id only if some post carries it in the member `idOf`. With ids {a, b} and posts {b, c},
// it leaves {b} and returns true. An empty `posts` empties the list.
template <class Post>
bool DropUnlisted(std::vector<std::string>& ids, const std::vector<Post>& posts, std::string Post::*idOf) {
    return std::erase_if(ids, [&](const std::string& id) { return std::ranges::count(posts, id, idOf) == 0; }) > 0;
}

}  // namespace

template <>
struct Cell<PlayerStageData> {
    static Json Write(const PlayerStageData& stage) {
        return {{"totalSecond", stage.totalSecond}, {"isReceiveReward", stage.isReceiveReward}};
    }
    // A field missing from the cell falls back to the same value as a new record: 0 seconds,
    // reward not taken.
    static PlayerStageData Read(const Json& cell) {
        return {BackEndExtensions::GetIntInObject(cell, "totalSecond", 0),
                BackEndExtensions::GetBoolInObject(cell, "isReceiveReward", false)};
    }
};

// The stage list gets one entry more than `MaxStage`, so `MaxStage` itself is a valid index.
// `generatorCheckedTime` copies `generatorReceivedTime`, which works only while the header
// declares the received time first, since members are initialised in declaration order.
PlayerModel::PlayerModel()
    : stageDataList(LocalConfig::MaxStage + 1),
      generatorReceivedTime(Clock::UtcNow()),
      generatorCheckedTime(generatorReceivedTime),
      generatorItemDic{{ItemUtil::GetItemId(ItemType::Gold), 0},
                       {ItemUtil::GetItemId(ItemType::Exp), 0},
                       {SubItemNames::RandomEquipment, 0},
                       {SubItemNames::RandomScroll, 0}},
      contentMaxStageDic{{ContentType::Gold, 0}, {ContentType::Ranking, 0}},
      attendRewardedList(kAttendRewardBoxes) {}

// True for an empty list as well, since it merely finds no unclaimed box.
bool PlayerModel::IsClaimAllAttendReward() const {
    return std::ranges::count(attendRewardedList, false) == 0;
}

// Keeps the present length, which after a load is that of the stored list.
void PlayerModel::ClearAttendReward() {
    attendRewardedList.assign(attendRewardedList.size(), false);
}

bool PlayerModel::ClearOpenedNoticeList(const std::vector<NoticeData>& notices) {
    return DropUnlisted(openedNoticeList, notices, &NoticeData::uuid);
}

bool PlayerModel::ClearOpenedMailList(const std::vector<MailData>& mails) {
    return DropUnlisted(openedMailList, mails, &MailData::inDate);
}

// A field takes part in saving, loading and pasting only through its entry here. `stageDataList`
// is saved and loaded, but a paste leaves the target's own list in place.
std::vector<Column> PlayerModel::Columns() {
    return {
        ColumnOf(PlayerParam::maxStage, maxStage),
        NotPasted(ColumnOf(PlayerParam::stageDataList, stageDataList)),
        TextColumnOf(PlayerParam::energyUpdateTime, energyUpdateTime),
        TextColumnOf(PlayerParam::generatorReceivedTime, generatorReceivedTime),
        TextColumnOf(PlayerParam::generatorCheckedTime, generatorCheckedTime),
        ColumnOf(PlayerParam::generatorItemDic, generatorItemDic),
        ColumnOf(PlayerParam::contentMaxStageDic, contentMaxStageDic),
        ColumnOf(PlayerParam::openedMailList, openedMailList),
        ColumnOf(PlayerParam::openedNoticeList, openedNoticeList),
        ColumnOf(PlayerParam::attendCount, attendCount),
        ColumnOf(PlayerParam::attendRewardPageIndex, attendRewardPageIndex),
        TextColumnOf(PlayerParam::lastAttendTime, lastAttendTime),
        ColumnOf(PlayerParam::attendRewardedList, attendRewardedList),
        TextColumnOf(PlayerParam::exp, exp),
        ColumnOf(PlayerParam::level, level),
    };
}

}  // namespace ww
