/*
 * Checks the pop-ups that a battle shows over characters: numbers, misses and guards, plus the
 * mark laid over a skill icon. The fixture puts three characters on the field and fills the
 * package with a few pictures. Its helper asks the factory for a pop-up and adds the result to the
 * field, after which the tests run frames and read the node's position, colour, scale, opacity and
 * parent. Pop-ups draw their starting angle from one shared seeded random source, so the order of
 * seeding and creating matters wherever an exact position is expected. Tests hold pop-ups in a
 * RefPtr, which lets them look at one after the field has dropped it.
 */
#include "../gui/NumberSheets.h"
#include "CharacterFixture.h"
#include "game/testing/port/ScopedPort.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "battle/BattleRandom.h"
#include "battle/BoutSkillEffectInfo.h"
#include "battle/DamageEffectBase.h"
#include "battle/DamageEffectDamage.h"
#include "battle/DamageEffectFactory.h"
#include "battle/DamageEffectGuard.h"
#include "battle/DamageEffectMiss.h"
#include "battle/ui/ItemSelectorAntiEffect.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/LabelEdge.h"
#include "network/port/OwnPort.h"
#include "sprite/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using jqv::BoutSkillEffectInfo;
using jqv::DamageEffectBase;
using jqv::DamageEffectDamage;
using jqv::DamageEffectFactory;

// Own and ally share group 10, so a hit on either counts as a hit on the player's side; the enemy
// is in group 20.
constexpr std::uint64_t kOwn = 1;
constexpr std::uint64_t kAlly = 3;
constexpr std::uint64_t kEnemy = 2;
constexpr std::uint32_t kSeed = 7;

// Gives an RGBA picture with all bytes at 200, alpha included. The pixel buffer takes four bytes
// per pixel, so 40 by 20 needs 3200 of them.
std::string ddsPicture(std::uint32_t width, std::uint32_t height)
{
    DdsFileWriter file = DdsFileWriter::rgba8(width, height);
    file.pixels.assign(4 * width * height, 200);
    const std::vector<std::uint8_t> bytes = file.bytes();
    return std::string(bytes.begin(), bytes.end());
}

// The damage digits, one plate, the guard mark and the first special mark; the second special mark is
// missing.
void addPopUpFiles(resourcetest::StorageContents& files)
{
    // The numbers in these names have to agree with what popUp() passes: class 1 and id 2 lead to
    // dam_base_01_02.dds, and id 2 leads to the guard mark dam_parts_02_02.dds.
    files.file("gui/Battle/dam_num/dam_num.bss", numbersheets::sheetFile(numbersheets::digits()))
        .file("gui/Battle/dam_num/digits.dds", numbersheets::textureFile())
        .file("gui/Battle/heal_num/heal_num.bss", numbersheets::sheetFile(numbersheets::digits()))
        .file("gui/Battle/heal_num/digits.dds", numbersheets::textureFile())
        .file("gui/Battle/dam_base_01_02.dds", ddsPicture(40, 20))
        .file("gui/Battle/dam_parts_02_02.dds", ddsPicture(30, 30))
        .file("gui/Battle/dam_effect01.png", avatartest::png(8, 8, {255, 255, 255, 255}));
}

// The own character and an ally in group 10, an enemy in group 20; the screen is the whole design space.
class DamageEffectTest : public battletest::CharacterFixture {
protected:
    // The login id is set before anyone appears. Seeding comes last, so that random draws made
    // while the frames run cannot shift the sequence a test starts with.
    DamageEffectTest() : battletest::CharacterFixture(nullptr, false, addPopUpFiles)
    {
        (*m_own).setLoginCUID(kOwn);
        appear(kOwn, 10, false, 200, 200, 1);
        appear(kAlly, 10, false, 300, 200, 1);
        appear(kEnemy, 20, true, 700, 200, -1);
        // Characters take their places at their first update.
        EXPECT_TRUE(m_harness.runUntil(
            [this] { return characters().getCharacterByCUID(kEnemy)->getPositionX() > 0.0f; }, 120));
        jqv::BattleRandom::seed(kSeed);
    }

    // Pictures still on their way hold the pop-ups they are for.
    ~DamageEffectTest() override { m_harness.runFor(0.1); }

    // Made by the factory and put on the field as the skill events do.
    DamageEffectBase* popUp(std::int32_t type, std::int32_t value, std::uint64_t target, float delay = 0.0f,
                            const std::vector<std::uint32_t>& specials = {})
    {
        // The fixed 1 and 2 select the plate picture that the package holds. The factory answers
        // null for a type it does not know.
        DamageEffectBase* pEffect =
            DamageEffectFactory::createDamageEffect(type, 1, 2, value, specials, target, delay);
        // An unknown type adds nothing to the field, and the null goes back to the caller to
        // check.
        if (pEffect) {
            m_pBout->getField()->addObject(DamageEffectBase::kDisplayPriority, pEffect);
        }
        return pEffect;
    }

    // The point a pop-up on the target starts from with the next draw of the seeded source.
    engine::Vec2 startPoint(std::uint64_t target)
    {
        // Predicts the angle by making the same draw the pop-up will make, then seeds again so
        // that the pop-up gets that very draw. The result lies on a circle of radius 1 around a
        // point 50 above the target: an angle of 0 gives (x, y + 51). Nothing else may draw
        // between this call and the creation of the pop-up, or the source must be seeded again.
        jqv::BattleRandom::seed(kSeed);
        const auto angle = static_cast<float>(jqv::BattleRandom::uniform() * 6.2831853);
        jqv::BattleRandom::seed(kSeed);
        const engine::Vec2 position = characters().getCharacterByCUID(target)->getPosition();
        return engine::Vec2(position.x + std::sin(angle), position.y + std::cos(angle) + 50.0f);
    }

    // As a member it is built before the constructor's body runs, which already writes the login
    // id through it.
    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<jqv::OwnPort>()};
};

// Needs no bout, since the paths are built from the numbers alone. Plate, guard and special mark
// numbers are padded to two digits, so 7 becomes 07. Recovery has its own digit sheet, while a
// critical hit uses the damage sheet.
TEST(DamageEffectPathTest, FilesComeFromTheEffectsNumbers)
{
    EXPECT_EQ(DamageEffectBase::getBackgroundFilePath(1, 2), "gui/Battle/dam_base_01_02.dds");
    EXPECT_EQ(jqv::DamageEffectGuard::getGuardMarkPath(7), "gui/Battle/dam_parts_02_07.dds");
    EXPECT_EQ(DamageEffectDamage::getSpecialMarkPath(3), "gui/Battle/dam_effect03.png");
    EXPECT_EQ(DamageEffectDamage::getNumberSheetPath(BoutSkillEffectInfo::RECOVERY),
              "gui/Battle/heal_num/heal_num.bss");
    EXPECT_EQ(DamageEffectDamage::getNumberSheetPath(BoutSkillEffectInfo::CRITICAL),
              "gui/Battle/dam_num/dam_num.bss");
}

TEST_F(DamageEffectTest, EachTypeMakesItsKindOfPopUp)
{
    struct Case {
        std::int32_t type;
        const char* kind;
    };
    // Types 0 to 3 and 6 carry a number, 4 is a miss and 5 a guard. The values just outside that
    // range, -1 and 7, must give null.
    const Case cases[] = {{0, "damage"}, {1, "damage"}, {2, "damage"}, {3, "damage"}, {4, "miss"},
                          {5, "guard"},  {6, "damage"}, {7, nullptr},  {-1, nullptr}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.type);
        engine::RefPtr<DamageEffectBase> pEffect = popUp(one.type, 10, kEnemy);
        if (!one.kind) {
            EXPECT_EQ(pEffect, nullptr);
            continue;
        }
        ASSERT_NE(pEffect, nullptr);
        // The concrete class is found by trying the casts in turn; a pop-up of some other class
        // ends up with a name that matches no case.
        const std::string kind = dynamic_cast<DamageEffectDamage*>(pEffect.get())       ? "damage"
                                 : dynamic_cast<jqv::DamageEffectMiss*>(pEffect.get())  ? "miss"
                                 : dynamic_cast<jqv::DamageEffectGuard*>(pEffect.get()) ? "guard"
                                                                                        : "";
        EXPECT_EQ(kind, one.kind);
        EXPECT_EQ(pEffect->getEffectType(), one.type);
        // No frame has run since the creation, so even a pop-up with no delay is still hidden.
        EXPECT_FALSE(pEffect->isVisible());
    }
}

// Here the first argument picks the kind: 1 is a miss, 2 a guard, and both 0 and 3 give null. Such
// a mark belongs to no character, so its target is 0.
TEST_F(DamageEffectTest, IconMarksAreAMissAtOneAndAHalfOrAGuardOfClassTwo)
{
    engine::RefPtr<DamageEffectBase> pMiss = DamageEffectFactory::createDamageEffectForIcon(1, 0);
    ASSERT_NE(dynamic_cast<jqv::DamageEffectMiss*>(pMiss.get()), nullptr);
    EXPECT_FLOAT_EQ(pMiss->getScale(), 1.5f);
    EXPECT_EQ(pMiss->getTarget(), 0u);
    engine::RefPtr<DamageEffectBase> pGuard = DamageEffectFactory::createDamageEffectForIcon(2, 2);
    ASSERT_NE(dynamic_cast<jqv::DamageEffectGuard*>(pGuard.get()), nullptr);
    // Class 2 with id 2: only the guard mark's picture is in the package.
    EXPECT_EQ(pGuard->getChildByTag(DamageEffectBase::kPlateTag), nullptr);
    EXPECT_NE(pGuard->getChildByTag(DamageEffectBase::kGuardTag), nullptr);
    EXPECT_EQ(DamageEffectFactory::createDamageEffectForIcon(3, 2), nullptr);
    EXPECT_EQ(DamageEffectFactory::createDamageEffectForIcon(0, 2), nullptr);
}

// The cases fix an order of precedence. A damage or critical value of 100000 or more is red
// whatever the side, and 99999 is still below that limit. Next comes the kind: critical hits are
// yellow even on an ally. Side matters for plain damage, which is orange on group 10 and white on
// an enemy or on a target that is not on the field, such as 99. The colour is computed on demand,
// so no frames have to run.
TEST_F(DamageEffectTest, NumberColourFollowsTypeValueAndSide)
{
    struct Case {
        std::int32_t type;
        std::int32_t value;
        std::uint64_t target;
        engine::Color3B colour;
    };
    const engine::Color3B white{255, 255, 255};
    const Case cases[] = {
        {BoutSkillEffectInfo::CRITICAL, 99999, kEnemy, {255, 220, 118}},
        {BoutSkillEffectInfo::CRITICAL, 100000, kEnemy, {255, 61, 61}},
        {BoutSkillEffectInfo::OVER_CRITICAL, 5, kAlly, {255, 220, 118}},
        {BoutSkillEffectInfo::DAMAGE, 500, kEnemy, white},
        {BoutSkillEffectInfo::DAMAGE, 500, kAlly, {255, 148, 118}},
        {BoutSkillEffectInfo::DAMAGE, 500, kOwn, {255, 148, 118}},
        {BoutSkillEffectInfo::DAMAGE, 100000, kAlly, {255, 61, 61}},
        {BoutSkillEffectInfo::DAMAGE, 500, 99, white},
        {BoutSkillEffectInfo::RECOVERY, 500, kAlly, white},
        {BoutSkillEffectInfo::GREEN_NUMBER, 500, kEnemy, {155, 222, 155}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(::testing::Message() << one.type << " " << one.value << " " << one.target);
        engine::RefPtr<DamageEffectBase> pEffect = popUp(one.type, one.value, one.target);
        const auto* pDamage = dynamic_cast<DamageEffectDamage*>(pEffect.get());
        ASSERT_NE(pDamage, nullptr);
        EXPECT_EQ(pDamage->calculateDamageNumericColor(), one.colour);
    }
}

TEST_F(DamageEffectTest, WaitsForItsDelayAndPicturesThenLivesThreeSeconds)
{
    // The list of special ids {1, 0, 2} mixes a good id, a zero and one whose picture is absent,
    // to show that the last two are skipped without stopping the pop-up.
    engine::RefPtr<DamageEffectBase> pEffect =
        popUp(BoutSkillEffectInfo::DAMAGE, 120, kEnemy, 0.2f, {1, 0, 2});
    ASSERT_NE(pEffect, nullptr);
    // The zero id and the missing second picture make no mark.
    EXPECT_NE(pEffect->getChildByTag(DamageEffectBase::kSpecialMarkTag), nullptr);
    EXPECT_EQ(pEffect->getChildByTag(DamageEffectBase::kSpecialMarkTag + 1), nullptr);
    // 0.15 s is short of the 0.2 s delay, so the pop-up has to be waiting still, even if its
    // pictures have arrived.
    m_harness.runFor(0.15);
    EXPECT_FALSE(pEffect->isActivated());
    EXPECT_FALSE(pEffect->isVisible());
    // Activation needs both the delay and the pictures, and loading time is not fixed, so the test
    // polls for up to 120 frames instead of running a set time.
    ASSERT_TRUE(m_harness.runUntil([&] { return pEffect->isActivated(); }, 120));
    EXPECT_TRUE(pEffect->isVisible());
    auto* pPlate = dynamic_cast<jqv::Sprite*>(pEffect->getChildByTag(DamageEffectBase::kPlateTag));
    ASSERT_NE(pPlate, nullptr);
    EXPECT_NE(pPlate->getTexture(), nullptr);
    // The lifetime counts from activation, not creation. After 2.9 s the pop-up is still on the
    // field; 0.15 s more makes 3.05 s, past the three seconds, and it has removed itself.
    m_harness.runFor(2.9);
    EXPECT_NE(pEffect->getParent(), nullptr);
    m_harness.runFor(0.15);
    EXPECT_EQ(pEffect->getParent(), nullptr);
}

// A critical hit has the larger label (0.55 against 0.4) and its digits start from a larger scale
// (7 against 2). In both kinds the digits shrink to scale 1 as they land.
TEST_F(DamageEffectTest, DigitsDropInFromTheLeftAtTheirKindsScale)
{
    struct Case {
        std::int32_t type;
        float labelScale;
        float digitScale;
    };
    for (const Case& one :
         {Case{BoutSkillEffectInfo::DAMAGE, 0.4f, 2.0f}, Case{BoutSkillEffectInfo::CRITICAL, 0.55f, 7.0f}}) {
        SCOPED_TRACE(one.type);
        engine::RefPtr<DamageEffectBase> pEffect = popUp(one.type, 345, kEnemy);
        ASSERT_TRUE(m_harness.runUntil([&] { return pEffect->isActivated(); }, 120));
        // The cast to a reference throws on a pop-up of the wrong class, so a mistake here ends
        // the test rather than reading through null.
        const jqv::gui::BMFontLabelNumber* pLabel =
            dynamic_cast<DamageEffectDamage&>(*pEffect).getNumberLabel();
        EXPECT_FLOAT_EQ(pLabel->getScale(), one.labelScale);
        EXPECT_FLOAT_EQ(pLabel->getPositionY(), -30.0f);
        const auto& digits = pLabel->getDigitSprites();
        // 345 must give three sprites. They are stored from the right, so front() is the 5 and
        // back() is the 3.
        ASSERT_EQ(digits.size(), 3u);
        // The leftmost digit (the last sprite) starts at once, the rightmost 0.1 s later.
        m_harness.step(3);
        // Three frames are about 0.05 s. The leftmost digit has begun to shrink, while the
        // rightmost, due at 0.1 s, still has its starting scale and is transparent.
        EXPECT_LT(digits.back()->getScale(), one.digitScale);
        EXPECT_FLOAT_EQ(digits.front()->getScale(), one.digitScale);
        EXPECT_EQ(digits.front()->getOpacity(), 0);
        // Long enough for the last digit to start and land, so all three are at scale 1 and
        // opaque.
        m_harness.runFor(0.5);
        for (const auto& pDigit : digits) {
            EXPECT_FLOAT_EQ(pDigit->getScale(), 1.0f);
            EXPECT_EQ(pDigit->getOpacity(), 255);
        }
        // About 1.65 s after activation the digits have faded out, well before the pop-up itself
        // leaves the field at three seconds.
        m_harness.runFor(1.1);
        for (const auto& pDigit : digits) {
            EXPECT_EQ(pDigit->getOpacity(), 0);
        }
    }
}

// A pop-up that would start too close to another one is moved along the line from that other one
// to itself, by 35 for damage and 70 for a critical hit. With a neighbour 10 to the right, damage
// ends 35 to the left of its start; a neighbour 40 away has no effect.
TEST_F(DamageEffectTest, AnotherPopUpNearTheStartPushesItAway)
{
    struct Case {
        std::int32_t type;
        std::vector<engine::Vec2> others;
        engine::Vec2 shift;
    };
    // In the last case the pop-up climbs from 0 to 35, 70, 105, 140 and 175, landing 1 above the
    // next neighbour each time. The neighbour at 174 would push it a sixth time, to 210, but the
    // limit of five leaves it at 175.
    const Case cases[] = {
        {BoutSkillEffectInfo::DAMAGE, {{10.0f, 0.0f}}, {-35.0f, 0.0f}},
        {BoutSkillEffectInfo::CRITICAL, {{10.0f, 0.0f}}, {-70.0f, 0.0f}},
        {BoutSkillEffectInfo::DAMAGE, {{40.0f, 0.0f}}, {0.0f, 0.0f}},
        // Exactly at the point: straight up.
        {BoutSkillEffectInfo::DAMAGE, {{0.0f, 0.0f}}, {0.0f, 35.0f}},
        // Each push lands next to the following one: the walk restarts and stops after five pushes.
        {BoutSkillEffectInfo::DAMAGE,
         {{0.0f, -1.0f}, {0.0f, 34.0f}, {0.0f, 69.0f}, {0.0f, 104.0f}, {0.0f, 139.0f}, {0.0f, 174.0f}},
         {0.0f, 175.0f}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(::testing::Message() << one.type << " " << one.others.size() << " " << one.others[0].x);
        const engine::Vec2 start = startPoint(kEnemy);
        std::vector<engine::RefPtr<DamageEffectBase>> others;
        for (const engine::Vec2& offset : one.others) {
            // A delay of 100 s keeps the neighbours from activating during the test, so they stay
            // where they are put.
            others.emplace_back(popUp(BoutSkillEffectInfo::DAMAGE, 1, kEnemy, 100.0f));
            others.back()->setPosition(start + offset);
        }
        // Making the neighbours may have used up draws since startPoint() seeded the source.
        // Seeding again gives the pop-up under test the angle that the expected start was computed
        // from.
        jqv::BattleRandom::seed(kSeed);
        engine::RefPtr<DamageEffectBase> pEffect = popUp(one.type, 10, kEnemy);
        ASSERT_TRUE(m_harness.runUntil([&] { return pEffect->isActivated(); }, 120));
        EXPECT_NEAR(pEffect->getPositionX(), start.x + one.shift.x, 0.01f);
        EXPECT_NEAR(pEffect->getPositionY(), start.y + one.shift.y, 0.01f);
        // A neighbour exactly at the start leaves no direction to push in: normalising a zero
        // offset would divide by zero and give NaN, hence the fixed upward push.
        EXPECT_FALSE(std::isnan(pEffect->getPositionX()));
        for (const auto& pOther : others) {
            // Neighbours left on the field would push the pop-up of the next case as well.
            pOther->removeFromParent(true);
        }
        pEffect->removeFromParent(true);
    }
}

TEST_F(DamageEffectTest, StaysFiftyInsideTheScreen)
{
    // Two more enemies, one near each side edge, so that their pop-ups would start within 50 of
    // it.
    appear(5, 20, true, 10, 300, -1);
    appear(6, 20, true, 955, 300, -1);
    const engine::Rect visible = m_pBout->getVisibleRect();
    engine::RefPtr<DamageEffectBase> pLeft = popUp(BoutSkillEffectInfo::DAMAGE, 10, 5);
    engine::RefPtr<DamageEffectBase> pRight = popUp(BoutSkillEffectInfo::BLOCK, 10, 6);
    ASSERT_TRUE(m_harness.runUntil([&] { return pLeft->isActivated() && pRight->isActivated(); }, 120));
    // One more frame after activation, so that the position is read after an update of the active
    // pop-ups.
    m_harness.step();
    EXPECT_FLOAT_EQ(pLeft->getPositionX(), visible.getMinX() + 50.0f);
    EXPECT_FLOAT_EQ(pRight->getPositionX(), visible.getMaxX() - 50.0f);
}

// A guard is placed on the side of its target that faces the other group: 25 to the left of an
// enemy and 25 to the right of an ally, so an ally at 300 has it at 325. The comparison is exact
// because no random offset goes into its x.
TEST_F(DamageEffectTest, GuardSitsOnTheTargetsOuterSide)
{
    engine::RefPtr<DamageEffectBase> pOnEnemy = popUp(BoutSkillEffectInfo::BLOCK, 0, kEnemy);
    engine::RefPtr<DamageEffectBase> pOnAlly = popUp(BoutSkillEffectInfo::BLOCK, 0, kAlly);
    ASSERT_TRUE(m_harness.runUntil([&] { return pOnEnemy->isActivated() && pOnAlly->isActivated(); }, 120));
    EXPECT_FLOAT_EQ(pOnEnemy->getPositionX(),
                    characters().getCharacterByCUID(kEnemy)->getPositionX() - 25.0f);
    EXPECT_FLOAT_EQ(pOnAlly->getPositionX(), characters().getCharacterByCUID(kAlly)->getPositionX() + 25.0f);
    engine::Node* pMark = pOnAlly->getChildByTag(DamageEffectBase::kGuardTag);
    ASSERT_NE(pMark, nullptr);
    // By 0.3 s the mark has finished coming in: it is opaque and centred on the pop-up.
    m_harness.runFor(0.3);
    EXPECT_EQ(pMark->getOpacity(), 255);
    EXPECT_NEAR(pMark->getPositionX(), 0.0f, 0.01f);
}

// The text leans by less than 20 degrees, negative on an enemy and positive on an ally. The tests
// give a range rather than one angle, and the enemy's text turns about its lower right corner.
TEST_F(DamageEffectTest, MissTiltsAwayFromTheTargetsSide)
{
    engine::RefPtr<DamageEffectBase> pOnEnemy = popUp(BoutSkillEffectInfo::MISS, 0, kEnemy);
    engine::RefPtr<DamageEffectBase> pOnAlly = popUp(BoutSkillEffectInfo::MISS, 0, kAlly);
    ASSERT_TRUE(m_harness.runUntil([&] { return pOnEnemy->isActivated() && pOnAlly->isActivated(); }, 120));
    auto* pEnemyText =
        dynamic_cast<jqv::gui::LabelEdge*>(pOnEnemy->getChildByTag(DamageEffectBase::kMissTag));
    auto* pAllyText = dynamic_cast<jqv::gui::LabelEdge*>(pOnAlly->getChildByTag(DamageEffectBase::kMissTag));
    ASSERT_NE(pEnemyText, nullptr);
    ASSERT_NE(pAllyText, nullptr);
    EXPECT_EQ(pAllyText->getFontName(), "Arial");
    EXPECT_FLOAT_EQ(pAllyText->getFontSize(), 35.0f);
    EXPECT_EQ(pAllyText->getFontFillColor(), (engine::Color3B{215, 35, 35}));
    EXPECT_EQ(pAllyText->getEdgeColor(), (engine::Color3B{206, 214, 229}));
    // Lets the text finish its entrance, after which it is opaque and at its full height.
    m_harness.runFor(0.3);
    EXPECT_EQ(pEnemyText->getAnchorPoint(), engine::Vec2(1.0f, 0.0f));
    EXPECT_LE(pEnemyText->getRotation(), 0.0f);
    EXPECT_GT(pEnemyText->getRotation(), -20.0f);
    EXPECT_GE(pAllyText->getRotation(), 0.0f);
    EXPECT_LT(pAllyText->getRotation(), 20.0f);
    EXPECT_EQ(pAllyText->getOpacity(), 255);
    EXPECT_FLOAT_EQ(pAllyText->getScaleY(), 1.0f);
}

TEST_F(DamageEffectTest, AntiEffectDarkensTheIconAndGoesWithItsMark)
{
    // Kind 3 has no mark, just as in the factory's icon call, and then no anti effect is made at
    // all.
    EXPECT_EQ(jqv::ItemSelectorAntiEffect::create(3, 2, engine::Size(60, 60)), nullptr);
    engine::RefPtr<engine::Layer> pIcons = engine::Layer::create();
    m_harness.scene().addChild(pIcons.get());
    engine::RefPtr<jqv::ItemSelectorAntiEffect> pAnti =
        jqv::ItemSelectorAntiEffect::create(2, 2, engine::Size(60, 60));
    ASSERT_NE(pAnti, nullptr);
    pIcons->addChild(pAnti.get());
    // Held in its own RefPtr because the shade leaves its parent partway through the test and is
    // asked for its parent afterwards.
    const engine::RefPtr<engine::Node> pShade = pAnti->getChildByTag(jqv::ItemSelectorAntiEffect::kShadeTag);
    ASSERT_NE(pShade, nullptr);
    EXPECT_NE(pAnti->getChildByTag(jqv::ItemSelectorAntiEffect::kEffectTag), nullptr);
    // The shade is nearly opaque within 0.05 s and has removed itself by 0.65 s, while the effect
    // stays for the sake of its mark.
    m_harness.runFor(0.05);
    EXPECT_GT(pShade->getOpacity(), 200);
    m_harness.runFor(0.6);
    EXPECT_EQ(pShade->getParent(), nullptr);
    EXPECT_NE(pAnti->getParent(), nullptr);
    // The total of 3.65 s exceeds the mark's three seconds, and the effect goes once the mark has
    // gone.
    m_harness.runFor(3.0);
    EXPECT_EQ(pAnti->getParent(), nullptr);
    pIcons->removeFromParent(true);
}

} // namespace
