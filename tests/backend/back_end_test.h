#pragma once

#include "backend/back_end_installer.h"
#include "backend/items/item_data_manager.h"
#include "backend/online/back_end_auth_manager.h"
#include "backend/online/back_end_chart_manager.h"
#include "backend/online/back_end_util_manager.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "backend/tables/default_config.h"
#include "engine/device/device.h"
#include "services/embedded/service_operator.h"
#include "support/world_test.h"

namespace ww {

/// The shipped back end on a real service file, at a time that only the test moves. Nobody is signed in.
class BackEndTest : public WorldTest, public Tracked {
protected:
    explicit BackEndTest(Platform platform = Platform::Desktop) {
        Clock::SetSource([this] { return now; });
        Device::Get().dataFolder = folder / "save";
        Device::Get().platform = platform;
        InstallBackEnd(world.ProjectContainer());
        world.ProjectContainer().Start();
    }

    /// Runs frames until every request made so far, and those that follow from them, has been answered.
    void Settle() {
        for (int frame = 0; frame < 100 && !client->IsIdle(); ++frame) RunFrames();
    }

    template <class T>
    auto Await(const Promise<T>& promise) {
        Settle();
        if (promise.IsRejected()) Fail("rejected: {}", Failure(promise));
        return promise.Value();
    }

    /// The message that the promise rejects with.
    template <class T>
    std::string Failure(const Promise<T>& promise) {
        std::string message = "(not rejected)";
        promise.Catch(this, [&](const std::exception& error) { message = error.what(); });
        Settle();
        if (promise.IsPending()) Fail("the promise never settled");
        return message;
    }

    void Reload() {
        Await(WhenAll(tables->LoadAllTables()));
        Await(WhenAll(tables->InsertTablesIfEmpty()));
    }

    void SignIn() {
        Await(auth->TryLogin(LoginType::Guest));
        Await(clock->GetServerTimeFirst());
        Reload();
        Await(charts->LoadAllChartList());
        Await(WhenAll(charts->GetLoadAndSaveAllChart()));
    }

    /// Every such signal from now on.
    template <class Signal>
    const std::vector<Signal>& Hear() {
        const auto heard = std::make_shared<std::vector<Signal>>();
        Inject<SignalBus>()->Subscribe<Signal>(this, [heard](const Signal& signal) { heard->push_back(signal); });
        return *heard;
    }

    /// A Wednesday.
    DateTime now{2030, 5, 15, 12};

    Inject<BackEndClient> client;
    Inject<ServiceOperator> admin;
    Inject<BackEndAuthManager> auth;
    Inject<BackEndChartManager> charts;
    Inject<BackEndTableManager> tables;
    Inject<BackEndUtilManager> clock;
    Inject<ItemDataManager> items;
    Inject<PlayerModel> player;
    Inject<ConsumableModel> consumable;
    Inject<EquipmentModel> equipment;
    Inject<QuestModel> quest;
};

/// The same with a new guest whose tables and charts are loaded.
class SignedInTest : public BackEndTest {
protected:
    SignedInTest() { SignIn(); }
};

/// Knows every package but those whose id holds "unheard_of".
struct RecordingStore : PackageOpener {
    ItemCounts ReceiveItem(const std::string& productId) override {
        if (productId.find("unheard_of") != std::string::npos) Fail("the store has no product '{}'", productId);
        opened.push_back(productId);
        return {{productId, 1}};
    }

    std::vector<std::string> opened;
};

}  // namespace ww
