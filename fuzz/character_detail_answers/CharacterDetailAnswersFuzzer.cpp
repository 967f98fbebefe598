// Arbitrary bytes as the web answers of the character detail: the ranking page's pick-up cards with
// its list, the main page's own rank, the ranking list area's page, and the home page's record of the
// own character (with the start-up's home-page adapters). The first byte picks the page (its two
// lowest bits) and the status, the rest is the body of every request the page makes. However the
// answers read, no page is left waiting for them.
#include "../../game/tests/community/character/detail/DetailFixture.h"

#include "community/character/detail/CharacterDetailMainPage.h"
#include "community/character/detail/CharacterDetailMainPageRanking.h"
#include "community/character/detail/CharacterDetailRankingPage.h"
#include "community/character/detail/CharacterDetailRankingRecordListArea.h"
#include "hud/HomeMenuTopPage.h"
#include "hud/port/HomePagePort.h"
#include "hud/port/OwnCharacterPort.h"
#include "startup/adapters/hud/HudFusionHomePage.h"
#include "startup/adapters/hud/HudOwnCharacter.h"

#include "engine/base/AutoreleasePool.h"
#include "fuzz/support/AnsweredWeb.h"
#include "fuzz/support/QuietLog.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using jqv::CharacterDetailRankingRecordListArea;

enum Page : std::uint8_t { RankingPage, MainPageRank, RankingList, HomePage };
constexpr std::uint8_t kPageCount = 4;
// Enough for a request to be sent, answered and handed over, a failed exchange's tries included.
constexpr int kAnswerFrames = 6;

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

// The character detail tests' stage, kept for the run: the layouts, pictures, texts and ranking
// types, the logged-in own character and the start-up's home-page adapters.
class DetailStage : public chardetailtest::DetailFixture {
public:
    DetailStage()
    {
        startDetail();
        jqv::OwnManager::getInstance()->setName("Own");
        m_pMainPage = jqv::cc_make_shared(jqv::gui::WindowFactory::getInstance()->createWindowFromText(
            jqv::CharacterDetailMainPage::kLayoutPath, chardetailtest::mainLayout()));
        fuzzsupport::quietLog();
    }
    void TestBody() override {}

    using DetailFixture::harness;
    using DetailFixture::m_pParent;
    std::shared_ptr<jqv::gui::Component> m_pMainPage;
    testkit::ScopedPort<jqv::HomePagePort> m_homePage{std::make_unique<jqv::HudFusionHomePage>()};
    testkit::ScopedPort<jqv::OwnCharacterPort> m_ownCharacter{std::make_unique<jqv::HudOwnCharacter>()};
};

DetailStage& stage()
{
    static DetailStage* const s_pStage = [] {
        auto* pStage = new DetailStage();
        // The stage goes before the engine's registries it was built on.
        std::atexit([] { delete s_pStage; });
        return pStage;
    }();
    return *s_pStage;
}

void pickUp(DetailStage& shared)
{
    engine::RefPtr<jqv::CharacterDetailRankingPage> pPage =
        jqv::CharacterDetailRankingPage::create(shared.m_pParent);
    require(pPage != nullptr);
    pPage->refresh();
    shared.harness().step(kAnswerFrames);
    require(!pPage->isBusy());
    require(pPage->getListArea()->getRequestState() ==
            CharacterDetailRankingRecordListArea::kRequestState_Idle);
    pPage->terminate();
    pPage->getRoot()->removeFromParent();
}

void ownRank(DetailStage& shared)
{
    engine::RefPtr<jqv::CharacterDetailMainPageRanking> pRanking =
        jqv::CharacterDetailMainPageRanking::create(shared.m_pMainPage);
    require(pRanking != nullptr);
    shared.harness().step(kAnswerFrames);
    pRanking->refresh();
}

void rankingList(DetailStage& shared)
{
    engine::RefPtr<CharacterDetailRankingRecordListArea> pArea =
        CharacterDetailRankingRecordListArea::create();
    require(pArea != nullptr);
    pArea->setTypeName("overall");
    shared.m_pParent->addChildComponent(pArea.get());
    pArea->requestList();
    shared.harness().step(kAnswerFrames);
    require(pArea->getRequestState() == CharacterDetailRankingRecordListArea::kRequestState_Idle);
    pArea->terminate();
    pArea->removeFromParent();
}

void homePage(DetailStage& shared)
{
    engine::RefPtr<jqv::HomeMenuTopPage> pPage =
        jqv::HomeMenuTopPage::create(engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F));
    require(pPage != nullptr);
    shared.m_pParent->addChild(pPage.get());
    shared.harness().runFor(jqv::HomeMenuTopPage::kUpdateInterval + 0.1);
    require(!pPage->isCommunityRequestPending());
    pPage->removeFromParent();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    DetailStage& shared = stage();
    const std::string body(reinterpret_cast<const char*>(pData) + 1, size - 1);
    fuzzsupport::answerEveryRequest(fuzzsupport::answerStatus(pData[0] >> 2), body);
    switch (static_cast<Page>(pData[0] % kPageCount)) {
    case RankingPage:
        pickUp(shared);
        break;
    case MainPageRank:
        ownRank(shared);
        break;
    case RankingList:
        rankingList(shared);
        break;
    case HomePage:
        homePage(shared);
        break;
    }
    fuzzsupport::answerEveryRequest(404, std::string());
    shared.harness().step();
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
