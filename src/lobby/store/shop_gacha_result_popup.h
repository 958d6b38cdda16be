#pragma once

#include "foundation/popups/popup_base2.h"
#include "lobby/store/gacha_result_cell.h"
#include "lobby/widgets/cell_list.h"

namespace ww {

class GachaResultList final : public CellList<GachaResultCell> {};

/// All results of a large draw at a glance. It lies over the reveal, and closes that with itself.
class ShopGachaResultPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;
    void ShowDone() override;
    void OnPressedBackKey() override;

    /// The cells stay unseen until it has opened.
    void SetData(std::vector<std::string> results);

private:
    std::vector<Ref<Object>> Cells() const;

    Ref<GachaResultList> _list;
};

}  // namespace ww
