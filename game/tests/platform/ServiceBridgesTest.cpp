/*
 * Checks native bridge functions against fake Java methods, which a test defines by class path,
 * name and JNI signature. The test then calls the bridge and compares its result, the calls the
 * fake recorded and the captured log. A method left undefined sends the bridge down its failure
 * path, and several tests rely on that. Where a refusal is tested, the fake would answer true, so
 * a false result must come from the native side.
 */
#include "JavaSideFixture.h"

#include "base/platform/FontUtility.h"
#include "base/platform/Keychain.h"
#include "base/platform/NativeBrowser.h"
#include "base/platform/NativeIntent.h"
#include "base/platform/NativeMailer.h"
#include "base/platform/ProcessInformation.h"
#include "base/platform/SystemInformation.h"
#include "platform/android/sns/Sns.h"

#include "testing/files/TemporaryDirectory.h"

#include <sys/statfs.h>

#include <string>
#include <vector>

namespace {

using standin::JValue;

constexpr const char* kApplicationUtility = "com/tornav/jqv/application/ApplicationUtility";

class ServiceBridgesTest : public JavaSideFixture {
protected:
    // Defines a boolean method that records its first argument and answers true.
    void defineOpener(const char* classPath, const char* method)
    {
        java().define(classPath, method, "(Ljava/lang/String;)Z", [this](const auto& arguments) {
            m_opened.push_back(arguments[0].asString());
            return JValue::boolean(true);
        });
    }

    // Holds the first argument of each call that reached a defined opener, in call order; a
    // refused request leaves it unchanged.
    std::vector<std::string> m_opened;
};

TEST_F(ServiceBridgesTest, MeasureTextUnpacksWidthAndHeightAndAddsTheAbsoluteExtras)
{
    // Java returns both sizes in one int, the width in the upper 16 bits and the height in the
    // lower 16, so this value stands for 200 by 50.
    java().define("com/tornav/jqv/FontUtility", "MeasureText", "(Ljava/lang/String;Ljava/lang/String;III)I",
                  [](const auto&) { return JValue::integer((200 << 16) | 50); });
    const engine::Size size =
        jqv::font_utility::MeasureText("text", "font", 24, engine::Size(120.9f, -3.7f), -4.0f, 2.0f);
    // The extras count by magnitude: -4 widens the text just as 4 would, giving 200 + 4 = 204, and
    // the height becomes 50 + 2 = 52.
    EXPECT_EQ(size.width, 204.0f);
    EXPECT_EQ(size.height, 52.0f);
    const auto calls = java().callsOf("MeasureText");
    ASSERT_EQ(calls.size(), 1u);
    // The float bounds reach Java as ints cut toward zero, so 120.9 becomes 120 and -3.7 becomes
    // -3, not -4.
    EXPECT_EQ(calls[0].arguments,
              (std::vector<JValue>{JValue::string("text"), JValue::string("font"), JValue::integer(24),
                                   JValue::integer(120), JValue::integer(-3)}));
}

TEST_F(ServiceBridgesTest, MeasureTextReadsTheWidthUnsigned)
{
    // As a Java int this value is negative, and a signed shift would turn the width into -1. Read
    // unsigned, the upper half 0xFFFF is 65535 and the lower half is 1.
    java().define("com/tornav/jqv/FontUtility", "MeasureText", "(Ljava/lang/String;Ljava/lang/String;III)I",
                  [](const auto&) { return JValue::integer(static_cast<std::int32_t>(0xFFFF0001u)); });
    const engine::Size size = jqv::font_utility::MeasureText("t", "f", 10, engine::Size(0, 0), 0, 0);
    EXPECT_EQ(size.width, 65535.0f);
    EXPECT_EQ(size.height, 1.0f);
}

TEST_F(ServiceBridgesTest, MeasureTextWithoutTheMethodLogsAndGivesZero)
{
    // The class exists but the method does not. The extras of 5 must not be added on this path, so
    // the size stays zero by zero.
    java().defineClass("com/tornav/jqv/FontUtility");
    const engine::Size size = jqv::font_utility::MeasureText("t", "f", 10, engine::Size(0, 0), 5, 5);
    EXPECT_EQ(size.width, 0.0f);
    EXPECT_EQ(size.height, 0.0f);
    EXPECT_TRUE(m_log.contains("jni/../../../platform/android/jni/FontUtility 20: error to get methodInfo"));
}

TEST_F(ServiceBridgesTest, StorageFreeBytesIsTheFreeBlocksTimesTheBlockSize)
{
    testkit::TemporaryDirectory directory("free-bytes");
    struct statfs status {};
    ASSERT_EQ(::statfs(directory.path().c_str(), &status), 0);
    const std::int64_t bytes = jqv::systeminformation::GetStorageFreeBytes(directory.path());
    // Other processes may change the free space between two readings, so the test does not compare
    // with an exact number. It checks that the result is positive and a whole multiple of the
    // block size.
    EXPECT_GT(bytes, 0);
    EXPECT_EQ(bytes % static_cast<std::int64_t>(status.f_bsize), 0);
    // A path that does not exist gives -1, which stays distinct from the 0 of a full file system.
    EXPECT_EQ(jqv::systeminformation::GetStorageFreeBytes(directory.path() + "/missing/x"), -1);
    // The figure comes from the file system directly, without a call into Java.
    EXPECT_TRUE(java().calls().empty());
}

TEST_F(ServiceBridgesTest, MemoryInfoWithoutTheJavaClassShowsZeroEverywhereAndNoNaN)
{
    // Nothing is defined here, so the used size and the limit are both zero. A plain division for
    // the percentage would be 0/0 and print NaN; the text must show 0.0% instead.
    const auto pInfo = jqv::systeminfomation::process::getProcessMemoryInfo();
    EXPECT_EQ(pInfo->totalUsed, 0u);
    EXPECT_EQ(pInfo->toString(), "native used:0.0MB free:0.0MB limit:0.0MB 0.0%\n"
                                 "dalvik used:0.0MB free:0.0MB total:0.0MB limit:0.0MB 0.0%");
}

TEST_F(ServiceBridgesTest, MemoryInfoReadsBothSectionsAndSkipsOneThatIsNoObject)
{
    // The first row has both sections. In the second, "native" is an array, so it is skipped and
    // stays 0 while "dalvik" is still read. Text that is no JSON leaves both at 0.
    const struct {
        const char* json;
        std::uint32_t nativeUsed;
        std::uint32_t dalvikUsed;
    } cases[] = {
        {R"({"native":{"limit":4096000,"used":2048000,"free":2048000},"dalvik":{"limit":100,"total":80,"used":50,"free":30}})",
         2048000, 50},
        {R"({"native":[1,2],"dalvik":{"limit":100,"total":80,"used":50,"free":30}})", 0, 50},
        {"not json", 0, 0},
    };
    for (const auto& c : cases) {
        // Defining the method again replaces the previous row's handler. The handler refers to the
        // current row, so it is valid only within this pass of the loop.
        java().define("com/tornav/jqv/systeminformation/ProcessInformation", "getProcessMemoryInfo",
                      "()Ljava/lang/String;", [&c](const auto&) { return JValue::string(c.json); });
        const auto pInfo = jqv::systeminfomation::process::getProcessMemoryInfo(7);
        EXPECT_EQ(pInfo->nativeUsed, c.nativeUsed) << c.json;
        EXPECT_EQ(pInfo->dalvikUsed, c.dalvikUsed) << c.json;
        // One operand is widened to 64 bits first, so the expected sum cannot wrap at 32 bits.
        EXPECT_EQ(pInfo->totalUsed, static_cast<std::uint64_t>(c.nativeUsed) + c.dalvikUsed) << c.json;
    }
    java().define("com/tornav/jqv/systeminformation/ProcessInformation", "getProcessMemoryInfo",
                  "()Ljava/lang/String;", [](const auto&) {
                      return JValue::string(R"({"native":{"limit":4096000,"used":2048000,"free":2048000}})");
                  });
    // The shown unit fits 1024000: 4096000 prints as 4.0, where 1048576 would give 3.9 and 1000000
    // would give 4.1. The percentage is used over limit, 2048000 / 4096000 = 50.0%. The absent
    // section prints as zeros.
    EXPECT_EQ(jqv::systeminfomation::process::getProcessMemoryInfo()->toString(),
              "native used:2.0MB free:2.0MB limit:4.0MB 50.0%\n"
              "dalvik used:0.0MB free:0.0MB total:0.0MB limit:0.0MB 0.0%");
}

TEST_F(ServiceBridgesTest, TheBrowserOpensOnlyHttpAndHttpsUrlsWithAHost)
{
    defineOpener("com/tornav/jqv/nativebrowser/NativeBrowser", "open");
    // The accepted rows show that the scheme's case does not matter and that user info, a port and
    // a bracketed IPv6 host are allowed. The refused rows cover other schemes, a host that is
    // missing even though a port or path follows, and a space or line break inside the URL.
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://store.example/app?id=1", true},
        {"HTTP://example.com", true},
        {"http://user@host:8080/path", true},
        {"http://[::1]:80/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"market://details?id=x", false},
        {"http://", false},
        {"https:///path", false},
        {"http://:80/", false},
        {"http://exa mple.com", false},
        {"http://example.com/\nline", false},
        {"", false},
    };
    for (const auto& c : cases) {
        m_opened.clear();
        EXPECT_EQ(jqv::nativebrowser::Open(c.url), c.opens) << c.url;
        // The return value alone would not show whether Java was called, so a refused URL must
        // also leave no recorded call.
        EXPECT_EQ(m_opened.size(), c.opens ? 1u : 0u) << c.url;
    }
    EXPECT_TRUE(m_log.contains("refused url scheme"));
}

TEST_F(ServiceBridgesTest, ShareViaLineOpensTheTextShareAddressWithTheEncodedText)
{
    defineOpener(kApplicationUtility, "startActionView");
    EXPECT_TRUE(jqv::sns::Share(jqv::sns::kLine, "a b"));
    // The space is percent-encoded in the address, "a b" becoming "a%20b", while the log line
    // keeps the text as it was given.
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_NE(m_opened[0].find("/msg/text/a%20b"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check.
    EXPECT_EQ(m_opened[0].rfind("https://", 0), 0u);
    EXPECT_TRUE(m_log.contains("LINE: a b"));
}

TEST_F(ServiceBridgesTest, FacebookAndTwitterSharesOnlyLogAndBothTypesReachFacebook)
{
    // The opener is defined although no share here should use it; that way an empty m_opened shows
    // that no call was tried, not that the method was missing.
    defineOpener(kApplicationUtility, "startActionView");
    EXPECT_FALSE(jqv::sns::Share(jqv::sns::kTwitter, "t"));
    EXPECT_TRUE(m_log.contains("facebook: t"));
    EXPECT_FALSE(m_log.contains("twitter: t"));
    EXPECT_FALSE(jqv::sns::Share(jqv::sns::kFacebook, "u"));
    EXPECT_TRUE(m_log.contains("facebook: u"));
    EXPECT_TRUE(m_opened.empty());
    // The opener would answer true, so this false comes from the bridge turning the file scheme
    // down.
    EXPECT_FALSE(jqv::sns::StartActionView("file:///x"));
}

TEST_F(ServiceBridgesTest, SchemaOpensTheOtherApplicationWithSchemeAndSchema)
{
    java().define(kApplicationUtility, "openOtherAppcationActionView",
                  "(Ljava/lang/String;Ljava/lang/String;)Z",
                  [](const auto&) { return JValue::boolean(true); });
    EXPECT_TRUE(jqv::intent::sendSchemaToOpenApplication("app", "https://store", "pkg", "x/y"));
    const auto calls = java().callsOf("openOtherAppcationActionView");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, (std::vector<JValue>{JValue::string("pkg"), JValue::string("app://x/y")}));
    EXPECT_TRUE(m_log.contains("intent: app://x/y"));
}

TEST_F(ServiceBridgesTest, ADescriptionOfAnotherShapeOpensNothing)
{
    // The fake would accept anything, so each refusal below has to come from the check made before
    // Java is called.
    java().define(kApplicationUtility, "openOtherAppcationActionView",
                  "(Ljava/lang/String;Ljava/lang/String;)Z",
                  [](const auto&) { return JValue::boolean(true); });
    struct Description {
        const char* scheme;
        const char* packageName;
        const char* schema;
    };
    // Each row spoils one part of a description. The first six concern the scheme: bad syntax such
    // as a leading digit or a space, and well-formed schemes that are refused by name, where
    // "File" shows that case does not help. The next four concern the package name, with a doubled
    // dot, a segment that starts with a digit and a slash among them. The last puts a line break
    // into the schema.
    const Description refused[] = {
        {"", "com.example.app", "x"},
        {"1app", "com.example.app", "x"},
        {"a p", "com.example.app", "x"},
        {"File", "com.example.app", "x"},
        {"content", "com.example.app", "x"},
        {"javascript", "com.example.app", "alert(1)"},
        {"app", "", "x"},
        {"app", "com..app", "x"},
        {"app", "com.1app", "x"},
        {"app", "com/app", "x"},
        {"app", "com.example.app", "x\ny"},
    };
    for (const Description& description : refused) {
        EXPECT_FALSE(jqv::intent::sendSchemaToOpenApplication(description.scheme, "https://store",
                                                              description.packageName, description.schema))
            << description.scheme << " " << description.packageName;
    }
    EXPECT_TRUE(java().callsOf("openOtherAppcationActionView").empty());
    EXPECT_TRUE(m_log.contains("intent: refused the application description"));
    // Guards against a check that is too strict: digits, "-", "+" and "." may follow the scheme's
    // first letter, a package segment may hold an underscore and digits, and the schema may carry
    // a query.
    EXPECT_TRUE(jqv::intent::sendSchemaToOpenApplication("my-app+v1.2", "", "com.example_1.app", "p?q=1"));
}

TEST_F(ServiceBridgesTest, TheSimpleBridgesCallTheirMethodsAndGiveNeutralResultsWhenMissing)
{
    // No Java method is defined yet, so these calls show each bridge's neutral result. They must
    // come before the definitions below.
    EXPECT_EQ(jqv::keychain::Read("rev_code"), "");
    EXPECT_FALSE(jqv::keychain::Write("rev_code", "secret"));
    EXPECT_FALSE(jqv::nativemailer::Open("a@b", "s", "body"));
    EXPECT_EQ(jqv::systeminformation::GetOSVersion(), "");
    EXPECT_EQ(jqv::intent::getCurrentUri(), "");
    jqv::systeminformation::SetDeviceSleepable(false);

    java().define("com/tornav/jqv/keychain/Keychain", "read",
                  "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", [](const auto& arguments) {
                      // Joins both arguments into the answer, so the result shows what was passed
                      // and in which order.
                      return JValue::string(arguments[0].asString() + "=" + arguments[1].asString());
                  });
    // The method now exists but returns null, and the caller sees the same result as when the
    // method was missing.
    java().define("com/tornav/jqv/intent/NativeIntent", "getCurrentURI", "()Ljava/lang/String;",
                  [](const auto&) { return JValue::null(); });
    // Starts as true, so that only a call that really delivers false can change it.
    bool sleepable = true;
    java().define("com/tornav/jqv/systeminformation/SystemInformation", "setDeviceSleepable", "(Z)V",
                  [&sleepable](const auto& arguments) {
                      sleepable = arguments[0].asBoolean();
                      return JValue();
                  });
    EXPECT_EQ(jqv::keychain::Read("rev_code"), "rev_code=");
    EXPECT_EQ(jqv::intent::getCurrentUri(), "");
    jqv::systeminformation::SetDeviceSleepable(false);
    EXPECT_FALSE(sleepable);
    // The value to store and the mail text were handed to bridges that failed, and a failure must
    // not put them into the log.
    EXPECT_FALSE(m_log.contains("secret"));
    EXPECT_FALSE(m_log.contains("body"));
}

} // namespace
