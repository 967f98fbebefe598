#pragma once

#include "../../CommunityFixture.h"
#include "../../CommunityLayouts.h"

#include "community/character/detail/CharacterDetailRankingPage.h"
#include "community/character/detail/CharacterDetailRankingPicUpRecord.h"
#include "community/character/detail/CharacterDetailRankingRecord.h"
#include "community/character/detail/CharacterDetailRankingRecordListArea.h"
#include "community/character/detail/CharacterRankingSortTable.h"
#include "gui/ActionFactory.h"
#include "gui/Label.h"
#include "gui/WindowManager.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"
#include "system/object/CCMakeShared.h"

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace rankingtest {

using communitytest::answered;
using communitytest::kOwnCUID;
namespace layouts = communitytest::layouts;

constexpr const char* kListPath = "/api/ranking/overall/list";
constexpr const char* kSummaryPath = "/api/ranking/overall/summary";

// Two public types (overall first, then hit rate), one type that is not public, and the texts.
constexpr const char* kRankingTexts = R"({"ranking_type_infos":{
  "overall":{"public":true,"typename":"overall","linename":"Overall","selectedname":"Overall ranking",
    "recordparamname":"Power %d","requestactionforlist":"ranking/%s/list","requestactionforsummary":"ranking/%s/summary"},
  "attack":{"public":false,"typename":"attack","linename":"Attack","selectedname":"Attack ranking",
    "recordparamname":"Attack %d","requestactionforlist":"ranking/%s/list","requestactionforsummary":"ranking/%s/summary"},
  "hitrate":{"public":true,"typename":"hitrate","linename":"Hit rate","selectedname":"Hit rate ranking",
    "recordparamname":"Hit %d","requestactionforlist":"ranking/%s/list","requestactionforsummary":"ranking/%s/summary"}},
 "ranking_texts":{"network_texts":{"loading":"Loading","unknownerror":"Error","empty":"Empty"},
  "record_texts":{"rank":"%d.","rank_add":"th"},"not_rank":"Unranked",
  "over_rank_texts":{"rank1":"Top 50000","rank2":"Top 100000","rank3":"Top 500000","rank4":"Top 1000000",
    "rank5":"Beyond"},
  "updatetime_text":"Updated %d/%d %02d:%02d"}})";

// One element of an answer's "ranking".
inline std::string entry(int rank, std::uint64_t cuid, int score, const std::string& summary = "",
                         const std::string& kind = "")
{
    return R"({"rank":)" + std::to_string(rank) + R"(,"score":)" + std::to_string(score) +
           R"(,"summary_type":")" + summary + R"(","score_kind":")" + kind + R"(","char":{"base":{"cuid":")" +
           std::to_string(cuid) + R"(","name":"N)" + std::to_string(cuid % 1000) +
           R"(","partyuid":"5","joblevel":3}}})";
}

inline std::string answer(const std::vector<std::string>& entries, int page = 0, int updated = 1700000000)
{
    std::string body;
    for (const std::string& item : entries) {
        body += (body.empty() ? "" : ",") + item;
    }
    return R"({"page":)" + std::to_string(page) + R"(,"duration":"week","updated":)" +
           std::to_string(updated) + R"(,"ranking":[)" + body + "]}";
}

// Holds the answers of a path until it is opened.
class Gate {
public:
    void open()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_opened.notify_all();
    }
    void wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_opened.wait(lock, [this] { return m_open; });
    }

private:
    // Guards m_open.
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
};

// The ranking screens' layouts, pictures and texts over the community fixture, local time in UTC and
// a platform font that measures 10 points a character.
class RankingFixture : public communitytest::CommunityFixture {
protected:
    static constexpr int kCharWidth = 10;

    RankingFixture()
    {
        const char* pZone = std::getenv("TZ");
        m_hadZone = pZone != nullptr;
        m_zone = pZone ? pZone : "";
        setenv("TZ", "UTC", 1);
        tzset();
        standin::JavaCallers::install(m_pJava);
        m_pJava->define("com/tornav/jqv/FontUtility", "MeasureText",
                        "(Ljava/lang/String;Ljava/lang/String;III)I", [this](const auto& arguments) {
                            m_measured.push_back(arguments[0].asString() + "|" + arguments[1].asString() +
                                                 "|" + std::to_string(arguments[2].asInt()));
                            const auto width =
                                static_cast<std::int32_t>(arguments[0].asString().size()) * kCharWidth;
                            return standin::JValue::integer((width << 16) | 28);
                        });
        jqv::gui::ActionFactory::initialize();
        addTable("ranking_texts", kRankingTexts);
        m_layouts[jqv::CharacterDetailRankingPage::kLayoutPath] = pageLayout();
        m_layouts[jqv::CharacterDetailRankingPicUpRecord::kLayoutPath] = cardLayout();
        m_layouts[jqv::CharacterDetailRankingRecordListArea::kLayoutPath] = listAreaLayout();
        m_layouts[jqv::CharacterDetailRankingRecord::kLayoutPath] = recordLayout();
        m_layouts[jqv::CharacterDetailRankingPage::kDropDownPath] =
            layouts::script(layouts::root({}, 640, 900));
    }

    ~RankingFixture() override
    {
        for (const std::shared_ptr<Gate>& pGate : m_gates) {
            pGate->open();
        }
        jqv::gui::WindowManager::terminateAllWindowSync();
        if (m_pStage) {
            m_pStage->removeFromParent();
        }
        jqv::gui::ActionFactory::terminate();
        standin::JavaCallers::install(nullptr);
        if (m_hadZone) {
            setenv("TZ", m_zone.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    static std::string nineSlice(const std::string& name, const std::string& more = "")
    {
        return layouts::part("kGUI_Image9Slice", name,
                             ", resource = \"gui/community/test/frame.png\", sliceSize = {8, 8}" + more);
    }

    static std::string labelAt(const std::string& name, const std::string& more)
    {
        return layouts::part("kGUI_LabelTTF", name,
                             ", text = \"-\", fontName = \"Arial\", fontSize = 20" + more);
    }

    // A button whose looks are nine-slice images only.
    static std::string sliceButton(const std::string& name, int width, int height)
    {
        const std::string size = "{" + std::to_string(width) + ", " + std::to_string(height) + "}";
        const std::string look =
            "{ guiType = gui.kGUI_Image9Slice, resource = \"gui/community/test/frame.png\", "
            "sliceSize = {8, 8}, anchor = {0, 0}, isEnabledContentSize = true, contentSize = " +
            size + " }";
        return layouts::part("kGUI_Button", name,
                             ", isEnabledContentSize = true, contentSize = " + size +
                                 ", anchor = {0, 0}, normal = " + look + ", highlighted = " + look);
    }

    // A root whose lower-left corner sits on its parent's origin, as rows and cards are placed.
    static std::string cornerRoot(const std::vector<std::string>& parts, int width, int height,
                                  const std::vector<std::string>& without)
    {
        const std::string name = "name = \"root\",";
        std::string root = layouts::root(parts, width, height, without);
        root.insert(root.find(name) + name.size(), " anchor = {0, 0},");
        return root;
    }

    static std::string pageLayout(const std::vector<std::string>& without = {})
    {
        const std::string typeButton = layouts::part(
            "kGUI_Button", "btnRankingType",
            ", isEnabledContentSize = true, contentSize = {300, 60}, position = {360, 1180}, normal = { "
            "guiType = "
            "gui.kGUI_Image, resource = \"gui/community/test/frame.png\" }, normalLabel = { guiType = "
            "gui.kGUI_LabelTTF, text = \"-\", fontName = \"Arial\", fontSize = 20 }");
        return layouts::script(layouts::root(
            {layouts::part("kGUI_Group", "groupBase", ", anchor = {0, 0}"),
             labelAt("labelUpdateTime", ", position = {600, 1120}"), typeButton,
             layouts::part("kGUI_Group", "groupPicUpRanking", ", anchor = {0, 0}, position = {0, 850}"),
             nineSlice("imageNetworkMessagePickUp",
                       ", isEnabledContentSize = true, contentSize = {400, 80}, position = {360, 980}"),
             labelAt("labelNetworkMessagePickUp", ", position = {360, 980}")},
            720, 1280, without));
    }

    static std::string cardLayout(const std::vector<std::string>& without = {})
    {
        return layouts::script(cornerRoot(
            {sliceButton("btnBG", 220, 240),
             layouts::part("kGUI_Group", "groupFaceIcon", ", position = {110, 150}"),
             layouts::part("kGUI_Image", "imageTag",
                           ", resource = \"gui/community/test/frame.png\", position = {30, 220}"),
             labelAt("labelName", ", position = {110, 80}"),
             labelAt("labelOverallPower", ", position = {110, 50}"),
             labelAt("labelRank", ", position = {110, 20}"),
             nineSlice("imageMessage",
                       ", isEnabledContentSize = true, contentSize = {200, 60}, position = {110, 120}")},
            220, 240, without));
    }

    static std::string listAreaLayout(const std::vector<std::string>& without = {})
    {
        return layouts::script(layouts::root(
            {layouts::button("btnCover"),
             nineSlice("image9RankingList", ", isEnabledContentSize = true, contentSize = {640, 800}, anchor "
                                            "= {0, 0}, position = {40, 0}"),
             nineSlice("imageNetworkMessageList",
                       ", isEnabledContentSize = true, contentSize = {400, 80}, position = {360, 400}"),
             labelAt("labelNetworkMessageList", ", position = {360, 400}"),
             layouts::part("kGUI_Pager", "pagerRanking",
                           ", anchor = {0, 0}, position = {60, 0}, isEnabledContentSize = true, contentSize "
                           "= {600, 700}")},
            720, 820, without));
    }

    static std::string recordLayout(const std::vector<std::string>& without = {})
    {
        return layouts::script(cornerRoot(
            {sliceButton("btnBG", 600, 94),
             labelAt("labelRank", ", anchorStyles = { anchor = {gui.kLeft}, left = 20 }"),
             labelAt("labelName", ", position = {260, 60}"),
             labelAt("labelOverallPower", ", position = {260, 30}"),
             layouts::part("kGUI_Group", "groupFaceIcon", ", position = {140, 47}"),
             layouts::part("kGUI_Group", "groupParam",
                           ", anchorStyles = { anchor = {gui.kLeft}, left = 120 }"),
             nineSlice("image9Line",
                       ", isEnabledContentSize = true, contentSize = {500, 4}, position = {300, 4}")},
            600, 94, without));
    }

    // The package with the layouts, the pictures the screens name and the texts, then the type table.
    void startRanking()
    {
        for (const auto& [path, text] : m_layouts) {
            package().file(path, text);
        }
        package().file("gui/community/test/frame.png", png(16, 16, m_frameColor));
        const std::map<std::string, engine::Color4B> pictures{
            {"gui/common_base/rank_01_base.png", engine::Color4B(40, 160, 60, 255)},
            {"gui/common_base/rank_02_base.png", engine::Color4B(90, 90, 90, 255)},
            {"gui/common_base/rank1base.png", engine::Color4B(230, 190, 30, 255)},
            {"gui/common_base/rank2base.png", engine::Color4B(180, 180, 190, 255)},
            {"gui/common_base/rank3base.png", engine::Color4B(170, 100, 40, 255)},
            {"gui/menu/top/ranking/top03_parts02.png", engine::Color4B(200, 30, 30, 255)},
            {"gui/menu/top/ranking/top03_parts03.png", engine::Color4B(30, 30, 200, 255)},
            {"gui/menu/top/ranking/top03_parts04.png", engine::Color4B(30, 200, 200, 255)},
            {"gui/menu/top/top03_change_button01_off.png", engine::Color4B(60, 60, 60, 255)},
            {"gui/menu/top/top03_change_button01_on.png", engine::Color4B(250, 120, 0, 255)},
            {"gui/menu/top/top03_change_button02_off.png", engine::Color4B(60, 60, 60, 255)},
            {"gui/menu/top/top03_change_button02_on.png", engine::Color4B(250, 120, 0, 255)}};
        for (const auto& [path, color] : pictures) {
            package().file(path, png(16, 16, color));
        }
        startCommunity();
        jqv::CharacterRankingSortTable::initialize();
        m_pStage = addRoot(1);
    }

    // Answers of the path wait for the gate.
    std::shared_ptr<Gate> hold(const std::string& path, const testkit::HttpAnswer& held)
    {
        auto pGate = std::make_shared<Gate>();
        m_gates.push_back(pGate);
        m_web.answerWith(path, [pGate, held](const testkit::HttpRecordedRequest&) {
            pGate->wait();
            return held;
        });
        return pGate;
    }

    std::vector<std::string> targets(const std::string& path) const
    {
        std::vector<std::string> found;
        for (const testkit::HttpRecordedRequest& request : m_web.requests()) {
            if (request.path() == path) {
                found.push_back(request.target);
            }
        }
        return found;
    }

    static std::string text(const jqv::gui::Component* pRoot, const std::string& name)
    {
        const auto* pLabel = pRoot ? pRoot->findChildComponentByName<jqv::gui::Label>(name) : nullptr;
        return pLabel ? pLabel->getText() : "<none>";
    }

    std::shared_ptr<standin::FakeJavaCaller> m_pJava = std::make_shared<standin::FakeJavaCaller>();
    std::vector<std::string> m_measured;
    std::map<std::string, std::string> m_layouts;
    std::vector<std::shared_ptr<Gate>> m_gates;
    jqv::gui::Component* m_pStage = nullptr;
    // The colour of every frame and nine-slice image of the fixture layouts.
    engine::Color4B m_frameColor{255, 255, 255, 255};
    bool m_hadZone = false;
    std::string m_zone;
};

} // namespace rankingtest
