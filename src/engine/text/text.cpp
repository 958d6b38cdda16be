/*
 * A label that lays out its text when it is first needed and keeps the result. Styled turns the
 * text into characters with their styles, Layout fits them into the rectangle, and Draw paints
 * them. SetText, SetFontSize and SetRich call Invalidate on a real change, so the next Layout
 * starts afresh.
 */
#include "engine/text/text.h"

namespace ww {

WW_COMPONENT(Text);

void Text::Describe(Schema& schema) {
    Graphic::Describe(schema);
    // Text and size go through their setters, so a loaded value gets the same checks and drops the
    // old layout.
    schema.Property<&Text::GetText, &Text::SetText>("text", this);
    schema.Property<&Text::FontSize, &Text::SetFontSize>("fontSize", this);
    constexpr auto align = [](Text* self) { return Anchors{self->_style.alignment, self->_style.alignment}; };
    constexpr auto setAlign = [](Text* self, Anchors place) { self->_style.alignment = place.Centre(); };
    schema.Property<align, setAlign>("align", this);
    schema.Field("lineSpacing", _style.lineSpacing);
    schema.Field("wrap", _style.wrap);
    schema.Field("ellipsis", _style.ellipsis);
    schema.Field("rich", _rich);
    schema.Field("shrink", _shrink);
    schema.Field("minFontSize", _minFontSize);
    _paint.Describe(schema);
}

void Text::Draw(DrawList& list, const Affine& toScreen, float alpha) const {
    TextPaint paint = _paint;
    paint.color = GetColor().WithAlpha(Alpha() * alpha);
    // Glyph positions count from the rectangle's bottom left corner, so the origin moves there.
    DrawText(list, Layout(), toScreen * Affine{.origin = GetRect().LocalRect().min}, paint);
}

std::optional<float> Text::PreferredLength(Axis axis) const {
    return axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight();
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

std::string Text::ShownText() const {
    return _rich ? WithoutTags(_text) : _text;
}

void Text::SetFontSize(float size) {
    // Written this way round to refuse NaN as well, which `size <= 0` would let pass.
    if (!(size > 0)) Fail("a font size must be above 0, not {}", size);
    if (std::exchange(_style.size, size) != size) Invalidate();
}

void Text::SetRich(bool rich) {
    if (std::exchange(_rich, rich) != rich) Invalidate();
}

const TextLayout& Text::Layout() const {
    const Vec2 box = GetRect().Size();
    // The exchange comes first so that the box is recorded even when there is no layout yet.
    if (std::exchange(_layoutBox, box) != box || !_layout)
        _layout = LayOutToFit(Styled(), _style, box, _shrink ? _minFontSize : _style.size);
    return *_layout;
}

StyledText Text::Styled() const {
    return _rich ? RichText(_text, _style.size) : PlainText(_text);
}

void Text::Invalidate() {
    _layout.reset();
    InvalidateLayout();
}

}  // namespace ww
