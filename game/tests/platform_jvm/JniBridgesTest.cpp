/*
 * Runs the native side's Java bridges against a real Java VM with stub classes, in both
 * directions. Calls from native code go through an installed Java caller, and their effect is read
 * back from the stubs; calls from Java go through a driver class into the JNI library and end in
 * an installed table of entries, which here records its arguments. The VM and the static state of
 * its classes last for the whole process, while caller and table are installed anew for each test.
 * After each test the messages of check-JNI must be empty, so a misuse of JNI fails the test that
 * caused it.
 */
#include "base/platform/Application.h"
#include "base/platform/FontUtility.h"
#include "base/platform/Keychain.h"
#include "base/platform/NativeBrowser.h"
#include "base/platform/NativeIntent.h"
#include "base/platform/ProcessInformation.h"
#include "base/platform/SystemInformation.h"
#include "platform/android/appsflyer/AppsFlyer.h"
#include "platform/android/billing/BillingProcessor.h"
#include "platform/android/location/LocationManager.h"
#include "platform/android/publisher_sdk/QZPlatform.h"
#include "platform/android/push_notification/IPushNotificationContract.h"
#include "startup/NativeEntryPoints.h"

#include "engine/loop/Director.h"
#include "engine/platform/TextInputDialog.h"
#include "standin/java/JObject.h"
#include "standin/java/JavaCallers.h"
#include "standin/java/NativeEntries.h"
#include "standin/jni/JniJavaCaller.h"
#include "standin/jni/JniStrings.h"
#include "standin/jni/JniVm.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The VM uses SIGSEGV on purpose and keeps memory the leak check would report.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier): the sanitizer's hook
{
    // The sanitizer asks this function for its defaults at startup, before main, so the settings
    // cannot be made in a fixture.
    return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
}

namespace {

// One character of four UTF-8 bytes. Java holds it as two UTF-16 units, and JNI's own modified
// UTF-8 writes those as two groups of three bytes, so a bridge that mixed up the encodings would
// garble it.
const std::string kEmoji = "\xF0\x9F\x98\x80";

std::mutex& vmMessagesMutex()
{
    // Guards vmMessages().
    static std::mutex mutex;
    return mutex;
}

// The reference is handed out unlocked; whoever reads or changes the text holds vmMessagesMutex()
// meanwhile.
std::string& vmMessages()
{
    static std::string s_messages;
    return s_messages;
}

// Takes the place of the VM's vfprintf, so its signature is fixed by the JNI invocation interface.
// The VM may report from different threads, hence the lock around the append.
jint JNICALL captureVmMessage(FILE*, const char* format, va_list arguments)
{
    // A longer message is cut to 2047 characters and stays terminated, which is enough to make the
    // collected text non-empty.
    char line[2048];
    std::vsnprintf(line, sizeof(line), format, arguments);
    std::lock_guard<std::mutex> lock(vmMessagesMutex());
    vmMessages() += line;
    return 0;
}

// One VM for the process, with check-JNI on and its messages captured: a VM cannot be made again.
JavaVM* vm()
{
    // The initializer of the static runs once, even with several threads. A failed creation is
    // kept as null too and is not tried again.
    static JavaVM* s_pVm = [] {
        // The option below points into this string, so it has to live until the VM has been
        // created.
        std::string classPath = std::string("-Djava.class.path=") + VARDEL_STUB_JAR;
        JavaVMOption options[3];
        options[0].optionString = const_cast<char*>("-Xcheck:jni");
        options[1].optionString = classPath.data();
        options[2].optionString = const_cast<char*>("vfprintf");
        // For this option the VM takes the function from extraInfo; the option string just names
        // which hook is replaced.
        options[2].extraInfo = reinterpret_cast<void*>(&captureVmMessage);
        JavaVMInitArgs arguments{};
        arguments.version = JNI_VERSION_1_8;
        arguments.nOptions = 3;
        arguments.options = options;
        // An option the VM does not know makes creation fail, so the tests cannot quietly run
        // without check-JNI.
        arguments.ignoreUnrecognized = JNI_FALSE;
        JavaVM* pVm = nullptr;
        JNIEnv* pEnv = nullptr;
        if (JNI_CreateJavaVM(&pVm, reinterpret_cast<void**>(&pEnv), &arguments) != JNI_OK) {
            return static_cast<JavaVM*>(nullptr);
        }
        return pVm;
    }();
    return s_pVm;
}

// What the installed entries were called with. They can run on threads of Java, so the mutex is
// taken for writing and by the tests for reading. Optional strings keep a Java null apart from an
// empty text.
struct Recorded {
    std::mutex mutex; // Guards every member below.
    int trims = 0;
    std::vector<std::optional<std::string>> uris;
    std::vector<std::thread::id> threads;
    std::vector<std::pair<std::string, std::optional<std::string>>> billing;
    std::vector<std::string> locations;
    std::vector<std::pair<int, std::optional<std::string>>> pushes;
};

class JniBridgesTest : public ::testing::Test {
protected:
    // A VM that could not be created is reported once here, before a test would use the null
    // pointer.
    static void SetUpTestSuite() { ASSERT_NE(vm(), nullptr); }

    JniBridgesTest()
    {
        // The caller is installed for the whole process, and the bridge functions under test find
        // it there.
        standin::JavaCallers::install(std::make_shared<standin::JniJavaCaller>(vm()));
        auto pEntries = std::make_unique<standin::NativeEntries>();
        // This and the following entries hold a pointer to the fixture, which is why the
        // destructor takes the table out before the records go away.
        pEntries->trimMemory = [this] {
            std::lock_guard<std::mutex> lock(m_recorded.mutex);
            ++m_recorded.trims;
            // The thread is noted so that a test can tell calls from different Java threads apart.
            m_recorded.threads.push_back(std::this_thread::get_id());
            return 1;
        };
        pEntries->openUri = [this](const std::optional<std::string>& uri) {
            std::lock_guard<std::mutex> lock(m_recorded.mutex);
            m_recorded.uris.push_back(uri);
        };
        pEntries->billingEvent = [this](const std::string& name, const std::optional<std::string>& data) {
            std::lock_guard<std::mutex> lock(m_recorded.mutex);
            m_recorded.billing.emplace_back(name, data);
            // The answer depends on the name, so a test can see that the entry's result makes its
            // way back to Java and is not a constant.
            return name == "OnPurchaseFinished";
        };
        pEntries->locationResult = [this](bool success, float latitude, float longitude) {
            std::lock_guard<std::mutex> lock(m_recorded.mutex);
            // A bool prints as 1 or 0 and a float with six decimals, so true, 35.5 and 139.75 give
            // "1 35.500000 139.750000".
            m_recorded.locations.push_back(std::to_string(success) + " " + std::to_string(latitude) + " " +
                                           std::to_string(longitude));
        };
        pEntries->locationDisabled = [this] {
            std::lock_guard<std::mutex> lock(m_recorded.mutex);
            m_recorded.locations.emplace_back("disabled");
        };
        pEntries->locationMock = [this] {
            std::lock_guard<std::mutex> lock(m_recorded.mutex);
            m_recorded.locations.emplace_back("mock");
        };
        pEntries->pushRegistered = [this](int result, const std::optional<std::string>& deviceId) {
            std::lock_guard<std::mutex> lock(m_recorded.mutex);
            m_recorded.pushes.emplace_back(result, deviceId);
        };
        standin::NativeEntries::install(std::move(pEntries));
    }
    ~JniBridgesTest() override
    {
        // An empty table and caller go in first, so nothing reaches this fixture while it is being
        // destroyed.
        standin::NativeEntries::install(nullptr);
        standin::JavaCallers::install(nullptr);
        std::lock_guard<std::mutex> lock(vmMessagesMutex());
        EXPECT_EQ(vmMessages(), "") << "check-JNI reported";
        // Cleared even after a failure, so that the next test is not blamed for this one's
        // messages.
        vmMessages().clear();
    }

    // A static Java method answering a string, called on this thread.
    std::string javaString(const char* classPath, const char* method, const char* signature,
                           const char* argument)
    {
        JNIEnv* pEnv = nullptr;
        // Attaching a thread that is already attached changes nothing and just yields its
        // environment. The thread stays attached afterwards.
        vm()->AttachCurrentThread(reinterpret_cast<void**>(&pEnv), nullptr);
        jclass pClass = pEnv->FindClass(classPath);
        jmethodID pMethod = pEnv->GetStaticMethodID(pClass, method, signature);
        // The conversion goes through JniStrings because NewStringUTF expects modified UTF-8, in
        // which a four-byte character is not valid.
        jstring pArgument = standin::JniStrings::toJava(pEnv, argument);
        auto pResult = static_cast<jstring>(pEnv->CallStaticObjectMethod(pClass, pMethod, pArgument));
        // With an exception pending, hardly any JNI function may be called, so it is printed and
        // cleared before the result is converted.
        if (pEnv->ExceptionCheck()) {
            pEnv->ExceptionDescribe();
            pEnv->ExceptionClear();
        }
        std::string result = standin::JniStrings::fromJava(pEnv, pResult);
        // This thread does not return to Java, which would free local references, so they are
        // released by hand. Otherwise they would pile up over the tests.
        pEnv->DeleteLocalRef(pResult);
        pEnv->DeleteLocalRef(pArgument);
        pEnv->DeleteLocalRef(pClass);
        return result;
    }

    Recorded m_recorded;
};

TEST_F(JniBridgesTest, TheApplicationRecordIsReadFromTheJavaClassWithItsEmoji)
{
    jqv::application::Initialize();
    // The stub's package name carries the emoji, so even this first read covers the string
    // conversion from Java.
    EXPECT_EQ(jqv::application::GetPackageName(), "com.tornav.jqv" + kEmoji);
    EXPECT_EQ(jqv::application::GetStoreVersion(), "1.2.0");
    EXPECT_EQ(jqv::application::GetServiceVersionInt(), 120);
    EXPECT_EQ(jqv::application::GetDataDirectory(), "/data/jqv/");
    EXPECT_EQ(jqv::application::GetCacheDirectory(), "/cache/jqv/");
    EXPECT_EQ(jqv::application::GetTmpDirectory(), "/tmp/jqv/");
    // No link was opened, and the absent one comes back as an empty string.
    EXPECT_EQ(jqv::intent::getCurrentUri(), "");
    jqv::application::Exit();
}

TEST_F(JniBridgesTest, AFourByteCharacterSurvivesTheRoundTripThroughJava)
{
    // Mixes plain characters, one of four bytes and one of three, so a wrong length in the
    // conversion would show in what follows.
    const std::string value = "code-" + kEmoji + "-\xE6\x97\xA5";
    EXPECT_TRUE(jqv::keychain::Write("rev_code", value));
    EXPECT_EQ(jqv::keychain::Read("rev_code"), value);
    // A key that was not written reads as empty text, the same as a stored empty value would.
    EXPECT_EQ(jqv::keychain::Read("absent"), "");
    // From a thread the VM has not met: attached for the call, detached when it ends.
    std::string fromOtherThread;
    std::thread other([&fromOtherThread] { fromOtherThread = jqv::keychain::Read("rev_code"); });
    // The join comes before the comparison, so the string is no longer written to when it is read.
    other.join();
    EXPECT_EQ(fromOtherThread, value);
}

TEST_F(JniBridgesTest, AStringArrayArgumentReachesJavaWhole)
{
    const char* take = "(Ljava/lang/String;)Ljava/lang/String;";
    // Empties the Java log first. The class lives as long as the VM, so entries of earlier tests
    // could still be in it.
    javaString("vardel/CallLog", "take", take, "");
    standin::JniJavaCaller caller(vm());
    const standin::JavaResult result =
        caller.callStatic("vardel/CallLog", "recordAll", "([Ljava/lang/String;)V",
                          {standin::JValue::stringArray({"a", kEmoji, ""})});
    EXPECT_TRUE(result.ok());
    // Each element is followed by a line break, so the empty third one shows up as a bare break:
    // "a", the emoji and nothing give three breaks in all.
    EXPECT_EQ(javaString("vardel/CallLog", "take", take, ""), "a\n" + kEmoji + "\n\n");
}

TEST_F(JniBridgesTest, TheServiceBridgesCallTheirJavaMethods)
{
    const engine::Size size = jqv::font_utility::MeasureText("t", "f", 12, engine::Size(100, 0), -4, 2);
    // These numbers and the texts below are the stub classes' answers, so they change together
    // with the stubs.
    EXPECT_EQ(size.width, 204.0f);
    EXPECT_EQ(size.height, 52.0f);
    EXPECT_EQ(jqv::systeminformation::GetOSVersion(), "Android 14");
    EXPECT_EQ(jqv::systeminformation::GetDeviceModel(), "Pixel");
    jqv::systeminformation::SetDeviceSleepable(false);
    // One address is accepted and the next refused, so both answers of the Java method are seen to
    // come through.
    EXPECT_TRUE(jqv::nativebrowser::Open("https://example.com/" + kEmoji));
    EXPECT_FALSE(jqv::nativebrowser::Open("file:///etc/passwd"));
    EXPECT_FALSE(jqv::intent::openOtherAppcationActionView("pkg", "app://x"));
    EXPECT_EQ(jqv::systeminfomation::process::getProcessMemoryInfo()->nativeUsed, 2048000u);
}

TEST_F(JniBridgesTest, AMissingClassOrMethodGivesTheNeutralResult)
{
    standin::JniJavaCaller caller(vm());
    EXPECT_EQ(caller.callStatic("com/tornav/jqv/Missing", "x", "()V", {}).status,
              standin::JavaStatus::ClassMissing);
    // The class exists, but a method is looked up by name and descriptor together, and none there
    // takes a single string and answers an int.
    EXPECT_EQ(caller
                  .callStatic("com/tornav/jqv/FontUtility", "MeasureText", "(Ljava/lang/String;)I",
                              {standin::JValue::string("t")})
                  .status,
              standin::JavaStatus::MethodMissing);
    // Failed lookups leave a Java exception pending in JNI. This call after two of them shows that
    // it was cleared and that the bridge still works.
    EXPECT_EQ(jqv::application::GetPackageName_(), "com.tornav.jqv" + kEmoji);
}

TEST_F(JniBridgesTest, TheEntryPointsResolveAndHandTheirArgumentsToTheTable)
{
    const std::string answers =
        javaString("vardel/JniDriver", "run", "(Ljava/lang/String;)Ljava/lang/String;", VARDEL_JNI_LIBRARY);
    EXPECT_EQ(answers, "1,true");
    // The VM kept on the library's side has to be the one this process created, since native
    // threads attach through it.
    EXPECT_EQ(standin::JniVm::kept(), vm());
    std::lock_guard<std::mutex> lock(m_recorded.mutex);
    EXPECT_EQ(m_recorded.trims, 2);
    ASSERT_EQ(m_recorded.threads.size(), 2u);
    // The two trims come from different Java threads, so the entry is shown to work away from the
    // test's own thread as well.
    EXPECT_NE(m_recorded.threads[0], m_recorded.threads[1]);
    ASSERT_EQ(m_recorded.uris.size(), 3u);
    EXPECT_EQ(m_recorded.uris[0], std::optional<std::string>("jqv://open?face=" + kEmoji));
    // A null link from Java arrives as no value, not as an empty text.
    EXPECT_EQ(m_recorded.uris[1], std::nullopt);
    EXPECT_EQ(m_recorded.uris[2], std::optional<std::string>("jqv://second"));
}

// The dialog's closing report reaches the dialog through the game's own entry table, from the
// dialog's thread; until then no other text input opens.
TEST_F(JniBridgesTest, TheEditBoxDismissEntryClosesTheOpenDialog)
{
    // Replaces the recording table of the fixture, so this test's calls from Java are not found in
    // m_recorded. The destructor removes this table like the other.
    jqv::NativeEntryPoints::install();
    auto& dialog = engine::platform::TextInputDialog::getInstance();
    const engine::platform::TextInputDialog::Request request{"code", "", 0, 0, 1, -1};
    ASSERT_TRUE(dialog.open(request, [](const std::string&) {}));
    // The dialog is still open, so a second request is turned down and does not replace the first.
    EXPECT_FALSE(dialog.open(request, [](const std::string&) {}));
    EXPECT_EQ(javaString("vardel/JniDriver", "dismissEditBox", "(Ljava/lang/String;)Ljava/lang/String;",
                         VARDEL_JNI_LIBRARY),
              "dismissed");
    EXPECT_FALSE(dialog.isOpen());
    // The very request refused above is accepted now, which shows that the dismissal released the
    // dialog.
    EXPECT_TRUE(dialog.open(request, [](const std::string&) {}));
    // The dialog was just opened again and is a singleton, so it is destroyed to keep it from
    // blocking a later test.
    engine::platform::TextInputDialog::destroyInstance();
}

TEST_F(JniBridgesTest, TheStoreLocationAndPushReportsReachTheirEntriesAndANullEventNameIsRefused)
{
    const std::string answers = javaString("vardel/JniDriver", "runReports",
                                           "(Ljava/lang/String;)Ljava/lang/String;", VARDEL_JNI_LIBRARY);
    // Three answers but two recorded events: the finished purchase is answered true, the consume
    // error false, and the event with a null name is refused before it reaches the entry.
    EXPECT_EQ(answers, "true,false,false");
    std::lock_guard<std::mutex> lock(m_recorded.mutex);
    ASSERT_EQ(m_recorded.billing.size(), 2u);
    EXPECT_EQ(m_recorded.billing[0].first, "OnPurchaseFinished");
    EXPECT_EQ(m_recorded.billing[0].second, std::optional<std::string>("{\"orderId\":\"" + kEmoji + "\"}"));
    EXPECT_EQ(m_recorded.billing[1].first, "OnConsumeError");
    // An event without data is still delivered, with no value in place of the text.
    EXPECT_EQ(m_recorded.billing[1].second, std::nullopt);
    EXPECT_EQ(m_recorded.locations, (std::vector<std::string>{"1 35.500000 139.750000", "disabled", "mock"}));
    ASSERT_EQ(m_recorded.pushes.size(), 2u);
    EXPECT_EQ(m_recorded.pushes[0], (std::pair<int, std::optional<std::string>>(1, "device")));
    // Result 1 comes with a device id and result 0 with a Java null, which has to stay apart from
    // an empty id.
    EXPECT_EQ(m_recorded.pushes[1], (std::pair<int, std::optional<std::string>>(0, std::nullopt)));
}

// Calls a static Java getter without arguments through a caller of its own, so it also works from
// code that has no fixture.
std::string staticString(const char* classPath, const char* method)
{
    standin::JniJavaCaller caller(vm());
    return caller.callStatic(classPath, method, "()Ljava/lang/String;", {}).value.asString();
}

TEST_F(JniBridgesTest, TheStoreAndPushBridgesCallTheirJavaSingletonsInstanceMethods)
{
    const char* kProcessor = "com/tornav/jqv/billing/BillingProcessor";
    jqv::billing::GetAvailableProducts({"a", kEmoji});
    jqv::billing::RequestBilling("b", 0);
    jqv::billing::InAppPurchaseInfo info;
    info.productId = "c";
    // Of the whole purchase record just the product id is set, and it is what the Java log shows
    // for this call.
    jqv::billing::ConsumePurchase(info);
    // The stub joins its calls in order, each ended by a semicolon, so one comparison covers
    // names, arguments and sequence.
    EXPECT_EQ(staticString(kProcessor, "takeCalls"),
              "getAvailableProducts(a," + kEmoji + ");requestBilling(b,0);consumePurchase(c);");
    // The array holds two purchases while the text form below is an empty list, so the stub
    // answers the two queries separately and neither can stand in for the other.
    EXPECT_EQ(jqv::billing::GetPurchasesInArray(),
              (std::vector<std::string>{"{\"orderId\":\"" + kEmoji + "\"}", "{\"orderId\":\"2\"}"}));
    EXPECT_EQ(jqv::billing::GetPurchases(), "[]");
    EXPECT_EQ(jqv::billing::GetPurchaseSignature("x"), "sig-x");
    // A purchase without a signature gives an empty text.
    EXPECT_EQ(jqv::billing::GetPurchaseSignature("none"), "");

    jqv::push_notification::IPushNotificationContract& push = jqv::push_notification::contract();
    push.setSenderID("sender-" + kEmoji);
    EXPECT_TRUE(push.registerDevice());
    // Registering answers true and unregistering false, so a bridge that returned a constant would
    // fail one of the two.
    EXPECT_FALSE(push.unregisterDevice());
    EXPECT_EQ(staticString("com/tornav/jqv/push_notification/PushNotificationContract", "getSenderId"),
              "sender-" + kEmoji);
}

TEST_F(JniBridgesTest, TheLocationBridgeStartsAndStopsTheJavaUpdatesInALocalFrame)
{
    const std::shared_ptr<jqv::location::IContract> pContract = jqv::location::LocationManager::Contract();
    // The callback does nothing because no position is reported here; the test looks at the calls
    // made to Java.
    pContract->startUpdatingLocation([](jqv::location::ResultCode, const jqv::location::LatLng&) {}, true);
    pContract->stopUpdatingLocation();
    // Both the location manager and the director are global, so they are ended here and do not
    // last into other tests.
    jqv::location::LocationManager::terminate();
    engine::Director::destroyInstance();
    standin::JniJavaCaller caller(vm());
    JNIEnv* pEnv = nullptr;
    vm()->AttachCurrentThread(reinterpret_cast<void**>(&pEnv), nullptr);
    jclass pClass = pEnv->FindClass("com/tornav/jqv/location/LocationManagerContract");
    // The stub keeps its log in a static field, which is read directly through JNI, without a
    // method call that might need the bridge.
    jfieldID pField = pEnv->GetStaticFieldID(pClass, "calls", "Ljava/lang/String;");
    auto pCalls = static_cast<jstring>(pEnv->GetStaticObjectField(pClass, pField));
    // The word true is the second argument of the start call, passed on as a Java boolean.
    EXPECT_EQ(standin::JniStrings::fromJava(pEnv, pCalls), "start(true);stop;");
    pEnv->DeleteLocalRef(pCalls);
    pEnv->DeleteLocalRef(pClass);
}

// The publisher SDK's reports: each result object read by its fields, from the SDK's own thread too.
TEST_F(JniBridgesTest, ThePublisherReportsReachTheirEntryWithTheResultObjectsRead)
{
    using standin::JValue;
    // The entry below refers to this local list, so the driver has to be done with its reports
    // before the test returns.
    std::vector<std::pair<standin::PublisherCallback, JValue>> reports;
    auto pEntries = std::make_unique<standin::NativeEntries>();
    pEntries->publisher = [&reports](standin::PublisherCallback callback, const JValue& result) {
        reports.emplace_back(callback, result);
    };
    // Takes the place of the fixture's table, which has no publisher entry set.
    standin::NativeEntries::install(std::move(pEntries));
    EXPECT_EQ(javaString("vardel/PublisherDriver", "run", "(Ljava/lang/String;)Ljava/lang/String;",
                         VARDEL_JNI_LIBRARY),
              "done");
    // Stops the test on a different count, since the indexes 0 to 6 below rely on it. The reports
    // are expected in the order of their arrival.
    ASSERT_EQ(reports.size(), 7u);

    EXPECT_EQ(reports[0].first, standin::PublisherCallback::LoginNotify);
    const auto pLogin = reports[0].second.asObject();
    ASSERT_TRUE(pLogin);
    EXPECT_EQ(pLogin->field("platform"), JValue::integer(1));
    EXPECT_EQ(pLogin->field("openId"), JValue::string("open-" + kEmoji));
    const auto& tokens = pLogin->field("tokens").asList();
    ASSERT_EQ(tokens.size(), 2u);
    // A null inside the list keeps its place and is not skipped, so the real token stays at index
    // 1.
    EXPECT_EQ(tokens[0], JValue::null());
    EXPECT_EQ(tokens[1].asObject()->field("value"), JValue::string("token"));
    // The time does not fit into 32 bits, so reading it as an int would change it.
    EXPECT_EQ(tokens[1].asObject()->field("expiration"), JValue::longInteger(1234567890123LL));

    const auto pPurchase = reports[1].second.asObject();
    EXPECT_EQ(reports[1].first, standin::PublisherCallback::PurchaseNotify);
    // 2^32 + 5 is 4294967301; cut to 32 bits it would be 5.
    EXPECT_EQ(pPurchase->field("rebateCardId"), JValue::longInteger((std::int64_t{1} << 32) + 5));
    EXPECT_EQ(pPurchase->field("appPoints"), JValue::integer(120));
    // A string field that is null in Java stays null and does not turn into an empty text.
    EXPECT_EQ(pPurchase->field("name"), JValue::null());

    const auto& groups = reports[2].second.asObject()->field("groups").asList();
    ASSERT_EQ(groups.size(), 2u);
    // Two kinds of null are told apart: the first group has a list with a null element, the second
    // has no list at all.
    EXPECT_EQ(groups[0].asObject()->field("ids"), JValue::list({JValue::string("a"), JValue::null()}));
    EXPECT_EQ(groups[1].asObject()->field("ids"), JValue::null());

    const auto& items = reports[3].second.asObject()->field("redeemItems").asList();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].asObject()->field("rebateId"), JValue::longInteger(9));
    EXPECT_EQ(reports[4].second.asObject()->field("ids"),
              JValue::longArray({7, (std::int64_t{1} << 32) + 5}));
    EXPECT_EQ(reports[5].second.asObject()->field("ids"), JValue::null());
    EXPECT_EQ(reports[6].first, standin::PublisherCallback::ShareNotify);
    // A report may come without a result object, and the entry is still called, with null.
    EXPECT_EQ(reports[6].second, JValue::null());
}

// The glue's saved-login query fills its record from the Java object the SDK filled.
TEST_F(JniBridgesTest, TheSavedLoginIsReadBackFromTheObjectTheSdkFilled)
{
    QZ::QZPlatform glue;
    glue.setVM(std::make_shared<standin::JniJavaCaller>(vm()));
    QZ::LoginRet record;
    record.openId = "kept";
    // Nothing is saved yet, so the query answers 0 and leaves the caller's record as it was. This
    // relies on no earlier remember call in the process, as the Java class lives as long as the
    // VM.
    EXPECT_EQ(glue.QZGetLoginRecord(record), 0);
    EXPECT_EQ(record.openId, "kept");
    // Gives the stub a login to save, under an open id with a four-byte character.
    EXPECT_EQ(javaString("com/zamvoly/sdk/ndk/QZMobileGamePlatform", "remember",
                         "(Ljava/lang/String;)Ljava/lang/String;", ("open-" + kEmoji).c_str()),
              "ok");
    EXPECT_EQ(glue.QZGetLoginRecord(record), 1);
    EXPECT_EQ(record.flag, 0);
    EXPECT_EQ(record.openId, "open-" + kEmoji);
    ASSERT_EQ(record.tokens.size(), 1u);
    EXPECT_EQ(record.tokens[0].type, 1);
    // The stub builds the token from the open id, so a token that matches was read from the object
    // saved just before.
    EXPECT_EQ(record.tokens[0].value, "token-open-" + kEmoji);
    EXPECT_EQ(record.tokens[0].expiration, 1234567890123LL);
}

// The glue's calls reach the SDK's static methods with their arguments: byte arrays whole, null
// strings as null, 64-bit times, and the analytics values as a map.
TEST_F(JniBridgesTest, ThePublisherGlueAndTheAnalyticsCallTheirJavaMethods)
{
    const char* take = "(Ljava/lang/String;)Ljava/lang/String;";
    // Throws away what earlier tests logged, so the comparison at the end covers this test's calls
    // alone.
    javaString("vardel/CallLog", "take", take, "");
    QZ::QZPlatform glue;
    glue.setVM(std::make_shared<standin::JniJavaCaller>(vm()));
    // Appears in the log as "login 3 16"; the string has 16 characters.
    glue.QZLogin(QZ::kPlatformFacebook, "0123456789abcdef");
    // Java bytes are signed, so 255 is logged as -1: the data 1, 2, 255 reads [1, 2, -1], followed
    // by its length 3.
    glue.QZSendGameToSession(0, "title", kEmoji.c_str(), "tag", {1, 2, 255});
    glue.QZSetEnvironment(QZ::kEnvironmentLive);
    // The pairs cross over one at a time: initArgs, one addToMap for each pair in the order given,
    // then the payment itself.
    glue.QZProcessPayment("open", "token", "zh_TW", "item", 4658, {{"serverId", "0"}, {"roleId", "0"}});
    // The null text is logged as the word null, so it did not become an empty string on the way.
    glue.QZPushRegister(nullptr, 0, nullptr, "Kelvaro");
    glue.QZPushScheduleLocal(1700000060, "m", 0, "Kelvaro", 3);
    // The value set above is read back; this query leaves no line in the log.
    EXPECT_EQ(glue.QZGetEnvironment(), 1);
    jqv::appsflyer::AppsFlyer::contract().sendEvent("login", {{"open id", "o"}, {"event_value_1", "v"}});
    EXPECT_EQ(
        javaString("vardel/CallLog", "take", take, ""),
        "login 3 16\nshare title " + kEmoji +
            " tag [1, 2, -1] 3\ngame environment 1\npayment environment 1\n"
            "initArgs\naddToMap serverId=0\naddToMap roleId=0\nprocessPayment open token zh_TW item 4658\n"
            "push register null Kelvaro\npush local 1700000060 m Kelvaro 3\nevent login {event_value_1=v, "
            "open id=o}\n");
}

} // namespace
