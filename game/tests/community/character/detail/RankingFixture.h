/*
 * Builds JSON ranking answers and runs the ranking screens against a scripted web side, a fake
 * Java side and a package of fixture layouts. The constructor sets the process-wide state the
 * screens lean on and fills the layout map; a test may change layouts or the frame colour until
 * startRanking() puts them into the package and starts the community. hold() ties a web path to a
 * gate, so a test decides when its answer arrives, and targets() shows what was asked for. The
 * destructor opens the gates before it takes windows and global services down.
 */
#pragma once

#include "../../CommunityFixture.h"
#include "RankingLayouts.h"

#include "base/object/CCMakeShared.h"
#include "community/character/detail/CharacterRankingSortTable.h"
#include "gui/ActionFactory.h"
#include "gui/Label.h"
#include "gui/WindowManager.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"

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

constexpr const char* kListPath = "/api/ranking/overall/list";
constexpr const char* kSummaryPath = "/api/ranking/overall/summary";

// One element of an answer's "ranking".
inline std::string entry(int rank, std::uint64_t cuid, int score, const std::string& summary = "",
                         const std::string& kind = "")
{
    // The cuid is written as a string while rank and score are numbers, and the name carries cuid
    // % 1000: cuid 12005 gives "N5".
    return R"({"rank":)" + std::to_string(rank) + R"(,"score":)" + std::to_string(score) +
           R"(,"summary_type":")" + summary + R"(","score_kind":")" + kind + R"(","char":{"base":{"cuid":")" +
           std::to_string(cuid) + R"(","name":"N)" + std::to_string(cuid % 1000) +
           R"(","partyuid":"5","joblevel":3}}})";
}

inline std::string answer(const std::vector<std::string>& entries, int page = 0, int updated = 1700000000)
{
    std::string body;
    for (const std::string& item : entries) {
        // The comma goes in front of an item only once the body has text, so an empty list yields
        // "ranking":[].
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
        // The predicate lets a wait that begins after open() return at once and ignores spurious
        // wake-ups; nothing closes the gate again.
        m_opened.wait(lock, [this] { return m_open; });
    }

private:
    // Guards m_open.
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
};

// The ranking screens' layouts, pictures and texts over the community fixture, local time in UTC and
// the platform font of the fixture layouts.
class RankingFixture : public communitytest::CommunityFixture {
protected:
    RankingFixture()
    {
        const char* pZone = std::getenv("TZ");
        // The flag tells an unset zone from an empty one. The value is copied into m_zone before
        // setenv, which may invalidate the pointer from getenv.
        m_hadZone = pZone != nullptr;
        m_zone = pZone ? pZone : "";
        setenv("TZ", "UTC", 1);
        tzset();
        standin::JavaCallers::install(m_pJava);
        defineMeasuredFont(*m_pJava, &m_measured);
        jqv::gui::ActionFactory::initialize();
        addTable("ranking_texts", kRankingTexts);
        m_layouts = rankingLayouts();
    }

    ~RankingFixture() override
    {
        // A handler still blocked in wait() would hold its thread for good, so the gates open
        // before anything is torn down. Opening a gate twice does no harm.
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

    // The package with the layouts, the pictures the screens name and the texts, then the type table.
    void startRanking()
    {
        // Changes to m_layouts or m_frameColor must be made before this point, as both are read
        // once here.
        for (const auto& [path, text] : m_layouts) {
            package().file(path, text);
        }
        package().file("gui/community/test/frame.png", png(16, 16, m_frameColor));
        addRankingPictures(package(), [](int width, int height, const engine::Color4B& color) {
            return png(width, height, color);
        });
        startCommunity();
        jqv::CharacterRankingSortTable::initialize();
        m_pStage = addRoot(1);
    }

    // Answers of the path wait for the gate.
    std::shared_ptr<Gate> hold(const std::string& path, const testkit::HttpAnswer& held)
    {
        auto pGate = std::make_shared<Gate>();
        // The fixture keeps its own reference, so the destructor can open a gate the test has
        // already dropped.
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
