#pragma once

#include "backend/online/back_end_auth_manager.h"

namespace ww {

class AddressableManager;
class BackEndChartManager;
class BackEndGachaManager;
class BackEndRankingManager;
class BackEndTableManager;
class BackEndUtilManager;

/// The steps between the program's start and the main screen, apart from how they are shown. A chain rejects with the
/// error of its first step that fails.
class StartUpChains final : public Service {
public:
    /// What `CheckVersion` rejects with when the back end requires a newer app.
    struct UpdateRequired : Error {
        using Error::Error;
    };

    /// Signs in, sets the clock, checks the version and loads the player's tables.
    Promise<> LoginProcess(LoginType kind);
    /// Loads the eight rows, and creates those that are missing.
    Promise<> LoadTables();
    /// Loads rankings, cards, charts, sprites and design sheets.
    Promise<> ChangeToMainSceneProcess();
    /// Rejects when the back end requires a newer app, and when a version cannot be read.
    Promise<> CheckVersion();

    /// Whether `LoginProcess` has run to its end for the sign-in that is in force.
    bool IsSignedIn() const { return _hasCompletedLogin && _auth->CurLoggedInType != LoginType::None; }
    /// Whether the models are known to agree with the player's rows.
    bool AreTablesCurrent() const;
    /// Whether one of the three chains has not yet settled. It outlives the title screen that started it.
    bool IsRunning() const { return _running > 0; }

    /// From 0 to 1 in each of the two long chains.
    Event<float> progressed;
    /// Raised just before `CheckVersion` rejects for that reason.
    Event<> updateRequired;

private:
    /// A step that only reports.
    std::function<void()> Report(float progress);
    /// Each chain counts itself from its start until it settles.
    void Ended() { --_running; }
    Promise<> ReadRows();
    Promise<> InsertMissingRows();

    Inject<AddressableManager> _atlases;
    Inject<BackEndAuthManager> _auth;
    Inject<BackEndChartManager> _charts;
    Inject<BackEndGachaManager> _gacha;
    Inject<BackEndRankingManager> _ranking;
    Inject<BackEndTableManager> _tables;
    Inject<BackEndUtilManager> _util;
    bool _hasCompletedLogin = false;
    bool _hasAllRows = false;
    int _running = 0;
};

}  // namespace ww
