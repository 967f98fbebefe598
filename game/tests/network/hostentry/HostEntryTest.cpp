/*
 * Loads host entry documents from JSON text and checks the worlds, URLs and log lines that result.
 * A world named "default" acts as a template: other worlds inherit the fields they lack, and
 * `${key}` placeholders are filled from the merged env values. HostEntry keeps its data and
 * current host in static state, so a successful load replaces what was there and the getters then
 * answer for the current host. Refused documents and absent fields are recognised by their log
 * lines.
 */
#include "../NetworkTestLog.h"

#include "network/hostentry/HostEntry.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::HostEntry;

// Names in list order, so that the sorting done by world_layout can be compared as well.
std::vector<std::string> hostNames()
{
    std::vector<std::string> names;
    for (const auto& host : HostEntry::getAllHosts()) {
        names.push_back(host.name);
    }
    return names;
}

// HostEntry is static, so it is cleared after each test; otherwise the next one would begin with a
// loaded document.
class HostEntryTest : public ::testing::Test {
protected:
    ~HostEntryTest() override { HostEntry::clear(); }

    engine::testing::Harness harness;
    NetworkTestLog log{harness};
};

TEST_F(HostEntryTest, TemplateAndEnvironmentPatternsFillEachWorld)
{
    const struct {
        const char* what;
        // An env is an array of objects, and each object gives one pair, the first in key order.
        // {"b":"B","a":"A"} therefore defines only a, and "${a}${b}" becomes "A${b}"; separate
        // objects are needed for two values.
        const char* document;
        const char* host;
        const char* key;
        // Null where the text is not compared: for the cycle a to b to a it matters only that
        // loading comes to an end.
        const char* expectedUrl;
    } cases[] = {
        {"a world's own value overrides the template's",
         R"({"world":[{"name":"default","apiserver":[{"api":"chat","url":"http://${h}/chat"}],"env":[{"h":"base"}]},
                      {"name":"w1","env":[{"h":"one"}]}]})",
         "w1", "chat", "http://one/chat"},
        {"the template's value stands without a world value",
         R"({"world":[{"name":"default","apiserver":[{"api":"chat","url":"http://${h}/chat"}],"env":[{"h":"base"}]},
                      {"name":"w1"}]})",
         "w1", "chat", "http://base/chat"},
        {"an environment value holding a placeholder is resolved",
         R"({"world":[{"name":"default","apiserver":[{"api":"chat","url":"${url}"}],"env":[{"url":"http://${h}/"}]},
                      {"name":"w1","env":[{"h":"deep"}]}]})",
         "w1", "chat", "http://deep/"},
        {"an unnamed placeholder stays",
         R"({"world":[{"name":"default","apiserver":[{"api":"chat","url":"http://${nobody}/"}]},{"name":"w1"}]})",
         "w1", "chat", "http://${nobody}/"},
        {"a world's api entry overrides by key and inherits the others",
         R"({"world":[{"name":"default","apiserver":[{"api":"chat","url":"c"},{"api":"job","url":"j"}]},
                      {"name":"w1","apiserver":[{"api":"chat","url":"own"}]}]})",
         "w1", "job", "j"},
        {"only the first key in key order of an env member counts",
         R"({"world":[{"name":"default","apiserver":[{"api":"chat","url":"${a}${b}"}]},
                      {"name":"w1","env":[{"b":"B","a":"A"}]}]})",
         "w1", "chat", "A${b}"},
        {"a cycle among environment values ends",
         R"({"world":[{"name":"default","apiserver":[{"api":"chat","url":"${a}"}]},
                      {"name":"w1","env":[{"a":"x${b}"},{"b":"y${a}"}]}]})",
         "w1", "chat", nullptr},
        {"the template itself keeps its placeholders",
         R"({"world":[{"name":"default","apiserver":[{"api":"chat","url":"http://${h}/"}],"env":[{"h":"base"}]}]})",
         "default", "chat", "http://${h}/"},
    };
    for (const auto& c : cases) {
        // The second argument selects the current host, which getApiServerURL then reads from.
        ASSERT_TRUE(HostEntry::loadHostEntryFromText(c.document, c.host)) << c.what;
        ASSERT_EQ(HostEntry::getCurrentHostName(), c.host) << c.what;
        if (c.expectedUrl) {
            EXPECT_EQ(HostEntry::getApiServerURL(c.key), c.expectedUrl) << c.what;
        }
    }
}

TEST_F(HostEntryTest, WorldsInheritTheTemplatesFieldsAndReplaceTheirPlaceholders)
{
    // The name itself holds a placeholder: with n = 7, "w${n}" becomes "w7". The world has no
    // title, servers or patch URL of its own, so these come from the template with its
    // placeholders filled by the world's value.
    const char* document = R"({"cusapi_state":"running",
        "version_information":{"server":"1.2","update":true,"serial_code":false,"review_url":"https://r/app"},
        "world":[{"name":"default","title":"T ${n}","caption":"C","create_time":"2020","worldnumber":[9],
                  "gameserver":[{"ip":"${n}.example","port":4000}],"patchserver":{"url":"http://${n}/patch/"},
                  "authentication":true,
                  "webview":[{"name":"terms","url":"http://${n}/terms"},{"name":"help","url":5}]},
                 {"name":"w${n}","env":[{"n":"7"}],"worldnumber":[1,"x"],"webview":[{"name":"guide","url":"g"}]}]})";
    // Selecting "w7" works only because names are resolved before the host is looked up.
    ASSERT_TRUE(HostEntry::loadHostEntryFromText(document, "w7"));
    EXPECT_EQ(HostEntry::getCusapiState(), 1);
    const auto version = HostEntry::getVersionInfomation();
    EXPECT_EQ(version.server, "1.2");
    EXPECT_TRUE(version.update);
    // Absent from the document, so it reads as false.
    EXPECT_FALSE(version.allow_connect_gmsv);
    EXPECT_FALSE(version.serial_code);
    EXPECT_EQ(version.reviewUrl, "https://r/app");

    const auto& host = HostEntry::getCurrentHostInfo();
    EXPECT_EQ(host.name, "w7");
    EXPECT_EQ(host.title, "T 7");
    EXPECT_EQ(host.caption, "C");
    EXPECT_EQ(host.createTime, "2020");
    // The world's own list replaces the template's [9] instead of extending it. The text "x" is
    // not a number, so it is logged and kept as 0 rather than dropped.
    EXPECT_EQ(host.worldNumber, (std::vector<int>{1, 0}));
    ASSERT_EQ(HostEntry::getGameServers().size(), 1u);
    EXPECT_EQ(HostEntry::getGameServers()[0].ip, "7.example");
    EXPECT_EQ(HostEntry::getGameServers()[0].port, 4000);
    EXPECT_EQ(HostEntry::getURL_Patch(), "http://7/patch/");
    EXPECT_TRUE(HostEntry::isAuthenticationEnabled());
    // Web views merge by name: terms is inherited, guide is the world's own, and help is empty
    // because its url is a number.
    EXPECT_EQ(HostEntry::getWebViewURLs().terms, "http://7/terms");
    EXPECT_EQ(HostEntry::getWebViewURLs().guide, "g");
    EXPECT_EQ(HostEntry::getWebViewURLs().help, "");
    EXPECT_TRUE(log.contains("[JsonUtility][TypeError] Not Number Type"));
    EXPECT_EQ(HostEntry::getHostNameFromWorldNumber(1), "w7");
    // Only the template lists 9, and a lookup does not find the template here.
    EXPECT_EQ(HostEntry::getHostNameFromWorldNumber(9), "");
    EXPECT_TRUE(log.contains("Target worldNumber 9."));
}

// Higher sort_priority comes first and equal ones keep document order, so 5, 10, 5 for a, b, c
// gives b, a, c. The layout's zz matches no world and adds none.
TEST_F(HostEntryTest, DocumentsShapeTheHostList)
{
    const struct {
        const char* what;
        const char* document;
        std::vector<std::string> names;
        // With no host asked for, the first usable world of the document becomes current, not the
        // first after sorting: a stays current although b leads the list.
        const char* current;
    } cases[] = {
        {"only the default world", R"({"world":[{"name":"default"}]})", {"default"}, "default"},
        {"layout priorities 5, 10, 5",
         R"({"world":[{"name":"a"},{"name":"b"},{"name":"c"}],"world_layout":[{"name":"a","sort_priority":5},
            {"name":"b","sort_priority":10},{"name":"c","sort_priority":5},{"name":"zz","sort_priority":99}]})",
         {"b", "a", "c"},
         "a"},
        {"an unnamed world is skipped", R"({"world":[{"title":"x"},"text",{"name":"a"}]})", {"a"}, "a"},
        {"an empty world list", R"({"world":[]})", {}, ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(HostEntry::loadHostEntryFromText(c.document, "")) << c.what;
        EXPECT_EQ(hostNames(), c.names) << c.what;
        EXPECT_EQ(HostEntry::getCurrentHostName(), c.current) << c.what;
    }
    EXPECT_TRUE(log.contains("Assert failed: invalid hostentry json data.[text]"));
    // Neither an empty host name nor the unknown zz is reported as a missing host.
    EXPECT_FALSE(log.contains("is not exist."));
}

// Worlds of the same name become one host whose lists are joined in document order, unlike
// template lists, which a world's own list replaces.
TEST_F(HostEntryTest, TwoWorldsOfOneNameMerge)
{
    ASSERT_TRUE(HostEntry::loadHostEntryFromText(
        R"({"world":[{"name":"a","worldnumber":[1],"gameserver":[{"ip":"h1","port":1}]},
                     {"name":"a","worldnumber":[2],"gameserver":[{"ip":"h2","port":2}]}]})",
        "a"));
    ASSERT_EQ(HostEntry::getAllHosts().size(), 1u);
    const auto& host = HostEntry::getAllHosts()[0];
    EXPECT_EQ(host.worldNumber, (std::vector<int>{1, 2}));
    ASSERT_EQ(host.gameServers.size(), 2u);
    EXPECT_EQ(host.gameServers[1].ip, "h2");
}

TEST_F(HostEntryTest, BadDocumentsAreRefusedWithTheirLogLines)
{
    EXPECT_FALSE(HostEntry::loadHostEntryFromText("{not json", "a"));
    EXPECT_TRUE(log.contains("[loadHostEntryFromText]Not HostEntry data. error:"));

    // "world" must be an array; an object there gets the whole document refused.
    EXPECT_FALSE(HostEntry::loadHostEntryFromText(R"({"cusapi_state":3,"world":{}})", "a"));
    EXPECT_TRUE(log.contains("Not HostEntry data."));
    // The state is present, though not a text, so it isn't reported as missing. This check has to
    // come before the load of "lonely", which does write that line to the same log.
    EXPECT_FALSE(log.contains("Not Cusapi State."));
    EXPECT_TRUE(log.contains("Not Version Infomation."));
    EXPECT_FALSE(HostEntry::isLoaded());
    EXPECT_TRUE(log.contains("HostEntry is not initialization."));
    // With nothing loaded the getters still answer, with 0, empty text and empty lists; the
    // version's update flag is the exception and reads true.
    EXPECT_EQ(HostEntry::getCusapiState(), 0);
    EXPECT_EQ(HostEntry::getApiServerURL("chat"), "");
    EXPECT_TRUE(HostEntry::getGameServers().empty());
    EXPECT_TRUE(HostEntry::getVersionInfomation().update);

    // A name alone is enough for a world. Absent fields are only logged, one line for each.
    ASSERT_TRUE(HostEntry::loadHostEntryFromText(R"({"world":[{"name":"lonely"}]})", "lonely"));
    EXPECT_TRUE(log.contains("Not Cusapi State."));
    for (const char* line : {"lonely had no Title data.", "lonely had no CreateTime data.",
                             "lonely had no Caption data.", "lonely had no WorldNumber data.",
                             "lonely had no GameServer data.", "lonely had no ApiServer data.",
                             "lonely had no PatchServer data.", "lonely had no WebViewUrls data."}) {
        EXPECT_TRUE(log.contains(line)) << line;
    }
}

TEST_F(HostEntryTest, SwitchingHostsAndTheTextForm)
{
    ASSERT_TRUE(HostEntry::loadHostEntryFromText(
        R"({"world":[{"name":"a","title":"A","worldnumber":[3,4],"gameserver":[{"ip":"h","port":5}],
                      "apiserver":[{"api":"chat","url":"u"}],"patchserver":{"url":"p"}},{"name":"b"}]})",
        "a"));
    // A failed switch returns false and leaves the current host as it was.
    EXPECT_FALSE(HostEntry::switchHost("nowhere"));
    EXPECT_TRUE(log.contains("Target host nowhere is not exist."));
    EXPECT_EQ(HostEntry::getCurrentHostName(), "a");
    EXPECT_TRUE(HostEntry::switchHost("b"));
    EXPECT_TRUE(log.contains("=========== Switch Host ==========="));
    EXPECT_TRUE(log.contains("Hostname:b"));
    // Host b has no API servers, so the URL that a has must no longer be found.
    EXPECT_EQ(HostEntry::getApiServerURL("chat"), "");

    // Looks a host up by name while b is current; the second value tells whether it was found.
    const auto [host, found] = HostEntry::getGameServerInfos("a");
    ASSERT_TRUE(found);
    // The exact text form. Each world number is followed by a comma, the last one too, and fields
    // the document leaves out show their defaults: true for canCreateNewAccount, false for
    // authentication, empty text for the URLs.
    EXPECT_EQ(host.toString(),
              "a [\n\ttitle : A\n\tcaption : \n\tcanCreateNewAccount : true\n\tcreateTime : \n"
              "\tworldNumber : [ 3, 4, ]\n\tgameServers :\n\t\th : 5\n\tapiServers :\n\t\tchat : u\n"
              "\tpatchServerURL : p\n\tauthentication : false\n\twebViewUrls :\n\t\tterms : \n\t\tinfo : \n"
              "\t\tnews : \n\t\thelp : \n\t\tsupport : \n\t\tlaw : \n\t\tinquiry : \n\t\twarning : \n"
              "\t\tguide : \n]");
    EXPECT_FALSE(HostEntry::getGameServerInfos("zz").second);
}

} // namespace
