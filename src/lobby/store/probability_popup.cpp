/*
 * Lists the items of the equipment draw with their chances. The odds are read once, in PreInit,
 * and handed to the list on each showing; each cell then draws its item through the base class and
 * adds the percent.
 */
#include "lobby/store/probability_popup.h"

#include "data/config/local_config.h"
#include "data/item/string_extension.h"
#include "data/sheet/csv_reader.h"
#include "engine/text/localized_text.h"
#include "engine/text/number_text.h"
#include "progression/widgets/equipment_cell.h"

namespace ww {
namespace {

Color NameColor(ItemRank rank) {
    // The usual green is too dark for this list.
    constexpr std::array kCodes = {RankColorCode::Common, "#00F02C",
                                   RankColorCode::Rare,   RankColorCode::Epic,
                                   RankColorCode::Unique, RankColorCode::Legend};
    // The table goes by colour and not by rank, so ranks that ColorOf maps to one colour share an
    // entry.
    return StringExtension::ToColor(kCodes.at(static_cast<size_t>(ColorOf(rank))));
}

}  // namespace

WW_COMPONENT(ProbabilityCell);
WW_COMPONENT(ProbabilityList);
WW_COMPONENT(ProbabilityPopup);

void ProbabilityCell::Describe(Schema& schema) {
    GachaResultCell::Describe(schema);
    schema.Field("percentText", _percentText);
}

void ProbabilityCell::UpdateCell(const Row& row) {
    GachaResultCell::UpdateCell(row.first);
    // Rank() is asked after the base has taken this row's item id, so the colour belongs to this
    // row and not to an earlier one.
    _nameText->SetColor(NameColor(Rank()));
    _percentText->SetText(DoubleText(row.second) + "%");
}

void ProbabilityPopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Field("list", _list);
}

void ProbabilityPopup::PreInit(RectTransform& popupCanvasTrs, float dimmingTime) {
    PopupBase2::PreInit(popupCanvasTrs, dimmingTime);
    _list->PreInit();
    _odds = CsvReader::GachaRead("EquipmentGacha");
}

void ProbabilityPopup::ShowWill() {
    PopupBase2::ShowWill();
    _list->Init(_odds);
}

}  // namespace ww
