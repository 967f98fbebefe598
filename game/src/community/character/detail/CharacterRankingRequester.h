#pragma once

#include "network/webapi/Parameter.h"
#include "network/webapi/RequestData.h"
#include "network/webapi/WebApi.h"

#include <string>
#include <utility>
#include <vector>

namespace jqv {

// The request paths of a ranking type from the ranking type table; empty for a type not in it.
std::string createRequestActionForList(const std::string& typeName);
std::string createRequestActionForSummary(const std::string& typeName);

// True when a path built from the downloaded texts may be appended to the ranking API's address:
// empty, or a relative URL path without a scheme, a leading "/", a "." or ".." segment, a backslash,
// whitespace, a control character, "?", "#" or a '%' that does not begin an escape.
bool isSendableRankingPath(const std::string& path);

// The ranking web API's requests, each a GET naming the logged-in character as the requester. The
// answer goes, unparsed, to a member of the target, which is kept alive until then. A path that is
// not sendable sends nothing: the member is called on the next frame with status 0.
class CharacterRankingRequester {
public:
    // The last (highest-numbered) rank wanted, then the first; both 1-based and inclusive.
    using Range = std::pair<int, int>;
    template <class Target> using Handler = void (Target::*)(int, const std::string&);

    static constexpr const char* kSummaryPickUp = "ranktop,myself,rookie";
    static constexpr const char* kSummaryMyself = "myself";

    template <class Target>
    static bool requestTopHunters(Target* pTarget, Handler<Target> handler, const std::string& typeName,
                                  int limit)
    {
        return send(createRequestActionForList(typeName), {{"offset", "0"}, {"limit", number(limit)}},
                    webapi::targetCallback(pTarget, handler));
    }
    template <class Target>
    static bool requestMyselfPage(Target* pTarget, Handler<Target> handler, const std::string& typeName)
    {
        return send(createRequestActionForList(typeName), {{"page", "myself"}},
                    webapi::targetCallback(pTarget, handler));
    }
    template <class Target>
    static bool requestRange(Target* pTarget, Handler<Target> handler, const std::string& typeName,
                             const Range& range)
    {
        return send(createRequestActionForList(typeName), rangeParameters(range),
                    webapi::targetCallback(pTarget, handler));
    }
    template <class Target>
    static bool requestPage(Target* pTarget, Handler<Target> handler, const std::string& typeName, int page)
    {
        return send(createRequestActionForList(typeName), {{"page", number(page)}},
                    webapi::targetCallback(pTarget, handler));
    }
    template <class Target>
    static bool requestMyself(Target* pTarget, Handler<Target> handler, const std::string& typeName)
    {
        return send(createRequestActionForSummary(typeName), {{"types", kSummaryMyself}},
                    webapi::targetCallback(pTarget, handler));
    }
    template <class Target>
    static bool requestPagePickUp(Target* pTarget, Handler<Target> handler, const std::string& typeName)
    {
        return send(createRequestActionForSummary(typeName), {{"types", kSummaryPickUp}},
                    webapi::targetCallback(pTarget, handler));
    }

    // "offset" (first rank less 1) and "limit" (the number of ranks) of a range, computed in 64 bits.
    static std::vector<webapi::Parameter> rangeParameters(const Range& range);

private:
    static std::string number(long long value);
    // "requester_cuid" first, then the parameters. False when nothing was sent.
    static bool send(const std::string& path, const std::vector<webapi::Parameter>& parameters,
                     webapi::Callback receive);
};

} // namespace jqv
