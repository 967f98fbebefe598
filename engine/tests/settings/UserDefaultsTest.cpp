#include "engine/settings/UserDefaults.h"

#include "engine/files/FileUtils.h"
#include "engine/log/Log.h"

#include "testing/files/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

using ::testing::HasSubstr;

class UserDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::UserDefaults::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance().setWritablePath(m_data.path());
        engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override
    {
        engine::setLogSink(nullptr);
        engine::UserDefaults::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    engine::UserDefaults& store()
    {
        engine::UserDefaults* defaults = engine::UserDefaults::getInstance();
        EXPECT_NE(defaults, nullptr);
        return *defaults;
    }
    // What the next process start sees.
    engine::UserDefaults& restart()
    {
        engine::UserDefaults::destroyInstance();
        return store();
    }
    std::string filePath() const { return m_data.path() + "/user_defaults.json"; }
    std::string readFile(const std::string& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    testkit::TemporaryDirectory m_data;
    std::vector<std::string> m_log;
};

TEST_F(UserDefaultsTest, ValuesAreReadBackAtOnceAndDefaultsFillTheGaps)
{
    store().setStringForKey("LoginAccount", "player");
    store().setIntegerForKey("login_world_id", -7);
    EXPECT_EQ(store().getStringForKey("LoginAccount"), "player");
    EXPECT_EQ(store().getIntegerForKey("login_world_id"), -7);
    EXPECT_EQ(store().getStringForKey("OtherOptionSetting"), "");
    EXPECT_EQ(store().getStringForKey("OtherOptionSetting", "fallback"), "fallback");
    EXPECT_EQ(store().getIntegerForKey("last_login_server_number", 4), 4);
}

TEST_F(UserDefaultsTest, IntegerOfTextThatIsNotAWholeIntGivesTheDefault)
{
    for (const char* text : {"", "12x", " 12", "1.5", "99999999999", "abc"}) {
        store().setStringForKey("rev_code", text);
        EXPECT_EQ(store().getIntegerForKey("rev_code", -1), -1) << text;
    }
    store().setStringForKey("rev_code", "-2147483648");
    EXPECT_EQ(store().getIntegerForKey("rev_code", -1), -2147483648);
}

TEST_F(UserDefaultsTest, FlushedValuesSurviveARestart)
{
    const std::string options = "{\"DrawChNumber\" : 50,\"BgmVolume\" : 1.000000}";
    store().setStringForKey("OtherOptionSetting", options);
    store().setStringForKey("binary", std::string("a\0\"\\\n", 5));
    store().setIntegerForKey("login_world_id", 12);
    ASSERT_TRUE(store().flush());

    engine::UserDefaults& again = restart();
    EXPECT_EQ(again.getStringForKey("OtherOptionSetting"), options);
    EXPECT_EQ(again.getStringForKey("binary"), std::string("a\0\"\\\n", 5));
    EXPECT_EQ(again.getIntegerForKey("login_world_id"), 12);
}

TEST_F(UserDefaultsTest, UnflushedValuesAreNotPersisted)
{
    store().setStringForKey("device_token", "t");
    EXPECT_EQ(restart().getStringForKey("device_token"), "");
}

TEST_F(UserDefaultsTest, FileIsReadableByTheUserOnlyAndNoTemporaryIsLeft)
{
    store().setStringForKey("account_token", "secret");
    ASSERT_TRUE(store().flush());
    struct stat info;
    ASSERT_EQ(::stat(filePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_NE(::stat((filePath() + ".tmp").c_str(), &info), 0);
}

TEST_F(UserDefaultsTest, FlushReplacesAFileOfWiderMode)
{
    std::ofstream(filePath()) << "{}";
    ::chmod(filePath().c_str(), 0644);
    store().setStringForKey("device_token", "t");
    ASSERT_TRUE(store().flush());
    struct stat info;
    ASSERT_EQ(::stat(filePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(UserDefaultsTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty)
{
    for (const std::string& corrupt : {std::string("{\"LoginAccount\": \"pla"), std::string("[1,2]"),
                                       std::string("{\"login_world_id\": 3}"), std::string(100000, '[')}) {
        std::ofstream(filePath(), std::ios::binary | std::ios::trunc) << corrupt;
        m_log.clear();

        engine::UserDefaults& fresh = restart();
        EXPECT_EQ(fresh.getStringForKey("LoginAccount"), "");
        EXPECT_EQ(readFile(filePath() + ".bad"), corrupt);
        ASSERT_EQ(m_log.size(), 1u);
        EXPECT_THAT(m_log[0], HasSubstr("corrupt"));

        fresh.setStringForKey("LoginAccount", "new");
        ASSERT_TRUE(fresh.flush());
        EXPECT_EQ(restart().getStringForKey("LoginAccount"), "new");
    }
}

TEST_F(UserDefaultsTest, AbsentWithoutAWritableDirectory)
{
    engine::UserDefaults::destroyInstance();
    engine::FileUtils::getInstance().setWritablePath("");
    EXPECT_EQ(engine::UserDefaults::getInstance(), nullptr);
}

TEST_F(UserDefaultsTest, FlushIntoAMissingDirectoryFailsAndIsLogged)
{
    engine::UserDefaults::destroyInstance();
    engine::FileUtils::getInstance().setWritablePath(m_data.path() + "/gone");
    engine::UserDefaults* defaults = engine::UserDefaults::getInstance();
    ASSERT_NE(defaults, nullptr);
    defaults->setStringForKey("k", "v");
    EXPECT_FALSE(defaults->flush());
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_THAT(m_log[0], HasSubstr("could not write"));
}

} // namespace
