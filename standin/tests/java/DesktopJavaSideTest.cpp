#include "standin/java/DesktopJavaSide.h"

#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace {

using standin::JValue;

constexpr const char* kKeychain = "com/tornav/jqv/keychain/Keychain";
constexpr const char* kRead = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
constexpr const char* kWrite = "(Ljava/lang/String;Ljava/lang/String;)Z";

class DesktopJavaSideTest : public ::testing::Test {
protected:
    standin::DesktopJavaSide::Settings settings()
    {
        standin::DesktopJavaSide::Settings values;
        values.dataDirectory = m_root.path() + "/data";
        values.cacheDirectory = m_root.path() + "/cache/";
        values.temporaryDirectory = m_root.path() + "/tmp";
        return values;
    }

    testkit::TemporaryDirectory m_root{"desktop-java"};
};

TEST_F(DesktopJavaSideTest, ServesItsDirectoriesEndingWithASeparatorAndMakesThemPrivate)
{
    standin::DesktopJavaSide java(settings());
    const auto data = java.callStatic("com/tornav/jqv/application/ApplicationUtility", "getDataDirectory",
                                      "()Ljava/lang/String;", {});
    EXPECT_EQ(data.value.asString(), m_root.path() + "/data/");
    struct stat status {};
    ASSERT_EQ(::stat((m_root.path() + "/tmp").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    const auto uri =
        java.callStatic("com/tornav/jqv/intent/NativeIntent", "getCurrentURI", "()Ljava/lang/String;", {});
    EXPECT_EQ(uri.value.kind(), JValue::Kind::Null);
    EXPECT_TRUE(java.mismatches().empty());
}

TEST_F(DesktopJavaSideTest, TheKeychainKeepsItsValuesInAPrivateFileAcrossSides)
{
    {
        standin::DesktopJavaSide java(settings());
        EXPECT_EQ(java.callStatic(kKeychain, "read", kRead, {JValue::string("k"), JValue::string("none")})
                      .value.asString(),
                  "none");
        EXPECT_TRUE(
            java.callStatic(kKeychain, "write", kWrite, {JValue::string("k=1"), JValue::string("a\nb%")})
                .value.asBoolean());
    }
    standin::DesktopJavaSide again(settings());
    EXPECT_EQ(again.callStatic(kKeychain, "read", kRead, {JValue::string("k=1"), JValue::string("")})
                  .value.asString(),
              "a\nb%");
    struct stat status {};
    ASSERT_EQ(::stat((m_root.path() + "/data/keychain.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(DesktopJavaSideTest, TheBrowserRecordsItsPagesAndTheSleepSettingIsKept)
{
    standin::DesktopJavaSide java(settings());
    java.callStatic("com/tornav/jqv/nativebrowser/NativeBrowser", "open", "(Ljava/lang/String;)Z",
                    {JValue::string("https://example.com")});
    java.callStatic("com/tornav/jqv/systeminformation/SystemInformation", "setDeviceSleepable", "(Z)V",
                    {JValue::boolean(false)});
    EXPECT_EQ(java.openedPages(), std::vector<std::string>{"https://example.com"});
    EXPECT_FALSE(java.isDeviceSleepable());
    const auto model = java.callStatic("com/tornav/jqv/systeminformation/SystemInformation", "getDeviceModel",
                                       "()Ljava/lang/String;", {});
    EXPECT_EQ(model.value.asString().rfind("desktop-", 0), 0u);
    EXPECT_TRUE(java.mismatches().empty());
}

} // namespace
