#pragma once

#include "engine/ui/ui_component.h"

namespace ww {

class DrawList;

/// Something that shows in a rectangle and can stop the pointer. By itself it draws nothing.
class Graphic : public UiComponent {
public:
    void Describe(Schema& schema) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// `toScreen` maps the object's own space; `alpha` is what the canvas groups above leave of the colour's own.
    virtual void Draw(DrawList& /*list*/, const Affine& /*toScreen*/, float /*alpha*/) const {}
    bool Catches(Vec2 point) const override;

    /// However transparent it is.
    bool hitTarget = true;
    /// How far beyond the rectangle the pointer is still caught.
    float hitPadding = 0;

private:
    Color _color = kWhite;
};

/// Catches the pointer and draws nothing.
class InvisibleGraphic final : public Graphic {};

/// Shows, and lets the pointer reach, only what lies inside its rectangle. It governs the descendants of its object.
class RectMask final : public UiComponent {
public:
    void Describe(Schema& schema) override;

    /// In the object's own space.
    Rect Opening() const { return padding.Inside(GetRect().LocalRect()); }

    Margins padding;
};

}  // namespace ww
