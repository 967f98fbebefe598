/*
 * Supplies what the hand-over requests share: mapping HTTP statuses to results, reading the
 * existence answer, choosing the message shown for a result, and keeping the code on the device.
 * The code lives in the user-defaults store; LoadRevCode also looks in the keychain and moves a
 * code found there into that store.
 */
#include "network/authentication/revcode/RevCode.h"

#include "base/logging/Log.h"
#include "network/LoginServices.h"
#include "network/authentication/StoredValues.h"
#include "system/localize/LocalizeText.h"

#include "base/json11/Json.h"

namespace jqv::authentication::revcode {

namespace {

const char* resultSuffix(RequestResult result)
{
    switch (result) {
    case RequestResult::BadRequest:
        return "bad_request";
    case RequestResult::Forbidden:
        return "forbidden";
    case RequestResult::NotFound:
        return "not_found";
    case RequestResult::Timeout:
        return "timeout";
    case RequestResult::ParseError:
        return "parse_error";
    case RequestResult::Ok:
        return "ok";
    default:
        return "unknown_error";
    }
}

const char* categoryPart(MessageCategory category)
{
    return category == MessageCategory::UseRevCode ? "use_revcode" : "existence_check";
}

} // namespace

bool ExistenceInfo::parseFromJsonText(const std::string& text)
{
    std::string error;
    const json11::Json answer = json11::Json::parse(text, error);
    if (error.empty()) {
        // json11 yields a null value for a missing key or a non-object answer, so both fail this
        // type check.
        if (!answer["account_token"].is_string()) {
            error = "Not string Type";
        } else if (!answer["world_number"].is_number()) {
            error = "Not number Type";
        }
    }
    // Resets all fields on failure, so a reused object does not keep an earlier account;
    // worldNumber returns to -1.
    if (!error.empty()) {
        log::push(log::Auth, log::Error, "Failed to Existence::parseFromJsonText. %s", error.c_str());
        *this = ExistenceInfo();
        return false;
    }
    accountToken = answer["account_token"].string_value();
    worldNumber = answer["world_number"].int_value();
    return true;
}

RequestResult GetResultFromStatusCode(int status)
{
    log::push(log::Auth, log::Information, "Revcode HTTP statusCode:%d", status);
    switch (status) {
    case 400:
        return RequestResult::BadRequest;
    case 403:
        return RequestResult::Forbidden;
    case 404:
        return RequestResult::NotFound;
    case 503:
        return RequestResult::Timeout;
    // Only 200 is Ok; a 201 or a 500 ends as UnknownError.
    case 200:
        return RequestResult::Ok;
    default:
        return RequestResult::UnknownError;
    }
}

std::string GetDisplayResultMessage(MessageCategory category, RequestResult result)
{
    // UseRevCode with NotFound gives "handover.messages.webapi.use_revcode.not_found".
    const std::string key =
        std::string("handover.messages.webapi.") + categoryPart(category) + "." + resultSuffix(result);
    return LocalizeText::get("handover_strings", key).string_value();
}

void SaveRevCode(const RevCode& code)
{
    storeString(kRevCodeKey, code);
}

RevCode LoadRevCode()
{
    RevCode saved = loadString(kRevCodeKey);
    if (!saved.empty()) {
        return saved;
    }
    LoginServices& services = FeaturePorts::get<LoginServices>();
    RevCode kept = services.getKeychainValue(kRevCodeKey);
    if (kept.empty()) {
        return RevCode();
    }
    SaveRevCode(kept);
    // Reads the code back because storeString drops the write silently without a store; the
    // keychain copy is cleared only once the new one is there.
    if (!loadString(kRevCodeKey).empty()) {
        services.setKeychainValue(kRevCodeKey, std::string());
        return kept;
    }
    log::push(
        log::Auth, log::Error,
        "[HandOverAgent] [LoadCode] Failed to record revcode to UserDefault,but still exist in keychain");
    // The keychain copy stays, so the next load tries the move again.
    return kept;
}

} // namespace jqv::authentication::revcode
