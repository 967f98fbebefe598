#include "quest/QuestSrcChapterOne.h"

#include "base/logging/Log.h"
#include "protocol/battle_quest/t_QuestCategorySrcData.h"
#include "resource/ListPath.h"

namespace jqv {

namespace {

std::string text(const tavol::string& value)
{
    return std::string(value.begin(), value.end());
}

// The id names a folder of the banner tree and the file in it, so it has to be one plain segment: the
// server's text never leads the path elsewhere. An empty id is a chapter without that banner.
std::string bannerPath(int chapterID, const char* pKind, const std::string& imageID)
{
    if (imageID.empty()) {
        return std::string();
    }
    if (!resource::IsSafeMemberName(imageID)) {
        log::push(log::Quest, log::Error, "unsafe %s image id of chapter [%d]", pKind, chapterID);
        return std::string();
    }
    return "gui/up_date/banner/" + imageID + "/" + imageID + ".dds";
}

} // namespace

void QuestSrcChapterOne::init(const GmClProto::t_QuestCategorySrcData& data)
{
    m_chapterID = data.id;
    m_name = text(data.name);
    m_bannerImageID = text(data.image_id);
    const std::string bgm = text(data.bgm_id);
    m_bgmID = bgm.empty() ? MultiID() : MultiID::convert(bgm);
    m_priority = data.priority;
    m_kind = data.kind;
    m_beginQuestID = data.begin_quest_id;
    m_endQuestID = data.end_quest_id;
    m_targetBoard = data.target_board;
    m_scenarioIndex = data.scenario_index;
    m_refTargetBoard = data.ref_board;
    m_refBannerImageID = text(data.ref_image_id);
    m_transportFee = data.transport_fee;
    m_bannerImagePath = bannerPath(m_chapterID, "banner", m_bannerImageID);
    m_refBannerImagePath = bannerPath(m_chapterID, "reference banner", m_refBannerImageID);
}

} // namespace jqv
