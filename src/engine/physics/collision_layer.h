#pragma once

#include <string_view>

namespace ww {

class Source;

/// One of the layers that "settings/layers.xml" names; at first the first of them.
class CollisionLayer {
public:
    CollisionLayer() = default;
    /// Throws for an unknown name.
    explicit CollisionLayer(std::string_view name);

    int Index() const { return _index; }
    bool operator==(const CollisionLayer&) const = default;

private:
    int _index = 0;
};

void ReadValue(const Source& source, CollisionLayer& layer);

}  // namespace ww
