#pragma once

#include <chrono>
#include <string>

#include "engine/core/error.h"
#include "engine/core/json.h"

namespace ww {

/// The statuses that the back end answers with.
namespace status {
inline constexpr int kUnreachable = 0;
inline constexpr int kOk = 200;
inline constexpr int kCreated = 201;
inline constexpr int kNoContent = 204;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kConflict = 409;
inline constexpr int kGone = 410;
inline constexpr int kTooManyRequests = 429;
inline constexpr int kServerError = 500;
}  // namespace status

/// How one request to the back end ended.
struct BackEndAnswer {
    int status = status::kOk;
    std::string errorCode;
    std::string message;
    Json value = Json::object();
    /// How long after it was served the answer arrives, on the game's clock. Only a service that does not wait itself
    /// sets it.
    std::chrono::milliseconds delay{0};

    static BackEndAnswer Success(Json value = Json::object(), int status = status::kOk);
    /// A failure with the error code that usually goes with its status.
    static BackEndAnswer Failure(int status, std::string message);

    bool IsSuccess() const { return status / 100 == 2; }
    std::string StatusCode() const { return std::to_string(status); }
    /// The member "rows", with typed cells. Throws when the answer has none.
    const Json& Rows() const;
    /// The same with plain cells.
    Json FlattenRows() const;
};

/// What an operation rejects with when the back end refused it. `what()` is the caller's own message.
class BackEndException : public Error {
public:
    BackEndException(const std::string& message, const BackEndAnswer& answer);

    std::string ErrorCode;
    std::string StatusCode;
    std::string msg;
};

}  // namespace ww
