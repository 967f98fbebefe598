/*
 * Declares a reference-counted card that is not a component itself but holds one, built from a
 * layout, next to a shared pointer to the parent it was created for. The type and a value format
 * are given at creation, while the record to show comes in through updateInfo. The entrance,
 * opacity, tap handler and tag animation are separate calls, and terminate is the explicit end of
 * use.
 */
#pragma once

#include "community/character/detail/CharacterRankingInfoOne.h"

#include "engine/base/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class FaceIcon;
class Group;
class Image;
class Image9Slice;
class LabelTTF;
} // namespace jqv::gui

namespace jqv {

// One pick-up card of the ranking page: the top of the ranking, the rookie or the player's own record.
class CharacterDetailRankingPicUpRecord : public engine::Ref {
public:
    enum RecordType : int {
        kRecordType_Top = 0,
        kRecordType_Rookie = 1,
        kRecordType_Own = 2,
    };

    static constexpr const char* kLayoutPath =
        "gui/menu/top/ranking/guiCharacterDetailRankingPicUpRecord.lua";
    // Larger than the 62.4 used by the rows of the ranking list.
    static constexpr float kFaceIconSize = 79.2f;
    static constexpr float kStageInSeconds = 0.2f;
    // Delay plus fade comes to 0.19 seconds, just under the 0.2 of kStageInSeconds.
    static constexpr float kFaceDelaySeconds = 0.16f;
    static constexpr float kFaceFadeSeconds = 0.03f;
    static constexpr const char* kNotRankKey = "ranking_texts.not_rank";
    static constexpr const char* kRankKey = "ranking_texts.record_texts.rank";

    // Autoreleased; null without a parent, the layout or one of its parts.
    static CharacterDetailRankingPicUpRecord* create(const std::shared_ptr<gui::Component>& pParent,
                                                     RecordType type, const std::string& valueFormat);

    void updateInfo(const CharacterRankingInfoOne& record, const std::string& valueFormat);
    // The entrance; args[0] is the delay in seconds before the card slides in.
    void runAction(const std::vector<std::string>& args);
    void setOpacity(unsigned char opacity);
    void terminate();
    // True for the player's own card alone; the top and rookie cards answer false.
    bool isRankEnabled() const { return m_type == kRecordType_Own; }
    void onTapRecord(gui::Component* pSender, gui::EventArgs* pArgs);
    void startAnimationImageTag();

    RecordType getType() const { return m_type; }
    const CharacterRankingInfoOne& getRecord() const { return m_record; }
    // The pointer is borrowed: the card keeps its own share of the root, so callers must not
    // delete it.
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::FaceIcon* getFaceIcon() const { return m_pFaceIcon; }

protected:
    // Constructor and destructor are both protected, so a card cannot live on the stack or be
    // deleted from outside; its lifetime goes through the reference count.
    CharacterDetailRankingPicUpRecord() = default;
    ~CharacterDetailRankingPicUpRecord() override = default;

private:
    bool init(const std::shared_ptr<gui::Component>& pParent, RecordType type,
              const std::string& valueFormat);
    bool initComponent();
    void refresh();
    const char* getImagePathRecordTag() const;
    const char* getImagePathRecord() const;
    void addEvent();
    void removeEvent();

    // Held by value, so the card does not depend on the lifetime of the record passed to
    // updateInfo.
    CharacterRankingInfoOne m_record;
    std::shared_ptr<gui::Component> m_pParent;
    RecordType m_type = kRecordType_Top;
    std::string m_valueFormat;
    std::shared_ptr<gui::Component> m_pRoot;
    // This and the other raw part pointers do not keep their targets alive, and they start as
    // null.
    gui::Button* m_pBtnBG = nullptr;
    gui::Group* m_pGroupFaceIcon = nullptr;
    gui::Image* m_pImageTag = nullptr;
    gui::LabelTTF* m_pLabelName = nullptr;
    gui::LabelTTF* m_pLabelOverallPower = nullptr;
    gui::LabelTTF* m_pLabelRank = nullptr;
    gui::FaceIcon* m_pFaceIcon = nullptr;
    gui::Image9Slice* m_pImageMessage = nullptr;
};

} // namespace jqv
