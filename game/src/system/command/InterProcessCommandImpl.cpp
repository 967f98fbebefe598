/*
 * Turns a launch URI into a command with decoded parameters, remembers them and informs the
 * listeners. setURI has the URI split by LaunchUri, then parseQuery writes each pair both to the
 * command's stored map and to a fresh map, and the delegate receives the fresh one. getParamater
 * reads the stored map, so it can also return a key that came with an earlier URI.
 */
#include "system/command/InterProcessCommandImpl.h"

#include "base/logging/Log.h"
#include "system/command/LaunchUri.h"

#include <curl/curl.h>

#include <memory>

namespace jqv {

namespace {

// libcurl's unescape: "%XX" becomes that byte, anything else (a "+", a malformed escape) stays.
std::string percentDecode(const std::string& text)
{
    int length = 0;
    // libcurl allocates the result, so curl_free has to release it. The returned length is used
    // because a decoded "%00" may leave a zero byte inside the text.
    std::unique_ptr<char, decltype(&curl_free)> pDecoded(
        curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length), &curl_free);
    if (!pDecoded) {
        return text;
    }
    return std::string(pDecoded.get(), static_cast<std::size_t>(length));
}

} // namespace

InterProcessCommandImpl& InterProcessCommandImpl::getInstance()
{
    static InterProcessCommandImpl instance;
    return instance;
}

InterProcessCommandImpl::InterProcessCommandImpl() : m_event(m_delegate)
{
}

void InterProcessCommandImpl::setURI(const std::string& uri)
{
    log::push(log::DebugChannel, log::Debug, "%s", uri.c_str());
    const std::optional<LaunchUri> parts = LaunchUri::parse(uri);
    if (!parts) {
        log::push(log::Application, log::Warning, "Failed to parse uri. uri=%s", uri.c_str());
        return;
    }
    // This creates the command's entry even when the URI has no query.
    Parameters& stored = m_commands[parts->command];
    const Parameters parameters = parseQuery(parts->query, stored);
    // Called after the store is updated, so a listener that calls getParamater already gets the
    // new values.
    m_delegate(parts->command, parameters);
    log::push(log::DebugChannel, log::Debug, "----");
}

InterProcessCommandImpl::Parameters InterProcessCommandImpl::parseQuery(const std::string& query,
                                                                        Parameters& stored)
{
    Parameters parameters;
    std::size_t tokenStart = 0;
    // For "a=1&&b" the tokens are "a=1" from 0, an empty one at 4, which is dropped, and "b" at 5.
    // tokenStart then becomes 7, past the size of 6, and the loop ends.
    while (tokenStart <= query.size()) {
        std::size_t tokenEnd = query.find('&', tokenStart);
        if (tokenEnd == std::string::npos) {
            tokenEnd = query.size();
        }
        if (tokenEnd > tokenStart) {
            const std::string token = query.substr(tokenStart, tokenEnd - tokenStart);
            const std::size_t equals = token.find('=');
            // Splitting comes before decoding, so an encoded "%3D" stays inside its key or value.
            // Only the first "=" splits: "a=b=c" gives the value "b=c". Without "=", substr takes
            // the whole token as the key and the value is empty.
            const std::string key = percentDecode(token.substr(0, equals));
            const std::string value =
                equals == std::string::npos ? std::string() : percentDecode(token.substr(equals + 1));
            // A repeated key overwrites the earlier value, so the last one in the URI wins.
            stored[key] = value;
            parameters[key] = value;
            log::push(log::DebugChannel, log::Debug, "%s : %s", key.c_str(), value.c_str());
        }
        tokenStart = tokenEnd + 1;
    }
    return parameters;
}

std::optional<std::string> InterProcessCommandImpl::getParamater(const std::string& command,
                                                                 const std::string& key) const
{
    // Using find keeps a lookup of an unknown command from adding an empty entry.
    const auto found = m_commands.find(command);
    if (found == m_commands.end()) {
        return std::nullopt;
    }
    const auto value = found->second.find(key);
    if (value == found->second.end()) {
        return std::nullopt;
    }
    return value->second;
}

} // namespace jqv
