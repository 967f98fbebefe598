/*
 * Checks which of several looping enchantment effects is visible as enchantments come and go. Each
 * test announces uids to the manager with registerEnchantEffect, then hands over effects already
 * playing on m_pStage with addEnchantEffect, and reads the outcome from the manager's entries and
 * from each effect's parent node. An entry exists from the announcement on and stays without an
 * effect until one is added. Removal drops the entry at once, while the effect's node leaves the
 * stage only after a fade.
 */
#include "BattleFixture.h"

#include "base/time/SteadyTime.h"
#include "battle/BoutEffect.h"
#include "battle/EnchantEffectManager.h"
#include "flash/engine/FlashEngine.h"
#include "flash/renderer/FlashRenderer.h"
#include "game/testing/flash/FlashDocumentFixtures.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::BoutEffect;
using jqv::EnchantEffectManager;

constexpr std::uint64_t kP = 1;
constexpr std::uint64_t kQ = 2;
constexpr std::uint64_t kR = 3;

std::string loopingFile()
{
    qxan::data::Document document = testkit::flashDocument(64, 64, 30);
    testkit::addFrame(testkit::addLayer(*document.mutable_movieclip(), "aura", 30),
                      qxan::data::FRAME_TYPE_STATIC, 0, 30, 30);
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

// Looping enchantment effects playing on a running stage.
class EnchantEffectManagerTest : public battletest::BattleFixture {
protected:
    // The effect file goes in through the base class initializer, so it is already stored when the
    // flash engine starts and before a test creates "efc_aura". The stage has to hang in the
    // harness scene for the effects on it to run.
    EnchantEffectManagerTest()
        : BattleFixture(engine::Size(720, 1280), resourcetest::StorageContents().file(
                                                     jqv::MotionTbl::makeFilePath("efc_aura"), loopingFile()))
    {
        jqv::flash::Engine::initialize();
        m_harness.scene().addChild(m_pStage.get());
    }

    // Members are destroyed only after this body, so m_kept is cleared by hand; otherwise its
    // references would outlast the flash engine.
    ~EnchantEffectManagerTest() override
    {
        m_harness.scene().removeAllChildren();
        m_kept.clear();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
    }

    // Returns an effect that is already active, waiting up to 2000 frames for that. A wait that
    // runs out is recorded as a failure, but the pointer is still returned.
    BoutEffect* effectOnStage()
    {
        BoutEffect* pEffect = BoutEffect::create("efc_aura");
        m_pStage->addChild(pEffect);
        pEffect->play(0, engine::Vec2(), 0.0f, engine::Vec2(1.0f, 1.0f), 1.0f, false, false, true,
                      jqv::steadyMilliseconds());
        // This reference keeps the raw pointer valid after the manager and the stage have let the
        // effect go, so tests can still ask for its parent.
        m_kept.emplace_back(pEffect);
        EXPECT_TRUE(m_harness.runUntil([pEffect] { return pEffect->isActive(); }, 2000));
        return pEffect;
    }

    // The effects shown, in announcement order.
    std::vector<BoutEffect*> shown() const
    {
        std::vector<BoutEffect*> effects;
        for (const auto& entry : m_pManager->getEntries()) {
            // An announced uid whose effect has not been added has a null second, which is skipped
            // here.
            if (entry.second && entry.second->isVisible()) {
                effects.push_back(entry.second.get());
            }
        }
        return effects;
    }

    engine::RefPtr<engine::Node> m_pStage = engine::Node::create();
    engine::RefPtr<EnchantEffectManager> m_pManager = EnchantEffectManager::create();
    std::vector<engine::RefPtr<BoutEffect>> m_kept;
};

// Priority follows the order of announcement, not of arrival: P, Q, R are announced, but the
// effects arrive as R, P, Q. R is the last announced, so it stays visible throughout the
// additions, and the later arrivals are hidden.
TEST_F(EnchantEffectManagerTest, ShowsTheEffectOfTheLastAnnouncedEnchantmentThatHasOne)
{
    for (std::uint64_t uid : {kP, kQ, kR}) {
        m_pManager->registerEnchantEffect(uid);
    }
    BoutEffect* pR = effectOnStage();
    BoutEffect* pP = effectOnStage();
    BoutEffect* pQ = effectOnStage();
    m_pManager->addEnchantEffect(kR, pR);
    EXPECT_EQ(shown(), std::vector<BoutEffect*>{pR});
    m_pManager->addEnchantEffect(kP, pP);
    EXPECT_EQ(shown(), std::vector<BoutEffect*>{pR});
    m_pManager->addEnchantEffect(kQ, pQ);
    EXPECT_EQ(shown(), std::vector<BoutEffect*>{pR});
    EXPECT_FALSE(pP->isVisible());
    EXPECT_FALSE(pQ->isVisible());

    // With R's entry gone, Q is the last announced one left with an effect, so it is shown at
    // once, ahead of P.
    m_pManager->removeEnchantEffect(kR);
    EXPECT_EQ(shown(), std::vector<BoutEffect*>{pQ});
    // The removed effect is still fading when shown() stops listing it; 0.6 s is enough for it to
    // leave its parent, while Q stays on the stage.
    m_harness.runFor(0.6);
    EXPECT_EQ(pR->getParent(), nullptr);
    EXPECT_NE(pQ->getParent(), nullptr);
    m_pManager->removeEnchantEffect(kQ);
    EXPECT_EQ(shown(), std::vector<BoutEffect*>{pP});
}

TEST_F(EnchantEffectManagerTest, HiddenManagerShowsNothingAndShowsOneAgain)
{
    m_pManager->registerEnchantEffect(kP);
    m_pManager->registerEnchantEffect(kQ);
    m_pManager->addEnchantEffect(kP, effectOnStage());
    m_pManager->addEnchantEffect(kQ, effectOnStage());
    // Hiding the manager hides the effects but keeps the entries, so showing it again needs no new
    // announcement or effect.
    m_pManager->setVisible(false);
    EXPECT_TRUE(shown().empty());
    m_pManager->setVisible(true);
    EXPECT_EQ(shown().size(), 1u);
}

// Entries are not unique by uid. Two announcements of P make two entries, filled in the order the
// effects arrive, and a single removal clears both.
TEST_F(EnchantEffectManagerTest, SameEnchantmentTwiceFillsTwoEntriesAndOneRemovalFadesBoth)
{
    m_pManager->registerEnchantEffect(kP);
    m_pManager->registerEnchantEffect(kP);
    BoutEffect* pFirst = effectOnStage();
    BoutEffect* pSecond = effectOnStage();
    m_pManager->addEnchantEffect(kP, pFirst);
    m_pManager->addEnchantEffect(kP, pSecond);
    // Asserted rather than expected, because the next lines index both entries.
    ASSERT_EQ(m_pManager->getEntries().size(), 2u);
    EXPECT_EQ(m_pManager->getEntries()[0].second.get(), pFirst);
    EXPECT_EQ(m_pManager->getEntries()[1].second.get(), pSecond);
    m_pManager->removeEnchantEffect(kP);
    EXPECT_TRUE(m_pManager->getEntries().empty());
    m_harness.runFor(0.6);
    EXPECT_EQ(pFirst->getParent(), nullptr);
    EXPECT_EQ(pSecond->getParent(), nullptr);
}

// An effect without a free entry is taken off its parent within the addEnchantEffect call itself;
// no frame runs before the checks.
TEST_F(EnchantEffectManagerTest, EffectNobodyWaitsForLeavesTheScene)
{
    BoutEffect* pUnannounced = effectOnStage();
    m_pManager->registerEnchantEffect(kP);
    // Only P was announced, so Q has no entry to take this effect.
    m_pManager->addEnchantEffect(kQ, pUnannounced);
    EXPECT_EQ(pUnannounced->getParent(), nullptr);
    BoutEffect* pExtra = effectOnStage();
    m_pManager->addEnchantEffect(kP, effectOnStage());
    // The call above filled P's single entry, so a second effect for P is surplus.
    m_pManager->addEnchantEffect(kP, pExtra);
    EXPECT_EQ(pExtra->getParent(), nullptr);
    m_pManager->terminate();
    EXPECT_TRUE(m_pManager->getEntries().empty());
}

} // namespace
