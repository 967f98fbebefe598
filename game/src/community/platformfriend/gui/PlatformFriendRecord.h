#pragma once

#include "community/FriendRow.h"
#include "community/platformfriend/gui/PlatformFriendRecordCreateParam.h"

#include <cstdint>
#include <memory>

namespace jqv::gui {
class Button;
class EventArgs;
class FaceIcon;
class Group;
class Image;
class Label;
} // namespace jqv::gui

namespace jqv {

// One publisher-platform friend's row: rank marks for the first three friends in game, the name,
// the character's status or why the friend does not play here, and the favourite mark. Only a
// friend in game answers a tap.
class PlatformFriendRecord : public FriendRow {
public:
    static constexpr const char* kLayoutPath = "gui/community/platformfriend/guiPlatformFriendRecord.lua";
    static constexpr float kFaceIconSize = 81.6f;
    static constexpr float kNameWidthMax = 350.0f;

    // Autoreleased; null when the row layout or one of its required parts is missing.
    static PlatformFriendRecord* create(const PlatformFriendRecordCreateParam& param);

    void onEnter() override;
    void onExit() override;

    void updateinfo(const PlatformFriendRecordCreateParam& param);
    // True when the row shows a rank: a friend in game with a rank other than 0.
    bool isRanking() const;
    // True when the rank is 1, 2 or 3 and shown.
    bool isRanker() const;
    // The friend's character id, 0 without a friend.
    std::uint64_t getCUID() const;
    void setRecordAction(float delay);
    void onTapRecord(gui::Component* pSender, gui::EventArgs* pArgs);

    const std::shared_ptr<PlatformFriendInfo>& getInfo() const { return m_pInfo; }
    std::uint32_t getRank() const { return m_rank; }

protected:
    PlatformFriendRecord() = default;
    ~PlatformFriendRecord() override = default;

private:
    using gui::Component::init;
    bool init(const PlatformFriendRecordCreateParam& param);
    bool initComponent();
    void updateBG();
    void updateRank();
    void updateFaceIcon();
    void updateName();
    void updateStatus();
    void updateFavorite();

    PlatformFriendRecordCreateParam::SelectCallback m_callback;
    std::shared_ptr<PlatformFriendInfo> m_pInfo;
    std::uint32_t m_rank = 0;
    gui::Group* m_pGroupPlayerStatus = nullptr;
    gui::Group* m_pGroupNoPlayPlayerStatus = nullptr;
    gui::Group* m_pGroupOverallPower = nullptr;
    gui::Group* m_pGroupIcon = nullptr;
    gui::FaceIcon* m_pFaceIcon = nullptr;
    gui::Label* m_pLabelName = nullptr;
    gui::Label* m_pLabelOverallPower = nullptr;
    gui::Label* m_pLabelJobName = nullptr;
    gui::Label* m_pLabelJobLevel = nullptr;
    gui::Label* m_pLabelNoPlayPlayerMessage = nullptr;
    gui::Button* m_pBtnBG = nullptr;
    gui::Image* m_pImageRank = nullptr;
    gui::Group* m_pGroupRank = nullptr;
    gui::Label* m_pLabelRank = nullptr;
    gui::Image* m_pImageFavorite = nullptr;
};

} // namespace jqv
