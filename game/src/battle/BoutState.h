#pragma once

#include "base/logging/Log.h"

namespace jqv {

// The state runner of a bout object: states are member functions of the owner that take the
// frame time in seconds and return the seconds they used. A change takes effect inside
// `updateState`, so the next state gets the rest of the frame.
template <class Owner> class BoutState {
public:
    using State = float (Owner::*)(float);

    // A frame never applies more changes than this: two states that hand over to each other
    // without using time would otherwise never end the frame.
    static constexpr int kMaxChangesPerFrame = 64;

    explicit BoutState(Owner& owner) : m_pOwner(&owner) {}
    // For an owner that is still being built: `updateState(owner, time)` names it.
    BoutState() = default;

    State getCurrent() const { return m_pCurrent; }
    bool isCurrent(State state) const { return m_pCurrent == state; }
    bool isChangePending() const { return m_changePending; }
    int getStep() const { return m_step; }
    void setStep(int step) { m_step = step; }

    void requestChange(State next)
    {
        m_pNext = next;
        m_changePending = true;
    }

    // Makes the object stateless at once, dropping any pending change.
    void clear()
    {
        m_pCurrent = nullptr;
        m_pNext = nullptr;
        m_changePending = false;
        m_step = 0;
    }

    void updateState(Owner& owner, float time)
    {
        m_pOwner = &owner;
        updateState(time);
    }

    void updateState(float time)
    {
        if (m_pOwner == nullptr) {
            return;
        }
        applyPendingChange();
        int changes = 0;
        while (m_pCurrent != nullptr && time > 0.0f) {
            const float used = (m_pOwner->*m_pCurrent)(time);
            if (m_changePending && ++changes > kMaxChangesPerFrame) {
                logNoProgress();
                return;
            }
            if (used <= 0.0f && !m_changePending) {
                logNoProgress();
                return;
            }
            // A state that changed state without using time hands the rest of the frame on.
            applyPendingChange();
            time -= used;
        }
    }

private:
    void applyPendingChange()
    {
        if (!m_changePending) {
            return;
        }
        m_pCurrent = m_pNext;
        m_pNext = nullptr;
        m_changePending = false;
        m_step = 0;
    }

    static void logNoProgress()
    {
        log::push(log::System, log::Critical, "Assert failed: %s",
                  "(error)状態変更が無いまま関数が終了してるよ");
    }

    Owner* m_pOwner = nullptr;
    State m_pCurrent = nullptr;
    State m_pNext = nullptr;
    bool m_changePending = false;
    int m_step = 0;
};

} // namespace jqv
