#pragma once

#include "engine/math/Vec2.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Node;
class TextLabel;
} // namespace engine

namespace jqv::loading {

// A small window with an animated message, shown while a screen waits for the server. Users are
// counted: nested shows need as many hides, and forceHide ends them all. Main thread only.
class LoadingLayer {
public:
    enum class WindowType : unsigned { kNormal = 0 };
    enum class MessageType : unsigned { kDataLoading = 0, kGiftGetting = 1, kGiftSelling = 2 };

    struct MessageOne {
        std::string text;
        // Appended up to three times, one step every 0.5 s; empty for a static text.
        std::string textEnd;
    };

    // Builds a window from a layout file (the GUI toolkit's window factory); null when it cannot.
    using WindowFactory = std::function<engine::Node*(const std::string& layoutFile)>;

    static constexpr int kWindowTag = 10;
    static constexpr float kFadeSeconds = 0.15f;
    static constexpr float kMessageStepSeconds = 0.5f;

    static void initialize();
    static void terminate();
    // Made on first use.
    static LoadingLayer* getInstance();
    static bool hasInstance() { return s_pInstance != nullptr; }

    // Windows are built with this factory from the next preload on; without one none is built.
    static void setWindowFactory(WindowFactory factory);

    static const char* getWindowTypeName(WindowType type);
    static const char* getMessageTypeName(MessageType type);

    // Moves the root under `pParent` (when not null), then preloads.
    void linkToRender(engine::Node* pParent);
    // Rebuilds the window and message tables from the "loading_settings" texts.
    void preload();

    void show(WindowType windowType = WindowType::kNormal,
              MessageType messageType = MessageType::kDataLoading);
    void hide();
    void forceHide();
    bool isShowing() const { return m_showCount != 0; }
    bool isSingleShowingCount() const { return m_showCount == 1; }
    std::uint32_t getShowCount() const { return m_showCount; }

    void runShowAction();
    void runHideAction();
    // Puts the type's window under the root with the message; false when there is no such window.
    bool setupWindow(WindowType windowType, MessageType messageType);

    engine::Node* getRootComponent() const { return m_pRootComponent.get(); }

private:
    struct WindowOne {
        std::shared_ptr<engine::Node> pWindow;
        // The "message" label and where the layout placed it.
        engine::TextLabel* pMessageLabel = nullptr;
        engine::Vec2 messageOrigin;
    };

    LoadingLayer();

    void loadWindow(WindowType type);
    void loadMessage(MessageType type);
    void hide(bool force);
    void showMessage(const WindowOne& window, MessageType messageType);
    void runMessageCycle(engine::TextLabel* pLabel, const std::shared_ptr<MessageOne>& pMessage);

    static std::unique_ptr<LoadingLayer> s_pInstance;
    static WindowFactory s_windowFactory;

    std::shared_ptr<engine::Node> m_pRootComponent;
    std::map<WindowType, WindowOne> m_windows;
    std::map<MessageType, std::shared_ptr<MessageOne>> m_messages;
    std::uint32_t m_showCount = 0;
};

} // namespace jqv::loading
