#pragma once

#include "base/object/CCMakeShared.h"
#include "network/webapi/ApiType.h"
#include "network/webapi/Parameter.h"
#include "network/webapi/RequestData.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv::webapi {

// Sends one request to the service of `api`; the callback runs once, on the main thread, with the
// status code and the body of the last try. `sends` is the number of sends allowed after failed
// exchanges; 0 gives 3 for GET and 1 for POST. False, sending nothing, for an unknown type.
bool Call(ApiType api, RequestType type, const std::string& path, const std::vector<Parameter>& params,
          Callback callback, unsigned sends = 0);

// The target, an engine object, is kept alive until its member has been called with the answer. A
// missing target or member gives a callback that does nothing.
template <class Target>
Callback targetCallback(Target* pTarget, void (Target::*member)(int, const std::string&))
{
    if (!pTarget || !member) {
        return [](int, const std::string&) {};
    }
    std::shared_ptr<Target> pKept = cc_make_shared(pTarget);
    return [pKept, member](int statusCode, const std::string& body) { ((*pKept).*member)(statusCode, body); };
}

template <class Target>
bool Call(ApiType api, RequestType type, const std::string& path, const std::vector<Parameter>& params,
          Target* pTarget, void (Target::*member)(int, const std::string&), unsigned sends = 0)
{
    return Call(api, type, path, params, targetCallback(pTarget, member), sends);
}

// For development: answers from the Lua script "webapi/<GetApiName(api)>.lua" among the resources
// instead of the network. The script is read afresh on every call; its global table "webapimock", the
// table named after the API in it and that table's function "request", called with the path and the
// encoded parameters, give the status code and the body. A script that fails, or that lacks the table
// or the function, answers 500 with "lua error: " and the reason. The type and the number of sends are
// not used. False, never calling back, when no storage holds the script. No game code calls it.
bool CallMock(ApiType api, RequestType type, const std::string& path, const std::vector<Parameter>& params,
              Callback callback, unsigned sends = 0);

template <class Target>
bool CallMock(ApiType api, RequestType type, const std::string& path, const std::vector<Parameter>& params,
              Target* pTarget, void (Target::*member)(int, const std::string&), unsigned sends = 0)
{
    return CallMock(api, type, path, params, targetCallback(pTarget, member), sends);
}

std::string GetApiUrl(ApiType api);
std::string GetApiName(ApiType api);

// Percent-encoding as libcurl does it: letters, digits and "-._~" stay, other bytes become "%XX".
std::string UrlEncode(const std::string& text);
std::string UrlDecode(const std::string& text);
// "name=value" pairs, both encoded, joined by "&" in order.
std::string ParamertersToString(const std::vector<Parameter>& params);

// Hands one try of the request to the engine's HTTP client.
bool sendRequest(const std::shared_ptr<RequestData>& pRequest);

} // namespace jqv::webapi
