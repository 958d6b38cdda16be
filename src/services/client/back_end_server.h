#pragma once

#include <string>

#include "engine/core/enum.h"
#include "services/client/answer.h"

namespace ww {

WW_ENUM(BackEndOperation, Initialize, ServerTime, LatestVersion, TokenSignIn, GuestSignIn, FederatedSignIn, Link,
        SignOut, Withdraw, UserInfo, UpdateCountry, UpdateNickname, GetRow, InsertRow, UpdateRow, Transaction,
        ChartList, ChartContents, CardList, Draw, PostList, ReceivePost, NoticeList, RankingList, SubmitScore,
        RankingRows, MyRank, RankingRewards, InsertLog);

struct BackEndRequest {
    BackEndOperation operation;
    Json arguments = Json::object();
    /// The sign-in that the request is made under; empty when there is none.
    std::string token;
};

/// The far end of the client's connection: the embedded service, or the wire to a hosted one. It is called from one
/// thread at a time, which need not be the main thread.
class BackEndServer {
public:
    virtual ~BackEndServer() = default;

    /// What a successful answer changed is durable when this returns.
    virtual BackEndAnswer Handle(const BackEndRequest& request) = 0;
    virtual bool IsReachable() { return true; }
};

}  // namespace ww
