/*
 * Builds the promise chains that sign the player in, load the rows and prepare the main scene.
 * Each public chain raises _running when called and lowers it in Finally, whether it succeeds or
 * fails. Two flags outlive the chains and let the title screen skip work: _hasCompletedLogin for
 * the sign-in and _hasAllRows for the tables.
 */
#include "app/start_up/start_up_chains.h"

#include "backend/online/back_end_chart_manager.h"
#include "backend/online/back_end_gacha_manager.h"
#include "backend/online/back_end_ranking_manager.h"
#include "backend/online/back_end_util_manager.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/media/addressable_manager.h"
#include "data/rogue_like_util.h"
#include "data/sheet/rows.h"
#include "data/skill/skill_data.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "services/client/app_version.h"

namespace ww {
namespace {

/// Every other type only offers the update.
constexpr int kRequiredUpdate = 2;

/// Nothing unless the text begins with three numbers that a version can hold.
std::optional<int> VersionNumber(std::string_view version) {
    const auto parts = ReadAppVersion(version);
    if (!parts) return std::nullopt;
    return RogueLikeUtil::GetVersionToNumber((*parts)[0], (*parts)[1], (*parts)[2]);
}

}  // namespace

Promise<> StartUpChains::LoginProcess(LoginType kind) {
    // Cleared first and set again only by the last step, so an attempt that fails anywhere leaves
    // IsSignedIn false.
    _hasCompletedLogin = false;
    progressed.Invoke(0);
    ++_running;
    return _auth->TryLogin(kind)
        .Then(this, [this] { return _auth->TryGetUserInfo(); })
        .Then(this, Report(0.1f))
        .Then(this, [this] { return _auth->TryUpdateCountryCode(); })
        .Then(this, Report(0.3f))
        .Then(this, [this] { return _util->GetLatestVersion(); })
        .Then(this, [this] { return _util->GetServerTimeFirst(); })
        .Then(this, Report(0.3f))
        .Then(this, &StartUpChains::CheckVersion)
        .Then(this, Report(0.5f))
        .Then(this, &StartUpChains::ReadRows)
        .Then(this, Report(0.7f))
        .Then(this, &StartUpChains::InsertMissingRows)
        .Then(this, Report(0.8f))
        .Then(this, [this] { return _util->CheckAndRequestATTracking(); })
        .Then(this, Report(1))
        .Then(this, [this] { _hasCompletedLogin = true; })
        .Finally(this, &StartUpChains::Ended);
}

// Serves a player who is already signed in; neither the sign-in nor the version check is repeated.
Promise<> StartUpChains::LoadTables() {
    ++_running;
    return ReadRows().Then(this, &StartUpChains::InsertMissingRows).Finally(this, &StartUpChains::Ended);
}

Promise<> StartUpChains::ReadRows() {
    // False from here until InsertMissingRows succeeds. If either step fails, AreTablesCurrent
    // stays false and the title screen loads the rows again before going on.
    _hasAllRows = false;
    return WhenAll(_tables->LoadAllTables());
}

Promise<> StartUpChains::InsertMissingRows() {
    return WhenAll(_tables->InsertTablesIfEmpty()).Then(this, [this] { _hasAllRows = true; });
}

// A failed write can leave the models ahead of the stored rows, so it too calls for a reload.
bool StartUpChains::AreTablesCurrent() const {
    return _hasAllRows && !_tables->HasWriteFailedSinceLoad();
}

// A player who is signed in with current tables comes here without a new LoginProcess, which is
// why CheckVersion has a place in this chain as well.
Promise<> StartUpChains::ChangeToMainSceneProcess() {
    progressed.Invoke(0);
    ++_running;
    return _ranking->InitRankingService()
        .Then(this, Report(0.1f))
        .Then(this, [this] { return _gacha->LoadAllProbabilityCards(); })
        .Then(this, Report(0.2f))
        .Then(this, [this] { return _charts->LoadAllChartList(); })
        .Then(this, Report(0.4f))
        .Then(this, [this] { return WhenAll(_charts->GetLoadAndSaveAllChart()); })
        .Then(this, Report(0.6f))
        .Then(this, &StartUpChains::CheckVersion)
        .Then(this, [this] { return _atlases->LoadMainSceneAssets(); })
        .Then(this, Report(0.8f))
        .Then(this, [] { ReadingContent(SkillData::DownloadAll); })
        .Then(this, Report(1))
        .Finally(this, &StartUpChains::Ended);
}

Promise<> StartUpChains::CheckVersion() {
    const VersionInfo latest = _util->curVersionInfo.value_or(VersionInfo{});
    const std::string& own = Device::Get().appVersion;
    const std::optional<int> server = VersionNumber(latest.version), app = VersionNumber(own);
    // Holding the player at the title would tell him nothing, and might hold every player for a typing error.
    if (!server || !app) {
        Log::Warning("the versions '{}' and '{}' cannot be compared; the player is let in", own, latest.version);
        return Promise<>::Resolved();
    }
    // App 1.2.0 against server 1.3.0 is stopped when the type is 2 and let through with any other
    // type. An equal or newer app passes whatever the type.
    if (*app >= *server || latest.type != kRequiredUpdate) return Promise<>::Resolved();

    // The title screen opens its update popup on this event, and its TellFailure then stays silent
    // on the rejection.
    updateRequired.Invoke();
    return Promise<>::Rejected(UpdateRequired(fmt::format("version {} is required", latest.version)));
}

// The value is fixed while the chain is being built; the event is raised only when the step before
// has succeeded.
std::function<void()> StartUpChains::Report(float progress) {
    return [this, progress] { progressed.Invoke(progress); };
}

}  // namespace ww
