#pragma once

#include "gui/Component.h"

#include "engine/input/Touch.h"

#include <memory>
#include <string>
#include <vector>

// A touch-enabled component that takes the touches inside it, as the component's default test says,
// and writes what reaches it to a shared log as "<name> <phase>".
class TouchProbe : public jqv::gui::Component {
public:
    using Log = std::shared_ptr<std::vector<std::string>>;

    static TouchProbe* create(const std::string& name, const Log& pLog)
    {
        auto* pProbe = new TouchProbe(pLog);
        if (pProbe->init()) {
            pProbe->setName(name);
            pProbe->setTouchEnabled(true);
        }
        return engine::finishCreate(pProbe, true);
    }

    bool onTouchBegan(engine::Touch* pTouch, engine::Event* pEvent) override
    {
        const bool taken = jqv::gui::Component::onTouchBegan(pTouch, pEvent);
        write(taken ? "began" : "refused");
        return taken;
    }
    void onTouchMoved(engine::Touch*, engine::Event*) override { write("moved"); }
    void onTouchEnded(engine::Touch*, engine::Event*) override { write("ended"); }
    void onTouchCancelled(engine::Touch*, engine::Event*) override { write("cancelled"); }

protected:
    explicit TouchProbe(Log pLog) : m_pLog(std::move(pLog)) {}

private:
    void write(const std::string& phase) { m_pLog->push_back(getName() + " " + phase); }

    Log m_pLog;
};
