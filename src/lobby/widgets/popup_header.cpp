/*
 * Switches between tabs: `PopupTabs::Select` shows the chosen page, hides the others and makes the
 * headers match. A header marks its state by the alpha or by the sprite of its background,
 * depending on `type`.
 */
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
    // Alpha needs no sprites. The other types take sprite 0 when selected and 1 when not, so both
    // must be there.
    if (type == HeaderType::Alpha)
        buttonBg->SetColor(kWhite.WithAlpha(enable ? 1 : 0));
    else
        buttonBg->SetSprite(_selectedSprites.at(enable ? 0 : 1));
}

void PopupTabs::Describe(Schema& schema) {
    schema.Required("popupHeaders", popupHeaders);
    schema.Required("pages", pages);
}

void PopupTabs::Select(int index) const {
    constexpr Color kIdleCaption{0.5f, 0.5f, 0.5f, 1};
    // Pages and headers run in parallel, and a header used here needs its caption, though the
    // schema leaves it optional. An index such as -1 hides all pages.
    for (int tab = 0; tab < std::ssize(pages); ++tab) {
        pages[tab]->SetActive(tab == index);
        popupHeaders.at(tab)->SetEnable(tab == index);
        popupHeaders[tab]->headerText->SetColor(tab == index ? kWhite : kIdleCaption);
    }
}

}  // namespace ww
