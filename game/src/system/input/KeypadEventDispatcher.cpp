/*
 * Passes released back and menu keys along a chain of handlers until one returns true. The
 * constructor registers an engine key listener that feeds onKeyReleased, which translates the key
 * code and calls dispatchEvent. The shared instance exists between initialize and terminate, and
 * its handlers go with it.
 */
#include "system/input/KeypadEventDispatcher.h"

#include "base/debug/AssertLog.h"
#include "base/object/CCMakeShared.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/input/KeyListener.h"
#include "engine/loop/Director.h"

#include <climits>
#include <vector>

namespace jqv {

std::shared_ptr<KeypadEventDispatcher> KeypadEventDispatcher::s_pInstance;

void KeypadEventDispatcher::initialize()
{
    // The old instance's listener is removed before the new constructor registers one. Handlers of
    // the old instance are not carried over.
    terminate();
    s_pInstance = std::make_shared<KeypadEventDispatcher>();
}

void KeypadEventDispatcher::terminate()
{
    if (!s_pInstance) {
        return;
    }
    // Done here and not left to the destructor, because a holder of getInstance's result can keep
    // the object alive after the reset.
    s_pInstance->unregisterKeyboardEvent();
    s_pInstance.reset();
}

std::shared_ptr<KeypadEventDispatcher> KeypadEventDispatcher::getInstance()
{
    return s_pInstance;
}

KeypadEventDispatcher::KeypadEventDispatcher()
{
    registerKeyboardEvent();
}

KeypadEventDispatcher::~KeypadEventDispatcher()
{
    unregisterKeyboardEvent();
}

void KeypadEventDispatcher::add(const std::shared_ptr<engine::Ref>& pOwner, Handler&& handler)
{
    insertFront(pOwner, std::move(handler));
}

void KeypadEventDispatcher::add(const std::shared_ptr<engine::Ref>& pOwner, const Handler& handler)
{
    insertFront(pOwner, handler);
}

void KeypadEventDispatcher::insertFront(const std::shared_ptr<engine::Ref>& pOwner, Handler handler)
{
    // Calling an empty std::function throws, so it is refused here and not found out at the next
    // key press.
    if (!handler) {
        debug::logAssertFailure("KeypadEventDispatcher: an empty handler is not added.");
        return;
    }
    m_entries.push_front(Entry{pOwner, std::move(handler)});
}

void KeypadEventDispatcher::remove(const std::shared_ptr<engine::Ref>& pOwner)
{
    // Owners are compared by address, so a null owner removes the entries that were added with
    // null.
    m_entries.remove_if([&pOwner](const Entry& entry) { return entry.pOwner.get() == pOwner.get(); });
}

void KeypadEventDispatcher::onKeyReleased(engine::KeyCode code, engine::Event*)
{
    if (code == engine::KeyCode::Back) {
        dispatchEvent(kKeyBack);
    } else if (code == engine::KeyCode::Menu) {
        dispatchEvent(kKeyMenu);
    }
}

void KeypadEventDispatcher::dispatchEvent(Key key)
{
    if (m_entries.empty()) {
        return;
    }
    // The copies also hold the owners, so a handler may remove its own entry without being
    // destroyed while it runs. An entry removed by an earlier handler is still asked during this
    // walk.
    const std::vector<Entry> entries(m_entries.begin(), m_entries.end());
    EventInfo info{key};
    for (const Entry& entry : entries) {
        if (entry.handler(&info)) {
            return;
        }
    }
}

void KeypadEventDispatcher::registerKeyboardEvent()
{
    // Without this check a second call would add another listener, and one key release would be
    // dispatched twice.
    if (m_pKeyListener) {
        return;
    }
    m_pKeyListener = cc_make_shared(engine::KeyListener::create());
    // The lambda holds a bare this, so the listener must be removed before the object dies; the
    // destructor sees to that.
    m_pKeyListener->onKeyReleased = [this](engine::KeyCode code, engine::Event* pEvent) {
        onKeyReleased(code, pEvent);
    };
    // Ahead of every other keyboard listener.
    engine::Director::getInstance().getEventDispatcher().addListenerWithFixedPriority(m_pKeyListener.get(),
                                                                                      INT_MIN);
}

void KeypadEventDispatcher::unregisterKeyboardEvent()
{
    if (!m_pKeyListener) {
        return;
    }
    // The Director may already be gone at shutdown. Then only the own pointer is released.
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getEventDispatcher().removeListener(m_pKeyListener.get());
    }
    // The empty pointer makes a second call, such as the destructor's after terminate, return at
    // once.
    m_pKeyListener.reset();
}

} // namespace jqv
