#pragma once

#include <string>

#include "backend/models/equipment_info.h"
#include "data/setting/content_setting.h"
#include "data/setting/post_setting.h"
#include "data/setting/quest_setting.h"
#include "data/setting/store_setting.h"
#include "data/skill/skill_id.h"
#include "engine/async/signal_bus.h"
#include "engine/core/math.h"

// The records that travel on the `SignalBus`. The popup base has one of its own, `CurrencyBarShowSignal`.
namespace ww {

WW_ENUM(EquipmentUpdateType, None, Reset);
WW_ENUM(GachaType, Equipment);
WW_ENUM(CurrencyType, Gold, Dia, Energy, AbilityPoint);
/// The places that can carry a red dot.
WW_ENUM(NotiType, ShopTab, EquipmentTab, BattleTab, ContentTab, AbilityTab, Menu, Post, Quest, StageRewardBox, Package,
        Pass, Generator, Marge, FreeDia, FreeGold, FreeGacha);

// Overlays and messages.

/// Shows or hides the wait overlay.
struct LoadingSignal {
    bool show = false;
};
/// A message of the table "SystemMessage", with its one argument.
struct SystemSignal {
    std::string localizeKey;
    std::string smartString;
};
/// That no answer came from the service.
inline const SystemSignal kNetworkErrorSignal{"system_NetworkError"};
/// What the player reads of a request that failed: that no answer came, that the service refused it, in the words of
/// the message `refused`, or that an error of the game's own stopped it, in those of `broken`.
SystemSignal FailedRequestSignal(const std::exception& error, std::string refused = "system_RequestRefused",
                                 std::string broken = "system_GameError");
/// What a failed save has cost, as the network-error popup tells it.
WW_ENUM(FailedSave, Change, NewDay, Draw, Purchase, SignInEnded);
/// Fired by whoever knows what a failed save or refused request has cost, once the failure has opened the
/// network-error popup; without it, the popup speaks of the player's last change.
struct SaveFailedSignal {
    FailedSave what = FailedSave::Change;
};
/// Shows items that have been granted already.
struct RewardDictionarySignal {
    ItemCounts dictionary;
};
/// `Hide` is the reward popup's new active state: false hides it.
struct RewardHideSignal {
    bool Hide = false;
};
struct ClickProtectSignal {
    bool Active = false;
};
struct ServerUtcTimeSignal {
    DateTime serverUtcTime;
};

// The main screen.

struct BattleSceneRefreshSignal {};
struct NicknameRefreshSignal {};
struct NotiRefreshSignal {};
struct NotiSignal {
    ww::NotiType NotiType = {};
    bool IsSetNoti = false;
};
struct CurrencyBarEffectSignal {
    CurrencyType Type = {};
};
struct OnPressedItemCell {
    std::string itemId;
};
struct OnPressedContentCellSignal {
    ContentType contentType = {};
};
struct OnPressedContentStageButtonSignal {
    int selectedIndex = 0;
};

// Equipment, abilities and the generator.

struct EquipmentUpdateSignal {
    EquipmentUpdateType type = EquipmentUpdateType::None;
    bool isRefresh = false;
};
struct OnPressedEquipmentCell {
    EquipmentPtr info;
};
struct OnPressedEquipmentMergeCellSignal {
    EquipmentPtr info;
    Vec2 Pos{};
};
struct AbilityActiveSignal {
    SkillID data = {};
};
struct AbilityUpdateSignal {};
struct OnPressedAbilityCellSignal {
    SkillID data = {};
    int tier = 0;
    bool canActive = false;
};
/// `active` when there is nothing to claim.
struct GeneratorPopupEmptyCheckSignal {
    bool active = false;
};
struct GeneratorPopupUpdateSignal {};
struct QuickGenerateSignal {};

// Quests and attendance.

struct UpdateDailyQuestSignal {};
struct UpdateAchievementSignal {};
struct AchievementReceiveSignal {
    AchievementType type = {};
    int level = 0;
};
struct DailyQuestReceiveSignal {
    DailyQuestType type = {};
    bool isClaim = false;
};
struct OnPressedDailyRewardCellSignal {
    int index = 0;
    float x = 0;
};
struct OnPressedAttendRewardCellSignal {
    int index = 0;
    float x = 0;
    bool isClaim = false;
};

// The store.

struct BuyItemSignal {
    StoreCellInfo storeCellInfo;
};
/// A `count` of -1 asks for the draw that a video pays for.
struct OnPressedGachaSignal {
    int count = 0;
    GachaType type = {};
};
struct GachaEndUpdateCellSignal {};
struct UpdateDailyShopSignal {};
struct PackageCellRefreshSignal {};
struct PassPopupRefreshSignal {};

// Mail.

struct OnPressedPostCellSignal {
    MailData mailData;
    NoticeData noticeData;
    bool isMail = false;
};
struct OnPressedPostReceiveSignal {
    std::string indate;
};

}  // namespace ww
