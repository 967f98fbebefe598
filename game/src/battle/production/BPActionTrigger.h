#pragma once

#include "engine/actions/InstantAction.h"

#include <string>

namespace jqv {

// Reports a named time mark of a production to its player.
class BPActionTrigger : public engine::InstantAction {
public:
    static BPActionTrigger* create(const std::string& name, float time);

    BPActionTrigger* clone() const override { return nullptr; }
    BPActionTrigger* reverse() const override { return nullptr; }
    void update(float u) override;

    const std::string& getName() const { return m_name; }
    float getTime() const { return m_time; }

protected:
    BPActionTrigger(std::string name, float time);
    ~BPActionTrigger() override = default;

private:
    std::string m_name;
    float m_time;
};

} // namespace jqv
