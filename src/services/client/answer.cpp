/*
 * Builds the answers for success and failure, reads the rows out of an answer, and carries a
 * refusal's details into an exception. A failure's error code follows from its status alone.
 */
#include "services/client/answer.h"

#include "services/client/typed_value.h"

namespace ww {
namespace {

// Statuses without a case share the last name, so 500 and 503 both give "ServerErrorException".
const char* UsualErrorCode(int code) {
    switch (code) {
        case status::kUnreachable:
            return "NetworkError";
        case status::kBadRequest:
            return "BadParameterException";
        case status::kUnauthorized:
            return "BadUnauthorizedException";
        case status::kForbidden:
            return "ForbiddenException";
        case status::kNotFound:
            return "NotFoundException";
        case status::kConflict:
            return "DuplicatedParameterException";
        case status::kGone:
            return "GoneResourceException";
        case status::kTooManyRequests:
            return "TooManyRequestsException";
        default:
            return "ServerErrorException";
    }
}

}  // namespace

BackEndAnswer BackEndAnswer::Success(Json value, int status) {
    return {status, "", "Success", std::move(value)};
}

BackEndAnswer BackEndAnswer::Failure(int status, std::string message) {
    return {status, UsualErrorCode(status), std::move(message)};
}

// The reference points into this answer and must not outlive it. An empty array is returned as it
// is; a missing member or one of another type throws.
const Json& BackEndAnswer::Rows() const {
    const auto rows = value.find("rows");
    if (rows == value.end() || !rows->is_array()) Fail("the answer ({} {}) holds no rows", status, message);
    return *rows;
}

// Returns a new value, which may outlive the answer.
Json BackEndAnswer::FlattenRows() const {
    return PlainRows(Rows());
}

// The service's own message is kept in `msg`, apart from the caller's.
BackEndException::BackEndException(const std::string& message, const BackEndAnswer& answer)
    : Error(message), ErrorCode(answer.errorCode), StatusCode(answer.StatusCode()), msg(answer.message) {}

}  // namespace ww
