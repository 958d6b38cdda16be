#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "foundation/popups/popup_base2.h"
#include "sim/tour.h"

namespace ww::sim {

WW_TOUR(SystemPopups) {
    tour.EnterLobby();
    tour.Get<SignalBus>().Fire(LoadingSignal{true});
    tour.Shot("waiting");
    tour.Get<SignalBus>().Fire(LoadingSignal{false});

    tour.Get<PopupManager2>().ShowPopup("NicknamePopup");
    tour.Tap("NicknamePopup/Change");
    tour.Shot("nickname_change");
    tour.Tap("NicknamePopup/Close");
    tour.Wait(2);

    tour.Get<PopupManager2>().ShowPopup("GameExitPopup");
    tour.Shot("exit");
    tour.Tap("GameExitPopup/Cancel");

    tour.Operator().SetOffline(true);
    tour.WaitForPopup("InternetCheckPopup");
    tour.Shot("offline");
    tour.Get<BackEndTableManager>().WriteColumns(TableNames::consumable, {"gold"});
    tour.WaitForPopup("NetworkErrorPopup");
    tour.Shot("network_error");
}

}  // namespace ww::sim
