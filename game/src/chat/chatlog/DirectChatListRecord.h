#pragma once

#include "field_avatar/ShapeInfo.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace jqv::gui {
class Button;
class Component;
class Group;
class LabelTTF;
} // namespace jqv::gui

namespace jqv::chat {
class ChatCharInfo;
} // namespace jqv::chat

namespace jqv {

// One character row of the direct chat selection windows: face, name and an unread badge when the
// conversation with the character holds unread messages. A row made without a name looks the
// character up itself.
class DirectChatListRecord : public engine::Ref {
public:
    static constexpr const char* kLayoutPath = "gui/Chat/DirectChatListRecord.lua";
    static constexpr float kFaceSize = 79.2f;
    static constexpr float kBadgeX = 590.0f;
    static constexpr float kBadgeY = 118.0f;

    struct RecordInfo {
        std::uint64_t cuid = 0;
        std::string name;
        ShapeInfo shape;
    };

    // Autoreleased and shared; null when the layout or its parts are missing.
    static std::shared_ptr<DirectChatListRecord> create(gui::Component* pParent, const RecordInfo& info);

    bool init(gui::Component* pParent, const RecordInfo& info);
    bool initComponent();
    void setupDisplay();
    void callbackTargetCharInfo(const chat::ChatCharInfo& info);

    std::uint64_t getCUID() const { return m_cuid; }
    const std::string& getName() const { return m_name; }
    gui::Component* getRoot() const { return m_pRoot; }
    gui::Button* getRecordButton() const { return m_pBtnRecord; }
    gui::LabelTTF* getNameLabel() const { return m_pLabelName; }
    gui::Group* getIconGroup() const { return m_pGroupIcon; }
    gui::Component* getBadge() const { return m_pBadge; }

protected:
    ~DirectChatListRecord() override = default;

private:
    DirectChatListRecord() = default;

    void putBadge();

    std::uint64_t m_cuid = 0;
    std::string m_name;
    ShapeInfo m_shape;
    gui::Component* m_pRoot = nullptr;
    gui::Group* m_pGroupIcon = nullptr;
    gui::LabelTTF* m_pLabelName = nullptr;
    gui::Button* m_pBtnRecord = nullptr;
    gui::Component* m_pBadge = nullptr;
};

} // namespace jqv
