#pragma once

#include "engine/async/container.h"
#include "engine/ui/ui_component.h"

namespace ww {

class ItemRow;
struct ItemSetting;

/// A bubble that previews what a reward box holds. Its template is "lobby/item_toast".
class ItemToastPopup final : public UiComponent {
public:
    void Describe(Schema& schema) override;

    /// Points at the anchored position `x`. `items` is a reward text; the highest rank comes first.
    void Show(float x, std::string_view items);
    void Close() { Self().SetActive(false); }

private:
    void KeepBodyInsideParent();

    Ref<ItemRow> _row;
    Inject<ItemSetting> _itemSetting;
};

}  // namespace ww
