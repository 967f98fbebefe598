#pragma once

#include "quest_gui/roomselect/FieldInfo.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Group;
class Image;
class Label;
} // namespace jqv::gui

namespace jqv {

// One row of the room selection: the room's number, how crowded it is and which community members
// are in it, their icons taking turns.
class QuestRoomSelectRecord : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/quest/roomselect/guiRoomSelectRecord.lua";
    static constexpr int kJoinFriend = 1;
    static constexpr int kJoinClan = 2;
    static constexpr int kJoinParty = 4;

    enum CongestionState : int {
        kCongestion_Low = 0,
        kCongestion_Middle = 1,
        kCongestion_MiddleHigh = 2,
        kCongestion_High = 3,
    };

    using TapCallback = std::function<void(engine::Ref*)>;

    // Autoreleased; null when the layout or one of its parts is missing.
    static QuestRoomSelectRecord* create(gui::Component* pParent, const RoomInfo& room,
                                         std::int32_t comfortCount);

    // A null target clears the callback.
    void setCallBack(engine::Ref* pTarget, TapCallback callback);
    void setJoinFlag(int flags);
    void update(float delta);
    CongestionState getCongestionState() const;
    bool isComeIn() const;
    bool isCommunityMember() const { return (m_joinFlag & (kJoinFriend | kJoinClan | kJoinParty)) != 0; }

    std::uint64_t getFieldUID() const { return m_room.fieldUID; }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::Button* getButton() const { return m_pBtnRoom.get(); }
    gui::Label* getStateLabel() const { return m_pLabelStateName.get(); }
    gui::Group* getRoomNumberGroup() const { return m_pGroupRoomNumber.get(); }
    // The join icon shown now: 1 friend, 2 clan, 4 party, 0 none.
    int getShownJoinIcon() const;

protected:
    QuestRoomSelectRecord() = default;
    ~QuestRoomSelectRecord() override;

private:
    bool init(gui::Component* pParent, const RoomInfo& room, std::int32_t comfortCount);
    void setupState();
    void setupRoomNumber();
    void onTapRoom(gui::Component* pSender, gui::EventArgs* pArgs);

    engine::RefPtr<engine::Ref> m_pTarget;
    TapCallback m_callback;
    int m_joinFlag = 0;
    int m_pendingJoinFlag = 0;
    RoomInfo m_room;
    engine::RefPtr<gui::Component> m_pParent;
    engine::RefPtr<gui::Component> m_pRoot;
    std::int32_t m_comfortCount = 0;
    engine::RefPtr<gui::Label> m_pLabelStateName;
    engine::RefPtr<gui::Button> m_pBtnRoom;
    engine::RefPtr<gui::Group> m_pGroupRoomNumber;
    engine::RefPtr<gui::Image> m_pImageFriend;
    engine::RefPtr<gui::Image> m_pImageClan;
    engine::RefPtr<gui::Image> m_pImageParty;
};

} // namespace jqv
