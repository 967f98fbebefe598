#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <functional>
#include <utility>

namespace jqv {

// A target and one of its member functions taking an engine object: how the community lists tell
// the board about their rows, and how rows tell their list about a touch. The target is retained
// until the callback is cleared or replaced.
class ListViewCallback {
public:
    template <class T> void set(T* pTarget, void (T::*member)(engine::Ref*))
    {
        if (!pTarget || !member) {
            clear();
            return;
        }
        m_pTarget = pTarget;
        m_function = [pTarget, member](engine::Ref* pObject) { (pTarget->*member)(pObject); };
    }

    void clear()
    {
        m_function = nullptr;
        m_pTarget.reset();
    }

    bool isSet() const { return static_cast<bool>(m_function); }

    // The target may clear or replace the callback while it runs: both are kept until it returns.
    void call(engine::Ref* pObject) const
    {
        if (!m_function) {
            return;
        }
        const engine::RefPtr<engine::Ref> pKept = m_pTarget;
        const std::function<void(engine::Ref*)> function = m_function;
        function(pObject);
    }

private:
    engine::RefPtr<engine::Ref> m_pTarget;
    std::function<void(engine::Ref*)> m_function;
};

} // namespace jqv
