#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "engine/async/signal_bus.h"
#include "sim/tour.h"

namespace ww::sim {

WW_TOUR(SystemPopups) {
    tour.EnterLobby();
    tour.Get<SignalBus>().Fire(LoadingSignal{true});
    tour.Shot("waiting");
    tour.Get<SignalBus>().Fire(LoadingSignal{false});

    tour.Tap("CurrencyBar/Profile");
    tour.Tap("NicknamePopup/Change");
    tour.Shot("nickname_change");
    tour.Tap("NicknamePopup/Close");
    tour.Wait(2);

    tour.Back();
    tour.Shot("exit");
    tour.Tap("GameExitPopup/Cancel");

    // The longest of the messages.
    tour.Get<SignalBus>().Fire(SystemSignal{"system_PurchaseKept"});
    tour.Shot("message");
    tour.Wait(3);
    // A number keeps its unit on the line.
    tour.Get<SignalBus>().Fire(SystemSignal{"system_CantGenerat", "3"});
    tour.Shot("message_minutes");
    tour.Wait(3);
    // An error of the game's own, not of the service.
    tour.Get<SignalBus>().Fire(SystemSignal{"system_GameError"});
    tour.Shot("message_game_error");
    tour.Wait(3);
    tour.Get<SignalBus>().Fire(SystemSignal{"system_DrawError"});
    tour.Shot("message_draw_error");
    tour.Wait(3);

    tour.Operator().SetOffline(true);
    tour.WaitForPopup("InternetCheckPopup");
    tour.Shot("offline");
    // The popup stands over a reward that was shown before the save failed.
    tour.Get<SignalBus>().Fire(RewardDictionarySignal{{{"item_gold", 500}}});
    tour.Get<BackEndTableManager>().WriteColumns(TableNames::consumable, {"gold"});
    tour.WaitForPopup("NetworkErrorPopup");
    tour.Shot("network_error");
    // The longest of its sentences.
    tour.Get<SignalBus>().Fire(SaveFailedSignal{FailedSave::Draw});
    tour.Shot("network_error_draw");
}

WW_TOUR(Account) {
    tour.EnterLobby();
    tour.Tap("BattleTab/Settings");
    // Where no account can be linked, the view says so.
    for (const auto& [platform, name] :
         {std::pair(Platform::Desktop, "account_desktop"), std::pair(Platform::IOS, "account_ios")}) {
        Device::Get().platform = platform;
        tour.Tap("SettingPopup/Account");
        tour.Shot(name);
        tour.Back();
    }
    Device::Get().platform = Platform::Android;
    tour.Tap("SettingPopup/Account");
    tour.Shot("account");
    tour.Tap("AccountPopup/Delete");
    tour.Shot("account_delete");
    tour.Tap("DeletePopup/Cancel");

    tour.Operator().FailCall(BackEndOperation::Link, 409);
    tour.Tap("AccountPopup/Google");
    tour.Shot("platform_sign_in");
    tour.Tap("PlatformSheets/SignIn/First");
    tour.Shot("account_duplicated");
}

}  // namespace ww::sim
