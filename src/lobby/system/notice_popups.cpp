#include "data/config/remote_config.h"
#include "engine/device/device.h"
#include "foundation/popups/popup_base2.h"
#include "lobby/system/web_links.h"

// The popups that only say something, and that code opens by name.
namespace ww {

/// The app is too old to sign in. It never closes.
class UpdatePopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override {
        PopupBase2::Describe(schema);
        schema.Handler("OnPressedGoStoreButton", this, &UpdatePopup::OnPressedGoStoreButton);
        schema.Handler("OnPressedDiscordButton", this, &UpdatePopup::OnPressedDiscordButton);
    }
    void OnPressedBackKey() override {}

private:
    void OnPressedGoStoreButton() { WebLinks::Open(WebLinks::Load().storePage, *_signalBus); }
    void OnPressedDiscordButton() { WebLinks::Open(RemoteConfig::Get().DiscordURL, *_signalBus); }
};

/// The device has no network. Only its return closes this.
class InternetCheckPopup final : public PopupBase2 {
public:
    void OnPressedBackKey() override {}
};

/// Asks before the program ends.
class GameExitPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override {
        PopupBase2::Describe(schema);
        schema.Handler("OnPressedGameEndButton", this, &GameExitPopup::OnPressedGameEndButton);
    }

private:
    void OnPressedGameEndButton() { Device::Get().Quit(); }
};

WW_COMPONENT(UpdatePopup);
WW_COMPONENT(InternetCheckPopup);
WW_COMPONENT(GameExitPopup);

}  // namespace ww
