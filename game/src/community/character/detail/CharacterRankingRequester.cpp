/*
 * Builds the ranking requests and checks their paths before they leave. A type name is looked up
 * in the sort table, its path format is filled with that name, and send() tests the result, puts
 * the requester's id in front of the parameters and hands everything to the web API. A refused
 * path still leads to an answer, delivered later through the scheduler, so callers wait for their
 * handler in both cases.
 */
#include "community/character/detail/CharacterRankingRequester.h"

#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "character/OwnManager.h"
#include "community/character/detail/CharacterRankingSortTable.h"
#include "community_model/CommunityNumbers.h"

#include "engine/loop/Director.h"

#include <cstdint>

namespace jqv {

namespace {

// The scheduler key owner of the refused requests' answers.
const char s_refusedRequests = 0;

// The member pointer chooses between the list and the summary format, so both share one lookup. An
// unknown type gives an empty path, which isSendableRankingPath() accepts.
std::string pathOf(const std::string& typeName,
                   std::string CharacterRankingSortTable::RankingSortInfo::*format)
{
    const CharacterRankingSortTable::RankingSortInfo* pInfo =
        CharacterRankingSortTable::getInstance()->getInfoByTypeName(typeName);
    if (!pInfo) {
        return std::string();
    }
    const checked_format::Result path = checked_format::formatText((*pInfo).*format, typeName);
    // A format that does not fit is only logged here; whether the resulting text is sent is
    // decided in send().
    if (!path.accepted) {
        log::push(log::Community, log::Error,
                  "[Ranking] the request path of \"%s\" is not a format of one text", typeName.c_str());
    }
    return path.text;
}

bool isDotSegment(const std::string& path, std::size_t begin, std::size_t end)
{
    const std::size_t length = end - begin;
    return (length == 1 && path[begin] == '.') || (length == 2 && path.compare(begin, 2, "..") == 0);
}

bool isRefusedCharacter(char c)
{
    // Plain char may be signed. Without the cast, bytes from 0x80 up would be negative, compare
    // below 0x20 and be refused.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f || c == '\\' || c == '?' || c == '#';
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A '%' that does not begin an escape of two hexadecimal digits (a format left unfilled).
bool isStrayPercent(const std::string& path, std::size_t index)
{
    // The size test comes first so that the two digits are read only when they exist: "a%2" is
    // refused, "a%2F" passes.
    return path[index] == '%' &&
           (index + 2 >= path.size() || !isHexDigit(path[index + 1]) || !isHexDigit(path[index + 2]));
}

std::uint64_t loginCUID()
{
    // Without an OwnManager the requester is sent as 0.
    const OwnManager* pOwn = OwnManager::getInstance();
    return pOwn ? pOwn->getLoginCUID() : 0;
}

} // namespace

std::string createRequestActionForList(const std::string& typeName)
{
    return pathOf(typeName, &CharacterRankingSortTable::RankingSortInfo::m_requestActionForList);
}

std::string createRequestActionForSummary(const std::string& typeName)
{
    return pathOf(typeName, &CharacterRankingSortTable::RankingSortInfo::m_requestActionForSummary);
}

bool isSendableRankingPath(const std::string& path)
{
    if (path.empty()) {
        return true;
    }
    if (path.front() == '/') {
        return false;
    }
    std::size_t begin = 0;
    bool firstSegment = true;
    // The comparison includes path.size() so that the empty segment after a trailing "/" is
    // visited too. The last segment sets begin to size + 1, which ends the loop.
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos) {
            end = path.size();
        }
        if (isDotSegment(path, begin, end)) {
            return false;
        }
        for (std::size_t index = begin; index < end; ++index) {
            // A colon in the first segment would read as a scheme.
            if (isRefusedCharacter(path[index]) || isStrayPercent(path, index) ||
                (firstSegment && path[index] == ':')) {
                return false;
            }
        }
        // From here on a colon is allowed: "a:b" is refused, "a/b:c" passes.
        firstSegment = false;
        begin = end + 1;
    }
    return true;
}

std::vector<webapi::Parameter> CharacterRankingRequester::rangeParameters(const Range& range)
{
    // The pair holds the higher-numbered rank first. For {20, 11} this gives offset 10 and limit
    // 10, ranks 11 to 20.
    const auto last = static_cast<long long>(range.first);
    const auto first = static_cast<long long>(range.second);
    return {{"offset", number(first - 1)}, {"limit", number(last - first + 1)}};
}

std::string CharacterRankingRequester::number(long long value)
{
    return std::to_string(value);
}

bool CharacterRankingRequester::send(const std::string& path,
                                     const std::vector<webapi::Parameter>& parameters,
                                     webapi::Callback receive)
{
    if (!isSendableRankingPath(path)) {
        log::push(log::Community, log::Error, "[Ranking] a request path from the texts is refused: not sent");
        // Each refusal gets its own key, "rankingRefused#1", then "#2", so several answers waiting
        // under the same owner stay distinct.
        static unsigned s_refusedCount = 0;
        const std::string key = "rankingRefused#" + std::to_string(++s_refusedCount);
        // Scheduled, not called directly, so the caller has its false back before the handler
        // runs. The lambda takes over the callback and with it whatever the callback keeps alive.
        engine::Director::getInstance().getScheduler().scheduleOnce(
            [receive = std::move(receive)](float) { receive(0, std::string()); }, &s_refusedRequests, 0.0f,
            key);
        return false;
    }
    std::vector<webapi::Parameter> all;
    // One more than the given parameters, for requester_cuid.
    all.reserve(parameters.size() + 1);
    all.push_back({"requester_cuid", community::toDecimal(loginCUID())});
    all.insert(all.end(), parameters.begin(), parameters.end());
    return webapi::Call(webapi::ApiType::Ranking, webapi::RequestType::GET, path, all, std::move(receive));
}

} // namespace jqv
