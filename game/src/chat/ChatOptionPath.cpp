/*
 * Reads a path from the localized option table, checks it and starts a chat API request with it;
 * the answer is parsed in a separate step. The caller's receive callback gets the raw answer and
 * can pass its status and body to parseChatOptionTable.
 */
#include "chat/ChatOptionPath.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "system/localize/LocalizeText.h"

#include <cctype>
#include <utility>

namespace jqv::chat {

namespace {

bool isUnreserved(char c)
{
    // The cast is needed because std::isalnum is undefined for negative char values, which bytes
    // above 127 can be.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.' || c == '_' || c == '~';
}

bool isGoodSegment(const std::string& segment)
{
    if (segment.empty() || segment == "." || segment == "..") {
        return false;
    }
    for (char c : segment) {
        if (!isUnreserved(c)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool isRelativeChatApiPath(const std::string& path)
{
    const std::size_t queryAt = path.find('?');
    // Without a "?" queryAt is npos and substr returns the whole path. "a/b?x=1" gives the route
    // "a/b".
    const std::string route = path.substr(0, queryAt);
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = route.find('/', start);
        // A leading, trailing or doubled slash yields an empty segment and is refused: "a//b"
        // fails on the second pass.
        if (!isGoodSegment(
                route.substr(start, slash == std::string::npos ? std::string::npos : slash - start))) {
            return false;
        }
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    if (queryAt == std::string::npos) {
        return true;
    }
    for (char c : path.substr(queryAt + 1)) {
        // A second "?" is refused here, as is a slash inside the query.
        if (!isUnreserved(c) && c != '=' && c != '&') {
            return false;
        }
    }
    return true;
}

bool requestChatOptionTable(const char* pathKey, webapi::Callback receive)
{
    const json11::Json& pathValue = LocalizeText::get("chat_option", pathKey);
    // A missing or non-text entry becomes an empty path, which the check below refuses.
    const std::string path = pathValue.is_string() ? pathValue.string_value() : std::string();
    if (!isRelativeChatApiPath(path)) {
        log::push(log::Chat, log::Error, "[chat] the path of %s is not a relative path.", pathKey);
        return false;
    }
    return webapi::Call(webapi::ApiType::Chat, webapi::RequestType::GET, path, {}, std::move(receive));
}

bool parseChatOptionTable(int status, const std::string& body, json11::Json& value)
{
    if (status < 200 || status > 299) {
        return false;
    }
    std::string error;
    value = json11::Json::parse(body, error);
    return error.empty();
}

} // namespace jqv::chat
