#pragma once

#include "engine/scene/component.h"

namespace ww {

class CanvasGroup;
class LocalizedText;
class RectTransform;
class SignalBus;
struct SystemSignal;

/// The keys of the commonest messages.
struct SystemPopupName {
    static constexpr const char* NetworkError = "system_NetworkError";
    static constexpr const char* Gold = "system_NotEnoughGold";
    static constexpr const char* Dia = "system_NotEnoughDia";
    static constexpr const char* Energy = "system_NotEnoughEnergy";
};

/// Shows the message of each `SystemSignal` for two seconds. A new one replaces the one on screen. Despite its name,
/// the popup service knows nothing of it.
class SystemPopup final : public Component, public Lifecycle {
public:
    void Describe(Schema& schema) override;
    void Initialize() override;

private:
    void Show(const SystemSignal& signal);
    void SetData(const SystemSignal& signal);
    Routine PopupTimer();

    Ref<LocalizedText> _text;
    float _effectTime = 0.2f;
    Ref<RectTransform> _rect;
    Ref<CanvasGroup> _group;
    Inject<SignalBus> _signalBus;
};

}  // namespace ww
