#pragma once

#include <string>

#include "engine/core/random.h"
#include "services/client/back_end_server.h"
#include "services/embedded/service_database.h"

// The operations of the embedded service. Each runs inside one transaction.
namespace ww::embedded {

/// Thrown to answer with a failure and undo what the request has done so far.
struct Refusal {
    BackEndAnswer answer;
};

[[noreturn]] inline void Refuse(int status, std::string message) {
    throw Refusal{BackEndAnswer::Failure(status, std::move(message))};
}

struct Call {
    ServiceDatabase& db;
    RandomStream& random;
    const BackEndRequest& request;
    /// Whose token the request carries; empty for the operations that need no sign-in.
    std::string player;

    const Json& Argument(const char* name) const { return request.arguments.at(name); }
    std::string Text(const char* name) const { return Argument(name).get<std::string>(); }
    int Number(const char* name) const { return Argument(name).get<int>(); }
};

/// Answers with plain rows in their typed form.
BackEndAnswer RowsAnswer(const Json& rows);

// accounts.cpp
/// The player whom a token signs in.
std::string Authenticate(ServiceDatabase& db, const std::string& token);
bool IsValidNickname(const std::string& nickname);
BackEndAnswer TokenSignIn(const Call& call);
BackEndAnswer GuestSignIn(const Call& call);
BackEndAnswer FederatedSignIn(const Call& call);
BackEndAnswer Link(const Call& call);
BackEndAnswer SignOut(const Call& call);
BackEndAnswer Withdraw(const Call& call);
BackEndAnswer UserInfo(const Call& call);
BackEndAnswer UpdateCountry(const Call& call);
BackEndAnswer UpdateNickname(const Call& call);

// player_tables.cpp
BackEndAnswer GetRow(const Call& call);
BackEndAnswer InsertRow(const Call& call);
BackEndAnswer UpdateRow(const Call& call);
BackEndAnswer Transaction(const Call& call);
/// Writes a transaction's updates to the player's rows, refusing them all unless there are `fewest` to 8 and each fits.
void ApplyUpdates(const Call& call, const Json& updates, size_t fewest);

// published_files.cpp
inline const std::string kChartKind = "chart";
inline const std::string kCardKind = "card";
/// Makes `body` the selected file of that name. Earlier files stay readable, for devices that hold an older list.
void PublishFile(ServiceDatabase& db, const std::string& kind, const std::string& name, const Json& body);
BackEndAnswer ChartList(const Call& call);
BackEndAnswer ChartContents(const Call& call);
BackEndAnswer CardList(const Call& call);
BackEndAnswer Draw(const Call& call);

// mailbox.cpp
/// `letter` is the JSON form of a `ServiceMail`.
void DeliverMail(ServiceDatabase& db, const std::string& player, const Json& letter);
BackEndAnswer PostList(const Call& call);
BackEndAnswer ReceivePost(const Call& call);
BackEndAnswer NoticeList(const Call& call);

// rankings.cpp
void RecordScore(ServiceDatabase& db, const std::string& ranking, const std::string& player, int score);
BackEndAnswer RankingList(const Call& call);
BackEndAnswer SubmitScore(const Call& call);
BackEndAnswer RankingRows(const Call& call);
BackEndAnswer MyRank(const Call& call);
BackEndAnswer RankingRewards(const Call& call);

}  // namespace ww::embedded
