#pragma once

#include <string>
#include <string_view>

#include "engine/async/event.h"
#include "engine/core/enum.h"
#include "engine/core/per_run.h"

namespace ww {

WW_ENUM(StageType, Default, Gold, Ranking);

/// The player's preferences on this device, and what the lobby hands to the battle. Nothing is loaded implicitly.
/// Whoever edits a preference calls `SaveGlobalValue`, or `InitGlobalValue` to take the edit back.
struct GlobalValue {
    static GlobalValue& Get() { return PerRun<GlobalValue>(); }

    static void InitGlobalValue();
    static void SaveGlobalValue();
    /// Selects the stored stage, or `maxStage` when none was stored.
    static void InitStageValue(int maxStage);
    static void SaveCurStage();
    static void UpdateLocaleCode(std::string_view countryCode);
    static void UpdateKoreanNumberValue();

    /// Raised by `InitGlobalValue` and `SaveGlobalValue` only.
    Event<> OnGlobalValueUpdated;

    bool IsBgm = false;
    bool IsSfx = false;
    bool IsVibration = false;
    bool IsShowJoyStick = false;
    bool IsKoreaNumberValue = false;
    bool IsAgreePushNoti = false;
    int GraphicQuality = 0;
    /// In percent; also the strength of camera shakes.
    int EffectOpacity = 0;
    /// "unknown" until one was chosen.
    std::string LocaleCode;
    bool IsSkin = false;

    /// The selected main stage and content floor, both from 0.
    int curStage = 0;
    int curContentStage = 0;
    StageType stageType = StageType::Default;
    bool IsClickProtectShow = false;
};

}  // namespace ww
