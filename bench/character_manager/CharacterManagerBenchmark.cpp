// One frame of the character manager with 200 other players on the field, half of them walking:
// every character's update (its state, its actor's step and its display-grid registration), then
// the display pass that measures, sorts and limits them; next to one frame's time.
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/OwnManager.h"
#include "character/actor/CharacterActor.h"
#include "character/model/Model.h"
#include "field/FieldConstant.h"
#include "field/actor/ILevelAccessor.h"
#include "field_avatar/ShapeInfo.h"

#include "bench/support/FrameBudget.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

// Fills the real character manager with 200 players built from minimal subclasses and times what a
// frame does to them. Each player makes a bare actor, which makes a bare model, and the level
// accepts every position, so the manager's and the characters' own logic dominates. Setup places
// and registers the players; the timed loop then starts new walks, updates each player and ends
// with one display pass over the results. Actions are stopped before the manager is terminated.
constexpr int kCharacters = 200;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kSpeed = 120.0f;
// Tiles per side, with coordinates from 0 to 63: 4096 tiles for 200 players, so two may share one.
constexpr int kSide = 64;

// The cost of the manager's logic, not of drawing: a model without an avatar.
class BareModel : public jqv::character::Model {
public:
    static BareModel* create()
    {
        auto* pModel = new BareModel;
        return engine::finishCreate(pModel, pModel->init());
    }
    const jqv::ShapeInfo& getShapeInfo() const override { return m_shape; }
    int getMotionObject() const override { return 0; }
    engine::Rect getEncountRect() override { return engine::Rect(); }

private:
    jqv::ShapeInfo m_shape;
};

class BareActor : public jqv::character::CharacterActor {
public:
    using CharacterActor::CharacterActor;
    engine::RefPtr<jqv::character::Model> createModel() const override
    {
        return engine::RefPtr<jqv::character::Model>(BareModel::create());
    }
};

class OtherPlayer : public jqv::character::Character {
public:
    static OtherPlayer* create(std::uint64_t cuid)
    {
        auto* pPlayer = new OtherPlayer;
        // The id is set before init runs, so init and the calls it makes already find it in place.
        pPlayer->setCUID(cuid);
        return engine::finishCreate(pPlayer, pPlayer->init(0));
    }
    jqv::character::Type type() const override { return jqv::character::Type::Player; }
    void createActor(int motionObject) override { setActor(std::make_shared<BareActor>(motionObject)); }
};

class OpenLevel : public jqv::ILevelAccessor {
public:
    void attachActor(const std::shared_ptr<jqv::Actor>& /*pActor*/) override {}
    void detachActor(const std::shared_ptr<jqv::Actor>& /*pActor*/) override {}
    bool shouldBeDisplayedOn(const std::shared_ptr<jqv::Actor>& /*pActor*/) const override { return true; }
    bool validateUpdatePosition(const jqv::Vector3& /*from*/, const jqv::Vector3& to,
                                jqv::Vector3& corrected) const override
    {
        // The target is passed on unchanged and accepted, so the level never blocks or bends a
        // walk.
        corrected = to;
        return true;
    }
    bool isValidPosition(const jqv::Vector3& /*position*/) const override { return true; }
};

void BM_CharacterManagerFrame(benchmark::State& state)
{
    engine::testing::Harness harness;
    jqv::OwnManager::initialize();
    auto& manager = jqv::character::CharacterManager::getInstance();
    manager.initialize();
    manager.setLevelAccessor(std::make_shared<OpenLevel>());
    // The sort key is x + z, not a true distance: a player at x 100 and z 50 gets 150. It needs no
    // own player on the field.
    manager.setDistanceCalculator([](const std::shared_ptr<jqv::character::Character>& pCharacter) {
        const jqv::Vector3 position = pCharacter->getPosition3();
        return position.x + position.z;
    });
    // The fixed seed repeats the same starting tiles from run to run, which keeps results
    // comparable.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> coordinate(0, kSide - 1);
    const auto anyTile = [&] {
        return jqv::FieldConstant::coordToPosition(jqv::Coord(coordinate(random), coordinate(random)));
    };
    // These raw pointers hold no reference; they are usable only while the players are kept alive
    // elsewhere.
    std::vector<OtherPlayer*> players;
    for (int i = 0; i < kCharacters; ++i) {
        OtherPlayer* pPlayer = OtherPlayer::create(static_cast<std::uint64_t>(i) + 1);
        const engine::Vec2 start = anyTile();
        // The tile position is two-dimensional: its y becomes the world's z, and the height stays
        // 0.
        pPlayer->setPosition3(jqv::Vector3(start.x, 0.0f, start.y));
        manager.addCharacter(pPlayer);
        manager.attachCharacterToGrid(*pPlayer);
        pPlayer->initState();
        players.push_back(pPlayer);
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < players.size(); ++i) {
            OtherPlayer* pPlayer = players[i];
            // Even indices walk, which makes 100 walkers. One that has arrived gets a new target
            // from where it stands, so the load stays level however long the loop runs.
            if (i % 2 == 0 && !pPlayer->isMoving()) {
                const jqv::Vector3 here = pPlayer->getPosition3();
                pPlayer->move(engine::Vec2(here.x, here.z), anyTile(), kSpeed);
            }
            pPlayer->update(kFrameSeconds);
        }
        // Runs once, after all updates, so it sorts by this frame's positions.
        manager.displayCharacters(kFrameSeconds);
    }
    state.counters["characters"] = kCharacters;
    for (OtherPlayer* pPlayer : players) {
        pPlayer->getActor()->getModel().stopAllActions();
        pPlayer->getWidgetNode()->stopAllActions();
    }
    manager.terminate();
    manager.setLevelAccessor(nullptr);
    jqv::OwnManager::terminate();
}
BENCHMARK(BM_CharacterManagerFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
