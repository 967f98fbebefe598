#pragma once

#include "field_window/mercenary/MercenaryListBody.h"
#include "hud/MenuContentWindow.h"
#include "quest_gui/roomselect/FieldInfo.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include "protocol/common/t_CUID.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
class Image;
class Label;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

class QuestRoomSelectRecord;

// The rooms of one field, how crowded each is and which hold the player's friends, clan or party:
// the server asks for a room of the current field, or the player picks the room a quest runs in.
class QuestRoomSelect : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/quest/roomselect/guiRoomSelect.lua";
    static constexpr float kJoinIconSeconds = 3.0f;
    // A choice the server never answers is given up after this long.
    static constexpr float kAnswerTimeoutSeconds = 15.0f;
    static constexpr int kRoomsAfterLastOccupied = 4;

    enum RoomSelectType : std::int32_t {
        kRoomSelectType_Field = 0,
        kRoomSelectType_Quest = 1,
    };

    using Characters = std::vector<GmClProto::t_CUID>;

    // Autoreleased; null when the layout or a part is missing.
    static QuestRoomSelect* create(RoomSelectType type, const engine::Rect& rect, int fieldID,
                                   std::uint32_t useEnchantBits, std::uint32_t freeEnchantBits, int questID,
                                   std::uint64_t issueUID, const MercenaryListBody& mercenary,
                                   const Characters& nearby);

    using MenuContentWindow::init;
    bool init(RoomSelectType type, const engine::Rect& rect, int fieldID, std::uint32_t useEnchantBits,
              std::uint32_t freeEnchantBits, int questID, std::uint64_t issueUID,
              const MercenaryListBody& mercenary, const Characters& nearby);
    void onEnter() override;
    void onExit() override;
    void update(float delta) override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void setInfo(int fieldID);
    void recvQuestFieldInfo_Response(engine::Ref* pObject);
    void responseRelationField(int status, const std::string& body);
    void callbackBtnRoomSelect(engine::Ref* pObject);
    void onAcceptBufEnchantConfirmCallback(bool ok);
    // The acceptance failed: the player may pick again.
    void callbackBtnAcceptError();
    QuestRoomSelectRecord* getRecord(std::uint64_t fieldUID) const;

    bool isRequesting() const { return m_isRequesting; }
    const std::vector<engine::RefPtr<QuestRoomSelectRecord>>& getRecords() const { return m_records; }
    std::uint64_t getSelectedFieldUID() const { return m_selectedFieldUID; }
    const MercenaryListBody& getMercenary() const { return m_mercenary; }
    gui::Component* getLayoutRoot() const { return m_pRoot.get(); }

protected:
    QuestRoomSelect() = default;
    ~QuestRoomSelect() override;

private:
    void buildRecords();
    void clearRecords();
    void requestRelationField();
    void startTitleAnimation();
    void onTapReturn(gui::Component* pSender, gui::EventArgs* pArgs);
    void close();
    void startRequesting();

    Characters m_nearbyCharacters;
    std::uint32_t m_useEnchantBits = 0;
    std::uint32_t m_freeEnchantBits = 0;
    std::int32_t m_questID = 0;
    RoomSelectType m_type = kRoomSelectType_Field;
    FieldInfo m_fieldInfo;
    std::int32_t m_fieldID = 0;
    std::uint64_t m_selectedFieldUID = 0;
    std::vector<engine::RefPtr<QuestRoomSelectRecord>> m_records;
    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Button> m_pBtnReturn;
    engine::RefPtr<gui::ScrollArea> m_pListRoomRecord;
    engine::RefPtr<gui::Group> m_pGroupRoomNumber;
    engine::RefPtr<gui::Label> m_pLabelRoomNumber;
    engine::RefPtr<gui::Group> m_pGroupContents;
    engine::RefPtr<gui::Image> m_pImageBGVerQuest;
    engine::RefPtr<gui::Image> m_pImageTitle;
    std::uint64_t m_issueUID = 0;
    MercenaryListBody m_mercenary;
    bool m_isRequesting = false;
    float m_requestSeconds = 0.0f;
    // The join icons turn once the community answer came.
    bool m_isJoinIconTurning = false;
    float m_joinIconSeconds = 0.0f;
};

} // namespace jqv
