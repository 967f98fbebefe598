#pragma once

#include "DetailViewsFixture.h"
#include "RankingFixture.h"

#include "game/tests/item/equipment/EquipmentGuiFixture.h"

#include "community/character/detail/CharacterDetail.h"
#include "community/character/detail/CharacterDetailAvatarView.h"
#include "community/character/detail/CharacterDetailMainPage.h"
#include "community/character/detail/CharacterDetailMainPageRanking.h"
#include "community/character/detail/CharacterDetailStatusPage.h"
#include "gui/NotifyUpdateIcon.h"
#include "gui/WindowFactory.h"
#include "hud/information/InformationEventInfo.h"

#include "engine/settings/UserDefaults.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace chardetailtest {

using communitytest::kOwnCUID;
namespace layouts = communitytest::layouts;

constexpr std::uint64_t kOtherCUID = 0x0000000900000003ull;
constexpr const char* kOverallSummaryPath = "/api/ranking/overall/summary";

inline std::string tabBar(const std::vector<std::string>& without)
{
    std::string tabs;
    for (const char* pName : {"MainTab", "StatusTab", "RankingTab"}) {
        bool skipped = false;
        for (const std::string& name : without) {
            skipped = skipped || name == pName;
        }
        if (!skipped) {
            tabs += layouts::tab(pName) + ", ";
        }
    }
    return "{ guiType = gui.kGUI_TabBar, name = \"SwitchTabBar\", position = {360, 1220}, contentSize = "
           "{720, "
           "80}, children = { " +
           tabs + "} }";
}

inline std::string detailLayout(const std::vector<std::string>& without = {})
{
    return layouts::script(layouts::root(
        {layouts::part("kGUI_Group", "content_frame",
                       ", anchor = {0, 0}, isEnabledContentSize = true, contentSize = {720, 1100}"),
         layouts::part("kGUI_Group", "page_layout",
                       ", anchor = {0, 0}, isEnabledContentSize = true, contentSize = {720, 1100}"),
         tabBar(without),
         layouts::part("kGUI_Group", "telop_frame",
                       ", isEnabledContentSize = true, contentSize = {720, 40}, position = {360, 1160}")},
        720, 1280, without));
}

// A notify icon's container: its button and the marker's group.
inline std::string iconContainer(const std::string& name, const std::vector<std::string>& without = {})
{
    std::string children;
    for (const std::string& part : {layouts::button("button"), layouts::group("new_arrival")}) {
        bool skipped = false;
        for (const std::string& missing : without) {
            skipped = skipped || part.find("\"" + missing + "\"") != std::string::npos;
        }
        children += skipped ? "" : part + ", ";
    }
    return layouts::part("kGUI_Group", name, ", children = { " + children + "}");
}

inline std::string mainLayout(const std::vector<std::string>& without = {})
{
    return layouts::script(layouts::root(
        {layouts::part("kGUI_LabelTTF", "allover_status_value",
                       ", text = \"layout\", fontName = \"Arial\", fontSize = 20"),
         layouts::button("buttonBanner"), iconContainer("gift"), iconContainer("infomation"),
         layouts::label("allover_status_rank_updatetime"), layouts::label("allover_status_rank")},
        720, 1100, without));
}

inline std::string statusLayout(const std::vector<std::string>& without = {})
{
    return layouts::script(
        layouts::root({layouts::group("base_status"), layouts::group("element_status")}, 720, 1100, without));
}

inline std::string commentGroup()
{
    const std::string input =
        layouts::part("kGUI_TextInput", "textInputComment",
                      ", tapSize = {280, 40}, dimensions = {280, 40}, fontName = \"Arial\", fontSize = 20");
    const std::string button = layouts::part(
        "kGUI_Button", "buttonEditComment",
        ", isEnabledContentSize = true, contentSize = {300, 36}, normal = { guiType = gui.kGUI_Image, "
        "resource = \"gui/community/test/frame.png\" }");
    return layouts::part(
        "kGUI_Group", "groupComment",
        ", position = {200, 900}, children = { " +
            layouts::part("kGUI_Group", "groupCommentContent",
                          ", isEnabledContentSize = true, contentSize = {300, 60}, children = { " + input +
                              ", " + button + ", }") +
            ", }");
}

inline std::string avatarLayout(const std::vector<std::string>& without = {})
{
    return layouts::script(layouts::root(
        {layouts::part("kGUI_Group", "EquipmentIconContent",
                       ", isEnabledContentSize = true, contentSize = {300, 400}, position = {200, 500}"),
         commentGroup(),
         layouts::part("kGUI_LabelTTF", "clan_name",
                       ", text = \"clan\", fontName = \"Arial\", fontSize = 20"),
         layouts::label("char_name"), layouts::label("hunter_rank"),
         layouts::part("kGUI_LabelTTF", "char_level", ", text = \"lv\", fontName = \"Arial\", fontSize = 20"),
         layouts::label("player_code"), layouts::image("job_icon"), layouts::label("world_name")},
        400, 1100, without));
}

// Every layout the character detail reads, its ranking page's included, by path.
inline std::map<std::string, std::string> detailLayouts()
{
    std::map<std::string, std::string> all = rankingtest::rankingLayouts();
    all[jqv::CharacterDetail::kLayoutPath] = detailLayout();
    all[jqv::CharacterDetailMainPage::kLayoutPath] = mainLayout();
    all[jqv::CharacterDetailStatusPage::kLayoutPath] = statusLayout();
    all[jqv::CharacterDetailAvatarView::kLayoutPath] = avatarLayout();
    all[jqv::CharacterDetailStatusParamView::kLayoutPath] = detailviewstest::statusBaseLayout();
    all[jqv::CharacterDetailStatusElementView::kLayoutPath] = detailviewstest::statusElementLayout();
    return all;
}

// The job icons, the element animation and the news badge the character detail shows.
inline void addDetailPictures(resourcetest::StorageContents& package, const rankingtest::Picture& picture)
{
    for (int job = 1; job <= 3; ++job) {
        package.file("gui/common_base/icon/icon_job/jobicon00" + std::to_string(job) + ".png",
                     picture(8, 8, engine::Color4B(20, 20 * job, 40, 255)));
    }
    package.file(jqv::CharacterDetailStatusElementView::kFlashPath,
                 detailviewstest::elementFlash(60, 60, "[loopFrame]", 15));
    package.file(jqv::gui::NotifyUpdateIcon::kBadgePath, picture(8, 8, engine::Color4B(250, 0, 0, 255)));
}

// The ranking fixture with the character detail's layouts, the equipment icon's layout and the job
// icon pictures; the views are built into a stage parent.
class DetailFixture : public rankingtest::RankingFixture {
protected:
    DetailFixture() { m_layouts = detailLayouts(); }

    ~DetailFixture() override
    {
        jqv::InformationEventInfo::getInstance()->terminate();
        engine::UserDefaults::getInstance()->setIntegerForKey(jqv::InformationEventInfo::kSeenVersionKey, 0);
    }

    // Information events whose banners are the pictures given (path and width), read after the start.
    void addInformationEvents(const std::map<std::string, int>& banners)
    {
        m_banners = banners;
        std::string settings = R"({"version": 4, "num": )" + std::to_string(banners.size());
        int index = 0;
        for (const auto& banner : banners) {
            settings += ", \"setting_" + std::to_string(index++) +
                        R"(": {"menu_banner_rate": 1, "banner_image": ")" + banner.first +
                        R"(", "detail_image": ")" + banner.first + "\"}";
        }
        addTable("event_setting", R"({"event_setting": )" + settings + "}}");
    }

    void startDetail()
    {
        package().file("gui/Equipment/equipment_icon.lua", equipmenttest::iconLayout());
        addDetailPictures(package(), [](int width, int height, const engine::Color4B& color) {
            return png(width, height, color);
        });
        for (const auto& [path, size] : m_banners) {
            package().file(path, png(size, 40, engine::Color4B(200, 100, 0, 255)));
        }
        startRanking();
        jqv::InformationEventInfo::getInstance()->initialize();
        m_pParent = jqv::cc_make_shared(jqv::gui::Component::create());
        m_pParent->setContentSize(engine::Size(720.0F, 1280.0F));
        m_pStage->addChildComponent(m_pParent.get());
        log().clear();
    }

    static jqv::ICharacterDetailVisitor::CharacterUpdateInfo ownUpdate()
    {
        jqv::ICharacterDetailVisitor::CharacterUpdateInfo info;
        info.name = "Own";
        info.level = 12;
        info.cuid = kOwnCUID;
        info.hunterID = jqv::HunterID(1, 123456789);
        info.hunterRank = 7;
        info.jobID = 2;
        info.status.hitPoint = 1500;
        info.status.attack = 300;
        info.profileComment = "Hello";
        return info;
    }

    std::map<std::string, int> m_banners;
    std::shared_ptr<jqv::gui::Component> m_pParent;
};

} // namespace chardetailtest
