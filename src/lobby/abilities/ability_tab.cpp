/*
 * Shows the ability tree one header at a time and saves it when the player leaves. AbilityTab
 * switches headers and keeps the counts, while AbilityHeaderTab owns the tier rows and redraws
 * them for the chosen header. Both listen to AbilityUpdateSignal, so a change made in a popup
 * reaches the rows and the counts without the popup knowing of them. PreInit builds the rows and
 * subscribes, and has to run before Init, which fills them.
 */
#include "lobby/abilities/ability_tab.h"

#include "backend/signals.h"
#include "engine/async/signal_bus.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/scroll_view.h"
#include "foundation/popups/popup_manager2.h"
#include "lobby/abilities/ability_cells.h"
#include "lobby/abilities/ability_popups.h"
#include "lobby/widgets/popup_header.h"
#include "progression/abilities/ability_manager.h"

namespace ww {

WW_COMPONENT(AbilityHeaderTab);
WW_COMPONENT(AbilityTab);

void AbilityHeaderTab::Describe(Schema& schema) {
    schema.Field("tier", _tierPrefab);
    schema.Field("tierParent", _tierParent);
}

void AbilityHeaderTab::PreInit() {
    // Rows are created from the highest tier down, so the first entry of _tiers is the last tier:
    // with five tiers the order would be 4, 3, 2, 1, 0.
    for (int tier = AbilityManager::kTierCount - 1; tier >= 0; --tier) {
        _tiers.push_back(&_tierPrefab.Instantiate<AbilityTierCell>(_tierParent));
        _tiers.back()->PreInit(tier);
    }
    _signals->Subscribe<OnPressedAbilityCellSignal>(this, [this](const OnPressedAbilityCellSignal& signal) {
        _popups->ShowPopup<AbilityInfoPopup>().Init(signal.data, signal.tier, signal.canActive);
    });
    // Redraws with the remembered header, since the signal's handler is given none.
    _signals->Subscribe<AbilityUpdateSignal>(this, [this] { InitTab(_header); });
}

void AbilityHeaderTab::InitTab(AbilityHeaderType header) {
    _header = header;
    for (const Ref<AbilityTierCell>& tier : _tiers) tier->UpdateData(header);
}

void AbilityTab::Describe(Schema& schema) {
    schema.Field("headerTab", _headerTab);
    schema.Field("scrollView", _scrollView);
    schema.Required("headers", _headers);
    schema.Required("countTexts", _countTexts);
    schema.Field("unselectedCountColor", _unselectedCountColor);
    schema.Handler("ChangeTab", this, &AbilityTab::ChangeTab);
    schema.Handler("OnPressedRestoreAbility", this, &AbilityTab::OnPressedRestoreAbility);
}

void AbilityTab::PreInit() {
    MainSceneTab::PreInit();
    _headerTab->PreInit();
    _signals->Subscribe<AbilityUpdateSignal>(this, &AbilityTab::Recount);
    // Going to the background or quitting leaves the tab as surely as another tab does.
    Device::Get().pauseChanged.Subscribe(this, [this](bool paused) {
        if (paused) _abilities->Save();
    });
    Device::Get().quitting.Subscribe(this, [this] { _abilities->Save(); });
}

void AbilityTab::Init() {
    MainSceneTab::Init();
    ChangeTab(AbilityHeaderType::ATK);
    Recount();
}

// Changes stay unsaved while the tab is open, apart from the saves on pause and quit, so this call
// writes them on an ordinary change of tab.
void AbilityTab::Release() {
    MainSceneTab::Release();
    _abilities->Save();
}

// The header's number indexes both lists, so _countTexts needs at least as many entries as
// _headers; at() throws otherwise.
void AbilityTab::ChangeTab(AbilityHeaderType header) {
    _headerTab->InitTab(header);
    _scrollView->SetNormalizedPosition(0);
    for (size_t i = 0; i < _headers.size(); ++i) {
        const bool isSelected = i == static_cast<size_t>(header);
        _headers[i]->SetEnable(isSelected);
        _countTexts.at(i)->SetColor(isSelected ? kWhite : _unselectedCountColor);
    }
}

void AbilityTab::OnPressedRestoreAbility() {
    _popups->ShowPopup<AbilityResetPopup>();
}

// Counts all headers, not just the shown one, because their numbers are visible together. Colours
// are left to ChangeTab.
void AbilityTab::Recount() {
    for (const AbilityHeaderType header : EnumValues<AbilityHeaderType>())
        _countTexts.at(static_cast<size_t>(header))->SetText(std::to_string(_abilities->ActiveCount(header)));
}

}  // namespace ww
