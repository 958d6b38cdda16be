/*
 * Makes the balance data available from the container, as a whole and by part, without displacing
 * what was bound earlier.
 */
#include "data/setting/game_setting_installer.h"

#include "data/setting/game_settings.h"
#include "engine/async/container.h"

namespace ww {
namespace {

template <class... Settings>
void BindAbsent(Container& container, Settings&... settings) {
    const auto bind = [&]<class Setting>(Setting& setting) {
        // A setting bound beforehand remains the one found by type, even if the member of
        // GameSettings is another object.
        if (!container.Find<Setting>()) container.BindInstance(setting);
    };
    (bind(settings), ...);
}

}  // namespace

void GameSettingInstaller::InstallBindings(Container& container) {
    GameSettings* bound = container.Find<GameSettings>();
    // Load runs only when no GameSettings is bound.
    GameSettings& all = bound ? *bound : container.Make<GameSettings>(GameSettings::Load());
    // A setting added to GameSettings must also be listed here to be found by its own type.
    BindAbsent(container, all.abilitySetting, all.equipmentSetting, all.itemSetting, all.postSetting,
               all.contentSetting, all.storeSetting, all.questSetting, all.remoteConfigSetting, all.stageSetting,
               all.gachaSetting);
}

}  // namespace ww
