/*
 * Redraws the button of a free offer whenever the counter it follows changes; it only displays the
 * limit, and the owner of the offer has to enforce it.
 */
#include "lobby/store/free_offer_face.h"

#include "engine/scene/schema.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"

namespace ww {

WW_COMPONENT(FreeOfferFace);

void FreeOfferFace::Describe(Schema& schema) {
    schema.Field("background", _background);
    schema.Field("videoIcon", _videoIcon);
    schema.Field("label", _label);
}

void FreeOfferFace::Follow(Observable<int>& counter) {
    counter.Subscribe(this, [this](int used) { Show(used); });
}

void FreeOfferFace::Show(int used) {
    // At 0 uses it reads "Free" without the icon, at 1 it shows the icon and 2 left, at 3 it shows
    // 0 left and turns grey.
    _videoIcon->Self().SetActive(used > 0);
    _label->SetArgument("count", kDailyLimit - used);
    _label->SetEntry(used > 0 ? "store_FreeLeft" : "Free");
    _background->grey = _videoIcon->grey = used >= kDailyLimit ? 1 : 0;
}

}  // namespace ww
