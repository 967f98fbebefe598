#pragma once

#include <functional>
#include <list>
#include <memory>

namespace engine {
class Event;
class KeyListener;
class Ref;
enum class KeyCode : int;
} // namespace engine

namespace jqv {

// The back and menu keys, asked of the newest handler first until one takes the key.
class KeypadEventDispatcher {
public:
    enum Key : int {
        kKeyBack = 0,
        kKeyMenu = 1,
    };

    struct EventInfo {
        Key key;
    };

    // True when the handler has taken the key.
    using Handler = std::function<bool(EventInfo*)>;

    static void initialize();
    static void terminate();
    // Empty before `initialize`.
    static std::shared_ptr<KeypadEventDispatcher> getInstance();

    KeypadEventDispatcher();
    virtual ~KeypadEventDispatcher();
    KeypadEventDispatcher(const KeypadEventDispatcher&) = delete;
    KeypadEventDispatcher& operator=(const KeypadEventDispatcher&) = delete;

    // The owner identifies the entry for `remove` and is kept alive by it; one owner may add several
    // handlers. An empty handler is refused (logged).
    void add(const std::shared_ptr<engine::Ref>& pOwner, Handler&& handler);
    void add(const std::shared_ptr<engine::Ref>& pOwner, const Handler& handler);
    // Every entry of the owner.
    void remove(const std::shared_ptr<engine::Ref>& pOwner);

    // Back (6) and menu (15) releases dispatch; every other key is ignored.
    void onKeyReleased(engine::KeyCode code, engine::Event* pEvent);
    // Walks a copy of the handlers, so changes made by a handler count from the next key.
    void dispatchEvent(Key key);

    void registerKeyboardEvent();
    void unregisterKeyboardEvent();

private:
    struct Entry {
        std::shared_ptr<engine::Ref> pOwner;
        Handler handler;
    };

    void insertFront(const std::shared_ptr<engine::Ref>& pOwner, Handler handler);

    std::list<Entry> m_entries;
    std::shared_ptr<engine::KeyListener> m_pKeyListener;

    static std::shared_ptr<KeypadEventDispatcher> s_pInstance;
};

} // namespace jqv
