/*
 * Switches one title picture between its loading bar and its sign-in buttons, and moves its gauge.
 */
#include "app/start_up/splash_variant.h"

#include "engine/ui/rect_transform.h"

namespace ww {

WW_COMPONENT(SplashVariant);

void SplashVariant::LoginButton::Describe(Schema& schema) {
    schema.Required("kind", kind);
    schema.Field("button", button);
}

void SplashVariant::Describe(Schema& schema) {
    schema.Field("loadingBar", _loadingBar);
    schema.Field("loadingGauge", _loadingGauge);
    schema.Required("loginButtonDic", _loginButtonDic);
}

void SplashVariant::Offer(const std::vector<LoginType>& kinds) {
    // A kind without a button here is passed over, and a repeated kind changes nothing.
    for (const auto& [kind, button] : _loginButtonDic) button->SetActive(std::ranges::count(kinds, kind) > 0);
    _loadingBar->SetActive(kinds.empty());
}

void SplashVariant::SetProgress(float progress) {
    // At a width of 400, progress 0.25 gives x = 100.
    _loadingGauge->SetAnchoredPosition({_loadingGauge->Width() * progress, 0});
}

}  // namespace ww
