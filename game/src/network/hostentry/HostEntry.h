/*
 * Declares a static interface over one private instance that holds the known hosts and the name of
 * the current one. A load function has to run first; until then the getters answer with empty or
 * default values. Afterwards the switch functions pick the current host, and the URL getters
 * follow that choice on their next call. References to hosts and URLs point into the shared list,
 * so a caller that keeps one across a load or clear() must copy it.
 */
#pragma once

#include "base/json11/Json.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace jqv {

namespace replacer {
// A forward declaration is enough, as the class only passes vectors of Pattern by reference.
struct Pattern;
}

// The server directory read from the host entry document: the service state, the application
// version information and one host per world, one of them current. A host named "default" is the
// template of the others; its "${key}" placeholders take each world's environment values.
class HostEntry {
public:
    struct GameServerInfo {
        std::string ip;
        int port = 0;
    };

    struct WebViewURLs {
        std::string terms;
        std::string info;
        std::string news;
        std::string help;
        std::string support;
        std::string law;
        std::string inquiry;
        std::string warning;
        std::string guide;
    };

    // These defaults apply when the document has no version section at all; once the section
    // exists, the reader supplies its own default for each absent key.
    struct VersionInfo {
        std::string server;
        bool update = true;
        bool allow_connect_gmsv = false;
        bool prelaunch = false;
        bool serial_code = true;
        std::string href;
        std::string reviewUrl;
    };

    struct ServerInfo {
        // Unique in the list and the key for every lookup, stored with its placeholders already
        // expanded.
        std::string name;
        std::string title;
        std::string createTime;
        std::string caption;
        // One host may serve several world numbers.
        std::vector<int> worldNumber;
        std::vector<GameServerInfo> gameServers;
        // Maps an API key such as "chat" to its base URL, with a world's entries laid over the
        // template's.
        std::map<std::string, std::string> apiServers;
        std::string patchServerURL;
        WebViewURLs webViewUrls;
        bool authentication = false;
        // This flag and sortPriority are set by the layout alone and are not inherited from the
        // template.
        bool canCreateNewAccount = true;
        int sortPriority = 0;

        std::string toString() const;
    };

    static HostEntry& getInstance();

    // Loaded, the named host becomes current; without a name the first host stays current.
    static bool loadHostEntryFromText(const std::string& text, const std::string& hostName);
    static bool loadHostEntryFromJson(const json11::Json& document, const std::string& hostName);
    static bool loadHostEntry(const std::string& path, const std::string& hostName);
    static void clear();

    static bool isLoaded();
    static int getCusapiState();
    static VersionInfo getVersionInfomation();
    static const std::vector<ServerInfo>& getAllHosts();
    static const std::string& getCurrentHostName();
    static const ServerInfo& getCurrentHostInfo();
    static bool switchHost(const std::string& name);
    // Switches without logging the new host; the load functions use it too.
    static bool switchHostInternal(const std::string& name);
    static bool isTargetHostExist(const std::string& name);
    static std::string getHostNameFromWorldNumber(int worldNumber);
    static std::pair<ServerInfo, bool> getGameServerInfos(const std::string& name);
    static const std::vector<GameServerInfo>& getGameServers();
    static const std::string& getApiServerURL(const std::string& key);
    static const WebViewURLs& getWebViewURLs();
    static bool isAuthenticationEnabled();

    // These getters differ only in their key, which must match the "api" text in the document
    // exactly. The keys do not always follow the method names, as with "location" or "revcode2",
    // so check them before renaming either side.
    static const std::string& getURL_Chat() { return getApiServerURL("chat"); }
    static const std::string& getURL_Friend() { return getApiServerURL("friend"); }
    static const std::string& getURL_Clan() { return getApiServerURL("clan"); }
    static const std::string& getURL_Community() { return getApiServerURL("community"); }
    static const std::string& getURL_Mercenary() { return getApiServerURL("mercenary"); }
    static const std::string& getURL_Job() { return getApiServerURL("job"); }
    static const std::string& getURL_ServiceState() { return getApiServerURL("service_state"); }
    static const std::string& getURL_Character() { return getApiServerURL("character"); }
    static const std::string& getURL_Party() { return getApiServerURL("party"); }
    static const std::string& getURL_Item() { return getApiServerURL("item"); }
    static const std::string& getURL_Account() { return getApiServerURL("account"); }
    static const std::string& getURL_Ranking() { return getApiServerURL("ranking"); }
    static const std::string& getURL_PushNotification() { return getApiServerURL("push_notification"); }
    static const std::string& getURL_Bind() { return getApiServerURL("quelda_guest_bind"); }
    static const std::string& getURL_Authentication() { return getApiServerURL("authentication"); }
    static const std::string& getURL_InAppPurchase() { return getApiServerURL("in_app_purchase"); }
    static const std::string& getURL_RevCode() { return getApiServerURL("revcode2"); }
    static const std::string& getURL_Ad() { return getApiServerURL("ad"); }
    static const std::string& getURL_UseMockLocationCheck() { return getApiServerURL("location"); }
    static const std::string& getURL_RebateCard() { return getApiServerURL("rebate_card"); }
    static const std::string& getURL_Patch();

private:
    // Private, so getInstance() holds the only instance.
    HostEntry() = default;

    void setupHostsInfo(const json11::Json& worlds);
    void setupWorldLayout(const json11::Json& layout);
    void parseHostInfo(const std::string& name, const json11::Json& json, const ServerInfo* pHostTemplate,
                       const std::vector<replacer::Pattern>& patterns);
    ServerInfo& hostNamed(const std::string& name);
    ServerInfo* findHost(const std::string& name);
    void readVersionInformation(const json11::Json& information);

    // True only if the last load produced at least one host.
    bool m_loaded = false;
    // Kept as a name because sorting moves the hosts around.
    std::string m_currentHostName;
    std::vector<ServerInfo> m_hosts;
    VersionInfo m_versionInfo;
    int m_cusapiState = 0;
};

} // namespace jqv
