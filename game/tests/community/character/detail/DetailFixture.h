/*
 * Sets up the tests of the whole character detail on top of the ranking fixture. The constructor
 * collects the page, view and ranking layouts by path; a test may change them or add information
 * events, then calls startDetail(), which fills the package, starts the ranking fixture and the
 * information events and builds a parent on the stage for the views. The order matters because the
 * files must be there before the start. The destructor resets the information events, including
 * the version kept in the user defaults.
 */
#pragma once

#include "DetailPageLayouts.h"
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

constexpr std::uint64_t kOtherCUID = 0x0000000900000003ull;
constexpr const char* kOverallSummaryPath = "/api/ranking/overall/summary";

// Every layout the character detail reads, its ranking page's included, by path.
inline std::map<std::string, std::string> detailLayouts()
{
    // The ranking layouts come first; an entry below would replace one with the same path, so the
    // detail's own layouts win.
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
    // Job 2, for example, is jobicon002.png with a green of 40; the differing green lets the three
    // icons be told apart in a drawn picture.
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
    // The layouts are filled in at construction, so a test can still replace or add an entry
    // before it starts the fixture.
    DetailFixture() { m_layouts = detailLayouts(); }

    ~DetailFixture() override
    {
        // Both the event singleton and the stored version outlive the test; without the reset the
        // version would carry over into the next one.
        jqv::InformationEventInfo::getInstance()->terminate();
        engine::UserDefaults::getInstance()->setIntegerForKey(jqv::InformationEventInfo::kSeenVersionKey, 0);
    }

    // Information events whose banners are the pictures given (path and width), read after the start.
    void addInformationEvents(const std::map<std::string, int>& banners)
    {
        // The pictures themselves are made later, in startDetail(), so this has to be called
        // before it.
        m_banners = banners;
        std::string settings = R"({"version": 4, "num": )" + std::to_string(banners.size());
        int index = 0;
        for (const auto& banner : banners) {
            // The map is sorted by path, and that order gives the numbers: banners a.png and b.png
            // become setting_0 and setting_1 with num 2. One path serves as banner and as detail
            // image.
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
        // A test chooses only the width; the height is 40 for all banners.
        for (const auto& [path, size] : m_banners) {
            package().file(path, png(size, 40, engine::Color4B(200, 100, 0, 255)));
        }
        // Everything above is in the package by now. The information events are read only after
        // the start, when their table can be found.
        startRanking();
        jqv::InformationEventInfo::getInstance()->initialize();
        m_pParent = jqv::cc_make_shared(jqv::gui::Component::create());
        m_pParent->setContentSize(engine::Size(720.0F, 1280.0F));
        m_pStage->addChildComponent(m_pParent.get());
        // Messages of the setup are dropped, so a test's log checks see only what happens
        // afterwards.
        log().clear();
    }

    // An update of the own character, matching the fixture's own id; the other values are distinct
    // so that a mixed-up field would show in the labels.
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
