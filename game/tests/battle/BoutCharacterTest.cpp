// One combatant on the bout field: how it enters from the bout's appearance and stands, which
// statuses it takes, how it reacts to hits and pulses in a pinch, and how a tap flares it.
#include "../system/LogCapture.h"
#include "CharacterFixture.h"

#include "battle/BoutCharacterShadow.h"
#include "battle/EnchantEffectManager.h"
#include "battle/port/BoutCommandPort.h"
#include "battle/ui/BoutTextLabel.h"
#include "battle/ui/CharacterInfoView.h"
#include "field_avatar/Avatar.h"
#include "flash/player/FlashPlayer.h"
#include "sprite/RenderSprite.h"

#include "engine/gfx/RecordingDevice.h"
#include "engine/gfx/SoftwareDevice.h"
#include "engine/testing/GoldenImage.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::BoutCharacter;

class BoutCharacterTest : public battletest::CharacterFixture {
protected:
    // Runs frames until the character's motions have arrived and it stands.
    bool settle(const BoutCharacter& character)
    {
        // Both halves are needed: the standby state alone does not tell that the motion files are
        // in, and finished loads alone do not tell that the character has begun to stand.
        return m_harness.runUntil(
            [&character] { return character.getPendingMotionLoads() == 0 && character.isStandbyState(); },
            600);
    }
};

// Follows two characters from their appearance to standing, one on each side, and checks what
// hangs on them in the field's layers: the character itself, its shadow and its info plate. It
// ends with a repeated appearance of a uid that is already there.
TEST_F(BoutCharacterTest, AppearsFromTheBoutWithShadowAndPlateAndStandsInItsStandbyMotion)
{
    BoutCharacter* pHero =
        appear(1, 10, false, 300, 200, GmClProto::e_BattleDirection::E_BATTLE_DIRECTION_RIGHT);
    BoutCharacter* pEnemy =
        appear(2, 20, true, 700, 200, GmClProto::e_BattleDirection::E_BATTLE_DIRECTION_LEFT);
    ASSERT_NE(pHero, nullptr);
    ASSERT_NE(pEnemy, nullptr);
    ASSERT_TRUE(settle(*pHero));
    ASSERT_TRUE(settle(*pEnemy));
    // One more frame after both stand, so that what is set up during an update is in place before
    // the checks.
    m_harness.step();

    EXPECT_EQ(characters().getCharacterCount(), 2u);
    EXPECT_EQ(characters().getCharacterByCUID(2), pEnemy);
    EXPECT_EQ(pHero->getParent(), m_pBout->getField()->getLayer(jqv::BoutField::kCharacterPriority));
    EXPECT_FLOAT_EQ(pHero->getHomeDir(), BoutCharacter::HomeDirRight);
    EXPECT_FLOAT_EQ(pEnemy->getHomeDir(), BoutCharacter::HomeDirLeft);
    const int standby = jqv::MotionTbl::getInstance()->typeStringToIndex("B_STANDBY");
    // The same expectations hold for the ally and the enemy: the side changes the home direction
    // checked above, but not the standing motion, the visibility or the plate's layer.
    for (const BoutCharacter* pCharacter : {pHero, pEnemy}) {
        EXPECT_TRUE(pCharacter->isActive());
        EXPECT_TRUE(pCharacter->isVisible()) << "an arrived character is shown at once";
        EXPECT_EQ(pCharacter->getCurrentMotion(), standby);
        EXPECT_TRUE(pCharacter->isRepeatMotion());
        // The avatar must play the very file that the motion table names for this character's own
        // motion object, so a right index with a wrong file would still fail here.
        EXPECT_EQ(
            pCharacter->getAvatar()->getCurrentMotionName(),
            jqv::MotionTbl::getInstance()->getFileName(pCharacter->getMotionObjectID(), standby, false));
        // An assertion rather than an expectation, because the next line reads through the
        // pointer.
        ASSERT_NE(pCharacter->getCharacterInfoView(), nullptr);
        EXPECT_EQ(pCharacter->getCharacterInfoView()->getParent(), m_pBout->getField()->getLayer(10));
    }
    // Layer 1 holds one shadow for each character in the order of appearance, so the first child
    // belongs to the hero.
    const auto& shadows = m_pBout->getField()->getLayer(1)->getChildren();
    ASSERT_EQ(shadows.size(), 2u);
    auto* pShadow = dynamic_cast<jqv::BoutCharacterShadow*>(shadows[0]);
    EXPECT_EQ(pShadow->getTargetCharacter(), pHero);
    // The shadow becomes active on its own time. settle() watches only the character, so the
    // shadow needs a wait of its own before its visibility can be checked.
    ASSERT_TRUE(m_harness.runUntil([pShadow] { return pShadow->isActive(); }, 600));
    m_harness.step();
    EXPECT_TRUE(pShadow->isVisible());

    // Uid 2 is already on the field, so the call hands back the existing character and drops the
    // new place and direction. The home x below is still 700, not 100.
    EXPECT_EQ(appear(2, 20, true, 100, 100, 1), pEnemy) << "a second appearance changes nothing";
    EXPECT_EQ(characters().getCharacterCount(), 2u);
    EXPECT_FLOAT_EQ(pEnemy->getHomePosition().x, 700.0f);
    EXPECT_TRUE(jqv::BattleSystem::isCharacterDebuted(1));
}

// A character that leaves and appears again under the same ids gets the same avatar object back.
// Since that avatar has its motions already, the new character must be ready without a wait for
// loading.
TEST_F(BoutCharacterTest, ACachedAvatarComesBackActiveAndStandsInItsFirstFrame)
{
    BoutCharacter* pFirst = appear(1, 10, false, 300, 200, 1);
    ASSERT_TRUE(settle(*pFirst));
    jqv::Avatar* pAvatar = pFirst->getAvatar();
    // The character leaves the manager first, while the field still holds it as a child. After
    // removeFromParent the pointer is not used again, since that call may give up the last
    // reference.
    characters().removeCharacter(pFirst);
    pFirst->removeFromParent(true);

    BoutCharacter* pAgain = appear(1, 10, false, 300, 200, 1);
    ASSERT_NE(pAgain, nullptr);
    // Only the address is compared: the same object must come back, not an equal one.
    EXPECT_EQ(pAgain->getAvatar(), pAvatar);
    // Checked before any frame has run. The single step that follows, in place of settle(), shows
    // that there is no load to wait for.
    EXPECT_TRUE(pAgain->isActive());
    m_harness.step();
    EXPECT_TRUE(pAgain->isStandbyState());
}

// One status sent to the hero and the hit points its gauge must show afterwards. The rows run in
// order on one character, so shownHp depends on the rows before it as well as on its own.
struct StatusCase {
    const char* name;
    int hp;
    std::uint64_t time;
    std::uint64_t activation;
    int shownHp;
};

// A status is taken when its time is not before the last accepted one and its activation is
// greater than the last accepted one. Both must hold; otherwise the gauge stays as it was.
TEST_F(BoutCharacterTest, AStatusAppliesOnlyWhenNotOlderAndOfALaterActivation)
{
    BoutCharacter* pHero = appear(1, 10, false, 300, 200, 1);
    ASSERT_NE(pHero, nullptr);
    jqv::CharacterInfoView::HpGauge* pGauge = pHero->getCharacterInfoView()->getHpGauge();
    // The starting point for the table: 80 of 100 hit points at time 1000 and activation 5.
    pHero->setStatus(80, 100, 1000, 5);
    ASSERT_EQ(pGauge->getCurrent(), 80);
    // Traced from time 1000 and activation 5: the first row fails as 5 is not above 5, the second
    // as 999 is before 1000. The third passes with an equal time and activation 6, the fourth
    // moves on to 2000 and 7, and the fifth has a later time but fails as 6 is below 7. The second
    // row also shows that a refused status leaves no trace: had its activation 6 been kept, the
    // third row would be refused too. Keep the order when adding rows.
    const std::vector<StatusCase> cases{
        {"same activation", 70, 1000, 5, 80},
        {"older time stamp", 70, 999, 6, 80},
        {"same time, later activation", 70, 1000, 6, 70},
        {"later time and activation", 60, 2000, 7, 60},
        {"earlier activation", 50, 3000, 6, 60},
    };
    for (const StatusCase& c : cases) {
        pHero->setStatus(c.hp, 100, c.time, c.activation);
        EXPECT_EQ(pGauge->getCurrent(), c.shownHp) << c.name;
    }
}

// The limit is strict: 9 of 100 is a pinch, 10 of 100 is not. The pulse is read from the
// character's tint, a different channel at different moments, as all three move together for grey.
TEST_F(BoutCharacterTest, AnEnemyBelowATenthPulsesGreyAndAtATenthDoesNot)
{
    BoutCharacter* pEnemy = appear(2, 20, true, 700, 200, 2);
    ASSERT_TRUE(settle(*pEnemy));
    pEnemy->setStatus(9, 100, 1, 1);
    EXPECT_TRUE(pEnemy->isPinch());
    // Down from white at 0.5 a second to grey, then back up.
    m_harness.runFor(0.5);
    // Half a second at 0.5 a second takes 0.25 off white. A frame moves the tint by about 0.008,
    // so the tolerance of 0.02 allows for a frame or two of difference in timing.
    EXPECT_NEAR(pEnemy->getTint().x, 0.75f, 0.02f);
    m_harness.runFor(0.5);
    // The lowest point of the pulse; from here the tint turns and reaches 0.75 again half a second
    // later.
    EXPECT_NEAR(pEnemy->getTint().x, 0.5f, 0.02f);
    m_harness.runFor(0.5);
    EXPECT_NEAR(pEnemy->getTint().y, 0.75f, 0.02f);

    // Time and activation both go up to 2, as a status with the old activation would be ignored
    // and the pinch would stay.
    pEnemy->setStatus(10, 100, 2, 2);
    EXPECT_FALSE(pEnemy->isPinch());
    m_harness.runFor(0.5);
    // Leaving the pinch must bring the tint all the way back to white, hence the exact comparison
    // instead of the wide tolerance used during the pulse.
    EXPECT_FLOAT_EQ(pEnemy->getTint().z, 1.0f);
}

TEST_F(BoutCharacterTest, TwoDamageHitsTurnItRedAndItRecoversWithinASecond)
{
    BoutCharacter* pHero = appear(1, 10, false, 300, 200, 1);
    ASSERT_TRUE(settle(*pHero));
    pHero->onTakeRigidity(BoutCharacter::kEffectDamage);
    // The second hit comes before any frame has run, so the colour checked next is the result of
    // both hits together and must be pure red with no channel outside 0 to 1.
    pHero->onTakeRigidity(BoutCharacter::kEffectCritical);
    EXPECT_FLOAT_EQ(pHero->getTint().x, 1.0f);
    EXPECT_FLOAT_EQ(pHero->getTint().y, 0.0f);
    EXPECT_FLOAT_EQ(pHero->getTint().z, 0.0f);
    // The tint must also reach the avatar at once, turned from the 0 to 1 range into bytes.
    EXPECT_EQ(pHero->getAvatar()->getColor(), engine::Color3B(255, 0, 0));
    m_harness.runFor(0.5);
    EXPECT_NEAR(pHero->getTint().y, 0.5f, 0.02f);
    m_harness.runFor(0.5);
    // Sixty frame steps added up as floats may end a hair away from 1, so this check leaves a
    // small margin. After one more frame the value has to be exactly 1.
    EXPECT_NEAR(pHero->getTint().y, 1.0f, 1e-5f);
    m_harness.step();
    EXPECT_FLOAT_EQ(pHero->getTint().y, 1.0f);
    EXPECT_FLOAT_EQ(pHero->getTint().z, 1.0f);
}

// A hit effect, the direction the character faces and the path the avatar must take. The values in
// xs are offsets from where the avatar stood before the hit, not places on the field.
struct ReactionCase {
    const char* name;
    int effect;
    int direction;
    // The avatar's x after 0.1 s, 0.25 s and 0.5 s (frames 6, 15 and 30).
    std::vector<float> xs;
};

// Takes settle() from the common fixture and the table row from the parameter interface, so the
// same checks run once for each reaction.
class BoutCharacterReactionTest : public BoutCharacterTest,
                                  public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(BoutCharacterReactionTest, MovesTheAvatarAndComesBack)
{
    const ReactionCase& c = GetParam();
    BoutCharacter* pHero = appear(1, 10, false, 300, 200, c.direction);
    ASSERT_TRUE(settle(*pHero));
    // Read after settling and before the hit, so that only the movement of the reaction itself is
    // measured.
    const float home = pHero->getAvatar()->getPositionX();
    pHero->onTakeRigidity(c.effect);
    const std::vector<int> frames{6, 15, 30};
    int done = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // The frame numbers count from the hit while step() takes a number of further frames, so
        // the loop steps 6, then 9, then 15.
        m_harness.step(frames[i] - done);
        done = frames[i];
        EXPECT_NEAR(pHero->getAvatar()->getPositionX() - home, c.xs[i], 0.5f)
            << c.name << " at frame " << done;
    }
}

// A block moves the avatar by the same amount whichever way the character faces, with the sign
// following the direction. Every row ends at 0, so a reaction that leaves the avatar displaced
// after half a second fails. The miss uses an effect that is neither block nor damage and must not
// move the avatar at all.
INSTANTIATE_TEST_SUITE_P(
    Reactions, BoutCharacterReactionTest,
    ::testing::Values(
        ReactionCase{"block facing left", BoutCharacter::kEffectBlock, 2, {-10.29f, -10.0f, 0.0f}},
        ReactionCase{"block facing right", BoutCharacter::kEffectBlock, 1, {10.29f, 10.0f, 0.0f}},
        ReactionCase{"damage", BoutCharacter::kEffectDamage, 1, {20.0f, 10.0f, 0.0f}},
        ReactionCase{"a miss", 1, 1, {0.0f, 0.0f, 0.0f}}));

// 6 is accepted and 7 is not. The refused call must leave the earlier 6 in place rather than clear
// it.
TEST_F(BoutCharacterTest, AnUnknownElementalIsLoggedAndIgnored)
{
    BoutCharacter* pHero = appear(1, 10, false, 300, 200, 1);
    // Created before the calls, so that the message they log falls within its life.
    LogCapture log;
    pHero->setElemental(6);
    pHero->setElemental(7);
    EXPECT_EQ(pHero->getElemental(), 6);
    EXPECT_TRUE(log.contains("Unknown elemental type !!"));
}

// An unforced call for the motion already playing returns false and yet writes the repeat flag, so
// false does not mean that the call had no effect.
TEST_F(BoutCharacterTest, PlayingTheCurrentMotionUnforcedOnlyChangesTheRepeatFlag)
{
    BoutCharacter* pHero = appear(1, 10, false, 300, 200, 1);
    ASSERT_TRUE(settle(*pHero));
    const int standby = pHero->getCurrentMotion();
    // The last two arguments are both false here and both true in the second call, which returns
    // true as it really starts the motion again.
    EXPECT_FALSE(pHero->playMotion(standby, 0.0f, false, false));
    EXPECT_FALSE(pHero->isRepeatMotion());
    EXPECT_TRUE(pHero->playMotion(standby, 0.0f, true, true));
    EXPECT_TRUE(pHero->isRepeatMotion());
}

// Stands in for the command port and notes the uid of each chosen character. It holds only a
// reference, so the test's vector has to outlive it, and is therefore declared before the port.
class Taps : public jqv::BoutCommandPort {
public:
    explicit Taps(std::vector<std::uint64_t>& taps) : m_taps(taps) {}
    void setTapCharacter(jqv::IBoutSystem&, std::uint64_t uid) override { m_taps.push_back(uid); }

private:
    std::vector<std::uint64_t>& m_taps;
};

// Additive draws on the screen, and draws into render textures.
std::pair<std::size_t, std::size_t> flareDraws(const engine::gfx::RecordingDevice& device)
{
    // A pair value-initialises its members, so both counts start at 0.
    std::pair<std::size_t, std::size_t> counts;
    for (const auto& draw : device.draws()) {
        // Render target 0 is the screen. A draw adds to one of the two counts at most, as the
        // second takes only draws with another target, whatever their blend.
        counts.first +=
            draw.state.renderTarget == 0 && draw.state.blend == engine::gfx::BlendFunc::kAdditive ? 1 : 0;
        counts.second += draw.state.renderTarget != 0 ? 1 : 0;
    }
    return counts;
}

// First come three taps that must be refused, each with a single condition broken, then one that
// must pass. After that the flare is followed from its first frame to its removal.
TEST_F(BoutCharacterTest, TappingALivingEnemyOfAnOperativeBoutFlaresItOnceAndChoosesIt)
{
    std::vector<std::uint64_t> taps;
    testkit::ScopedPort<jqv::BoutCommandPort> commands{std::make_unique<Taps>(taps)};
    BoutCharacter* pHero = appear(1, 10, false, 300, 200, 1);
    BoutCharacter* pEnemy = appear(2, 20, true, 700, 200, 2);
    ASSERT_TRUE(settle(*pHero));
    ASSERT_TRUE(settle(*pEnemy));

    m_harness.step();
    // Taps the middle of the character's own button. The point is worked out anew in world space
    // on each call, so it follows the character.
    auto tapOn = [this](const BoutCharacter* pCharacter) {
        const jqv::gui::Button* pButton = pCharacter->getTouchButton();
        const engine::Size size = pButton->getContentSize();
        m_harness.tap(pButton->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f)));
    };
    m_pBout->setOperative(false);
    tapOn(pEnemy);
    // Operative again before the ally is tapped, so that only the side can be the reason for the
    // refusal.
    m_pBout->setOperative(true);
    tapOn(pHero);
    pEnemy->changeDeadState();
    tapOn(pEnemy);
    EXPECT_TRUE(taps.empty()) << "not operative, an ally, a dead enemy";
    EXPECT_EQ(pEnemy->getChildByTag(BoutCharacter::kFlareTag), nullptr);

    // Brings the dead enemy back, which makes it a valid target again.
    pEnemy->revive();
    // Touch and release are followed by exactly one frame, so the draws read below are those of
    // the tap's frame.
    m_harness.touchDown(0, pEnemy->getTouchButton()->convertToWorldSpace(engine::Vec2(50.0f, 50.0f)));
    m_harness.touchUp(0, pEnemy->getTouchButton()->convertToWorldSpace(engine::Vec2(50.0f, 50.0f)));
    m_harness.step();
    EXPECT_EQ(taps, (std::vector<std::uint64_t>{2}));
    const auto [additive, copies] = flareDraws(m_harness.device());
    // The flare may show here either as a draw into its texture or as an additive draw on the
    // screen, so the sum of the two is checked.
    EXPECT_GE(additive + copies, 1u) << "the copy shows in the tap's frame";
    // Calls the handler directly, without a touch, while the first flare still fades. The choice
    // is sent again, giving 2 and 2, but no second flare is added, as the child count below shows.
    pEnemy->onSelectCharacter(nullptr, nullptr);
    EXPECT_EQ(taps, (std::vector<std::uint64_t>{2, 2}));
    auto* pFlare = dynamic_cast<jqv::RenderSprite*>(pEnemy->getChildByTag(BoutCharacter::kFlareTag));
    ASSERT_NE(pFlare, nullptr);
    EXPECT_EQ(pEnemy->getChildrenCount(), 2u) << "the avatar and one flare";
    EXPECT_FLOAT_EQ(pFlare->getScaleX(), 2.0f);
    EXPECT_EQ(pFlare->getBlendFunc(), engine::gfx::BlendFunc::kAdditive);
    m_harness.step();
    // In the next frame the copy must be reused: additive draws on the screen go on, but nothing
    // is drawn into a texture any more.
    const auto [laterAdditive, laterCopies] = flareDraws(m_harness.device());
    EXPECT_GE(laterAdditive, 1u) << "the copy is drawn additively";
    EXPECT_EQ(laterCopies, 0u) << "the avatar is copied once at most";
    ASSERT_NE(pFlare->getTexture(), nullptr);
    EXPECT_FLOAT_EQ(pFlare->getTextureRect().size.width, pEnemy->getAvatar()->getContentSize().width)
        << "a copy of the avatar's size";
    // A little longer than the fade, so that the removal has happened whatever the exact frame.
    m_harness.runFor(0.35);
    EXPECT_EQ(pEnemy->getChildByTag(BoutCharacter::kFlareTag), nullptr) << "gone after its 0.3 s fade";
}

} // namespace

namespace {

class BoutPictureTest : public battletest::CharacterFixture {
protected:
    BoutPictureTest() : battletest::CharacterFixture(nullptr, true) {}
};

// A bout with a character on each side under their name plates, drawn by the software device once
// every picture has arrived and the plates have shown their gauges.
TEST_F(BoutPictureTest, TwoCharactersWithTheirPlatesOnTheSoftwareDevice)
{
    // The software device is in place before the characters appear, and the reference is kept for
    // the comparison at the end.
    engine::gfx::SoftwareDevice& pixels = m_harness.usePixels();
    jqv::BoutCharacter* pHero =
        appear(1, 10, false, 400, 250, GmClProto::e_BattleDirection::E_BATTLE_DIRECTION_RIGHT, 80);
    jqv::BoutCharacter* pEnemy =
        appear(2, 20, true, 560, 250, GmClProto::e_BattleDirection::E_BATTLE_DIRECTION_LEFT, 30);
    // Waits for the motions as well as for the avatars' own loading, as a picture taken before
    // either is complete would differ from one run to the next.
    ASSERT_TRUE(m_harness.runUntil(
        [pHero, pEnemy] {
            return pHero->getPendingMotionLoads() == 0 && pEnemy->getPendingMotionLoads() == 0 &&
                   !pHero->getAvatar()->isLoadingAvatar() && !pEnemy->getAvatar()->isLoadingAvatar();
        },
        2000));
    ASSERT_TRUE(m_harness.runUntil([this] { return m_pBout->isInitialized(); }, 600))
        << "the background is in";
    // Counted only after everything has loaded, so animated parts such as the gauges have come to
    // rest at the time of the comparison.
    m_harness.runFor(5.0);
    // The directory macro has to be a string literal, since it is joined to the file name as
    // adjacent literals.
    EXPECT_TRUE(engine::testing::matchesGolden(
        pixels, testkit::sourcePath(VARDEL_GOLDEN_DIR "/bout_two_characters.png")));
}

} // namespace

namespace {

// A state change is checked a frame after it was asked for. Asking for the charge while already
// charging returns true as well, so true means that the character charges, not that it has just
// begun.
TEST_F(BoutCharacterTest, ChargingAgainChangesNothingAndDeathAndRevivalSwitchTheEnchantEffects)
{
    BoutCharacter* pHero = appear(1, 10, false, 300, 200, 1);
    ASSERT_TRUE(settle(*pHero));
    EXPECT_TRUE(pHero->changeChargeState());
    m_harness.step();
    ASSERT_TRUE(pHero->isChargeState());
    EXPECT_TRUE(pHero->changeChargeState()) << "already charging";
    m_harness.step();
    EXPECT_TRUE(pHero->isChargeState());

    pHero->changeDeadState();
    m_harness.step();
    EXPECT_TRUE(pHero->isDead());
    // Death hides the enchant effects without removing their manager, and revival shows them again
    // along with the return to standby.
    EXPECT_FALSE(pHero->getEnchantEffectManager()->isVisible());
    pHero->revive();
    m_harness.step();
    EXPECT_FALSE(pHero->isDead());
    EXPECT_TRUE(pHero->isStandbyState());
    EXPECT_TRUE(pHero->getEnchantEffectManager()->isVisible());
}

TEST_F(BoutCharacterTest, AnEndingCharacterLeavesTheManagerOnceNoMainProductionPlays)
{
    BoutCharacter* pHero = appear(1, 10, false, 300, 200, 1);
    BoutCharacter* pEnemy = appear(2, 20, true, 700, 200, 2);
    ASSERT_TRUE(settle(*pHero));
    // Ending takes the character out of the manager, so this reference keeps it alive for the
    // opacity check afterwards.
    const engine::RefPtr<BoutCharacter> pKeep(pHero);
    // No main production plays in this test, so a single frame is enough for the character to
    // leave.
    pHero->changeTerminateState();
    m_harness.step();
    EXPECT_EQ(characters().getCharacterByCUID(1), nullptr);
    EXPECT_EQ(characters().getCharacterByCUID(2), pEnemy);
    EXPECT_EQ(pHero->getOpacityF32(), 0.0f);
    EXPECT_TRUE(characters().isSameGroup(1, 1)) << "the same uid, even of no character";
    EXPECT_FALSE(characters().isSameGroup(1, 2));
}

} // namespace

namespace {

// setAvatarInfo is given only a look and its parts, so the sex must carry over from the shape worn
// before, and the scale must still be 1.
TEST_F(BoutCharacterTest, AChargeSkillsLookKeepsTheAppearanceAndScaleAndTakesTheNewParts)
{
    BoutCharacter* pHero = appear(1, 10, false, 300, 200, 1);
    GmClProto::t_CharShape before;
    pHero->getAvatar()->getShapeInfo().toCharShape(before);
    GmClProto::arrCharShape parts = before.arrData;
    // The next line writes to the first part, which needs at least one to exist.
    ASSERT_FALSE(parts.get().empty());
    parts.get()[0] = 7;
    pHero->setAvatarInfo(avatartest::kHuman, parts);
    GmClProto::t_CharShape after;
    pHero->getAvatar()->getShapeInfo().toCharShape(after);
    EXPECT_EQ(after.iSex, before.iSex);
    EXPECT_FLOAT_EQ(after.fScale, 1.0f);
    EXPECT_EQ(after.arrData.get()[0], 7);
}

} // namespace
