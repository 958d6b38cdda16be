#pragma once

#include <optional>
#include <string>

#include "engine/text/text_drawing.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace ww {

/// A label. It wraps at the width of its rectangle, and shrinks when that is not enough. See `RichText` for its tags.
class Text : public Graphic {
public:
    Text() { hitTarget = false; }

    void Describe(Schema& schema) override;
    void Draw(DrawList& list, const Affine& toScreen, float alpha) const override;
    std::optional<float> PreferredLength(Axis axis) const override;

    /// As it was set, with its tags.
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// What a reader sees.
    std::string ShownText() const;

    /// The size before any shrinking.
    float FontSize() const { return _style.size; }
    void SetFontSize(float size);
    Vec2 Alignment() const { return _style.alignment; }
    /// Off, tags show as they are written. Turn it off for whatever a player has typed.
    void SetRich(bool rich);

    /// Of the longest line when nothing wraps.
    float PreferredWidth() const { return MeasureText(Styled(), _style).x; }
    /// At the present width and the full font size.
    float PreferredHeight() const { return MeasureText(Styled(), _style, GetRect().Width()).y; }
    /// Whether it leaves its rectangle even when shrunk.
    bool Overflows() const { return !Layout().Fits(GetRect().Size()); }
    /// Measured from the bottom left corner of the rectangle.
    const TextLayout& Layout() const;

private:
    StyledText Styled() const;
    void Invalidate();

    std::string _text;
    TextStyle _style;
    TextPaint _paint;
    bool _rich = true;
    bool _shrink = true;
    float _minFontSize = 32;

    mutable std::optional<TextLayout> _layout;
    mutable Vec2 _layoutBox{};
};

}  // namespace ww
