#pragma once

#include "../system/FrameServicesFixture.h"

#include "base/utility/ReleaseObjectPool.h"
#include "gui/Component.h"
#include "gui/EventArgs.h"
#include "gui/Gui.h"
#include "gui/WindowManager.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// A headless director at 720 x 1280 with the game log captured, the keypad dispatcher, and the GUI
// toolkit brought up; what the toolkit and the release pool hold is let go before the engine goes.
class GuiFixture : public ::testing::Test {
protected:
    GuiFixture()
    {
        jqv::KeypadEventDispatcher::initialize();
        jqv::gui::initialize();
    }

    ~GuiFixture() override
    {
        jqv::gui::terminate();
        jqv::gui::WindowManager::Event = jqv::gui::WindowManager::WindowEventDispatcher();
        jqv::KeypadEventDispatcher::terminate();
        jqv::utility::ReleaseObjectPool::clear();
    }

    engine::testing::Harness& harness() { return m_frames.harness(); }
    LogCapture& log() { return m_frames.log(); }
    engine::Scene& scene() { return harness().scene(); }

    // A root component on the running scene.
    jqv::gui::Component* addRoot(int localZOrder = 0)
    {
        jqv::gui::Component* pRoot = jqv::gui::Component::create();
        scene().addChild(pRoot, localZOrder);
        return pRoot;
    }

    // A component of the given size, its lower-left corner at (x, y) in its parent.
    template <class T = jqv::gui::Component> static T* placed(float x, float y, float width, float height)
    {
        T* pComponent = T::create();
        pComponent->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pComponent->setPosition(x, y);
        pComponent->setContentSize(engine::Size(width, height));
        return pComponent;
    }

private:
    FrameServicesFixture m_frames;
};

// Records the calls of its member handlers as "<component name>:<event bit>".
class HandlerRecorder : public engine::Ref {
public:
    static HandlerRecorder* create() { return engine::finishCreate(new HandlerRecorder(), true); }

    void onEvent(jqv::gui::Component* pComponent, jqv::gui::EventArgs* pArgs)
    {
        m_calls.push_back(pComponent->getName() + ":" + std::to_string(pArgs->eventType));
        m_data.push_back(pArgs->pData);
    }
    void onOther(jqv::gui::Component* pComponent, jqv::gui::EventArgs* pArgs)
    {
        m_calls.push_back("other " + pComponent->getName() + ":" + std::to_string(pArgs->eventType));
    }

    std::vector<std::string> takeCalls() { return std::exchange(m_calls, {}); }
    const std::vector<engine::Ref*>& data() const { return m_data; }

protected:
    HandlerRecorder() = default;

private:
    std::vector<std::string> m_calls;
    std::vector<engine::Ref*> m_data;
};

inline jqv::gui::Component::EventAction recorded()
{
    return static_cast<jqv::gui::Component::EventAction>(&HandlerRecorder::onEvent);
}

inline jqv::gui::Component::EventAction recordedOther()
{
    return static_cast<jqv::gui::Component::EventAction>(&HandlerRecorder::onOther);
}
