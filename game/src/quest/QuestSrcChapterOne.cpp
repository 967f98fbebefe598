#include "quest/QuestSrcChapterOne.h"

#include "protocol/battle_quest/t_QuestCategorySrcData.h"

namespace jqv {

namespace {

std::string text(const tavol::string& value)
{
    return std::string(value.begin(), value.end());
}

std::string bannerPath(const std::string& imageID)
{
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
}

std::string QuestSrcChapterOne::getBannerImagePath() const
{
    return bannerPath(m_bannerImageID);
}

std::string QuestSrcChapterOne::getRefBannerImagePath() const
{
    return bannerPath(m_refBannerImageID);
}

} // namespace jqv
