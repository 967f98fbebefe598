#pragma once

#include "gui/Tab.h"

#include "engine/base/RefPtr.h"

#include <string>

namespace jqv::gui {
class Image;
class NotifyUpdateIcon;
} // namespace jqv::gui

namespace jqv::chat {

// One channel tab of the field chat window: the channel's icon on an active, a highlighted and a
// normal face, and on the pages that have one an unread mark.
class ChannelTab : public gui::Tab {
public:
    enum Type : int {
        kType_Area = 1,
        kType_Party = 2,
        kType_Direct = 4,
        kType_World = 6,
        kType_Group = 7,
        kType_Team = 8,
    };
    enum State : int {
        kState_Active = 0,
        kState_Normal = 1,
        kState_Highlighted = 2,
    };

    static constexpr const char* kActiveBasePath = "gui/common_base/chat_tab_on.png";
    static constexpr const char* kNormalBasePath = "gui/common_base/chat_tab_off.png";
    static constexpr float kActiveHeight = 48.0f;
    static constexpr float kNormalHeight = 38.0f;
    static constexpr float kTabHeight = 60.0f;
    static constexpr float kNotifyScale = 0.55f;

    // Autoreleased; null when a face cannot be made.
    static ChannelTab* create(Type type, float width, int index, bool hasNotifyIcon);

    using gui::Tab::init;

    // "gui/Chat/chat_tab%02d_%s.png" of the type and the state's suffix.
    static std::string getTextFilePath(int type, int state);

    bool isTouchInside(engine::Touch* pTouch) const override;

    void notifyUpdate();
    void notified();
    // Shows the icons of another type.
    void change(Type type);

    int getIndex() const { return m_index; }
    Type getType() const { return m_type; }
    gui::NotifyUpdateIcon* getNotifyIcon() const { return m_notifyIcon.get(); }
    bool isNotifyShown() const { return m_notifyShown; }
    gui::Image* getIcon(State state) const;

protected:
    ChannelTab() = default;
    ~ChannelTab() override = default;

private:
    bool init(Type type, float width, int index, bool hasNotifyIcon);
    gui::Component* makeFace(const char* basePath, float width, float height, State state);

    int m_index = 0;
    Type m_type = kType_Area;
    engine::RefPtr<gui::NotifyUpdateIcon> m_notifyIcon;
    engine::RefPtr<gui::Image> m_activeIcon;
    engine::RefPtr<gui::Image> m_normalIcon;
    engine::RefPtr<gui::Image> m_highlightedIcon;
    bool m_notifyShown = false;
};

} // namespace jqv::chat
