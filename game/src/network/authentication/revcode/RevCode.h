#pragma once

#include <string>

namespace jqv::authentication::revcode {

// A hand-over code: a credential that moves the account, so it is never logged.
using RevCode = std::string;

enum class RequestResult : int {
    UnknownError = 0,
    BadRequest = 1,
    Forbidden = 2,
    NotFound = 3,
    Timeout = 4,
    ParseError = 5,
    Ok = 6,
};

enum class MessageCategory : int {
    ExistenceCheck = 0,
    UseRevCode = 1,
};

// The account and world a code belongs to.
struct ExistenceInfo {
    std::string accountToken;
    int worldNumber = -1;

    bool parseFromJsonText(const std::string& text);
};

RequestResult GetResultFromStatusCode(int status);
std::string GetDisplayResultMessage(MessageCategory category, RequestResult result);
void SaveRevCode(const RevCode& code);
RevCode LoadRevCode();

} // namespace jqv::authentication::revcode
