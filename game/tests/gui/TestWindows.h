#pragma once

#include "gui/GUIEvent.h"
#include "gui/Window.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Windows for the stack's tests: `N` makes a class of its own; each writes the window events it gets
// and its `onClose` to a shared log as "<name> <event>", and answers `shutdown` as told.
template <int N> class TestWindow : public jqv::gui::Window {
public:
    using Log = std::shared_ptr<std::vector<std::string>>;

    static TestWindow* create(const std::string& name, const Log& pLog, std::uint32_t attributes = 0)
    {
        auto* pWindow = new TestWindow(pLog);
        const bool initialised = pWindow->init();
        pWindow->setName(name);
        pWindow->setAttributes(attributes);
        return engine::finishCreate(pWindow, initialised);
    }

    void notifyEventHandlers(int mask, jqv::gui::EventArgs* pArgs) override
    {
        write(eventName(mask));
        jqv::gui::Window::notifyEventHandlers(mask, pArgs);
    }
    void onClose() override { write("onClose"); }
    int shutdown() const override
    {
        if (m_busyFrames > 0) {
            --m_busyFrames;
            return kShutdownBusy;
        }
        return m_shutdownAnswer;
    }

    // `shutdown` answers busy this many times before its answer.
    void stayBusyFor(int frames) { m_busyFrames = frames; }
    void answerShutdown(int answer) { m_shutdownAnswer = answer; }

protected:
    explicit TestWindow(Log pLog) : m_pLog(std::move(pLog)) {}

private:
    static std::string eventName(int mask)
    {
        switch (mask) {
        case jqv::gui::kEvent_WindowAdded:
            return "added";
        case jqv::gui::kEvent_WindowRemoved:
            return "removed";
        case jqv::gui::kEvent_KeypadBack:
            return "back";
        case jqv::gui::kEvent_Foreground:
            return "foreground";
        case jqv::gui::kEvent_Background:
            return "background";
        case jqv::gui::kEvent_WindowClose:
            return "close";
        default:
            return "event " + std::to_string(mask);
        }
    }
    void write(const std::string& what) const { m_pLog->push_back(getName() + " " + what); }

    Log m_pLog;
    mutable int m_busyFrames = 0;
    int m_shutdownAnswer = kShutdownReady;
};

using WindowA = TestWindow<1>;
using WindowB = TestWindow<2>;
using WindowC = TestWindow<3>;

// A window that cannot be made.
class BrokenWindow : public jqv::gui::Window {
public:
    static BrokenWindow* create() { return nullptr; }
};
