#pragma once

#include "engine/ui/scroll_view.h"

namespace ww {

/// Makes its rectangle as high as some others together.
class ContentSize final : public UiComponent {
public:
    void Describe(Schema& schema) override;

    void UpdateContentSize();

    std::vector<Ref<RectTransform>> Contents;
};

/// A drawer that folds up to a lip, and drops open again.
class Accodion_UI final : public UiComponent {
public:
    void Describe(Schema& schema) override;

    void OnPressedDropButton();

    float CellSize = 0;
    int Count = 0;
    bool isDrop = false;
};

/// A scroll view that only code moves.
class DragDisableScrollRect final : public ScrollView {
public:
    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override {}
    void OnWheel(float) override {}
};

}  // namespace ww
