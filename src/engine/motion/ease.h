#pragma once

#include "engine/core/enum.h"

namespace ww {

/// How a change is spread over its time. `Step` holds the old value until the very end.
WW_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
        InExpo, OutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, OutElastic, OutBounce);

/// The share of the change that is done at `t`: exactly 0 up to `t` = 0, and exactly 1 from `t` = 1.
float Eased(Ease ease, float t);

}  // namespace ww
