/*
 * Builds the server directory from a JSON document and answers lookups on it. A load clears the
 * old state, reads the service state and version data, then turns the world elements into hosts
 * and applies the layout to them. The element named "default" is parsed first and serves as a
 * template: its texts keep their placeholders until each world fills them with its own environment
 * values. All functions share one instance, and the current host is stored by name, not by
 * pointer, so that sorting the list cannot change which host is meant.
 */
#include "network/hostentry/HostEntry.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "base/utility/JsonUtility.h"
#include "base/utility/Replacer.h"
#include "resource/ResourceManager.h"
#include "resource/resources/Json11Resource.h"

#include <algorithm>

namespace jqv {
namespace {

using json11::Json;
using replacer::Pattern;

// Marks the template element. It also ends up as an ordinary entry in the host list, so code that
// wants real worlds has to skip this name.
const char* const kDefaultHostName = "default";

// The format needs exactly one %s, which receives the host name.
void logMissing(const char* format, const std::string& hostName)
{
    log::push(log::Network, log::Error, format, hostName.c_str());
}

// Overlays the element's "env" entries on the base patterns and returns the merged list. With a
// base of "${region}" = "eu" and an entry {"region": "us"}, the result holds "${region}" = "us";
// base placeholders the element doesn't name stay as they were.
std::vector<Pattern> parseEnvironmentValues(const Json& element, const std::vector<Pattern>& base)
{
    std::vector<Pattern> patterns = base;
    const Json& environment = element["env"];
    if (!environment.is_array()) {
        return patterns;
    }
    for (const Json& member : environment.array_items()) {
        if (!member.is_object() || member.object_items().empty()) {
            continue;
        }
        // Each array member is meant to hold a single pair. json11 keeps objects in a sorted map,
        // so of several keys only the alphabetically first is used.
        const auto& first = *member.object_items().begin();
        const std::string placeholder = "${" + first.first + "}";
        // A value that is not a string, such as a number, becomes an empty text, and the
        // placeholder is then replaced by nothing.
        const std::string value = first.second.is_string() ? first.second.string_value() : std::string();
        const auto existing = std::find_if(patterns.begin(), patterns.end(), [&](const Pattern& pattern) {
            return pattern.placeholder == placeholder;
        });
        // Overwriting in place keeps one pattern per placeholder; appending instead would leave
        // the inherited value ahead of the new one.
        if (existing != patterns.end()) {
            existing->value = value;
        } else {
            patterns.push_back(Pattern{placeholder, value});
        }
    }
    return patterns;
}

// Takes the element's own text, else the inherited one, else an empty string, and expands the
// placeholders last, so an inherited template text gets this world's values.
std::string readText(const Json& json, const char* key, const std::string* pInherited,
                     const char* missingFormat, const std::string& hostName,
                     const std::vector<Pattern>& patterns)
{
    const std::string text =
        json::getJsonStringValueOrDefault(json[key], pInherited ? *pInherited : std::string());
    // Tested before the replacement, so only absent data is logged, not a text whose placeholders
    // expand to nothing. The empty text is still returned and loading goes on.
    if (text.empty()) {
        logMissing(missingFormat, hostName);
    }
    return replacer::Replace(text, patterns);
}

// Fills each slot from the first element that has its name and a string URL. A slot without a
// match keeps its previous content, which is how the template's pages survive when a world
// overrides only some of them. Names outside the table are ignored, so a new page needs a row here
// as well as a field in WebViewURLs.
void readWebViews(const Json& webviews, HostEntry::WebViewURLs& urls, const std::vector<Pattern>& patterns)
{
    const std::pair<const char*, std::string*> slots[] = {
        {"terms", &urls.terms},     {"info", &urls.info},       {"news", &urls.news},
        {"help", &urls.help},       {"support", &urls.support}, {"law", &urls.law},
        {"inquiry", &urls.inquiry}, {"warning", &urls.warning}, {"guide", &urls.guide},
    };
    for (const auto& [name, pUrl] : slots) {
        for (const Json& element : webviews.array_items()) {
            if (element["name"].string_value() == name && element["url"].is_string()) {
                *pUrl = replacer::Replace(element["url"].string_value(), patterns);
                break;
            }
        }
    }
}

// Works on the template's unexpanded URLs and leaves them untouched, since the next world needs
// their placeholders again. A field added to WebViewURLs must be added here too, or worlds will
// not inherit it.
HostEntry::WebViewURLs replaced(const HostEntry::WebViewURLs& urls, const std::vector<Pattern>& patterns)
{
    HostEntry::WebViewURLs result;
    result.terms = replacer::Replace(urls.terms, patterns);
    result.info = replacer::Replace(urls.info, patterns);
    result.news = replacer::Replace(urls.news, patterns);
    result.help = replacer::Replace(urls.help, patterns);
    result.support = replacer::Replace(urls.support, patterns);
    result.law = replacer::Replace(urls.law, patterns);
    result.inquiry = replacer::Replace(urls.inquiry, patterns);
    result.warning = replacer::Replace(urls.warning, patterns);
    result.guide = replacer::Replace(urls.guide, patterns);
    return result;
}

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

// The function-local static is built on first use, so the order of static initialisation in other
// files doesn't matter.
HostEntry& HostEntry::getInstance()
{
    static HostEntry instance;
    return instance;
}

// Returns before anything is cleared when the text does not parse, so a malformed document leaves
// the directory loaded earlier in place.
bool HostEntry::loadHostEntryFromText(const std::string& text, const std::string& hostName)
{
    std::string error;
    const Json document = Json::parse(text, error);
    if (!error.empty()) {
        log::push(log::Network, log::Error, "[loadHostEntryFromText]Not HostEntry data. error:%s",
                  error.c_str());
        return false;
    }
    return loadHostEntryFromJson(document, hostName);
}

// Replaces the whole directory. Once this starts the old hosts are gone, so a document without a
// world array returns false and leaves nothing loaded. An empty world array returns true, yet
// isLoaded() stays false because there is no host.
bool HostEntry::loadHostEntryFromJson(const Json& document, const std::string& hostName)
{
    HostEntry& entry = getInstance();
    clear();

    // The states are 0 for missing or unknown, 1 for running and 2 for maintenance. It is set on
    // every path here because clear() does not reset it.
    const Json& cusapiState = document["cusapi_state"];
    if (cusapiState.is_null()) {
        entry.m_cusapiState = 0;
        log::push(log::Network, log::Error, "Not Cusapi State.");
    } else if (cusapiState.string_value() == "running") {
        entry.m_cusapiState = 1;
    } else if (cusapiState.string_value() == "maintenance") {
        entry.m_cusapiState = 2;
    } else {
        entry.m_cusapiState = 0;
    }

    const Json& versionInformation = document["version_information"];
    if (versionInformation.is_null()) {
        log::push(log::Network, log::Error, "Not Version Infomation.");
    } else {
        entry.readVersionInformation(versionInformation);
    }

    const Json& worlds = document["world"];
    if (!worlds.is_array()) {
        log::push(log::Network, log::Error, "Not HostEntry data.");
        return false;
    }
    // The order matters: the layout finds hosts by name and therefore needs them built. The
    // current host is also chosen before the layout sorts the list, so sort priority has no
    // influence on it.
    entry.setupHostsInfo(worlds);
    entry.setupWorldLayout(document["world_layout"]);
    // No name asks for no host: the first stays current, as the login does before it picks the world's.
    if (!hostName.empty()) {
        // An unknown name is logged and the first host stays current; the load still counts as
        // successful.
        switchHostInternal(hostName);
    }
    return true;
}

// Blocks until the resource is loaded. A missing resource returns early and keeps the existing
// directory, whereas an unusable document has already cleared it.
bool HostEntry::loadHostEntry(const std::string& path, const std::string& hostName)
{
    const auto pResource = ResourceManager::loadBlockWait<Json11Resource>(path);
    if (!pResource) {
        log::push(log::Network, log::Error, "[HostEntry] Load resource failed.");
        return false;
    }
    const bool loaded = loadHostEntryFromJson(pResource->getJson(), hostName);
    // Only a rejected document is unloaded here; after a success the resource stays with the
    // manager.
    if (!loaded) {
        ResourceManager::unload(path);
    }
    return loaded;
}

// Drops all hosts, which invalidates references handed out by the getters. m_cusapiState keeps its
// value, but getCusapiState() hides it behind isLoaded() and answers 0.
void HostEntry::clear()
{
    HostEntry& entry = getInstance();
    entry.m_loaded = false;
    entry.m_currentHostName.clear();
    entry.m_hosts.clear();
    entry.m_versionInfo = VersionInfo();
}

void HostEntry::readVersionInformation(const Json& information)
{
    // The defaults for absent keys differ from those of VersionInfo in one place: a section
    // without "update" gives false, while a document without the whole section keeps the struct's
    // true.
    m_versionInfo.server = json::getJsonStringValueOrDefault(information["server"], "");
    m_versionInfo.update = json::getJsonBooleanValueOrDefault(information["update"], false);
    m_versionInfo.allow_connect_gmsv =
        json::getJsonBooleanValueOrDefault(information["allow_connect_gmsv"], false);
    m_versionInfo.prelaunch = json::getJsonBooleanValueOrDefault(information["prelaunch"], false);
    m_versionInfo.serial_code = json::getJsonBooleanValueOrDefault(information["serial_code"], true);
    m_versionInfo.href = json::getJsonStringValueOrDefault(information["href"], "");
    // The review page has no member in the server's own format; a host entry may name it.
    m_versionInfo.reviewUrl = json::getJsonStringValueOrDefault(information["review_url"], "");
}

// Goes through the elements twice so that the template is ready before any world is parsed,
// wherever "default" stands in the document. Elements without a name are reported in the first
// pass and skipped silently in the second.
void HostEntry::setupHostsInfo(const Json& worlds)
{
    std::vector<Pattern> basePatterns;
    ServerInfo hostTemplate;
    bool hasTemplate = false;
    for (const Json& element : worlds.array_items()) {
        const std::string name = json::getJsonStringValueOrDefault(element["name"], "");
        if (name.empty()) {
            debug::logAssertFailure(("invalid hostentry json data.[" + element.string_value() + "]").c_str());
            continue;
        }
        if (name != kDefaultHostName) {
            continue;
        }
        // Parsed with no patterns, so placeholders such as "${region}" stay in the stored texts
        // for the worlds to fill.
        parseHostInfo(name, element, nullptr, {});
        basePatterns = parseEnvironmentValues(element, {});
        // A copy is needed: adding hosts can reallocate m_hosts, and a pointer to the entry inside
        // it would then dangle.
        hostTemplate = hostNamed(name);
        hasTemplate = true;
    }
    for (const Json& element : worlds.array_items()) {
        const std::string name = element["name"].string_value();
        if (name.empty() || name == kDefaultHostName) {
            continue;
        }
        // Starts again from the template's patterns for every world, so one world's environment
        // values do not leak into the next.
        std::vector<Pattern> patterns = parseEnvironmentValues(element, basePatterns);
        replacer::Prepare(patterns);
        parseHostInfo(name, element, hasTemplate ? &hostTemplate : nullptr, patterns);
    }
    m_loaded = !m_hosts.empty();
    if (m_loaded) {
        // With a template in the document this is "default", since the first pass added it before
        // the worlds.
        m_currentHostName = m_hosts.front().name;
    }
}

// The pointer refers into m_hosts and holds only until the list grows, is sorted or is cleared.
HostEntry::ServerInfo* HostEntry::findHost(const std::string& name)
{
    const auto found = std::find_if(m_hosts.begin(), m_hosts.end(),
                                    [&](const ServerInfo& host) { return host.name == name; });
    return found != m_hosts.end() ? &*found : nullptr;
}

// Finds or creates the entry. Since hosts are added nowhere else, names stay unique and a repeated
// element updates the host already there. The reference is good until the next host is added.
HostEntry::ServerInfo& HostEntry::hostNamed(const std::string& name)
{
    if (ServerInfo* pExisting = findHost(name)) {
        return *pExisting;
    }
    m_hosts.emplace_back();
    m_hosts.back().name = name;
    return m_hosts.back();
}

// Fills one host from its element, field by field, and falls back to the template where the
// element is silent. Without a template, missing fields are logged and stay empty, but the host is
// kept.
void HostEntry::parseHostInfo(const std::string& name, const Json& json, const ServerInfo* pHostTemplate,
                              const std::vector<Pattern>& patterns)
{
    // The name is expanded too: "world_${region}" with region "us" is stored as "world_us", and
    // lookups and the layout have to use that form.
    ServerInfo& host = hostNamed(replacer::Replace(name, patterns));
    const std::string& hostName = host.name;

    host.title = readText(json, "title", pHostTemplate ? &pHostTemplate->title : nullptr,
                          "%s had no Title data.", hostName, patterns);
    host.createTime = readText(json, "create_time", pHostTemplate ? &pHostTemplate->createTime : nullptr,
                               "%s had no CreateTime data.", hostName, patterns);
    host.caption = readText(json, "caption", pHostTemplate ? &pHostTemplate->caption : nullptr,
                            "%s had no Caption data.", hostName, patterns);

    const Json& worldNumbers = json["worldnumber"];
    // A non-empty list replaces the template's completely; an absent or empty one inherits it.
    if (worldNumbers.is_array() && !worldNumbers.array_items().empty()) {
        for (const Json& number : worldNumbers.array_items()) {
            host.worldNumber.push_back(json::getJsonS32ValueOrDefault(number, 0));
        }
    } else if (pHostTemplate) {
        host.worldNumber = pHostTemplate->worldNumber;
    } else {
        logMissing("%s had no WorldNumber data.", hostName);
    }

    const Json& gameServers = json["gameserver"];
    if (gameServers.is_array() && !gameServers.array_items().empty()) {
        for (const Json& server : gameServers.array_items()) {
            host.gameServers.push_back(
                GameServerInfo{server["ip"].string_value(), server["port"].int_value()});
        }
    } else if (pHostTemplate) {
        host.gameServers = pHostTemplate->gameServers;
    } else {
        logMissing("%s had no GameServer data.", hostName);
    }
    // Runs after the choice above, so that both own and inherited addresses are expanded.
    for (GameServerInfo& server : host.gameServers) {
        server.ip = replacer::Replace(server.ip, patterns);
    }

    const Json& apiServers = json["apiserver"];
    if (apiServers.is_array()) {
        // Unlike the game servers, API servers are merged by key. If the template has chat = A and
        // item = B and the world lists only chat = C, the host gets chat = C and item = B.
        if (pHostTemplate) {
            host.apiServers = pHostTemplate->apiServers;
        }
        for (const Json& server : apiServers.array_items()) {
            host.apiServers[server["api"].string_value()] = server["url"].string_value();
        }
    } else if (pHostTemplate) {
        host.apiServers = pHostTemplate->apiServers;
    } else {
        logMissing("%s had no ApiServer data.", hostName);
    }
    for (auto& [key, url] : host.apiServers) {
        url = replacer::Replace(url, patterns);
    }

    const Json& patchServer = json["patchserver"];
    std::string patchUrl = patchServer["url"].string_value();
    if (patchUrl.empty()) {
        if (pHostTemplate) {
            patchUrl = pHostTemplate->patchServerURL;
        } else {
            logMissing("%s had no PatchServer data.", hostName);
        }
    }
    host.patchServerURL = replacer::Replace(patchUrl, patterns);

    const Json& authentication = json["authentication"];
    // Only a JSON boolean counts; a string such as "true" is treated as absent and the template's
    // value applies.
    if (authentication.is_bool()) {
        host.authentication = authentication.bool_value();
    } else {
        host.authentication = pHostTemplate ? pHostTemplate->authentication : false;
    }

    // The inherited pages have to go in first, because readWebViews then overwrites just the ones
    // this world names. The other way round the template would erase them.
    if (pHostTemplate) {
        host.webViewUrls = replaced(pHostTemplate->webViewUrls, patterns);
    }
    const Json& webviews = json["webview"];
    if (webviews.is_array()) {
        readWebViews(webviews, host.webViewUrls, patterns);
    } else if (!pHostTemplate) {
        logMissing("%s had no WebViewUrls data.", hostName);
    }
}

// Applies display data to hosts that already exist; names it cannot find are skipped. Keys left
// out keep the host's present value, so a layout may change the title alone.
void HostEntry::setupWorldLayout(const Json& layout)
{
    if (!layout.is_array()) {
        return;
    }
    for (const Json& element : layout.array_items()) {
        ServerInfo* pHost = findHost(element["name"].string_value());
        if (!pHost) {
            continue;
        }
        pHost->title = json::getJsonStringValueOrDefault(element["title"], pHost->title);
        pHost->caption = json::getJsonStringValueOrDefault(element["caption"], pHost->caption);
        pHost->canCreateNewAccount =
            json::getJsonBooleanValueOrDefault(element["can_create_new_account"], pHost->canCreateNewAccount);
        pHost->sortPriority = json::getJsonS32ValueOrDefault(element["sort_priority"], pHost->sortPriority);
    }
    // Puts higher priorities first, and the stable sort keeps equal ones in their earlier order:
    // A, B, C with 0, 5, 0 becomes B, A, C.
    std::stable_sort(m_hosts.begin(), m_hosts.end(), [](const ServerInfo& a, const ServerInfo& b) {
        return a.sortPriority > b.sortPriority;
    });
}

// Logs a warning on each call made before a load, so it also acts as the guard in several getters.
bool HostEntry::isLoaded()
{
    if (!getInstance().m_loaded) {
        log::push(log::Network, log::Warning, "HostEntry is not initialization.");
        return false;
    }
    return true;
}

int HostEntry::getCusapiState()
{
    return isLoaded() ? getInstance().m_cusapiState : 0;
}

HostEntry::VersionInfo HostEntry::getVersionInfomation()
{
    return isLoaded() ? getInstance().m_versionInfo : VersionInfo();
}

// Includes the "default" template if the document had one. An empty list, without a warning, means
// nothing is loaded.
const std::vector<HostEntry::ServerInfo>& HostEntry::getAllHosts()
{
    return getInstance().m_hosts;
}

const std::string& HostEntry::getCurrentHostName()
{
    return getInstance().m_currentHostName;
}

// Gives a valid reference in every state: a blank static host when the list is empty, the first
// host if the current name is not found, else the current host. The callers can therefore read
// fields without a check.
const HostEntry::ServerInfo& HostEntry::getCurrentHostInfo()
{
    static const ServerInfo kNoHost;
    HostEntry& entry = getInstance();
    if (entry.m_hosts.empty()) {
        return kNoHost;
    }
    const ServerInfo* pCurrent = entry.findHost(entry.m_currentHostName);
    return pCurrent ? *pCurrent : entry.m_hosts.front();
}

// Does the same as switchHostInternal but logs the new host's data on success. On failure the
// previous host stays current.
bool HostEntry::switchHost(const std::string& name)
{
    if (!switchHostInternal(name)) {
        return false;
    }
    log::push(log::Network, log::Information, "=========== Switch Host ===========");
    log::push(log::Network, log::Information, "Hostname:%s", name.c_str());
    log::push(log::Network, log::Debug, getCurrentHostInfo().toString());
    log::push(log::Network, log::Information, "===================================");
    return true;
}

bool HostEntry::switchHostInternal(const std::string& name)
{
    // Checking first keeps the rule that m_currentHostName names an entry of the list whenever
    // hosts are loaded.
    if (!isTargetHostExist(name)) {
        log::push(log::Network, log::Error, "Target host %s is not exist.", name.c_str());
        return false;
    }
    getInstance().m_currentHostName = name;
    return true;
}

bool HostEntry::isTargetHostExist(const std::string& name)
{
    return getInstance().findHost(name) != nullptr;
}

// Returns the first match in list order, which is the sorted order after a layout, or an empty
// string if no host has the number.
std::string HostEntry::getHostNameFromWorldNumber(int worldNumber)
{
    log::push(log::Network, log::Information, "Target worldNumber %d.", worldNumber);
    for (const ServerInfo& host : getInstance().m_hosts) {
        // Worlds can inherit the template's numbers, and the template often precedes them, so
        // without this skip it could be returned in their place.
        if (host.name == kDefaultHostName) {
            continue;
        }
        if (std::find(host.worldNumber.begin(), host.worldNumber.end(), worldNumber) !=
            host.worldNumber.end()) {
            return host.name;
        }
    }
    return std::string();
}

// Returns a copy of the host with a found flag, so the result stays usable after a reload; on
// false the host is blank.
std::pair<HostEntry::ServerInfo, bool> HostEntry::getGameServerInfos(const std::string& name)
{
    const ServerInfo* pHost = getInstance().findHost(name);
    return pHost ? std::make_pair(*pHost, true) : std::make_pair(ServerInfo(), false);
}

const std::vector<HostEntry::GameServerInfo>& HostEntry::getGameServers()
{
    static const std::vector<GameServerInfo> kNoServers;
    return isLoaded() ? getCurrentHostInfo().gameServers : kNoServers;
}

// Looks the key up in the current host only. An unknown key gives an empty string and no log
// entry, and the static behind it keeps that reference valid.
const std::string& HostEntry::getApiServerURL(const std::string& key)
{
    static const std::string kNoUrl;
    if (!isLoaded()) {
        return kNoUrl;
    }
    const auto& servers = getCurrentHostInfo().apiServers;
    const auto found = servers.find(key);
    return found != servers.end() ? found->second : kNoUrl;
}

// Has its own field instead of an API key, and before a load it returns the blank host's empty
// string without a warning.
const std::string& HostEntry::getURL_Patch()
{
    return getCurrentHostInfo().patchServerURL;
}

const HostEntry::WebViewURLs& HostEntry::getWebViewURLs()
{
    return getCurrentHostInfo().webViewUrls;
}

bool HostEntry::isAuthenticationEnabled()
{
    return getCurrentHostInfo().authentication;
}

// Builds a multi-line dump for the log. Every number is followed by a comma, so 3 and 7 print as
// "[ 3, 7, ]"; API servers come out in key order because they are kept in a map. The sort priority
// is not printed.
std::string HostEntry::ServerInfo::toString() const
{
    std::string text = name + " [\n";
    text += "\ttitle : " + title + "\n";
    text += "\tcaption : " + caption + "\n";
    text += std::string("\tcanCreateNewAccount : ") + boolText(canCreateNewAccount) + "\n";
    text += "\tcreateTime : " + createTime + "\n";
    text += "\tworldNumber : [ ";
    for (int number : worldNumber) {
        text += std::to_string(number) + ", ";
    }
    text += "]\n";
    text += "\tgameServers :\n";
    for (const GameServerInfo& server : gameServers) {
        text += "\t\t" + server.ip + " : " + std::to_string(server.port) + "\n";
    }
    text += "\tapiServers :\n";
    for (const auto& [key, url] : apiServers) {
        text.append("\t\t").append(key).append(" : ").append(url).append("\n");
    }
    text += "\tpatchServerURL : " + patchServerURL + "\n";
    text += std::string("\tauthentication : ") + boolText(authentication) + "\n";
    text += "\twebViewUrls :\n";
    text += "\t\tterms : " + webViewUrls.terms + "\n";
    text += "\t\tinfo : " + webViewUrls.info + "\n";
    text += "\t\tnews : " + webViewUrls.news + "\n";
    text += "\t\thelp : " + webViewUrls.help + "\n";
    text += "\t\tsupport : " + webViewUrls.support + "\n";
    text += "\t\tlaw : " + webViewUrls.law + "\n";
    text += "\t\tinquiry : " + webViewUrls.inquiry + "\n";
    text += "\t\twarning : " + webViewUrls.warning + "\n";
    text += "\t\tguide : " + webViewUrls.guide + "\n";
    text += "]";
    return text;
}

} // namespace jqv
