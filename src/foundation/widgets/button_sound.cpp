/*
 * Subscribes to the button's click on `Awake` and turns each audible click into a sound path,
 * raised through the shared `OnPlay` event.
 */
#include "foundation/widgets/button_sound.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace ww {
namespace {

struct Listeners {
    Event<const std::string&> play;
};

}  // namespace

WW_COMPONENT(ButtonSound);

Event<const std::string&>& ButtonSound::OnPlay() {
    return PerRun<Listeners>().play;
}

void ButtonSound::Describe(Schema& schema) {
    schema.Field("soundType", soundType);
}

void ButtonSound::Awake() {
    Get<Button>()->onClick.Subscribe(this, &ButtonSound::Play);
}

void ButtonSound::Play() {
    const Ref<CanvasGroup> group = Get<CanvasGroup>();
    // The canvas group is optional; one faded to 0 silences the click.
    if (soundType == ButtonSoundType::None || (group && group->alpha <= 0) || !Get<Button>()->Interactable()) return;
    // The enum's number is part of the path, so reordering `ButtonSoundType` changes which sound
    // is requested.
    OnPlay().Invoke(fmt::format("UI/ButtonClick{}", static_cast<int>(soundType)));
}

}  // namespace ww
