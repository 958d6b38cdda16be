#pragma once

#include "engine/async/observable.h"
#include "engine/scene/component.h"

namespace ww {

class Image;
class LocalizedText;

/// The button of an offer that is free once a day, and then twice more for a video each.
class FreeOfferFace final : public Component {
public:
    static constexpr int kDailyLimit = 3;

    void Describe(Schema& schema) override;
    /// Shows this counter of the day's uses from now on.
    void Follow(Observable<int>& counter);

private:
    void Show(int used);

    Ref<Image> _background, _videoIcon;
    Ref<LocalizedText> _label;
};

}  // namespace ww
