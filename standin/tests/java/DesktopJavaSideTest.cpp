#include "standin/java/DesktopJavaSide.h"
#include "standin/java/NativeEntries.h"

#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <mutex>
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

// Records the reports that reach the entry table, and the thread each came on.
class RecordedReports {
public:
    RecordedReports()
    {
        auto pEntries = std::make_unique<standin::NativeEntries>();
        pEntries->locationResult = [this](bool success, float, float) {
            add(success ? "located" : "failed");
        };
        pEntries->locationMock = [this] { add("mock"); };
        pEntries->pushRegistered = [this](int result, const std::optional<std::string>& deviceId) {
            add("push " + std::to_string(result) + " " + deviceId.value_or("<null>"));
        };
        standin::NativeEntries::install(std::move(pEntries));
    }
    ~RecordedReports() { standin::NativeEntries::install(nullptr); }

    std::vector<std::string> reports() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }
    bool cameOnAnotherThread() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return !m_threads.empty() && m_threads.front() != std::this_thread::get_id();
    }

private:
    void add(const std::string& report)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.push_back(report);
        m_threads.push_back(std::this_thread::get_id());
    }

    mutable std::mutex m_mutex; // Guards m_reports and m_threads.
    std::vector<std::string> m_reports;
    std::vector<std::thread::id> m_threads;
};

TEST_F(DesktopJavaSideTest, TheLocationServiceReportsOnceAStartLaterOnItsThread)
{
    RecordedReports recorded;
    standin::DesktopJavaSide java(settings());
    const char* kLocation = "com/tornav/jqv/location/LocationManagerContract";
    java.location().setReport(standin::DesktopLocationContract::Report::Mock);
    java.callStatic(kLocation, "startUpdatingLocation", "(Z)V", {JValue::boolean(true)});
    java.waitForAnswers();
    java.callStatic(kLocation, "stopUpdatingLocation", "()V", {});
    java.waitForAnswers();
    EXPECT_EQ(recorded.reports(), std::vector<std::string>{"mock"});
    EXPECT_TRUE(recorded.cameOnAnotherThread());
    EXPECT_TRUE(java.mismatches().empty());
}

TEST_F(DesktopJavaSideTest, ThePushPlatformAnswersARegistrationThatStartedWithItsDeviceId)
{
    RecordedReports recorded;
    standin::DesktopJavaSide java(settings());
    const standin::JavaCall registration{
        standin::DesktopPushContract::kClass, "registerDevice", "()Z", {}, true, 10};
    EXPECT_TRUE(java.call(registration).value.asBoolean());
    java.push().setRegistration(false, 1, "");
    EXPECT_FALSE(java.call(registration).value.asBoolean());
    java.waitForAnswers();
    EXPECT_EQ(recorded.reports(), std::vector<std::string>{"push 1 desktop-device-1"});
    EXPECT_TRUE(recorded.cameOnAnotherThread());
}

} // namespace
