#include "foundation/widgets/covering_sheet.h"

#include <utility>

namespace ww {

WW_COMPONENT(CoveringSheet);

void CoveringSheet::OnEnable() {
    const Ref<Object> parent = Self().Parent();
    if (!parent) return;
    // The panel of a popup, or of a sheet.
    Ref<Object> panel = parent->Find("Popup");
    if (!panel) panel = parent->Find("Panel");
    if (!panel || !panel->ActiveSelf()) return;
    _covered = panel;
    panel->SetActive(false);
}

void CoveringSheet::OnDisable() {
    if (const Ref<Object> panel = std::exchange(_covered, nullptr)) panel->SetActive(true);
}

}  // namespace ww
