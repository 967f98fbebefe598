#pragma once

#include "engine/base/Ref.h"

#include <cstdint>

namespace jqv {

class BoutSystem;

// One time-stamped event of a bout, executed every frame from its time on until it reports that
// it has finished. Made autoreleased: the first container that keeps it takes the lasting
// reference.
class BoutEvent : public engine::Ref {
public:
    // True when the event has finished and may leave the queue.
    virtual bool execute(std::uint64_t time, float timeScale) = 0;
    // Once, when the event's sequence enters the queue.
    virtual void onActivate() {}

    BoutSystem& getBout() const { return m_bout; }
    std::uint64_t getEventUID() const { return m_eventUid; }
    std::uint64_t getParentEventUID() const { return m_parentEventUid; }
    std::uint64_t getTime() const { return m_time; }
    std::uint64_t getActivationSerial() const { return m_activationSerial; }
    void activate(std::uint64_t serial) { m_activationSerial = serial; }

protected:
    // True when the character is the player's: the executor of the bout's command skill selector;
    // false without a selector.
    bool isPlayersCharacter(std::uint64_t character) const;

    BoutEvent(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid, std::uint64_t time);
    ~BoutEvent() override = default;

private:
    BoutSystem& m_bout;
    std::uint64_t m_eventUid;
    std::uint64_t m_parentEventUid;
    std::uint64_t m_time;
    std::uint64_t m_activationSerial = 0;
};

} // namespace jqv
