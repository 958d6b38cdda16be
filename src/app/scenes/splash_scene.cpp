/*
 * Settles the language before the title screen is shown, which happens one frame later.
 */
#include "app/scenes/splash_scene.h"

#include "data/config/global_value.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/text/localization.h"

namespace ww {

WW_COMPONENT(SplashScene);

void SplashScene::ChooseLocale() {
    std::string& localeCode = GlobalValue::Get().LocaleCode;
    // The device's language stands in while no code has been stored. A language without a locale
    // changes nothing.
    const std::string stored = localeCode == "unknown" ? Device::Get().language : localeCode;
    if (Localization::FindLocale(stored)) {
        GlobalValue::UpdateLocaleCode(stored);
        Localization::Select(stored);
    }

    // Comes second so that the language saved in the preferences wins over the one selected above.
    const std::string chosen = Preferences::GetString("lang");
    if (Localization::FindLocale(chosen)) {
        localeCode = chosen;
        Localization::Select(chosen);
    }
}

void SplashScene::Start() {
    ChooseLocale();
    StartRoutine(TickInit());
}

Routine SplashScene::TickInit() {
    co_await NextFrame();
    ShowFirstScreen("SplashScreen");
}

}  // namespace ww
