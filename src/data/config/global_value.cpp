/*
 * Moves the player's settings between the shared `GlobalValue` and the device's preferences.
 * Loading and saving go through the same table of switches, so their keys cannot drift apart, and
 * both raise the update event last, when all values are in place. The selected stage and the
 * locale also have writers of their own, which do not raise it.
 */
#include "data/config/global_value.h"

#include "data/config/names.h"
#include "engine/device/preferences.h"

namespace ww {
namespace {

/// All of them are on until the player says otherwise.
constexpr std::pair<const char*, bool GlobalValue::*> kSwitches[] = {
    {"IsBgm", &GlobalValue::IsBgm},
    {"IsSfx", &GlobalValue::IsSfx},
    {"IsVibration", &GlobalValue::IsVibration},
    {"IsShowJoyStick", &GlobalValue::IsShowJoyStick},
    {"IsAgreePushNoti", &GlobalValue::IsAgreePushNoti},
};

}  // namespace

void GlobalValue::InitGlobalValue() {
    GlobalValue& values = Get();
    // A missing key reads as 1, hence on; any stored number other than 1 means off.
    for (const auto& [key, field] : kSwitches) values.*field = Preferences::GetInt(key, 1) == 1;
    values.GraphicQuality = Preferences::GetInt("GraphicQuality", 1);
    values.EffectOpacity = Preferences::GetInt("EffectOpacity", 100);
    values.LocaleCode = Preferences::GetString("LocaleCode", CommonTexts::unknown);
    values.OnGlobalValueUpdated.Invoke();
}

void GlobalValue::SaveGlobalValue() {
    const GlobalValue& values = Get();
    for (const auto& [key, field] : kSwitches) Preferences::SetInt(key, values.*field);
    Preferences::SetInt("GraphicQuality", values.GraphicQuality);
    Preferences::SetInt("EffectOpacity", values.EffectOpacity);
    Preferences::SetString("LocaleCode", values.LocaleCode);
    Preferences::SetInt("IsSkin", values.IsSkin);
    values.OnGlobalValueUpdated.Invoke();
}

// A stored stage wins even when `maxStage` is higher.
void GlobalValue::InitStageValue(int maxStage) {
    Get().curStage = Preferences::GetInt("curStage", maxStage);
}

void GlobalValue::SaveCurStage() {
    Preferences::SetInt("curStage", Get().curStage);
}

// Stores the code at once, without waiting for `SaveGlobalValue`, then renews the flag that
// depends on it.
void GlobalValue::UpdateLocaleCode(std::string_view countryCode) {
    Preferences::SetString("LocaleCode", countryCode);
    Get().LocaleCode = countryCode;
    UpdateKoreanNumberValue();
}

// The flag is derived and not stored. `InitGlobalValue` does not renew it, so this has to follow a
// load.
void GlobalValue::UpdateKoreanNumberValue() {
    Get().IsKoreaNumberValue = Get().LocaleCode == "ko";
}

}  // namespace ww
