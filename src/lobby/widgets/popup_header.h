#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace ww {

class Image;
class Text;

/// A tab of a popup or a page. Its template is "lobby/popup_header".
class PopupHeader final : public Component {
public:
    WW_MEMBER_ENUM(HeaderType, ChangeSprite, Alpha, Scale);

    void Describe(Schema& schema) override;

    /// Shows whether it is the selected one.
    void SetEnable(bool enable);

    HeaderType type = HeaderType::ChangeSprite;
    Ref<Image> buttonBg;
    Ref<Text> headerText;

private:
    /// Selected, and not.
    std::vector<Sprite> _selectedSprites;
};

/// The tabs of a popup, each with its page.
struct PopupTabs {
    void Describe(Schema& schema);
    void Select(int index) const;

    std::vector<Ref<PopupHeader>> popupHeaders;
    std::vector<Ref<Object>> pages;
};

}  // namespace ww
