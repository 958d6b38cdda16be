#include "lobby/widgets/popup_header.h"

#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace ww {

WW_COMPONENT(PopupHeader);

void PopupHeader::Describe(Schema& schema) {
    schema.Field("type", type);
    schema.Field("buttonBg", buttonBg);
    schema.Optional("headerText", headerText);
    schema.Field("selectedSprites", _selectedSprites);
}

void PopupHeader::SetEnable(bool enable) {
    if (!IsDefined(type)) Fail("type: {} is no kind of header", ToString(type));
    if (type == HeaderType::Alpha)
        buttonBg->SetColor(kWhite.WithAlpha(enable ? 1 : 0));
    else
        buttonBg->SetSprite(_selectedSprites.at(enable ? 0 : 1));
}

}  // namespace ww
