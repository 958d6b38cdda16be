#pragma once

#include <optional>
#include <string>

#include "engine/async/promise.h"
#include "services/client/answer.h"

namespace ww {

/// The promise of an answer, which also serves as the request's completion:
///
///     const Reply reply("The list failed");
///     _client->GetChartList(reply);
///     return reply.Then(this, &Charts::Keep);
///
/// An error raised while the answer is read thus rejects the operation instead of leaving it unsettled.
class Reply : public Promise<BackEndAnswer> {
public:
    /// Resolves with any answer.
    Reply() = default;
    /// A failed answer rejects with a `BackEndException` that has this message.
    explicit Reply(std::string failure) : _failure(std::move(failure)) {}

    void operator()(const BackEndAnswer& answer) const {
        if (answer.IsSuccess() || !_failure)
            Resolve(answer);
        else
            Reject(BackEndException(*_failure, answer));
    }

    /// The same outcome without the answer.
    Promise<> Done(const Tracked* owner) const {
        return Then(owner, [] {});
    }

private:
    std::optional<std::string> _failure;
};

}  // namespace ww
