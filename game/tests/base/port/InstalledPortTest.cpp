/*
 * Checks that a port installed through ScopedPort is the one FeaturePorts hands out until the
 * scope ends. GreetingPort itself serves as the default, answering 0, while LoudGreeting answers
 * 7, so the number shows which object is in place.
 */
#include "base/port/InstalledPort.h"

#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <memory>

namespace jqv {

// A registry port of this test alone, so that no other test's installation meets it.
class GreetingPort {
public:
    static constexpr const char* kName = "GreetingPort";

    virtual ~GreetingPort() = default;
    virtual int greet() const { return 0; }
};

} // namespace jqv

namespace {

class LoudGreeting : public jqv::GreetingPort {
public:
    int greet() const override { return 7; }
};

TEST(InstalledPortTest, InstallsForTheScopeAndPutsTheDefaultBack)
{
    {
        testkit::ScopedPort<jqv::GreetingPort> port(std::make_unique<LoudGreeting>());
        EXPECT_EQ(jqv::FeaturePorts::get<jqv::GreetingPort>().greet(), 7);
        // Comparing addresses proves that the registry returns the installed object itself and not
        // a copy.
        EXPECT_EQ(&*port, &jqv::FeaturePorts::get<jqv::GreetingPort>());
        EXPECT_TRUE(jqv::FeaturePorts::isInstalled<jqv::GreetingPort>());
    }
    EXPECT_EQ(jqv::FeaturePorts::get<jqv::GreetingPort>().greet(), 0);
    EXPECT_FALSE(jqv::FeaturePorts::isInstalled<jqv::GreetingPort>());
}

} // namespace
