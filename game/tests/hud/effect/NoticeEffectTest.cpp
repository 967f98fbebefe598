#include "hud/effect/NoticeEffect.h"

#include "../HudResourceFixture.h"
#include "game/testing/flash/FlashDocumentFixtures.h"

#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashPlayer.h"
#include "flash/renderer/FlashRenderer.h"
#include "flash/resource/FlashResource.h"

#include <gtest/gtest.h>

namespace {

using jqv::NoticeEffect;

constexpr int kTimeScale = 30;
// One second of animation.
constexpr int kDuration = 30;

std::string telopDocument()
{
    qxan::data::Document document = testkit::flashDocument(200, 100, kTimeScale);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "a", kDuration);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, kDuration, kTimeScale);
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

class NoticeEffectTest : public HudResourceFixture {
protected:
    NoticeEffectTest()
    {
        jqv::flash::Engine::initialize();
        resourcetest::StorageContents package;
        package.file("motion/telop/telop_abc.qxan", telopDocument())
            .file("motion/telop/telop_def.qxan", telopDocument())
            .file("motion/telop/telop_bad.qxan", "not an animation");
        int refused = 0;
        for (const auto& document : testkit::refusedDocuments()) {
            package.file(NoticeEffect::animationPath("refused" + std::to_string(refused++)),
                         resourcetest::textOf(document.second));
        }
        startWith(package);
        m_pParent = addLayerWindow(jqv::HUDLayoutManager::kLayerType_BackHUD);
        m_pEffect = NoticeEffect::create(m_pParent.get());
    }

    ~NoticeEffectTest() override
    {
        m_pEffect = nullptr;
        m_pParent->removeAllChildren();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
    }

    NoticeEffect::NoticeEffectInfo telop(const std::string& name, const std::string& label = "played")
    {
        NoticeEffect::NoticeEffectInfo info;
        info.name = name;
        info.callback = [this, label]() { m_journal.push_back(label); };
        return info;
    }

    bool settlePlayer()
    {
        return settleUntil([this]() { return m_pEffect->getPlayer() != nullptr; });
    }

    std::vector<std::string> m_journal;
    std::shared_ptr<jqv::gui::Component> m_pParent;
    engine::RefPtr<NoticeEffect> m_pEffect;
};

TEST_F(NoticeEffectTest, PlaysOnceAndStaysOnItsLastFrame)
{
    m_pEffect->addTelop(telop("abc"));
    ASSERT_TRUE(settlePlayer());

    jqv::FlashPlayer* pPlayer = m_pEffect->getPlayer();
    ASSERT_NE(nullptr, pPlayer);
    EXPECT_EQ(m_pParent.get(), pPlayer->getParent());
    EXPECT_TRUE(m_journal.empty());

    harness().runFor(1.5);

    EXPECT_EQ((std::vector<std::string>{"played"}), m_journal);
    EXPECT_EQ(pPlayer, m_pEffect->getPlayer());
    EXPECT_EQ(m_pParent.get(), pPlayer->getParent());
    EXPECT_TRUE(pPlayer->isVisible());
    EXPECT_EQ(jqv::FlashPlayer::kStatePaused, pPlayer->getState());
    EXPECT_NEAR(pPlayer->getLength() - 0.001F, pPlayer->getSeekTime(), 1e-4);
    harness().runFor(1.5);
    EXPECT_EQ((std::vector<std::string>{"played"}), m_journal);
}

TEST_F(NoticeEffectTest, ANewTelopReplacesThePlayingOneWithoutItsCallback)
{
    m_pEffect->addTelop(telop("abc", "first"));
    ASSERT_TRUE(settlePlayer());
    jqv::FlashPlayer* pFirst = m_pEffect->getPlayer();
    m_pEffect->addTelop(telop("def", "second"));
    ASSERT_TRUE(settleUntil([this, pFirst]() { return m_pEffect->getPlayer() != pFirst; }));
    harness().runFor(2.0);

    EXPECT_EQ((std::vector<std::string>{"second"}), m_journal);
    EXPECT_NE(pFirst, m_pEffect->getPlayer());
    EXPECT_EQ(1U, m_pParent->getChildrenCount());
}

TEST_F(NoticeEffectTest, ATelopWithoutANameIsIgnored)
{
    m_pEffect->addTelop(telop("abc"));
    m_pEffect->addTelop(telop(""));
    ASSERT_TRUE(settlePlayer());
    harness().runFor(2.0);

    EXPECT_EQ((std::vector<std::string>{"played"}), m_journal);
}

TEST_F(NoticeEffectTest, AnAnimationThatCannotBeRequestedReportsAtOnce)
{
    m_pEffect->addTelop(telop("missing"));

    EXPECT_EQ((std::vector<std::string>{"played"}), m_journal);
    EXPECT_TRUE(m_pEffect->getInfo().name.empty());
}

// A loaded file that is no animation must still end the telop, or its presentation never ends.
TEST_F(NoticeEffectTest, AnAnimationThatCannotBePlayedReportsOnceLoaded)
{
    m_pEffect->addTelop(telop("bad"));
    ASSERT_TRUE(settleUntil([this]() { return !m_journal.empty(); }));

    EXPECT_EQ((std::vector<std::string>{"played"}), m_journal);
    EXPECT_EQ(nullptr, m_pEffect->getPlayer());
}

TEST_F(NoticeEffectTest, AnAnimationTheLoaderRefusesEndsItsTelopOnceAnswered)
{
    const auto documents = testkit::refusedDocuments();
    for (std::size_t i = 0; i < documents.size(); ++i) {
        m_journal.clear();
        m_pEffect->addTelop(telop("refused" + std::to_string(i)));
        ASSERT_TRUE(settleUntil([this]() { return !m_journal.empty(); })) << documents[i].first;

        EXPECT_EQ((std::vector<std::string>{"played"}), m_journal) << documents[i].first;
        EXPECT_EQ(nullptr, m_pEffect->getPlayer()) << documents[i].first;
        EXPECT_TRUE(m_pEffect->getInfo().name.empty()) << documents[i].first;
        EXPECT_TRUE(log().contains("Refused flash resource motion/telop/telop_refused" + std::to_string(i)))
            << documents[i].first;
    }
}

TEST_F(NoticeEffectTest, RemovingTakesThePlayerAwayAndReportsOnce)
{
    m_pEffect->addTelop(telop("abc"));
    ASSERT_TRUE(settlePlayer());

    m_pEffect->remove();
    m_pEffect->remove();

    EXPECT_EQ((std::vector<std::string>{"played"}), m_journal);
    EXPECT_EQ(nullptr, m_pEffect->getPlayer());
    EXPECT_EQ(0U, m_pParent->getChildrenCount());
}

TEST_F(NoticeEffectTest, RemovingWhileLoadingReportsAndPlaysNothing)
{
    m_pEffect->addTelop(telop("abc"));
    m_pEffect->remove();
    ASSERT_TRUE(jqv::ResourceManager::load<jqv::FlashResource>(
        NoticeEffect::animationPath("abc"), [this](auto) { m_journal.push_back("loaded"); }));
    ASSERT_TRUE(settleUntil([this]() { return m_journal.size() >= 2; }));

    EXPECT_EQ((std::vector<std::string>{"played", "loaded"}), m_journal);
    EXPECT_EQ(nullptr, m_pEffect->getPlayer());
}

class NoticeEffectNameTest : public NoticeEffectTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoticeEffectNameTest, ANameThatIsNotOnePathSegmentIsRefusedAndReported)
{
    m_pEffect->addTelop(telop(GetParam()));

    EXPECT_EQ((std::vector<std::string>{"played"}), m_journal);
    EXPECT_TRUE(log().contains("refused the telop name"));
}

INSTANTIATE_TEST_SUITE_P(UnsafeNames, NoticeEffectNameTest,
                         ::testing::Values("../abc", "..", "a/b", "a\\b", "a\tb"));

TEST(NoticeEffectPathTest, TelopsLiveUnderTheTelopMotions)
{
    EXPECT_EQ("motion/telop/telop_abc.qxan", NoticeEffect::animationPath("abc"));
}

} // namespace
