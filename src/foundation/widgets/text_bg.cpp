/*
 * Adds a fixed 10 to the text's preferred height, so 40 gives 50.
 */
#include "foundation/widgets/text_bg.h"

#include "engine/text/text.h"

namespace ww {

WW_COMPONENT(TextBG);

void TextBG::setSize() {
    constexpr float kMargin = 10;
    GetRect().SetSize(Axis::Vertical, Self().ChildAt(0).Get<Text>()->PreferredHeight() + kMargin);
}

}  // namespace ww
