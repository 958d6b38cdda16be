#pragma once

#include "lobby/store/store_cell.h"

namespace ww {

class Text;

/// A pack of diamonds, which sparkles.
class StoreDiaCell final : public StoreCell {
public:
    void Describe(Schema& schema) override;
    void OnEnable() override { StartRoutine(Sparkle()); }
    void OnDisable() override;
    void UpdateData(const StoreCellInfo* info) override;

private:
    Routine Sparkle();

    Ref<Text> _countText;
    std::vector<Ref<Object>> _effects;
    float _minScale = 0, _maxScale = 1;
    /// Of one way, and the longest wait between the starts of two effects.
    float _effectTime = 0.6f, _delay = 0.8f;
};

/// The store tab's diamond packs.
class DiaArea final : public Component {
public:
    void Describe(Schema& schema) override;
    void UpdateArea();

private:
    std::vector<Ref<StoreDiaCell>> _cells;
    Inject<StoreSetting> _storeSetting;
};

}  // namespace ww
