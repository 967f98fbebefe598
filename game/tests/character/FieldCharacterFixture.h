/*
 * Provides field characters of any type that tests can build without avatar data.
 * TestCharacter::create() makes the character, gives it a cuid and initialises it; its actor is a
 * PlainActor, which in turn creates a PlainModel, and that model is added as the character's
 * child. PlainModel plays nothing and only remembers what it was told, so a test can set its state
 * or read back the last motion asked for. The use... methods let a test hand over encounter parts
 * from outside the class.
 */
#pragma once

#include "character/Character.h"
#include "character/actor/CharacterActor.h"
#include "character/encounter/EncounterBase.h"
#include "character/encounter/shape/ShapeBase.h"
#include "character/model/Model.h"
#include "field_avatar/ShapeInfo.h"

#include "engine/base/Ref.h"

#include <memory>

namespace charactertest {

// A model without an avatar: it plays nothing and fades like any node.
class PlainModel : public jqv::character::Model {
public:
    static PlainModel* create()
    {
        auto* pModel = new PlainModel;
        return engine::finishCreate(pModel, pModel->init());
    }
    const jqv::ShapeInfo& getShapeInfo() const override { return m_shape; }
    int getMotionObject() const override { return 0; }
    engine::Rect getEncountRect() override { return engine::Rect(); }
    // Follows only the playMotion() and stopMotion() without arguments; asking for a motion by
    // index does not change it.
    bool isPlayingMotion() const override { return m_playing; }
    void playMotion() override { m_playing = true; }
    void stopMotion() override { m_playing = false; }
    // Records the motion-table index it was last asked to play or prepare.
    void playMotion(int motionIndex) override { m_motionIndex = motionIndex; }
    // Shares its record with playMotion(int), so the index does not tell which of the two was
    // called. It reports success at once, with nothing to load.
    bool prepareMotion(int motionIndex) override
    {
        m_motionIndex = motionIndex;
        return true;
    }
    bool isFacingFront() const override { return m_facingFront; }
    void faceFront(bool front) { m_facingFront = front; }
    int getMotionIndex() const { return m_motionIndex; }
    engine::Rect getTouchAABB() const override { return m_touch; }
    void setTouchAABB(const engine::Rect& box) { m_touch = box; }

private:
    jqv::ShapeInfo m_shape;
    bool m_playing = false;
    bool m_facingFront = true;
    // -1 until a motion is first asked for by index.
    int m_motionIndex = -1;
    engine::Rect m_touch;
};

class PlainActor : public jqv::character::CharacterActor {
public:
    using CharacterActor::CharacterActor;
    engine::RefPtr<jqv::character::Model> createModel() const override
    {
        return engine::RefPtr<jqv::character::Model>(PlainModel::create());
    }
};

// A field character of any kind, whose encounter shape the test sets.
class TestCharacter : public jqv::character::Character {
public:
    static TestCharacter* create(jqv::character::Type type, std::uint64_t cuid)
    {
        auto* pCharacter = new TestCharacter(type);
        // Set before init(), so the cuid is already in place while the character initialises.
        pCharacter->setCUID(cuid);
        const bool initialised = pCharacter->init(0);
        // As every kind does, the model is drawn under the character.
        if (initialised) {
            // Done only after a successful init(), because it dereferences the actor and its
            // model.
            pCharacter->addChild(&pCharacter->getActor()->getModel());
        }
        return engine::finishCreate(pCharacter, initialised);
    }

    jqv::character::Type type() const override { return m_type; }
    void createActor(int motionObject) override { setActor(std::make_shared<PlainActor>(motionObject)); }
    void useShape(std::shared_ptr<jqv::character::encounter::shape::ShapeBase> pShape)
    {
        setEncounterShape(std::move(pShape));
    }
    // The range is stored here because getEncounterRange() below answers from this field; it stays
    // 0 until this is called.
    void useEncounter(std::shared_ptr<jqv::character::encounter::EncounterBase> pEncounter, float range)
    {
        setEncounter(std::move(pEncounter));
        m_range = range;
    }
    float getEncounterRange() const override { return m_range; }

private:
    // Private, so a character can only come from create(), with its cuid set and init() run.
    explicit TestCharacter(jqv::character::Type type) : m_type(type) {}

    jqv::character::Type m_type;
    float m_range = 0.0f;
};

} // namespace charactertest
