/*
 * Plays the small animations of an extension result: the icon that shows what changed, and the
 * frames for the new level cap and the new option. An icon is created from the item before and the
 * item after, and that pair alone decides its variant. Control then runs the same way for icons
 * and frames: create, actionStart(), frames stepped by the harness, and an end callback that the
 * tests count. A skip brings the end forward, and the callback must still come only once. Time is
 * measured in frames, 60 to the second.
 */
#include "../FusionFixture.h"

#include "game/testing/flash/FlashDocumentFixtures.h"

#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashPlayer.h"
#include "gui/Image.h"
#include "item_fusion/extend/FusionExtendFrameLevelCapStep.h"
#include "item_fusion/extend/FusionExtendFramePowerRelease.h"
#include "item_fusion/extend/FusionExtendIcon.h"
#include "item_fusion/extend/FusionExtendIconLevelCapUp.h"
#include "item_fusion/extend/FusionExtendIconOptionAttach.h"
#include "item_fusion/extend/FusionExtendIconOptionAttachRetry.h"
#include "item_fusion/extend/FusionExtendIconRarityUp.h"
#include "sprite/Sprite.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using fusiontest::FusionFixture;
using jqv::FusionExtendIcon;

// Used both as the frame rate of the effect and as its length in frames, which makes it last 60 /
// 60 = 1 second.
constexpr int kRate = 60;

// An effect of one second.
std::string effectFile()
{
    qxan::data::Document document = testkit::flashDocument(90, 90, kRate);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "glow", kRate);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, kRate, kRate);
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

// The cores are left blank because the variant tests depend only on how many there are. The
// ItemSrcOne is passed in so that there is a source to write the rarity to.
jqv::FusionItemOne item(int rarity, int step, int cores)
{
    jqv::ItemOne one(std::make_shared<jqv::ItemSrcOne>());
    one.levelCapStep = step;
    one.src->rarity = rarity;
    for (int i = 0; i < cores; ++i) {
        one.coreDetails.emplace_back();
    }
    return jqv::FusionItemOne(one);
}

class FusionExtendIconTest : public FusionFixture {
protected:
    FusionExtendIconTest() { jqv::flash::Engine::initialize(); }
    // The icon may hold a flash player, so it is released and two frames run before the engine is
    // shut down.
    ~FusionExtendIconTest() override
    {
        m_pIcon.reset();
        harness().step(2);
        jqv::flash::Engine::terminate();
    }

    // Each end of the icon adds one to m_ends. The count is not reset here, so a test that makes
    // several icons clears it itself.
    void makeIcon(const jqv::FusionItemOne& before, const jqv::FusionItemOne& after)
    {
        m_pIcon = FusionExtendIcon::create(
            m_pRoot.get(), [this] { ++m_ends; }, before, after);
        ASSERT_TRUE(m_pIcon);
    }

    // Null when the icon is of another variant, so the callers' ASSERT also checks which variant
    // was made.
    template <class T> T* as() const { return dynamic_cast<T*>(m_pIcon.get()); }

    engine::RefPtr<FusionExtendIcon> m_pIcon;
    int m_ends = 0;
};

TEST_F(FusionExtendIconTest, TheVariantFollowsWhatChanged)
{
    startFusion();
    struct Case {
        const char* name;
        jqv::FusionItemOne before;
        jqv::FusionItemOne after;
        // A reference is enough, because type_info objects live until the program ends.
        const std::type_info& variant;
    };
    // A higher rarity wins over a higher step, and a higher step gives the level-cap icon. With
    // those unchanged, going from no option to one is a first option, and 2 to 1 counts as
    // replaced because options exist on both sides. Whatever is left, such as 1 to 0 or a lower
    // rarity, falls back to the level-cap icon.
    const Case cases[] = {
        {"rarity and step up", item(3, 1, 0), item(4, 2, 0), typeid(jqv::FusionExtendIconRarityUp)},
        {"step up", item(3, 1, 0), item(3, 2, 0), typeid(jqv::FusionExtendIconLevelCapUp)},
        {"first option", item(3, 1, 0), item(3, 1, 1), typeid(jqv::FusionExtendIconOptionAttach)},
        {"options replaced", item(3, 1, 2), item(3, 1, 1), typeid(jqv::FusionExtendIconOptionAttachRetry)},
        {"options lost", item(3, 1, 1), item(3, 1, 0), typeid(jqv::FusionExtendIconLevelCapUp)},
        {"nothing visible", item(3, 1, 0), item(3, 1, 0), typeid(jqv::FusionExtendIconLevelCapUp)},
        {"rarity down", item(4, 1, 0), item(3, 1, 0), typeid(jqv::FusionExtendIconLevelCapUp)},
    };
    for (const Case& c : cases) {
        makeIcon(c.before, c.after);
        const FusionExtendIcon& icon = *m_pIcon;
        // Applied to a reference to a polymorphic object, typeid gives the type of the object
        // itself and not of the base class.
        EXPECT_EQ(typeid(icon), c.variant) << c.name;
        EXPECT_EQ(m_pIcon->getParent(), m_pRoot.get()) << c.name;
        EXPECT_FLOAT_EQ(m_pIcon->getContentSize().width, 90.0F);
    }
}

TEST_F(FusionExtendIconTest, TheLevelCapIconFlaresItsGlowAndEndsWhenItHasFaded)
{
    startFusion();
    makeIcon(item(3, 1, 0), item(3, 1, 0));
    auto* pIcon = as<jqv::FusionExtendIconLevelCapUp>();
    ASSERT_TRUE(pIcon);
    EXPECT_FALSE(pIcon->getGlow()->isVisible());
    EXPECT_FALSE(pIcon->getBadge()->isVisible());
    pIcon->actionStart();
    EXPECT_TRUE(pIcon->getGlow()->isVisible());
    EXPECT_TRUE(pIcon->getBadge()->isVisible());
    // One and One add the glow to what is behind it, so it can only brighten the picture.
    EXPECT_EQ(pIcon->getGlow()->getSprite()->getBlendFunc(),
              (engine::gfx::BlendFunc{engine::gfx::BlendFactor::One, engine::gfx::BlendFactor::One}));
    // The flare takes 0.3 s, which is 18 frames: after 12 it is still growing, after 12 + 8 = 20
    // it is over.
    harness().step(12);
    EXPECT_EQ(m_ends, 0);
    EXPECT_GT(pIcon->getGlow()->getScaleX(), 1.0F);
    harness().step(8);
    EXPECT_EQ(m_ends, 1);
    EXPECT_FLOAT_EQ(pIcon->getGlow()->getScaleX(), 2.0F);
    EXPECT_FLOAT_EQ(pIcon->getGlow()->getScaleY(), 1.5F);
}

TEST_F(FusionExtendIconTest, TheRarityIconTurnsIntoTheItemAfterAtTheSwitchOrAtOnceWhenSkipped)
{
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        m_ends = 0;
        // The effect has to be registered before the fusion starts; without it the icon would end
        // at once and never get a player.
        m_extra.file(jqv::FusionExtendIconRarityUp::kEffectPath, effectFile());
        startFusion();
        makeIcon(item(3, 1, 0), item(4, 1, 0));
        auto* pIcon = as<jqv::FusionExtendIconRarityUp>();
        ASSERT_TRUE(pIcon);
        pIcon->actionStart();
        // The effect is loaded while frames run, so the player appears some time after
        // actionStart(). The limit of 300 frames keeps a failed load from hanging the test, and
        // the ASSERT below then reports it.
        harness().runUntil([pIcon] { return pIcon->getPlayer() != nullptr; }, 300);
        ASSERT_TRUE(pIcon->getPlayer());
        EXPECT_TRUE(pIcon->getEquipmentIcon()->getView()->isVisible());
        EXPECT_FALSE(pIcon->getAfterIcon()->getView()->isVisible());
        if (skip) {
            harness().step(5);
            // A skip jumps to the end state: the callback comes inside the call, the badge is
            // there and the glow is left out.
            pIcon->actionSkip();
            EXPECT_EQ(m_ends, 1);
            EXPECT_FALSE(pIcon->getPlayer()->isVisible());
            EXPECT_TRUE(pIcon->getBadge()->isVisible());
            EXPECT_FALSE(pIcon->getGlow()->isVisible());
        } else {
            // The switch is due at 0.35 s, which is frame 21: 19 frames are too few, and 19 + 3 =
            // 22 are enough.
            harness().step(19);
            EXPECT_TRUE(pIcon->getEquipmentIcon()->getView()->isVisible()) << "not before 0.35 s";
            harness().step(3);
        }
        EXPECT_FALSE(pIcon->getEquipmentIcon()->getView()->isVisible());
        EXPECT_TRUE(pIcon->getAfterIcon()->getView()->isVisible());
        // After the effect's second the badge fades in over 0.1 s and the glow flares for 0.3 s.
        harness().step(90);
        EXPECT_EQ(m_ends, 1);
        EXPECT_TRUE(pIcon->getAfterIcon()->getView()->isVisible()) << "a cancelled switch stays cancelled";
        EXPECT_FALSE(pIcon->getPlayer()->isVisible());
    }
}

TEST_F(FusionExtendIconTest, AnEffectThatCannotBeLoadedEndsItsIconAtOnce)
{
    startFusion();
    // The pairs give the rarity, first option and replaced option variants, the ones that play an
    // effect. No effect file is registered, so the callback has to come without a player;
    // otherwise whoever waits for the icon would wait for good.
    for (const auto& [before, after] :
         {std::pair{item(3, 1, 0), item(4, 1, 0)}, std::pair{item(3, 1, 0), item(3, 1, 1)},
          std::pair{item(3, 1, 1), item(3, 1, 1)}}) {
        m_ends = 0;
        makeIcon(before, after);
        m_pIcon->actionStart();
        harness().runUntil([this] { return m_ends > 0; }, 300);
        const FusionExtendIcon& icon = *m_pIcon;
        EXPECT_EQ(m_ends, 1) << typeid(icon).name();
        EXPECT_FALSE(m_pIcon->getPlayer());
    }
}

TEST_F(FusionExtendIconTest, TheOptionEffectEndsTheIconAtItsEndAndASkipStopsIt)
{
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        m_ends = 0;
        m_extra.file(jqv::FusionExtendIconOptionAttachRetry::kEffectPath, effectFile());
        startFusion();
        // One option before and one after already count as replaced, although the number is the
        // same.
        makeIcon(item(3, 1, 1), item(3, 1, 1));
        m_pIcon->actionStart();
        harness().runUntil([this] { return m_pIcon->getPlayer() != nullptr; }, 300);
        ASSERT_TRUE(m_pIcon->getPlayer());
        EXPECT_TRUE(m_pIcon->getPlayer()->isVisible());
        if (skip) {
            m_pIcon->actionSkip();
        } else {
            // 70 frames outlast the effect's 60, so the end comes from the effect itself.
            harness().step(70);
        }
        EXPECT_EQ(m_ends, 1);
        EXPECT_FALSE(m_pIcon->getPlayer()->isVisible());
    }
}

class FusionExtendFrameTest : public FusionFixture {};

TEST_F(FusionExtendFrameTest, TheFramesPopInAndTheGlowPlaysOnAfterASkip)
{
    startFusion();
    int ends = 0;
    auto* pGroup = jqv::gui::Group::create();
    m_pRoot->addChildComponent(pGroup);
    // The frame joins the group it is given, and the two numbers are the level caps before and
    // after.
    engine::RefPtr<jqv::FusionExtendFrameLevelCapStep> pFrame(
        jqv::FusionExtendFrameLevelCapStep::create({pGroup, 40, 50, [&ends] { ++ends; }}));
    ASSERT_TRUE(pFrame);
    EXPECT_EQ(pFrame->getParent(), pGroup);
    EXPECT_EQ(pFrame->getLabelBefore()->getText(), "Lv 40");
    EXPECT_EQ(pFrame->getLabelAfter()->getText(), "Lv 50");
    EXPECT_EQ(pFrame->getFrameType(), jqv::FusionExtendFrame::kFrameTypeLevelCapStep);
    pFrame->actionStart();
    EXPECT_FLOAT_EQ(pFrame->getBackground()->getScale(), 0.5F);
    harness().step(3);
    ASSERT_TRUE(pFrame->getGlow());
    // The skip ends the pop-in within the call: full scale, full opacity and one callback. The
    // glow is not part of it, so its opacity and scale are noted here and must have moved on 6
    // frames later.
    pFrame->actionSkilp();
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(pFrame->getBackground()->getScale(), 1.0F);
    EXPECT_EQ(pFrame->getBackground()->getOpacity(), 255);
    const std::uint8_t glowOpacity = pFrame->getGlow()->getOpacity();
    const float glowScale = pFrame->getGlow()->getScaleX();
    harness().step(6);
    EXPECT_LT(pFrame->getGlow()->getOpacity(), glowOpacity) << "the glow fades on";
    EXPECT_GT(pFrame->getGlow()->getScaleX(), glowScale);
    harness().step(30);
    EXPECT_EQ(ends, 1) << "the skipped pop-in never ends again";

    int released = 0;
    engine::RefPtr<jqv::FusionExtendFramePowerRelease> pOption(
        jqv::FusionExtendFramePowerRelease::create({pGroup, "Keen", [&released] { ++released; }}));
    ASSERT_TRUE(pOption);
    pOption->actionStart();
    // The callback must not have come after 11 frames and must have come after 14, which leaves
    // room for rounding around the end of the pop-in.
    harness().step(11);
    EXPECT_EQ(released, 0);
    harness().step(3);
    EXPECT_EQ(released, 1);
    EXPECT_FLOAT_EQ(pOption->getBackground()->getScale(), 1.0F);
}

TEST_F(FusionExtendFrameTest, TheOptionNameShrinksToFitWithoutDividingByZero)
{
    struct Case {
        float frame;
        float label;
        float scale;
    };
    // The values fit a room of the frame's width less 40, and a scale that never goes above 1. A
    // label of 720 in a frame of 400 gets 360 / 720 = 0.5. A label of width 0 keeps 1, and a frame
    // of 30 has no room left, so the scale stops at 0 and does not turn negative.
    const Case cases[] = {
        {400, 200, 1.0F}, {400, 360, 1.0F}, {400, 720, 0.5F}, {400, 0, 1.0F}, {30, 100, 0.0F}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(jqv::FusionExtendFramePowerRelease::fittingScale(c.frame, c.label), c.scale)
            << c.frame << " " << c.label;
    }
}

TEST_F(FusionExtendFrameTest, AMissingPictureMakesNoFrame)
{
    m_missingPictures = {jqv::FusionExtendFrameLevelCapStep::kArrowPath,
                         jqv::FusionExtendFramePowerRelease::kImageBGPath};
    startFusion();
    auto* pGroup = jqv::gui::Group::create();
    m_pRoot->addChildComponent(pGroup);
    EXPECT_FALSE(jqv::FusionExtendFrameLevelCapStep::create({pGroup, 40, 50, nullptr}));
    EXPECT_FALSE(jqv::FusionExtendFramePowerRelease::create({pGroup, "Keen", nullptr}));
    EXPECT_FALSE(jqv::FusionExtendFrameLevelCapStep::create({nullptr, 40, 50, nullptr}));
    // The list of children may itself be null when nothing was added, so it is checked before it
    // is asked whether it is empty.
    EXPECT_FALSE(pGroup->getChildComponents() && !pGroup->getChildComponents()->empty())
        << "a frame that failed never joins the column";
}

} // namespace
