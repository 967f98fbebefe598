#pragma once

#include "character/Character.h"
#include "character/encounter/shape/ShapeBase.h"

#include "engine/base/Ref.h"

#include <memory>

namespace charactertest {

// A field character of any kind, whose encounter shape the test sets.
class TestCharacter : public jqv::character::Character {
public:
    static TestCharacter* create(jqv::character::Type type, std::uint64_t cuid)
    {
        auto* pCharacter = new TestCharacter(type);
        pCharacter->setCUID(cuid);
        return engine::finishCreate(pCharacter, pCharacter->init(0));
    }

    jqv::character::Type type() const override { return m_type; }
    void useShape(std::shared_ptr<jqv::character::encounter::shape::ShapeBase> pShape)
    {
        setEncounterShape(std::move(pShape));
    }

private:
    explicit TestCharacter(jqv::character::Type type) : m_type(type) {}

    jqv::character::Type m_type;
};

} // namespace charactertest
