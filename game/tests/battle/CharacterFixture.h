/*
 * Puts one bout of the battle singleton on a small stage, with a package built in memory, and lets
 * tests bring characters into it through the same call a server announcement leads to. The
 * constructor works in a fixed order: flash engine and linkage table, package, the tables read
 * from it, the battle and its bout, then the layers. The destructor first waits for loads that are
 * still under way, then takes the bout, the scene and the shared tables down. Tests can pass a
 * production file, a field background or a function that adds more files.
 */
#pragma once

#include "../field_avatar/AvatarFixture.h"
#include "game/testing/battle/ProductionFixtures.h"

#include "battle/BattleSystem.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutField.h"
#include "battle/BoutSystem.h"
#include "battle/production/BattleProductionBox.h"
#include "battle/ui/CharacterInfoView.h"
#include "gui/Window.h"

#include "protocol/battle_quest.h"

#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <functional>
#include <string>

namespace battletest {

// An effect animation of 2 s.
inline std::string sparkEffect()
{
    qxan::data::Document document = testkit::flashDocument(16, 16, 30);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "spark", 60);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, 60, 30);
    return resourcetest::textOf(testkit::serialize(document));
}

// The pictures of the shadow and the name plate's gauge, 100 by 10 pixels so the bar's width reads as a
// percentage.
inline resourcetest::StorageContents characterFiles(const battleProduction::data::Root* pProductions,
                                                    bool background)
{
    // Starts from the avatar part files and adds to them; the field background and the production
    // file go in only when asked for, and a null pProductions means no production file at all.
    resourcetest::StorageContents files = avatartest::partFiles();
    files.file("battle/shadow.png", avatartest::png(20, 10, {0, 0, 0, 255}))
        .file("gui/Battle/bat_hp_base.png", avatartest::png(100, 10, {20, 20, 20, 255}))
        .file("gui/Battle/bat_hp_gauge.png", avatartest::png(100, 10, {40, 200, 40, 255}))
        .file("gui/Battle/bat_hp_waku.png", avatartest::png(100, 10, {250, 250, 250, 64}))
        .file(jqv::MotionTbl::makeFilePath("efc_spark"), sparkEffect());
    if (background) {
        files.file("battle/field/bfd_000_000.png", avatartest::png(960, 640, {90, 110, 140, 255}));
    }
    if (pProductions) {
        files.file("system/battleproduction.bin",
                   resourcetest::textOf(testkit::serializeMessage(*pProductions)));
    }
    return files;
}

// A bout of the battle singleton on the harness's stage, with the avatar parts, the motion table and
// optionally a production file in the package; characters enter it through its appearance.
class CharacterFixture : public resourcetest::ResourceManagerFixture {
protected:
    // The battle's requests read back with battle uid 0.
    static constexpr std::uint64_t kBattleUid = 0;
    static constexpr std::uint64_t kBoutUid = 42;

    using AddFiles = std::function<void(resourcetest::StorageContents&)>;

    // addFiles runs on the finished set just before the package starts, so a test's own files are
    // there from the first load. A null function is skipped.
    explicit CharacterFixture(const battleProduction::data::Root* pProductions = nullptr,
                              bool background = false, const AddFiles& addFiles = nullptr)
        : resourcetest::ResourceManagerFixture(engine::Size(480, 320))
    {
        jqv::flash::Engine::initialize();
        jqv::LinkageTbl::init();
        resourcetest::StorageContents files = characterFiles(pProductions, background);
        if (addFiles) {
            addFiles(files);
        }
        startWith(files);
        // The tables are read from the package, so they can be initialised only after startWith.
        // The production box is left out when there is no file for it to read.
        jqv::MotionTbl::initialize("./");
        if (pProductions) {
            battleProduction::BattleProductionBox::initialize("./");
        }
        // The battle and its bout as the server's start and bout initialisation make them.
        jqv::BattleSystem::initialize(kBattleUid);
        // This only announces the bout. applyUpcomingBout makes it the current one, and
        // getCurrentBout is asked after that.
        jqv::BattleSystem::receiveBattleBoutInitialize(kBattleUid, kBoutUid, 0, 0, 0, 0, 0, 0);
        jqv::BattleSystem::applyUpcomingBout();
        m_pBout = jqv::BattleSystem::getCurrentBout();
        m_pStage = engine::Layer::create();
        m_harness.scene().addChild(m_pStage.get());
        m_pBout->setBaseLayer(*m_pStage);
        m_pUIRoot = jqv::gui::Window::create();
        m_pUIRoot->setContentSize(m_harness.director().getVisibleSize());
        // Z order 1 keeps the UI above the stage, which is added with the default order. One
        // window serves as both the low and the high UI layer.
        m_harness.scene().addChild(m_pUIRoot.get(), 1);
        m_pBout->setLowUILayer(*m_pUIRoot);
        m_pBout->setHighUILayer(*m_pUIRoot);
    }

    ~CharacterFixture() override
    {
        // Loads still on their way hold the plates and characters they are for.
        m_harness.runUntil(
            [this] {
                for (const auto& pCharacter : characters().getCharacters()) {
                    const jqv::CharacterInfoView* pView = pCharacter->getCharacterInfoView();
                    if (pCharacter->getPendingMotionLoads() > 0 ||
                        (pView && pView->getHpGauge()->getPendingLoads() > 0)) {
                        return false;
                    }
                }
                return true;
            },
            600);
        // The battle lets go of the bout first; m_pBout still holds a reference, so terminate can
        // be called on it afterwards. Clearing the pointer then gives up the fixture's own hold.
        jqv::BattleSystem::deleteBout();
        jqv::BattleSystem::terminate();
        m_pBout->terminate();
        m_pBout = nullptr;
        m_pStage->removeFromParent(true);
        m_pUIRoot->removeFromParent(true);
        m_harness.scene().removeAllChildren();
        // One more frame runs with the scene empty, and the release pool is cleared, while the
        // tables and the resource manager still exist.
        m_harness.step();
        jqv::utility::ReleaseObjectPool::clear();
        // Called whether or not a production file was given, so it also runs when initialize did
        // not.
        battleProduction::BattleProductionBox::terminate();
        jqv::MotionTbl::terminate();
        jqv::ResourceManager::terminate();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
        jqv::LinkageTbl::term();
    }

    // A character announced by the server: `enemy` picks the enemy's motion object, else the human's.
    jqv::BoutCharacter* appear(std::uint64_t uid, std::uint64_t group, bool enemy, int x, int y,
                               int direction, int hp = 100, int maxHp = 100, bool arrived = true)
    {
        // Fills only the protocol fields that matter here and leaves the rest at their defaults.
        // With the gauge pictures 100 pixels wide, hp 40 of 100 makes a bar 40 pixels wide.
        GmClProto::t_CharShape shape;
        shape.fScale = 1.0f;
        GmClProto::t_BoutCharStatus status;
        status.iNowHitPoint = hp;
        status.iMaxHitPoint = maxHp;
        GmClProto::t_BoutCharAdditionalInfo info;
        info.jobId = 3;
        info.uLevel = 12;
        GmClProto::t_BattlePosition position;
        position.iX = x;
        position.iY = y;
        GmClProto::t_BattleAppearStatus appearStatus;
        // By default the character counts as already present; arrived = false announces it as a
        // new entry instead.
        appearStatus.eBattleAppearKind.value =
            arrived ? GmClProto::e_BattleAppearKind::E_BATTLE_APPEAR_KIND_ALREADY
                    : GmClProto::e_BattleAppearKind::E_BATTLE_APPEAR_KIND_NEW_ENTRY;
        // The name is built from the uid, so character 7 is called "chara7". The returned raw
        // pointer holds no reference of its own.
        return m_pBout->appearCharacter(uid, shape, enemy ? avatartest::kEnemy : avatartest::kHuman,
                                        "chara" + std::to_string(uid), 0, status, info, position, direction,
                                        group, 0, appearStatus);
    }

    // Good from the end of the constructor until the destructor clears m_pBout; the wait for
    // pending loads there still uses it.
    jqv::BoutCharacterManager& characters() { return *m_pBout->getCharacterManager(); }

    engine::RefPtr<jqv::BoutSystem> m_pBout;
    engine::RefPtr<engine::Layer> m_pStage;
    engine::RefPtr<jqv::gui::Window> m_pUIRoot;
};

} // namespace battletest
