#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace ww {

struct UIGraphicExtensions {
    /// Both keep the alpha. A grey level runs from 0 to 255.
    static void SetRgb(Graphic& graphic, Color rgb) { graphic.SetColor(rgb.WithAlpha(graphic.Alpha())); }
    static void SetRgb(Graphic& graphic, float grey) { SetRgb(graphic, kWhite * (grey / 255)); }
    static void SetAlpha(Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }

    static void SetSpriteAndSetNative(Image& image, Sprite sprite) {
        image.SetSprite(sprite);
        image.SetNativeSize();
    }

    /// At the largest whole size, down to 1, at which it is no wider than `maxWidth`.
    static void SetTextWithSize(Text& text, std::string content, float maxWidth, int maxFontSize) {
        text.SetText(std::move(content));
        for (int size = maxFontSize; size >= 1; --size) {
            text.SetFontSize(static_cast<float>(size));
            if (text.PreferredWidth() <= maxWidth) break;
        }
    }
};

using GameUIGraphicExtensions = UIGraphicExtensions;

}  // namespace ww
