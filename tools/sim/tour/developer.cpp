/*
 * Switches on the developer flag, enters a battle, and photographs the debug panel there.
 */
#include "sim/tour.h"

namespace ww::sim {

WW_TOUR(DeveloperPanel) {
    Device::Get().developer = true;
    tour.EnterBattle();
    tour.Wait(6);
    tour.Tap("DebugManager/ToggleUI");
    tour.Tap("TestUI/SetLegend");
    tour.Shot("developer_panel");
}

}  // namespace ww::sim
