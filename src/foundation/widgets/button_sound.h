#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ww {

WW_ENUM(ButtonSoundType, None, Type1, Type2, Type3);

/// Makes the `Button` of its object click.
class ButtonSound final : public Component {
public:
    /// Raised with the path of the sound; the sound service plays it.
    static Event<const std::string&>& OnPlay();

    void Describe(Schema& schema) override;
    void Awake() override;

    ButtonSoundType soundType = ButtonSoundType::Type1;

private:
    void Play();
};

}  // namespace ww
