#pragma once

#include "community/character/detail/CharacterRankingInfoOne.h"
#include "gui/Component.h"
#include "gui/Rect.h"

#include "engine/math/Size.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class EventArgs;
class FaceIcon;
class Group;
class Image9Slice;
class LabelTTF;
} // namespace jqv::gui

namespace jqv {

// One row of the ranking list: rank, name, face and ranked value of a character, on a background
// that marks the top three and the player's own row. A tap opens the character's popup.
class CharacterDetailRankingRecord : public gui::Component {
public:
    static constexpr const char* kLayoutPath = "gui/menu/top/ranking/guiCharacterDetailRankingRecord.lua";
    static constexpr float kFaceIconSize = 62.4f;
    static constexpr float kStageInSeconds = 0.2f;
    static constexpr float kFaceDelaySeconds = 0.16f;
    static constexpr float kFaceFadeSeconds = 0.03f;
    static constexpr const char* kOwnBackground = "gui/common_base/rank_01_base.png";
    static constexpr const char* kPlainBackground = "gui/common_base/rank_02_base.png";
    static constexpr const char* kRankKey = "ranking_texts.record_texts.rank";

    // Autoreleased; null when the layout or one of its parts is missing.
    static CharacterDetailRankingRecord* create(const CharacterRankingInfoOne& record,
                                                const std::string& valueFormat, float rankColumnWidth);

    void updateInfo(const CharacterRankingInfoOne& record, const std::string& valueFormat,
                    float rankColumnWidth);
    // The entrance; args[0] is the delay in seconds before the row slides in.
    void runAction(const std::vector<std::string>& args);
    bool isOwn() const;
    const char* getImageRecordPath() const;
    void terminate();
    void onTapRecord(gui::Component* pSender, gui::EventArgs* pArgs);

    const CharacterRankingInfoOne& getRecord() const { return m_record; }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::FaceIcon* getFaceIcon() const { return m_pFaceIcon; }

protected:
    CharacterDetailRankingRecord() = default;
    ~CharacterDetailRankingRecord() override = default;

private:
    using gui::Component::init;
    bool init(const CharacterRankingInfoOne& record, const std::string& valueFormat, float rankColumnWidth);
    bool initComponent();
    void refresh();
    bool refreshBackground();
    void refreshRankColumn();
    void addEvent();
    void removeEvent();

    gui::Rect m_labelRankAnchorRect;
    gui::Rect m_groupParamAnchorRect;
    engine::Size m_lineSize;
    float m_rankColumnWidth = 0.0f;
    CharacterRankingInfoOne m_record;
    std::string m_valueFormat;
    std::shared_ptr<gui::Component> m_pRoot;
    gui::Button* m_pBtnBG = nullptr;
    gui::LabelTTF* m_pLabelRank = nullptr;
    gui::LabelTTF* m_pLabelName = nullptr;
    gui::LabelTTF* m_pLabelOverallPower = nullptr;
    gui::Group* m_pGroupFaceIcon = nullptr;
    gui::FaceIcon* m_pFaceIcon = nullptr;
    gui::Group* m_pGroupParam = nullptr;
    gui::Image9Slice* m_pImage9Line = nullptr;
};

} // namespace jqv
