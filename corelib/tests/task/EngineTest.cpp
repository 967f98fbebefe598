#include "corelib/task/Engine.h"
#include "corelib/resource/ResourceManager.h"
#include "corelib/tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tavol::Engine;
using tavol::SmartPtr;

class RecordingHandler : public Engine::EventHandler::Callable {
public:
    RecordingHandler(std::vector<std::string>& calls, std::string name)
        : m_calls(calls), m_name(std::move(name))
    {
    }

    bool call(Engine* engine) override
    {
        m_calls.push_back(m_name);
        return true;
    }
    int compare(const Engine::EventHandler::Callable& other) const override
    {
        const auto* handler = dynamic_cast<const RecordingHandler*>(&other);
        return handler != nullptr && handler->m_name == m_name ? 0 : 1;
    }

private:
    std::vector<std::string>& m_calls;
    std::string m_name;
};

class EngineTest : public ::testing::Test, protected tavol::testing::EngineFixture {
protected:
    EngineTest() : EngineFixture(Clock::Manual) {}

    Engine::EventHandler handler(const std::string& name)
    {
        return Engine::EventHandler(
            SmartPtr<Engine::EventHandler::Callable>(new RecordingHandler(m_calls, name)));
    }

    std::vector<std::string> m_calls;
};

TEST_F(EngineTest, StartsWithTheResourceManagerAndTheLoggingServiceEvery16Milliseconds)
{
    SmartPtr<tavol::ResourceManager> resources =
        engine().search<tavol::ResourceManager>(Engine::TASK_ID_RESOURCE_MANAGER);
    ASSERT_FALSE(resources.isNull());
    EXPECT_EQ(resources->getInterval(), 16u);
    ASSERT_FALSE(logging().isNull());
    EXPECT_EQ(logging()->getInterval(), 16u);
    EXPECT_EQ(logging()->getId(), 20);
    EXPECT_EQ(engine().getTaskCount(), 2u);
    EXPECT_EQ(&Engine::get(), &engine());
    for (int pass = 0; pass < 10; ++pass) {
        pump(16);
    }
    EXPECT_EQ(logging()->getTaskState(), tavol::Task::STATE_EXECUTING);
    EXPECT_EQ(resources->getTaskState(), tavol::Task::STATE_EXECUTING);
}

TEST_F(EngineTest, HandlersRunInTheOrderAddedUnderTheirName)
{
    const tavol::StringSymbol name("engine-event");
    EXPECT_EQ(engine().getEventHandlerNum(name), 0u);
    engine().addEventHandler(name, handler("first"));
    engine().addEventHandler(tavol::StringSymbol("other-event"), handler("other"));
    engine().addEventHandler(name, handler("second"));
    engine().addEventHandler(name, Engine::EventHandler());
    EXPECT_EQ(engine().getEventHandlerNum(name), 3u);
    engine().executeEventHandler(name);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"first", "second"}));

    engine().removeEventHandler(name, handler("first"));
    engine().removeEventHandler(name, Engine::EventHandler());
    engine().removeEventHandler(name, handler("absent"));
    EXPECT_EQ(engine().getEventHandlerNum(name), 1u);
    m_calls.clear();
    engine().executeEventHandler(name);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"second"}));

    engine().clearEventHandler(name);
    EXPECT_EQ(engine().getEventHandlerNum(name), 0u);
    EXPECT_EQ(engine().getEventHandlerNum(tavol::StringSymbol("other-event")), 1u);
    engine().clearEventHandler();
    EXPECT_EQ(engine().getEventHandlerNum(tavol::StringSymbol("other-event")), 0u);
}

TEST(EngineSingletonTest, MissingEngineRaisesNullPointerException)
{
    EXPECT_EQ(Engine::m_pPtr, nullptr);
    EXPECT_THROW(Engine::get(), tavol::NullPointerException);
}

} // namespace
