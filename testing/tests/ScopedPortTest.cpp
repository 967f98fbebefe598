/*
 * Tries ScopedPort on a one-slot registry whose default greets with 0 and whose scoped port greets
 * with 7. The unqualified installPort call is resolved through the port type's namespace, so that
 * function must stay beside GreetingPort.
 */
#include "testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <memory>

namespace toyports {

// A one-port registry shaped like the game's: a null install puts the default back.
class GreetingPort {
public:
    virtual ~GreetingPort() = default;
    virtual int greet() const { return 0; }
};

std::unique_ptr<GreetingPort>& installed()
{
    // Created with the default on first use, so callers can dereference it before an install.
    static std::unique_ptr<GreetingPort> port = std::make_unique<GreetingPort>();
    return port;
}

void installPort(std::unique_ptr<GreetingPort> port)
{
    installed() = port ? std::move(port) : std::make_unique<GreetingPort>();
}

} // namespace toyports

namespace {

class LoudPort : public toyports::GreetingPort {
public:
    int greet() const override { return 7; }
};

TEST(ScopedPortTest, InstallsForTheScopeAndPutsTheDefaultBack)
{
    {
        testkit::ScopedPort<toyports::GreetingPort> port(std::make_unique<LoudPort>());
        EXPECT_EQ(toyports::installed()->greet(), 7);
        // The same object, not a copy, is reachable both ways.
        EXPECT_EQ(&*port, toyports::installed().get());
    }
    EXPECT_EQ(toyports::installed()->greet(), 0);
}

} // namespace
