/*
 * Posts the three hand-over requests to the RevCode web API and turns each answer into a
 * RequestResult for the caller's callback. The HTTP status goes through GetResultFromStatusCode
 * first and the body is checked after it, so a 200 with an unusable body becomes ParseError. A
 * code that was generated or used successfully is saved before the callback runs.
 */
#include "network/authentication/revcode/HandOverAgent.h"

#include "network/LoginServices.h"

namespace jqv::authentication::revcode {

namespace {

using webapi::ApiType;
using webapi::RequestType;

constexpr const char* kCodeForm = "kana64";

} // namespace

std::shared_ptr<HandOverAgent> HandOverAgent::create()
{
    return std::shared_ptr<HandOverAgent>(new HandOverAgent());
}

bool HandOverAgent::requestGenerateRevCode(const std::string& accountToken, const std::string& deviceToken,
                                           const CodeCallback& callback)
{
    return FeaturePorts::get<LoginServices>().callWebApi(
        ApiType::RevCode, RequestType::POST, "g", {{"a", accountToken}, {"d", deviceToken}, {"f", kCodeForm}},
        [callback](int status, const std::string& body) {
            RequestResult result = GetResultFromStatusCode(status);
            if (result == RequestResult::Ok && body.empty()) {
                result = RequestResult::ParseError;
            }
            if (result == RequestResult::Ok) {
                SaveRevCode(body);
            }
            if (callback) {
                // On failure body is whatever came with the answer, so the receiver must look at
                // the result before treating it as a code.
                callback(result, body);
            }
        });
}

bool HandOverAgent::requestExistenceCheck(const std::string& deviceToken, const RevCode& code,
                                          const ExistenceCallback& callback)
{
    return FeaturePorts::get<LoginServices>().callWebApi(
        ApiType::RevCode, RequestType::POST, "c", {{"r", code}, {"d", deviceToken}, {"f", kCodeForm}},
        [callback](int status, const std::string& body) {
            RequestResult result = GetResultFromStatusCode(status);
            ExistenceInfo info;
            // The body is parsed only after a 200; otherwise info keeps its defaults, an empty
            // token and world -1.
            if (result == RequestResult::Ok && !info.parseFromJsonText(body)) {
                result = RequestResult::ParseError;
            }
            if (callback) {
                callback(result, info);
            }
        });
}

bool HandOverAgent::requestUseRevCode(const std::string& deviceToken, const RevCode& code,
                                      const CodeCallback& callback,
                                      const std::function<void(const std::string&)>& onAccountToken)
{
    return FeaturePorts::get<LoginServices>().callWebApi(
        ApiType::RevCode, RequestType::POST, "u",
        {{"r", code}, {"d", deviceToken}, {"f", kCodeForm}, {"p", "android"}},
        [code, callback, onAccountToken](int status, const std::string& body) {
            RequestResult result = GetResultFromStatusCode(status);
            if (result == RequestResult::Ok && body.empty()) {
                result = RequestResult::ParseError;
            }
            if (result == RequestResult::Ok) {
                // The answer's body is the account token, not a code, so the code that was sent is
                // the one to save.
                SaveRevCode(code);
                FeaturePorts::get<LoginServices>().unregisterPushDevice();
                if (onAccountToken) {
                    // Runs before callback, so the new token has been handed over by the time the
                    // caller hears of success.
                    onAccountToken(body);
                }
            }
            if (callback) {
                // Gets the code and never the token, which goes to onAccountToken alone.
                callback(result, code);
            }
        });
}

} // namespace jqv::authentication::revcode
