/*
 * Prepares the community board and its friend, clan, party and area lists for tests. The
 * constructor fills the text table and m_layouts; a test may replace layouts until startViews
 * packs them, starts the community side and creates the stage. container hangs a parent for a view
 * on that stage, so it comes after startViews. A view's updates can be sent to m_pSink, which
 * turns them into Report values that tests compare as a whole.
 */
#pragma once

#include "CommunityFixture.h"
#include "CommunityLayouts.h"

#include "base/object/CCMakeShared.h"
#include "community/AreaList.h"
#include "community/AreaRecord.h"
#include "community/ClanList.h"
#include "community/ClanListItem.h"
#include "community/CommunityBoard.h"
#include "community/FriendList.h"
#include "community/FriendListItem.h"
#include "community/PartyList.h"
#include "community/PartyRecord.h"
#include "gui/ActionFactory.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowManager.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace communitytest {

// The line breaks of this raw string are part of the JSON text, so they may stand between keys but
// not inside a quoted text. Each %llu is the place of an unsigned 64-bit number.
constexpr const char* kBoardTexts =
    R"({"not_list_info":{"platformfriend":"No platform friends","friend":"No friends",
    "party":"No party","clan":"No clan","area":"Nobody here"},"not_list_info_friend_filter":{"filter1":"Nobody in a quest",
    "filter2":"No favourites"},"not_list_info_area_filter":{"filter1":"Nobody near"},"error_list_info":"List failed",
    "not_quest_accept":"No quest","not_clan":"No clan yet","party_state":{"mumber1":"Solo","mumber3":"Party of 3"},
    "list_view_mode_area":{"all":"Everyone","limit":"Nearby"},
    "list_view_mode_area_selected":{"all":"Showing everyone","limit":"Showing nearby"},
    "login_state":{"login_now":"Online","logput_onehour":"Within the hour","logput_hour":"%llu hours ago",
    "logput_day":"%llu days ago","logput_three_dat":"Long absent"}})";

// One community record as the web answers carry it.
inline std::string record(std::uint64_t cuid, int power, const std::string& more = "")
{
    // The name keeps the last three digits of the cuid without leading zeros: 101 gives C101, 7001
    // gives C1. The extra text is pasted in before the closing brace, so it must be empty or begin
    // with a comma.
    return R"({"cuid":")" + std::to_string(cuid) + R"(","name":"C)" + std::to_string(cuid % 1000) +
           R"(","jobid":3,"joblevel":12,"overallpower":)" + std::to_string(power) + more + "}";
}

// What a list view told the board, one entry per report.
struct Report {
    int type = 0;
    int count = 0;
    int status = 0;
    bool plain = true;
    int filter = 0;
    bool operator==(const Report& other) const
    {
        return type == other.type && count == other.count && status == other.status && plain == other.plain &&
               filter == other.filter;
    }
};

// Lets a failed comparison print, for example, (3, 3, 200, plain, 0). It has to stay in Report's
// namespace, where the test library finds it by argument-dependent lookup.
inline std::ostream& operator<<(std::ostream& out, const Report& report)
{
    return out << "(" << report.type << ", " << report.count << ", " << report.status << ", "
               << (report.plain ? "plain" : "filtered") << ", " << report.filter << ")";
}

// Stands in for the board as the target of a list view's update callback.
class ReportSink : public engine::Ref {
public:
    static ReportSink* create() { return engine::finishCreate(new ReportSink(), true); }

    void onUpdate(engine::Ref* pObject)
    {
        // An object of another type, or null, adds no report. The fields are copied out, so a
        // report does not depend on how long the parameter object lives.
        if (auto* pParam = dynamic_cast<jqv::CommunityBoard::ListViewUpdateParam*>(pObject)) {
            reports.push_back({pParam->m_boardType, pParam->m_listCount, pParam->m_status,
                               pParam->m_isPlainList, pParam->m_filterIndex});
        }
    }

    std::vector<Report> reports;

protected:
    // With both protected, a sink cannot sit on the stack or be deleted from outside; it is made
    // through create and held by reference.
    ReportSink() = default;
    ~ReportSink() override = default;
};

// The community views over the community fixture: every view's layout, the action factory and a
// stage for the views' roots.
class CommunityBoardFixture : public CommunityFixture {
protected:
    static constexpr engine::Rect kRect{0.0f, 0.0f, 720.0f, 1104.0f};

    CommunityBoardFixture()
    {
        // Set up before any view exists and terminated last in the destructor, after the windows
        // and the stage are gone.
        jqv::gui::ActionFactory::initialize();
        addTable("community_texts", kBoardTexts);
        m_layouts[jqv::CommunityBoard::kLayoutPath] = layouts::board();
        m_layouts[jqv::FriendList::kLayoutPath] = layouts::friendList();
        m_layouts[jqv::FriendListItem::kLayoutPath] = layouts::friendRow();
        m_layouts[jqv::ClanList::kLayoutPath] = layouts::clanList();
        m_layouts[jqv::ClanListItem::kLayoutPath] = layouts::clanRow();
        m_layouts[jqv::PartyList::kLayoutPath] = layouts::partyList();
        m_layouts[jqv::PartyRecord::kLayoutPath] = layouts::partyRow();
        m_layouts[jqv::AreaList::kLayoutPath] = layouts::areaList();
        m_layouts[jqv::AreaRecord::kLayoutPath] = layouts::areaRow();
        // The drop-down gets a bare root of 640 by 900 without any parts.
        m_layouts[jqv::AreaList::kDropDownPath] = layouts::script(layouts::root({}, 640, 900));
    }

    ~CommunityBoardFixture() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        // Null when the test never called startViews.
        if (m_pStage) {
            m_pStage->removeFromParent();
        }
        jqv::gui::ActionFactory::terminate();
    }

    // Call it after the last change to m_layouts, because the map is not read again later. The
    // pictures packed here are flat colours; a test that needs others adds them to the package
    // itself.
    void startViews()
    {
        for (const auto& [path, text] : m_layouts) {
            package().file(path, text);
        }
        package().file("gui/community/test/frame.png", png(8, 8, engine::Color4B(255, 255, 255, 255)));
        for (const char* path :
             {"gui/community/community01_rank1icon.png", "gui/community/community01_rank2icon.png",
              "gui/community/community01_rank3icon.png", "gui/common_base/titlefont/community02.png"}) {
            package().file(path, png(4, 4, engine::Color4B(10, 20, 30, 255)));
        }
        startCommunity();
        m_pStage = addRoot(1);
    }

    // A container on the stage for a list view's root.
    jqv::gui::Component* container()
    {
        // The caller gets a plain pointer to a group that hangs on the stage. Each call adds a
        // further group.
        auto* pGroup = jqv::gui::Group::create();
        m_pStage->addChildComponent(pGroup);
        return pGroup;
    }

    static std::string text(const jqv::gui::Component* pRoot, const std::string& name)
    {
        const auto* pLabel = pRoot->findChildComponentByName<jqv::gui::Label>(name);
        return pLabel ? pLabel->getText() : "<none>";
    }

    static bool visible(const jqv::gui::Component* pRoot, const std::string& name)
    {
        const jqv::gui::Component* pPart = pRoot->findChildComponentByName(name);
        // A missing part counts as not visible, so a false result alone does not show that the
        // part exists.
        return pPart && pPart->isVisible();
    }

    // A friend answer over friend rows, each a "base" record and its "unique" part.
    static std::string friendsAnswer(const std::vector<std::pair<std::string, std::string>>& rows)
    {
        std::string body;
        for (const auto& [base, unique] : rows) {
            // The comma goes in front of every row but the first. With no rows the answer carries
            // "body":[], still a valid list.
            body += body.empty() ? "" : ",";
            // Both parts are pasted in unchanged, so each must be complete JSON; a row with
            // nothing special passes "{}".
            body.append(R"({"unique":)").append(unique).append(R"(,"base":)").append(base).append("}");
        }
        return R"({"header":{"result":1,"cuid":")" + std::to_string(kOwnCUID) +
               R"("},"ownerinfo":{"cuid":"1","name":"Me"},"list":{"header":{"listmax":50},"body":[)" + body +
               "]}}";
    }

    // Keyed by package path, so assigning to a path replaces the default layout instead of adding
    // a second one.
    std::map<std::string, std::string> m_layouts;
    jqv::gui::Component* m_pStage = nullptr;
    // Views are given only the raw pointer, so the fixture holds the reference. As a member it
    // outlives the destructor body that takes the views down.
    engine::RefPtr<ReportSink> m_pSink{ReportSink::create()};
};

} // namespace communitytest
