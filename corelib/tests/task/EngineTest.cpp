#include "corelib/resource/ResourceManager.h"
#include "corelib/task/Engine.h"
#include "corelib/tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tavol::Engine;
using tavol::SmartPtr;

class RecordingHandler : public Engine::EventHandler::Callable {
public:
    RecordingHandler(std::vector<std::string>& calls, std::string name) : m_calls(calls), m_name(std::move(name)) {}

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

class EngineTest : public tavol::testing::EngineFixture {
protected:
    Engine::EventHandler handler(const std::string& name)
    {
        return Engine::EventHandler(SmartPtr<Engine::EventHandler::Callable>(new RecordingHandler(m_calls, name)));
    }

    std::vector<std::string> m_calls;
};

TEST_F(EngineTest, StartsWithTheResourceManagerAndTheLoggingServiceEvery16Milliseconds)
{
    SmartPtr<tavol::ResourceManager> resources =
        m_engine->search<tavol::ResourceManager>(Engine::TASK_ID_RESOURCE_MANAGER);
    ASSERT_FALSE(resources.isNull());
    EXPECT_EQ(resources->getInterval(), 16u);
    ASSERT_FALSE(m_logging.isNull());
    EXPECT_EQ(m_logging->getInterval(), 16u);
    EXPECT_EQ(m_logging->getId(), 20);
    EXPECT_EQ(m_engine->getTaskCount(), 2u);
    EXPECT_EQ(&Engine::get(), m_engine.get());
    for (int pass = 0; pass < 10; ++pass) {
        pump(16);
    }
    EXPECT_EQ(m_logging->getTaskState(), tavol::Task::STATE_EXECUTING);
    EXPECT_EQ(resources->getTaskState(), tavol::Task::STATE_EXECUTING);
}

TEST_F(EngineTest, HandlersRunInTheOrderAddedUnderTheirName)
{
    const tavol::StringSymbol name("engine-event");
    EXPECT_EQ(m_engine->getEventHandlerNum(name), 0u);
    m_engine->addEventHandler(name, handler("first"));
    m_engine->addEventHandler(tavol::StringSymbol("other-event"), handler("other"));
    m_engine->addEventHandler(name, handler("second"));
    m_engine->addEventHandler(name, Engine::EventHandler());
    EXPECT_EQ(m_engine->getEventHandlerNum(name), 3u);
    m_engine->executeEventHandler(name);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"first", "second"}));

    m_engine->removeEventHandler(name, handler("first"));
    m_engine->removeEventHandler(name, Engine::EventHandler());
    m_engine->removeEventHandler(name, handler("absent"));
    EXPECT_EQ(m_engine->getEventHandlerNum(name), 1u);
    m_calls.clear();
    m_engine->executeEventHandler(name);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"second"}));

    m_engine->clearEventHandler(name);
    EXPECT_EQ(m_engine->getEventHandlerNum(name), 0u);
    EXPECT_EQ(m_engine->getEventHandlerNum(tavol::StringSymbol("other-event")), 1u);
    m_engine->clearEventHandler();
    EXPECT_EQ(m_engine->getEventHandlerNum(tavol::StringSymbol("other-event")), 0u);
}

TEST(EngineSingletonTest, MissingEngineRaisesNullPointerException)
{
    EXPECT_EQ(Engine::m_pPtr, nullptr);
    EXPECT_THROW(Engine::get(), tavol::NullPointerException);
}

} // namespace
