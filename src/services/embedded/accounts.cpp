#include <algorithm>
#include <optional>

#include "engine/text/strings.h"
#include "services/embedded/handlers.h"
#include "services/embedded/secrets.h"

namespace ww::embedded {
namespace {

constexpr int64_t kTokenLifeMs = std::chrono::milliseconds(std::chrono::years(2)).count();
constexpr size_t kShortestNickname = 2;
constexpr size_t kLongestNickname = 12;

/// The player's record, unless they are blocked.
Json Admit(ServiceDatabase& db, const std::string& player) {
    Json record = db.QueryOne("SELECT * FROM players WHERE id = ?", player).value();
    if (const Json& reason = record["blockedFor"]; !reason.is_null())
        throw Refusal{{status::kForbidden, reason.get<std::string>(), "this player is blocked"}};
    return record;
}

std::string OwnerOfToken(ServiceDatabase& db, const std::string& token, int statusWhenExpired) {
    const auto session = db.QueryOne("SELECT player, expires FROM sessions WHERE digest = ?", secrets::Digest(token));
    if (!session) Refuse(status::kUnauthorized, "the token is not valid");
    if (session->at("expires") <= db.Now()) Refuse(statusWhenExpired, "the token has expired");
    return session->at("player");
}

std::string CreatePlayer(ServiceDatabase& db, const Json& guestDigest, const Json& identity) {
    const std::string player = db.NewId();
    db.Execute("INSERT INTO players (id, created, guestDigest, identity) VALUES (?, ?, ?, ?)", player, db.Now(),
               guestDigest, identity);
    for (const Json& letter : db.Setting(service_setting::kWelcomeMail, Json::array())) DeliverMail(db, player, letter);
    return player;
}

/// With a new token unless one is given.
BackEndAnswer StartSession(ServiceDatabase& db, const std::string& player, int status,
                           std::optional<std::string> given = std::nullopt) {
    const Json record = Admit(db, player);
    const Json& nickname = record["nickname"];
    const Json& identity = record["identity"];
    const std::string token = given ? *given : db.NewSecret();
    db.Execute("REPLACE INTO sessions VALUES (?, ?, ?)", secrets::Digest(token), player, db.Now() + kTokenLifeMs);
    // The platform that the account is linked to, so that the device knows how to sign in once the token has ended.
    const std::string federation = identity.is_null() ? "" : Split(identity.get<std::string>(), ":").front();
    return BackEndAnswer::Success(
        {{"token", token}, {"nickname", nickname.is_null() ? Json("") : nickname}, {"federation", federation}}, status);
}

std::string ProvenIdentity(const Call& call) {
    const auto identity = secrets::VerifyIdToken(call.Text("idToken"));
    if (!identity) Refuse(status::kUnauthorized, "the id token is not valid");
    return call.Text("type") + ":" + *identity;
}

bool IsNicknameLetter(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           (c >= U'가' && c <= U'힣');
}

}  // namespace

std::string Authenticate(ServiceDatabase& db, const std::string& token) {
    return Admit(db, OwnerOfToken(db, token, status::kUnauthorized))["id"];
}

bool IsValidNickname(const std::string& nickname) {
    const std::u32string letters = ToCodePoints(nickname);
    return letters.size() >= kShortestNickname && letters.size() <= kLongestNickname &&
           std::ranges::all_of(letters, IsNicknameLetter);
}

BackEndAnswer TokenSignIn(const Call& call) {
    const std::string token = call.Text("token");
    return StartSession(call.db, OwnerOfToken(call.db, token, status::kGone), status::kCreated, token);
}

BackEndAnswer GuestSignIn(const Call& call) {
    const std::string digest = secrets::Digest(call.Text("credential"));
    if (const auto known = call.db.QueryOne("SELECT id, identity FROM players WHERE guestDigest = ?", digest)) {
        // The progress is on the platform's account now: a new account would leave it behind.
        if (!known->at("identity").is_null()) Refuse(status::kGone, "the guest account was linked to a platform");
        return StartSession(call.db, known->at("id"), status::kOk);
    }
    const std::string credential = call.db.NewSecret();
    const std::string player = CreatePlayer(call.db, secrets::Digest(credential), nullptr);
    BackEndAnswer answer = StartSession(call.db, player, status::kCreated);
    answer.value["credential"] = credential;
    return answer;
}

BackEndAnswer FederatedSignIn(const Call& call) {
    const std::string identity = ProvenIdentity(call);
    if (const auto known = call.db.QueryOne("SELECT id FROM players WHERE identity = ?", identity))
        return StartSession(call.db, known->at("id"), status::kOk);
    return StartSession(call.db, CreatePlayer(call.db, nullptr, identity), status::kCreated);
}

BackEndAnswer Link(const Call& call) {
    const std::string identity = ProvenIdentity(call);
    const Json linked = Admit(call.db, call.player)["identity"];
    // Asked again, as by a device that never heard the answer.
    if (linked == identity) return BackEndAnswer::Success();
    if (!linked.is_null()) Refuse(status::kBadRequest, "the account is already linked to another identity");
    if (call.db.QueryOne("SELECT id FROM players WHERE identity = ?", identity))
        Refuse(status::kConflict, "the identity belongs to another account");
    // The guest's digest stays, so that the credential, wherever it is left, is told that the account was linked.
    call.db.Execute("UPDATE players SET identity = ? WHERE id = ?", identity, call.player);
    return BackEndAnswer::Success();
}

BackEndAnswer SignOut(const Call& call) {
    call.db.Execute("DELETE FROM sessions WHERE digest = ?", secrets::Digest(call.request.token));
    return BackEndAnswer::Success();
}

BackEndAnswer Withdraw(const Call& call) {
    call.db.Execute("DELETE FROM players WHERE id = ?", call.player);
    return BackEndAnswer::Success();
}

BackEndAnswer UserInfo(const Call& call) {
    Json record = Admit(call.db, call.player);
    return BackEndAnswer::Success(
        {{"row", {{"gamerId", call.player}, {"nickname", record["nickname"]}, {"countryCode", record["country"]}}}});
}

BackEndAnswer UpdateCountry(const Call& call) {
    call.db.Execute("UPDATE players SET country = ? WHERE id = ?", call.Text("country"), call.player);
    return BackEndAnswer::Success();
}

BackEndAnswer UpdateNickname(const Call& call) {
    const std::string nickname = call.Text("nickname");
    if (!IsValidNickname(nickname))
        Refuse(status::kBadRequest, fmt::format("a nickname is {} to {} Latin or Hangul letters, digits or underscores",
                                                kShortestNickname, kLongestNickname));
    if (call.db.QueryOne("SELECT id FROM players WHERE nickname = ?", nickname))
        Refuse(status::kConflict, "the nickname is taken");
    call.db.Execute("UPDATE players SET nickname = ? WHERE id = ?", nickname, call.player);
    // What the change costs is written with it, so that the player gets the name and pays, or neither.
    ApplyUpdates(call, call.request.arguments.value("updates", Json::array()), 0);
    return BackEndAnswer::Success({{"nickname", nickname}});
}

}  // namespace ww::embedded
