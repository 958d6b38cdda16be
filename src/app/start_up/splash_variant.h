#pragma once

#include "backend/online/back_end_auth_manager.h"
#include "engine/scene/component.h"

namespace ww {

class RectTransform;

/// One picture of the title screen, with a loading bar and sign-in buttons of its own.
class SplashVariant final : public Component {
public:
    void Describe(Schema& schema) override;

    /// Shows the buttons of these kinds; with none, the loading bar takes their place.
    void Offer(const std::vector<LoginType>& kinds);
    /// Slides the gauge into its mask, from 0 to 1.
    void SetProgress(float progress);

private:
    struct LoginButton {
        void Describe(Schema& schema);

        LoginType kind = LoginType::None;
        Ref<Object> button;
    };

    Ref<Object> _loadingBar;
    Ref<RectTransform> _loadingGauge;
    std::vector<LoginButton> _loginButtonDic;
};

}  // namespace ww
