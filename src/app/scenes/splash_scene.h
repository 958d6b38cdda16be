#pragma once

#include "app/scenes/screen_scene.h"

namespace ww {

/// The script of the scene "Splash".
class SplashScene final : public ScreenScene {
public:
    /// Selects the language that the player chose, else the stored one, else the device's.
    static void ChooseLocale();

    void Start() override;

private:
    Routine TickInit();
};

}  // namespace ww
