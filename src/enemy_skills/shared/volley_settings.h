#pragma once

#include "engine/scene/schema.h"

namespace ww::enemy_skills {

/// What a template says about a run of shots.
struct VolleySettings {
    void Describe(Schema& schema) {
        schema.Field("maxCount", maxCount);
        schema.Field("shootDelay", shootDelay);
        schema.Field("shootSpeed", shootSpeed);
        schema.Field("size", size);
    }

    /// Shots in one use; a fraction counts as one more.
    float maxCount = 1;
    float shootDelay = 0;
    float shootSpeed = 0;
    float size = 1;
};

}  // namespace ww::enemy_skills
