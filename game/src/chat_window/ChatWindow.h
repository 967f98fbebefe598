#pragma once

#include "chat/Channel.h"
#include "chat/Group.h"
#include "gui/Component.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class EventArgs;
class Image;
class Pager;
class SolidColorRectangle;
class TabGroup;
class Window;
} // namespace jqv::gui

namespace jqv {
class TelopWindow;
}

namespace jqv::chat {

class ChannelTab;
class ChatGroupInfo;
class ChatLogPanel;
class ResizeButton;

// The chat panel docked above the HUD's footer on the field and in battle: one page per channel with
// its tab, a resize button that collapses, restores or stretches it, the rules for when the HUD's
// chat input and stamp button are usable, the sending of lines and stamps, and the world chat's
// cool-down. There is one window at a time; every static operation does nothing without it.
class ChatWindow : public gui::Component {
public:
    enum ResizeState : int {
        kResize_Collapsed = 0,
        kResize_Remembered = 1,
        kResize_Full = 2,
    };

    static constexpr float kInitialHeight = 200.0f;
    static constexpr float kPanelInset = 10.0f;
    static constexpr float kPanelWidthRate = 0.85f;
    static constexpr float kPanelStartHeight = 100.0f;
    static constexpr float kTabBarWidthRate = 0.94f;
    static constexpr float kTabBarHeight = 90.0f;
    static constexpr float kTabBarTop = 34.0f;
    static constexpr float kBaseImageTop = -28.0f;
    static constexpr float kHomeBarOverlap = 6.0f;
    static constexpr float kHeightMargin = 85.0f;
    static constexpr float kResizeSeconds = 0.3f;
    static constexpr float kBattleMoveSeconds = 0.25f;
    static constexpr float kTelopHeight = 32.0f;
    static constexpr std::uint8_t kBackgroundAlpha = 128;
    static constexpr int kArrowTag = 1;
    static constexpr int kResizeActionTag = 0x5253;
    static constexpr const char* kBaseImagePath = "gui/Chat/chat_baseparts01.png";
    static constexpr const char* kResizeButtonPath = "gui/Chat/field_chatparts02.png";
    static constexpr const char* kArrowPath = "gui/Chat/field_chatparts02_yajirushi.png";
    static constexpr const char* kArrowRememberedPath = "gui/Chat/field_chatparts02_yajirushi01.png";
    static constexpr const char* kCoolDownKey = "chat_window_world_time_limit";

    static void initialize();
    static void terminate();
    static std::shared_ptr<ChatWindow> getInstance() { return s_instance; }
    static void show();
    static void hide();
    static void setUpperSpace(float space);
    static void setHeightFixInBattle(int y);
    static gui::Button* getResizeButton();
    static engine::Vec2 getResizeButtonPosition();
    static void updateAreaChat();
    // True when the direct page now shows the conversation with the character.
    static bool moveToDirectChat(std::uint64_t cuid);
    static void sendMessage(const std::string& text);
    static void sendStamp(unsigned id);
    static void resetTimeLimit(const Group& group);

    bool init() override;
    void setContentSize(const engine::Size& size) override;
    void onEnter() override;
    void onExit() override;

    int channelToIndex(Channel channel) const;
    Group getSelectedChannel() const;
    void commitEnabledInput();
    void commitNorifyUpdateMessage(unsigned index);
    void commitResizeButtonImage();
    float calcWorldScale() const;
    float calcWindowHeightLimit(float scale) const;
    void changeAreaChat(bool versus);
    // The disabled text of the page at this moment: the lock's when its channel is locked.
    std::string disabledMessageOf(unsigned index) const;

    void onTapTab(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSwitchedPager(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onTapResizeButton(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onDragExitResizeButton(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onTouchMovedResizeButton(engine::Touch* pTouch);
    void onUpdateMessage();
    void onChangeGroup(Channel channel);
    void onChangeDirectTarget();
    void onUpdatePartyInfo();
    void onLeaveGroup(const ChatGroupInfo& info);
    void onWorldChatTimeLimitFinish(float dt);

    Channel getAreaChannel() const { return m_areaChannel; }
    std::int64_t getWorldAllowedFrom() const { return m_worldAllowedFrom; }
    std::uint32_t getStampRequestCounter() const { return m_stampRequestCounter; }
    int getResizeState() const { return m_resizeState; }
    bool isDragging() const { return m_dragging; }
    const engine::Size& getRememberedSize() const { return m_rememberedSize; }
    float getUpperSpaceValue() const { return m_upperSpace; }
    gui::Pager* getPager() const { return m_pager.get(); }
    gui::TabGroup* getTabGroup() const { return m_tabGroup.get(); }
    const std::vector<engine::RefPtr<ChannelTab>>& getTabs() const { return m_tabs; }
    const std::vector<std::shared_ptr<ChatLogPanel>>& getPanels() const { return m_panels; }
    ChatLogPanel* getPanel(unsigned index) const;
    ResizeButton* getResizeButtonPart() const { return m_resizeButton.get(); }
    gui::Window* getResizeContainer() const { return m_resizeContainer.get(); }
    TelopWindow* getTelopWindow() const { return m_telopWindow.get(); }

protected:
    ChatWindow() = default;
    ~ChatWindow() override;

private:
    static ChatWindow* create();

    void initResizeButtonAndTelopContainer();
    bool createTabBar(const engine::Size& size);
    bool createPager(const engine::Size& size);
    bool createResizeButton();
    bool initResizeButtonImages();
    bool createTelopWindow(const engine::Size& size);
    void showPage(unsigned index);
    void sendMessageInternal(const std::string& text);
    void sendMessageDirect(const std::string& text);
    void sendStampInternal(unsigned id);
    void resetTimeLimitInternal(const Group& group);
    void showInternal();
    void hideInternal();
    void teardown();
    void addListeners();
    void removeListeners();
    unsigned currentIndex() const;
    // The world scale when a size may follow it: positive and finite; 0 otherwise.
    float usableWorldScale() const;

    static std::shared_ptr<ChatWindow> s_instance;

    engine::RefPtr<gui::SolidColorRectangle> m_background;
    engine::RefPtr<gui::Pager> m_pager;
    engine::RefPtr<gui::TabGroup> m_tabGroup;
    std::vector<engine::RefPtr<ChannelTab>> m_tabs;
    engine::RefPtr<gui::Image> m_baseImage;
    std::vector<std::shared_ptr<ChatLogPanel>> m_panels;
    engine::RefPtr<gui::Window> m_resizeContainer;
    engine::RefPtr<ResizeButton> m_resizeButton;
    engine::RefPtr<TelopWindow> m_telopWindow;
    // Per resize state: the arrow of the normal face, then of the highlighted face.
    std::array<std::array<engine::RefPtr<gui::Image>, 2>, 3> m_arrowImages;
    bool m_dragging = false;
    int m_resizeState = kResize_Remembered;
    engine::Size m_rememberedSize;
    float m_upperSpace = 0.0f;
    std::int64_t m_worldAllowedFrom = 0;
    std::uint32_t m_stampRequestCounter = 0;
    Channel m_areaChannel = Channel::Area;
};

// False while the server locks the channel.
bool isInputEnabled(Channel channel);
// The text that tells how long the channel stays locked.
std::string getLockChannelMessage(Channel channel);

} // namespace jqv::chat
