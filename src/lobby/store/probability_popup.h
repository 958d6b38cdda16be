#pragma once

#include "foundation/popups/popup_base2.h"
#include "lobby/store/gacha_result_cell.h"
#include "lobby/widgets/cell_list.h"

namespace ww {

class Text;

/// One line of the odds.
class ProbabilityCell final : public GachaResultCell {
public:
    /// The item id and its percent.
    using Row = std::pair<std::string, double>;

    void Describe(Schema& schema) override;
    void UpdateCell(const Row& row);

private:
    Ref<Text> _percentText;
};

class ProbabilityList final : public CellList<ProbabilityCell> {};

/// The odds of the equipment draw, from the list that the back end's card is made of.
class ProbabilityPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;
    void ShowWill() override;

private:
    Ref<ProbabilityList> _list;
    std::vector<ProbabilityCell::Row> _odds;
};

}  // namespace ww
