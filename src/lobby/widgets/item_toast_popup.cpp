/*
 * Places a popup at a given x, fills its row from a reward text, then slides the row sideways to
 * stay within the parent. The popup's own object keeps its place at x. The fit comes last because
 * it needs both the new position and the width of the filled row.
 */
#include "lobby/widgets/item_toast_popup.h"

#include <algorithm>

#include "data/setting/item_setting.h"
#include "engine/scene/schema.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "lobby/widgets/item_row.h"

namespace ww {

WW_COMPONENT(ItemToastPopup);

void ItemToastPopup::Describe(Schema& schema) {
    schema.Field("row", _row);
    schema.Handler("Close", this, &ItemToastPopup::Close);
}

void ItemToastPopup::Show(float x, std::string_view items) {
    Self().SetActive(true);
    GetRect().SetAnchoredPosition({x, GetRect().AnchoredPosition().y});
    ItemList list = RogueLikeUtil::GetItemList(items);
    // Stable, so items of equal rank keep the order of the text.
    std::ranges::stable_sort(list, std::greater(),
                             [this](const auto& item) { return _itemSetting->GetItemData(item.first).itemRank; });
    _row->Show(list);
    KeepBodyInsideParent();
}

void ItemToastPopup::KeepBodyInsideParent() {
    RectTransform& body = RectTransform::Of(_row->Self());
    Layout::Rebuild(body);
    const Rect room = GetRect().ParentRect()->LocalRect();
    const float tail = Self().LocalPosition().x, half = body.Width() / 2;
    // With room from -300 to 300, a body 200 wide and the tail at 280, the centre is 200 and the
    // body shifts by -80. A body wider than the room lines up with its left edge, as the outer max
    // wins.
    const float centre = std::max(std::min(tail, room.max.x - half), room.min.x + half);
    body.SetAnchoredPosition({centre - tail, body.AnchoredPosition().y});
}

}  // namespace ww
