#include "localworld/BattleFiles.h"

#include "localworld/AvatarPictures.h"
#include "localworld/BattleItemFiles.h"
#include "localworld/DataTables.h"
#include "localworld/EnemyPictures.h"

#include "localworld/ProcedureArguments.h"

#include "DecodedPicture.h"
#include "WorldWindowsFixture.h"

#include "game/testing/battle/OneBattleMessages.h"
#include "game/testing/battle/QuestBattleAnswers.h"
#include "game/tests/battle/CommandFixture.h"

#include "battle/BoutCharacter.h"
#include "battle/BoutEffect.h"
#include "battle/BoutEffectQueue.h"
#include "battle/BoutField.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSkillEffectInfo.h"
#include "battle/BoutSkillName.h"
#include "battle/DamageEffectBase.h"
#include "battle/DropEffect.h"
#include "battle/ui/CommandSkillNameTab.h"
#include "field_avatar/AvatarPartsScaleInfoTable.h"
#include "flash/node/FlashImageInstance.h"
#include "flash/player/FlashPlayer.h"
#include "flash/player/FlashSprite.h"
#include "flash/table/MotionTbl.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "network/port/BattleProtocolPort.h"
#include "resource/resources/TextureResource.h"
#include "startup/adapters/battle/BattleItemDisplay.h"

#include "engine/base/RefPtr.h"
#include "engine/pictures/Texture.h"
#include "game/testing/port/ScopedPort.h"

#include "protocol/battle_quest.h"
#include "protocol/runtime/PairValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using testkit::QuestBattleAnswers;
using vardel::localworld::kCharacterMotionObject;
using vardel::localworld::kEnemyMotionObject;
using vardel::localworld::motionObjectNumber;

constexpr std::uint64_t kFoe = 2;
constexpr std::uint64_t kSequence = 1;

template <class Pair> Pair pairOf(std::uint64_t value)
{
    return GmClProto::pairFromUInt64<Pair>(value);
}

// The bout over the local world's package, whose figures the server's messages bring in: the hero in
// the character's look, the foe as the world's battle announces it.
class LocalWorldBattleFilesTest : public battletest::CommandFixture {
protected:
    LocalWorldBattleFilesTest()
        : CommandFixture(nullptr, [](resourcetest::StorageContents& files) {
              for (const vardel::localworld::Files& more :
                   {vardel::localworld::dataTables(), vardel::localworld::avatarFiles(),
                    vardel::localworld::enemyFiles(), vardel::localworld::battleFiles(),
                    vardel::localworld::battleItemFiles()}) {
                  for (const auto& [path, bytes] : more) {
                      files.file(path, bytes);
                  }
              }
          })
    {
        jqv::AvatarPartsScaleInfoTable::initialize("avatar/scale.json");
    }

    ~LocalWorldBattleFilesTest() override { jqv::AvatarPartsScaleInfoTable::terminate(); }

    // The character's look as the world gives it, in the battle's announcement.
    static GmClProto::t_CharShape characterLook()
    {
        testkit::CharacterLook look;
        look.motionObject = kCharacterMotionObject;
        look.body = look.hair = look.eye = vardel::localworld::kCharacterPartNumber;
        return testkit::QuestBattleAnswers::shapeOf(look);
    }

    void appear(std::uint64_t who, const GmClProto::t_CharShape& look, const std::string& object, int x,
                int direction)
    {
        GmClProto::t_BoutCharStatus status;
        status.iNowHitPoint = status.iMaxHitPoint = 100;
        GmClProto::t_BattleAppearStatus entering;
        entering.eBattleAppearKind.value = GmClProto::e_BattleAppearKind::E_BATTLE_APPEAR_KIND_NEW_ENTRY;
        processor().S_GMCL_BATTLE_BOUTCHAR_APPEAR(
            pairOf<GmClProto::t_BoutSystemUID>(kBoutUid), pairOf<GmClProto::t_BoutCharUID>(who), look,
            static_cast<unsigned>(motionObjectNumber(object)), who == kHero ? "hero" : "foe",
            GmClProto::name_prefix_t(), GmClProto::e_BattleCharElemental(0), status,
            GmClProto::t_BoutCharAdditionalInfo(), GmClProto::t_BattlePosition(x, 250),
            GmClProto::e_BattleDirection(direction), pairOf<GmClProto::t_BattleGroupUID>(who * 10),
            GmClProto::t_BoutCharSkillParameter(), entering);
    }

    GmClProto::t_BoutEventHeader header(std::uint64_t event) const
    {
        return onebattle::eventHeader(kSequence, event, 0);
    }

    void sequence(const std::function<void()>& send)
    {
        processor().S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN(
            pairOf<GmClProto::t_BoutEventSequenceUID>(kSequence),
            pairOf<GmClProto::t_BoutSystemUID>(kBoutUid));
        send();
        processor().S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END(
            pairOf<GmClProto::t_BoutEventSequenceUID>(kSequence));
    }

    jqv::BoutCharacter& figure(std::uint64_t who) { return *characters().getCharacterByCUID(who); }

    static std::string typeName(int index)
    {
        const jqv::MotionTbl& table = *jqv::MotionTbl::getInstance();
        for (const char* name : {"B_STANDBY_RUN", "B_STANDBY", "B_DECISION_ACTION", "B_DECISION_ACTION_LOOP",
                                 "B_ATTACK", "B_DAMAGE", "B_DEAD"}) {
            if (table.typeStringToIndex(name) == index) {
                return name;
            }
        }
        return std::to_string(index);
    }

    // Waits for the figure's next main production and notes each motion type it starts while that
    // plays, in turn.
    std::vector<std::string> motionsOfNextProduction(std::uint64_t who)
    {
        jqv::BoutCharacter& character = figure(who);
        int current = character.getCurrentMotion();
        EXPECT_TRUE(m_harness.runUntil(
            [&] {
                if (character.isPlayingBattleProduction()) {
                    return true;
                }
                current = character.getCurrentMotion();
                return false;
            },
            600));
        std::vector<std::string> started;
        const auto note = [&] {
            if (!character.isPlayingBattleProduction()) {
                return true;
            }
            const int motion = character.getCurrentMotion();
            if (motion != current && motion >= 0) {
                started.push_back(typeName(motion));
            }
            current = motion;
            return false;
        };
        note();
        EXPECT_TRUE(m_harness.runUntil(note, 600));
        return started;
    }

    // Both figures appear and run in with the entry production, as the world's battle brings them; the
    // hero's motions in turn until both stand in their places.
    std::vector<std::string> enterFigures()
    {
        appear(kHero, characterLook(), kCharacterMotionObject, 250, 1);
        appear(kFoe, onebattle::plainLook(), kEnemyMotionObject, 700, 2);
        EXPECT_TRUE(waitForBout());
        sequence([this] {
            for (const std::uint64_t who : {kHero, kFoe}) {
                processor().S_GMCL_BATTLE_BOUT_EVENT_ENTRY_EFFECT(
                    header(who), onebattle::kEntryProduction, pairOf<GmClProto::t_BoutCharUID>(who),
                    GmClProto::t_BattlePosition(), GmClProto::e_BattleDirection(1));
            }
        });
        std::vector<std::string> motions = motionsOfNextProduction(kHero);
        EXPECT_TRUE(m_harness.runUntil(
            [this] {
                return figure(kHero).isArrived() && figure(kFoe).isArrived() &&
                       !figure(kFoe).isPlayingBattleProduction();
            },
            600));
        return motions;
    }

    // The running battle's processor, reached as the network session's receivers reach it.
    jqv::BattleProtocolPort& processor() const { return jqv::FeaturePorts::get<jqv::BattleProtocolPort>(); }

    // The arguments of one of the world's battle messages, as the session's receivers take them.
    template <class... Arguments> static std::tuple<Arguments...> argumentsOf(const std::string& message)
    {
        return vardel::localworld::argumentsOf<Arguments...>(testkit::PeerUnit{0, message});
    }

    // The world's herb flask healing the wounded hero, as its skill list gives the healing: its charge
    // and execution handed on as the session hands them.
    void useHerb()
    {
        addItem(QuestBattleAnswers::kHerbFlask, 0, 5, {QuestBattleAnswers::healingSkill(3)});
        const onebattle::Healing toFull{60, 100, 100, 2, 3};
        const std::vector<std::string> events =
            onebattle::selfHealing(kSequence, 10, 0, kHero, QuestBattleAnswers::healingSkill(3), toFull);
        ASSERT_EQ(events.size(), 2u);
        sequence([&] {
            std::apply(
                [this](const auto&... arguments) {
                    processor().S_GMCL_BATTLE_BOUT_EVENT_CHARGE_SKILL(arguments...);
                },
                argumentsOf<GmClProto::t_BoutEventHeader, unsigned, GmClProto::t_BoutCharUID,
                            GmClProto::t_BoutCharStatus, GmClProto::arrCharShape, unsigned, unsigned,
                            GmClProto::t_arrBoutCharUID, GmClProto::t_SequenceTime,
                            GmClProto::t_SequenceTime>(events[0]));
            std::apply(
                [this](const auto&... arguments) {
                    processor().S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_SKILL(arguments...);
                },
                argumentsOf<GmClProto::t_BoutEventHeader, GmClProto::t_BoutEventUID, unsigned,
                            GmClProto::t_BattleSkillExecuteInfo, GmClProto::t_BoutCharUID,
                            GmClProto::t_BoutCharStatus, GmClProto::t_arrBattleSkillTargetEffectInfo>(
                    events[1]));
        });
    }

    // The nodes of that kind on the bout's field layer.
    template <class Kind> std::vector<const Kind*> onField(int priority) const
    {
        std::vector<const Kind*> found;
        for (const engine::Node* pNode : m_pBout->getField()->getLayer(priority)->getChildren()) {
            if (const auto* pKind = dynamic_cast<const Kind*>(pNode)) {
                found.push_back(pKind);
            }
        }
        return found;
    }
};

// The hero in the character's look and the goblin foe run in from behind their places and stand on
// guard: each plays its own standby document with every part picture loaded, and the hero, whose home
// lies on the left, is turned round to face the foe, whose documents face left. Each stands with its
// feet on its home, where the bout hangs its name plate and its captions.
TEST_F(LocalWorldBattleFilesTest, TheFiguresRunInAndStandOnGuardFacingEachOther)
{
    EXPECT_EQ(enterFigures(), (std::vector<std::string>{"B_STANDBY_RUN", "B_STANDBY"}));

    struct Figure {
        std::uint64_t who;
        const char* standby;
        float facing;
        const vardel::localworld::Figure& body;
    };
    for (const Figure& one :
         {Figure{kHero, "pc_hunter_standby", -1.0f, vardel::localworld::hunterFigure()},
          Figure{kFoe, "enm_001_001_000_stb", 1.0f, vardel::localworld::goblinFigure()}}) {
        SCOPED_TRACE(one.standby);
        jqv::BoutCharacter& character = figure(one.who);
        ASSERT_TRUE(m_harness.runUntil([&character] { return character.getPendingMotionLoads() == 0; }, 600));
        const jqv::Avatar& avatar = *character.getAvatar();
        EXPECT_EQ(avatar.getCurrentMotionName(), one.standby);
        EXPECT_FALSE(avatar.hasFailedParts());
        EXPECT_EQ(avatar.getOpacity(), 255);
        EXPECT_EQ(character.getScaleX(), one.facing);
        EXPECT_EQ(character.getPosition(), character.getHomePosition());
        // The document's rows run down from its top.
        const jqv::FlashPlayer& player = *avatar.getCurrentPlayer();
        const engine::Vec2 feet = character.getParent()->convertToNodeSpace(player.convertToWorldSpace(
            engine::Vec2(one.body.feetX, static_cast<float>(one.body.height) - one.body.feetY)));
        EXPECT_NEAR(feet.x, character.getHomePosition().x, 0.5f);
        EXPECT_NEAR(feet.y, character.getHomePosition().y, 0.5f);
    }
}

// Each production the world's battle plays moves its figure through the motions it names: the skill
// runs the hero up to strike and back, the death throws the foe back, fells it and fades it out.
TEST_F(LocalWorldBattleFilesTest, TheBattleProductionsPlayTheFiguresMotions)
{
    enterFigures();

    GmClProto::t_arrBattleProductionPlayInfo plays;
    plays.get().emplace_back(pairOf<GmClProto::t_BoutCharUID>(kHero), onebattle::kSkillProduction);
    sequence([&] { processor().S_GMCL_BATTLE_BOUT_PLAY_BATTLEPRODUCTION_EVENT(header(3), plays); });
    EXPECT_EQ(motionsOfNextProduction(kHero),
              (std::vector<std::string>{"B_STANDBY_RUN", "B_ATTACK", "B_STANDBY_RUN"}));

    sequence([this] {
        processor().S_GMCL_BATTLE_BOUT_EVENT_DEAD(header(4), pairOf<GmClProto::t_BoutCharUID>(kFoe),
                                                  onebattle::kDeathProduction);
    });
    EXPECT_EQ(motionsOfNextProduction(kFoe), (std::vector<std::string>{"B_DAMAGE", "B_DEAD"}));
    EXPECT_TRUE(figure(kFoe).isDead());
    EXPECT_EQ(figure(kFoe).getAvatar()->getOpacity(), 0);
}

// The herb flask's healing plays on its user: the hero uses the flask where it stands, on its home point
// all the while, and at the hit its recovery pops up over it as the healing's picture rises about it,
// before it stands on guard again.
TEST_F(LocalWorldBattleFilesTest, TheHerbsHealingPlaysOnTheHeroWhereItStands)
{
    enterFigures();
    jqv::BoutCharacter& hero = figure(kHero);
    const engine::Vec2 home = hero.getHomePosition();
    useHerb();
    ASSERT_TRUE(m_harness.runUntil([&hero] { return hero.isPlayingBattleProduction(); }, 600));

    const int effects = jqv::BoutEffectQueue::generateDisplayPriority(battleProduction::kBPEffectType0);
    std::vector<std::pair<std::uint64_t, int>> recoveries;
    bool risenAfterTheHit = false;
    std::vector<std::string> motions;
    int current = hero.getCurrentMotion();
    for (int frame = 0; hero.isPlayingBattleProduction() && frame < 600; ++frame) {
        ASSERT_EQ(hero.getPosition(), home) << "frame " << frame;
        if (hero.getCurrentMotion() != current) {
            current = hero.getCurrentMotion();
            motions.push_back(typeName(current));
        }
        for (const auto* pPopUp : onField<jqv::DamageEffectBase>(jqv::DamageEffectBase::kDisplayPriority)) {
            if (recoveries.empty()) {
                recoveries.emplace_back(pPopUp->getTarget(), pPopUp->getEffectType());
            }
        }
        for (const auto* pEffect : onField<jqv::BoutEffect>(effects)) {
            risenAfterTheHit = risenAfterTheHit || (pEffect->getCharacter() == kHero &&
                                                    pEffect->getPlayer() != nullptr && !recoveries.empty());
        }
        m_harness.step(1);
    }
    EXPECT_FALSE(hero.isPlayingBattleProduction());
    EXPECT_EQ(motions, (std::vector<std::string>{"B_DECISION_ACTION", "B_STANDBY"}));
    EXPECT_EQ(recoveries, (std::vector<std::pair<std::uint64_t, int>>{
                              {kHero, static_cast<int>(jqv::BoutSkillEffectInfo::RECOVERY)}}));
    EXPECT_TRUE(risenAfterTheHit);
}

// The herbs the world's battle drops show their picture as they jump out and lie on the ground.
TEST_F(LocalWorldBattleFilesTest, TheDroppedHerbsShowTheirPicture)
{
    const testkit::ScopedPort<jqv::ItemDisplayPort> items{std::make_unique<jqv::BattleItemDisplay>()};
    enterFigures();
    const engine::RefPtr<jqv::DropEffect> pDrop(
        jqv::DropEffect::create({4, 2, "Herb"}, 700.0f, 250.0f, 0.0f));
    ASSERT_NE(pDrop, nullptr);
    ASSERT_TRUE(m_harness.runUntil([&pDrop] { return pDrop->getPlayer() != nullptr; }, 600));
    m_harness.step(30);
    const std::vector<jqv::FlashImageInstance*>& pictures = pDrop->getPlayer()->getImageInstances();
    ASSERT_EQ(pictures.size(), 1u);
    ASSERT_EQ(pictures.front()->getSprites().size(), 1u);
    const std::shared_ptr<jqv::TextureResource> pPicture =
        pictures.front()->getSprites().front()->getTexture();
    ASSERT_TRUE(pPicture && pPicture->getTexture());
    EXPECT_EQ(pPicture->getTexture()->getPixelsWide(), 40);
    EXPECT_EQ(pDrop->getPlayer()->getOpacity(), 255) << "faded in";
    pDrop->removeFromParent(true);
}

// The sword's command skill and the herb's healing on the command's plate, as the world's battle lists
// them: each shows its category's plate and icon, and the base plate, laid over the tab, frames them
// and the skill's name with its level and leaves the name clear.
TEST_F(LocalWorldBattleFilesTest, TheSkillPlateShowsItsCategoryAndItsNameThroughItsBase)
{
    const localworldtest::DecodedPicture base(
        vardel::localworld::battleFiles().at("gui/Battle/bat_actcom_parts02.png"));
    for (const GmClProto::t_BattleSkillDetailInfo& skill :
         {QuestBattleAnswers::commandSkill(0), QuestBattleAnswers::healingSkill(3)}) {
        const GmClProto::t_BattleSkillSrcInfo& source = skill.tBattleSkillSrcInfo;
        const std::string name(source.strSkillName.begin(), source.strSkillName.end());
        SCOPED_TRACE(name);
        const engine::RefPtr<jqv::CommandSkillNameTab> pTab(jqv::CommandSkillNameTab::create(1));
        ASSERT_TRUE(pTab);
        pTab->setSkillInfo(name, source.iEffectShowKind,
                           static_cast<int>(skill.tBattleSkillInfo.uSkillLevel));
        m_harness.step(2);
        ASSERT_GE(source.iEffectShowKind, 1);
        ASSERT_LE(source.iEffectShowKind, jqv::CommandSkillNameTab::kCategoryCount);
        const auto shown = static_cast<std::size_t>(source.iEffectShowKind - 1);

        const auto* pBase =
            dynamic_cast<const jqv::gui::Image*>(pTab->getChildByTag(jqv::CommandSkillNameTab::kBaseTag));
        ASSERT_NE(pBase, nullptr);
        const engine::Rect frame = localworldtest::boxIn(*pTab, *pBase);
        ASSERT_EQ(frame.size,
                  engine::Size(static_cast<float>(base.width()), static_cast<float>(base.height())));
        const engine::Rect nameBox = localworldtest::boxIn(*pTab, *pTab->getNameLabel());
        EXPECT_GT(nameBox.size.width, 0.0f);
        localworldtest::expectInside(nameBox, frame);
        for (std::size_t category = 0; category < pTab->getButtons().size(); ++category) {
            const jqv::gui::Image& plate = *pTab->getButtons()[category];
            const jqv::gui::Image& icon = *pTab->getIcons()[category];
            EXPECT_EQ(plate.isVisible(), category == shown) << category;
            EXPECT_EQ(icon.isVisible(), category == shown) << category;
            if (category == shown) {
                EXPECT_GT(plate.getContentSize().width, 0.0f);
                localworldtest::expectInside(localworldtest::boxIn(*pTab, plate), frame);
                localworldtest::expectInside(localworldtest::boxIn(*pTab, icon), frame);
            }
        }
        // Rows of the base's picture run down from its top.
        int covered = 0;
        for (int y = static_cast<int>(nameBox.getMinY()); y < static_cast<int>(nameBox.getMaxY()); ++y) {
            for (int x = static_cast<int>(nameBox.getMinX()); x < static_cast<int>(nameBox.getMaxX()); ++x) {
                const int column = x - static_cast<int>(frame.getMinX());
                const int row = static_cast<int>(frame.getMaxY()) - 1 - y;
                covered += base.at(column, row)[3] != 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(covered, 0) << "the base covers the name";
    }
}

// The light mark that sweeps over a skill's caption as it opens is the package's picture of a streak of
// light: clear at its corners and along both sides, brightest along its leaning line and fading away
// from it, so that little of it is more than half opaque and no plain square shows over the figure.
TEST_F(LocalWorldBattleFilesTest, TheCaptionsLightMarkIsAStreakOfLightNotASquare)
{
    const engine::RefPtr<jqv::BoutSkillName> pCaption(
        jqv::BoutSkillName::create(false, jqv::BoutSkillName::formatText("Herb", 3), 200.0f, 250.0f));
    ASSERT_TRUE(pCaption);
    ASSERT_TRUE(m_harness.runUntil(
        [&pCaption] { return pCaption->isStateOf(&jqv::BoutSkillName::stateActive); }, 60));
    m_harness.runFor(0.1);
    const jqv::gui::Image& light = *pCaption->getLight();
    EXPECT_TRUE(light.isVisible());
    EXPECT_GT(light.getOpacity(), 0) << "the mark shows as it sweeps";

    const localworldtest::DecodedPicture mark(
        vardel::localworld::battleItemFiles().at(jqv::BoutSkillName::kLightPath));
    ASSERT_EQ(light.getContentSize(),
              engine::Size(static_cast<float>(mark.width()), static_cast<float>(mark.height())));
    const int last = mark.width() - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{last, 0}, std::pair{0, last}, std::pair{last, last},
                               std::pair{0, last / 2}, std::pair{last, last / 2}}) {
        EXPECT_EQ(mark.at(x, y)[3], 0) << x << "," << y;
    }
    const int middle = mark.height() / 2;
    int brightest = 0;
    for (int x = 1; x <= last; ++x) {
        if (mark.at(x, middle)[3] > mark.at(brightest, middle)[3]) {
            brightest = x;
        }
    }
    EXPECT_GT(mark.at(brightest, middle)[3], 200);
    EXPECT_GE(mark.at(brightest, middle)[0], 240) << "a light colour";
    for (int x = brightest; x < last; ++x) {
        EXPECT_GE(mark.at(x, middle)[3], mark.at(x + 1, middle)[3]) << "fading out to the right at " << x;
    }
    for (int x = brightest; x > 0; --x) {
        EXPECT_GE(mark.at(x, middle)[3], mark.at(x - 1, middle)[3]) << "fading out to the left at " << x;
    }
    int strong = 0;
    for (int y = 0; y < mark.height(); ++y) {
        for (int x = 0; x < mark.width(); ++x) {
            strong += mark.at(x, y)[3] > 128 ? 1 : 0;
        }
    }
    EXPECT_LT(strong * 4, mark.width() * mark.height());
    EXPECT_GT(strong, 0);
}

} // namespace
