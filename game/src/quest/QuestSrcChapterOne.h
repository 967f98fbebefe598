#pragma once

#include "base/utility/MultiID.h"

#include <string>

namespace GmClProto {
class t_QuestCategorySrcData;
}

namespace jqv {

// One chapter (quest category) master record; shared and updated in place like the quests.
class QuestSrcChapterOne {
public:
    static constexpr int kKindSpecial = 2;

    explicit QuestSrcChapterOne(const GmClProto::t_QuestCategorySrcData& data) { init(data); }
    virtual ~QuestSrcChapterOne() = default;

    virtual int getScenarioIndex() const { return m_scenarioIndex; }
    virtual int getChapterID() const { return m_chapterID; }
    virtual const std::string& getBannerImageID() const { return m_bannerImageID; }
    virtual int getPriority() const { return m_priority; }
    virtual int getKind() const { return m_kind; }
    virtual int getBeginQuestID() const { return m_beginQuestID; }
    virtual int getEndQuestID() const { return m_endQuestID; }
    virtual MultiID getBgmID() const { return m_bgmID; }
    virtual const std::string& getName() const { return m_name; }
    virtual int getTargetBoard() const { return m_targetBoard; }
    virtual int getTransportFee() const { return m_transportFee; }
    virtual const std::string& getRefBannerImageID() const { return m_refBannerImageID; }
    virtual int getRefTargetBoard() const { return m_refTargetBoard; }

    bool isKindSpecial() const { return m_kind == kKindSpecial; }
    // "gui/up_date/banner/<id>/<id>.dds"; empty without an id or when the id is not one plain path
    // segment (checked, with an Error line, when the record is read).
    const std::string& getBannerImagePath() const { return m_bannerImagePath; }
    const std::string& getRefBannerImagePath() const { return m_refBannerImagePath; }

    void init(const GmClProto::t_QuestCategorySrcData& data);
    void updateInfo(const GmClProto::t_QuestCategorySrcData& data) { init(data); }

private:
    int m_chapterID = 0;
    std::string m_name;
    std::string m_bannerImageID;
    MultiID m_bgmID;
    int m_priority = 0;
    int m_kind = 0;
    int m_beginQuestID = 0;
    int m_endQuestID = 0;
    int m_targetBoard = 0;
    int m_scenarioIndex = 0;
    int m_refTargetBoard = 0;
    std::string m_refBannerImageID;
    int m_transportFee = 0;
    std::string m_bannerImagePath;
    std::string m_refBannerImagePath;
};

} // namespace jqv
