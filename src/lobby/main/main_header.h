#pragma once

#include "engine/render/sprite.h"
#include "lobby/main/main_scene_tab.h"

namespace ww {

class Image;

/// One button of the tab strip.
class MainHeader final : public Component {
public:
    void Describe(Schema& schema) override;

    void UpdateHeader(int selectedType);

private:
    MainTapType _type = {};
    Ref<Image> _iconImage;
    /// Not selected, and selected.
    std::vector<Sprite> _iconSprites;
    Ref<Object> _headerText;
    Ref<CanvasGroup> _line;
};

}  // namespace ww
