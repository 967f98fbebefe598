/*
 * Follows a launch URI from text to recorded parameters. LaunchUri::parse splits it into a command
 * and a raw query; InterProcessCommand::setURI then decodes the query, logs it, merges it into
 * what is stored for that command and fires an event. The fixture captures the log and collects
 * the announcements, so a test can compare the stored values with the announced ones. The store
 * and the event are static and outlive a test.
 */
#include "../LogCapture.h"

#include "system/command/InterProcessCommand.h"
#include "system/command/LaunchUri.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::InterProcessCommand;
using jqv::LaunchUri;

TEST(LaunchUri, SplitsTheCommandAndTheQuery)
{
    struct Case {
        const char* uri;
        const char* command;
        const char* query;
    };
    // The command runs up to the first question mark and may hold slashes, colons and semicolons.
    // The query is returned undecoded, so %20 stays as written here, and a URI without a query
    // gives an empty one.
    for (const Case& c : {
             Case{"scheme://cmd?a=1&b=%20x", "cmd", "a=1&b=%20x"},
             Case{"jqv://open", "open", ""},
             Case{"jqv://", "", ""},
             Case{"jqv://?a=1", "", "a=1"},
             Case{"jqv_2://path/with/slashes?k=v", "path/with/slashes", "k=v"},
             Case{"x://cmd?==&&", "cmd", "==&&"},
             Case{"x://a:b;c?q=:@", "a:b;c", "q=:@"},
         }) {
        const auto parts = LaunchUri::parse(c.uri);
        ASSERT_TRUE(parts) << c.uri;
        EXPECT_EQ(parts->command, c.command) << c.uri;
        EXPECT_EQ(parts->query, c.query) << c.uri;
    }
}

TEST(LaunchUri, RefusesWhatTheExpressionDoesNotMatch)
{
    // The scheme must be there and may not hold a hyphen, a space or a non-ASCII byte. A query may
    // not be empty after its question mark, nor contain a slash or a second question mark, and a
    // hash is refused in either part.
    for (const char* uri : {
             "",
             "://cmd",
             "sch-eme://cmd",
             "sch eme://cmd",
             "scheme:/cmd",
             "scheme:cmd",
             "scheme://cmd?a=1/2",
             "scheme://cmd?",
             "scheme://cmd#frag",
             "scheme://cmd?a=1#frag",
             "scheme://cmd?a=1?b=2",
             "scheme://#",
             "sch\xc3\xa9me://cmd",
         }) {
        EXPECT_FALSE(LaunchUri::parse(uri)) << uri;
    }
}

TEST(LaunchUri, ParsesAVeryLongUriWithoutRecursion)
{
    // Each part is four mebibytes long, so a matcher that recursed once per character would run
    // out of stack here.
    const std::string command(4 * 1024 * 1024, 'c');
    const std::string query = "k=" + std::string(4 * 1024 * 1024, 'v');
    const auto parts = LaunchUri::parse("jqv://" + command + "?" + query);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->command.size(), command.size());
    EXPECT_EQ(parts->query.size(), query.size());
}

class InterProcessCommandTest : public ::testing::Test {
protected:
    InterProcessCommandTest()
        : m_log(allSeverities()),
          m_connection(InterProcessCommand::getEvent().connect(
              [this](const std::string& command, const InterProcessCommand::Parameters& parameters) {
                  m_announced.push_back({command, parameters});
              }))
    {
    }
    // The event is static and a signals2 connection does not disconnect when it is destroyed, so
    // without this call a later URI would run the lambda on a dead fixture.
    ~InterProcessCommandTest() override { m_connection.disconnect(); }

    // Static because it runs in the initializer list, before the fixture's members exist.
    static jqv::log::LogOptions allSeverities()
    {
        jqv::log::LogOptions options;
        options.filterLogLevel = "console";
        return options;
    }

    // The commands accumulate for the process, so every test names its own.
    struct Announcement {
        // Held by value, since the event hands over references that need not outlive the call.
        std::string command;
        InterProcessCommand::Parameters parameters;
    };

    LogCapture m_log;
    boost::signals2::connection m_connection;
    std::vector<Announcement> m_announced;
};

TEST_F(InterProcessCommandTest, RecordsDecodedParametersAndAnnouncesThemOnce)
{
    InterProcessCommand::setURI("scheme://decode?a=1&b=%20x");

    EXPECT_EQ(InterProcessCommand::getParamater("decode", "a"), std::string("1"));
    EXPECT_EQ(InterProcessCommand::getParamater("decode", "b"), std::string(" x"));
    ASSERT_EQ(m_announced.size(), 1u);
    EXPECT_EQ(m_announced[0].command, "decode");
    EXPECT_EQ(m_announced[0].parameters, (InterProcessCommand::Parameters{{"a", "1"}, {"b", " x"}}));
}

TEST_F(InterProcessCommandTest, LogsTheUriEachParameterAndAnEndLine)
{
    InterProcessCommand::setURI("scheme://logged?k=v");
    const std::vector<std::string> lines = m_log.lines();
    // One line for the URI, one for the single parameter and one that closes the block, so a URI
    // with no parameters would show no line of the middle kind.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("scheme://logged?k=v"), std::string::npos);
    EXPECT_NE(lines[1].find("k : v"), std::string::npos);
    EXPECT_NE(lines[2].find("----"), std::string::npos);
}

TEST_F(InterProcessCommandTest, ACommandWithoutAQueryIsAnnouncedWithNoParameters)
{
    InterProcessCommand::setURI("scheme://plain");
    ASSERT_EQ(m_announced.size(), 1u);
    EXPECT_EQ(m_announced[0].command, "plain");
    EXPECT_TRUE(m_announced[0].parameters.empty());
    EXPECT_FALSE(InterProcessCommand::isExist("plain", "a"));
}

TEST_F(InterProcessCommandTest, TheEmptyCommandIsRecordedAndAnnounced)
{
    InterProcessCommand::setURI("emptycmd://");
    ASSERT_EQ(m_announced.size(), 1u);
    EXPECT_EQ(m_announced[0].command, "");
}

TEST_F(InterProcessCommandTest, LaterTokensWinAndEmptyTokensAreDropped)
{
    // The second a overwrites the first, and the empty token between the two ampersands is
    // dropped. A token without an equals sign becomes a key with an empty value, one that starts
    // with the sign gets the empty key, and c splits at its first sign to give x=y. That leaves
    // four keys: a, flag, the empty one and c.
    InterProcessCommand::setURI("scheme://repeat?a=1&&a=2&flag&=bare&c=x=y");
    EXPECT_EQ(InterProcessCommand::getParamater("repeat", "a"), std::string("2"));
    EXPECT_EQ(InterProcessCommand::getParamater("repeat", "flag"), std::string());
    EXPECT_EQ(InterProcessCommand::getParamater("repeat", ""), std::string("bare"));
    EXPECT_EQ(InterProcessCommand::getParamater("repeat", "c"), std::string("x=y"));
    ASSERT_EQ(m_announced.size(), 1u);
    EXPECT_EQ(m_announced[0].parameters.size(), 4u);
}

TEST_F(InterProcessCommandTest, DecodesLikeLibcurl)
{
    // A plus sign stays a plus sign, and malformed or cut-off escapes are kept as text. Keys are
    // decoded as well, so %6B becomes k. The escape %00 puts a zero byte inside the value, which
    // is why the expected string is built with an explicit length of 3.
    InterProcessCommand::setURI("scheme://escapes?plus=a+b&bad=%zz%4&hex=%41%62&%6B=key&nul=a%00b");
    EXPECT_EQ(InterProcessCommand::getParamater("escapes", "plus"), std::string("a+b"));
    EXPECT_EQ(InterProcessCommand::getParamater("escapes", "bad"), std::string("%zz%4"));
    EXPECT_EQ(InterProcessCommand::getParamater("escapes", "hex"), std::string("Ab"));
    EXPECT_EQ(InterProcessCommand::getParamater("escapes", "k"), std::string("key"));
    EXPECT_EQ(InterProcessCommand::getParamater("escapes", "nul"), std::string("a\0b", 3));
}

TEST_F(InterProcessCommandTest, AUriThatDoesNotMatchIsLoggedAndIgnored)
{
    for (const char* uri :
         {"scheme://fails?a=1/2", "scheme://fails#x", "scheme://fails?", "sch-eme://fails?a=1"}) {
        // Cleared on each pass so that the message found must come from this URI.
        m_log.clear();
        InterProcessCommand::setURI(uri);
        EXPECT_TRUE(m_log.contains(std::string("Failed to parse uri. uri=") + uri)) << uri;
    }
    EXPECT_TRUE(m_announced.empty());
    EXPECT_FALSE(InterProcessCommand::isExist("fails", "a"));
}

TEST_F(InterProcessCommandTest, ParametersOfACommandAccumulateOverUris)
{
    InterProcessCommand::setURI("scheme://collab?campaign_id=7&a=1");
    // Merges into the stored set: b is new, a changes from 1 to 3, and campaign_id keeps its 7.
    // The event carries just the parameters of this URI, which is why the second announcement has
    // no campaign_id.
    InterProcessCommand::setURI("scheme://collab?b=2&a=3");

    EXPECT_EQ(InterProcessCommand::getParamater("collab", "campaign_id"), std::string("7"));
    EXPECT_TRUE(InterProcessCommand::isExist("collab", "campaign_id"));
    EXPECT_EQ(InterProcessCommand::getParamater("collab", "a"), std::string("3"));
    EXPECT_EQ(InterProcessCommand::getParamater("collab", "b"), std::string("2"));
    ASSERT_EQ(m_announced.size(), 2u);
    EXPECT_EQ(m_announced[1].parameters, (InterProcessCommand::Parameters{{"b", "2"}, {"a", "3"}}));
    // An unknown command gives a result that tests as false, which differs from a key recorded
    // with an empty value.
    EXPECT_FALSE(InterProcessCommand::getParamater("other", "a"));
}

TEST_F(InterProcessCommandTest, ListenersRunInConnectionOrder)
{
    std::vector<int> order;
    auto first = InterProcessCommand::getEvent().connect(
        [&order](const std::string&, const InterProcessCommand::Parameters&) { order.push_back(1); });
    auto second = InterProcessCommand::getEvent().connect(
        [&order](const std::string&, const InterProcessCommand::Parameters&) { order.push_back(2); });
    InterProcessCommand::setURI("scheme://ordered");
    // Both lambdas refer to the local vector, so they must be disconnected before it goes out of
    // scope.
    first.disconnect();
    second.disconnect();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

} // namespace
