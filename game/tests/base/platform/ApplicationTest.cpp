#include "base/platform/Application.h"

#include "game/testing/platform/ScopedApplication.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

TEST(ServiceVersionNumber, IsTheLeadingDecimalIntegerClampedToTheIntRange)
{
    // Leading blanks and a sign are accepted and reading stops at the first other character, so "
    // -7x" gives -7 and "12.3" gives 12. Text with no leading digits gives 0, and twenty nines
    // stop at the int limit instead of wrapping.
    const struct {
        const char* text;
        int number;
    } cases[] = {
        {"12.3", 12},
        {"a12", 0},
        {"  -7x", -7},
        {"", 0},
        {"+42", 42},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(jqv::application::ParseServiceVersion(c.text), c.number) << c.text;
    }
}

TEST(Application, IsEmptyUntilInitializeThenReadsTheJavaSideInItsOrderOnce)
{
    testkit::ScopedApplication::Values values;
    values.packageName = "com.example";
    values.storeVersion = "1.2.0";
    values.serviceVersion = "120b";
    values.dataDirectory = "/data/";
    values.cacheDirectory = "/cache/";
    values.temporaryDirectory = "/tmp/x/";
    testkit::ScopedApplication application(values);

    EXPECT_EQ(jqv::application::GetPackageName(), "com.example");
    EXPECT_EQ(jqv::application::GetStoreVersion(), "1.2.0");
    EXPECT_EQ(jqv::application::GetServiceVersion(), "120b");
    EXPECT_EQ(jqv::application::GetServiceVersionInt(), 120);
    EXPECT_EQ(jqv::application::GetDataDirectory(), "/data/");
    EXPECT_EQ(jqv::application::GetCacheDirectory(), "/cache/");
    EXPECT_EQ(jqv::application::GetTmpDirectory(), "/tmp/x/");

    std::vector<std::string> order;
    for (const auto& call : application.java().calls()) {
        order.push_back(call.method);
    }
    // Seven calls serve six values because getServiceVersion is asked twice. The getters read
    // above added none.
    EXPECT_EQ(order, (std::vector<std::string>{"getPackageName", "getStoreVersion", "getServiceVersion",
                                               "getServiceVersion", "getDataDirectory", "getCacheDirectory",
                                               "getTmpDirectory"}));

    // The cached getters ask nothing more; the live forms ask every time.
    jqv::application::GetCacheDirectory();
    EXPECT_EQ(application.java().calls().size(), 7u);
    EXPECT_EQ(jqv::application::GetCacheDirectory_(), "/cache/");
    EXPECT_EQ(application.java().calls().size(), 8u);
    EXPECT_TRUE(application.java().mismatches().empty());
}

TEST(Application, WithoutTheJavaSideEveryValueIsEmptyAndExitCallsNothing)
{
    // Initialize has to follow the removal, since the getters would otherwise still answer from
    // what was cached before.
    standin::JavaCallers::install(nullptr);
    jqv::application::Initialize();
    EXPECT_EQ(jqv::application::GetPackageName(), "");
    EXPECT_EQ(jqv::application::GetDataDirectory(), "");
    EXPECT_EQ(jqv::application::GetServiceVersionInt(), 0);
    jqv::application::Exit();
}

TEST(Application, ExitAsksTheJavaSideToEndTheApp)
{
    testkit::ScopedApplication application(testkit::ScopedApplication::Values{});
    int exits = 0;
    // The signature "()V" takes no arguments and returns nothing, so an empty JValue is enough as
    // the answer.
    application.java().define("com/tornav/jqv/application/ApplicationUtility", "exit", "()V",
                              [&exits](const auto&) {
                                  ++exits;
                                  return standin::JValue();
                              });
    jqv::application::Exit();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(application.java().mismatches().empty());
}

} // namespace
