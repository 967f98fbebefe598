#include "character/Character.h"

#include "character/CharacterPvPInfo.h"
#include "character/actor/CharacterActor.h"
#include "character/encounter/EncounterBase.h"
#include "character/encounter/shape/ShapeBase.h"

namespace jqv::character {

Character::~Character() = default;

bool Character::init(int motionObject)
{
    if (!engine::Node::init()) {
        return false;
    }
    createActor(motionObject);
    return true;
}

void Character::createActor(int motionObject)
{
    m_pActor = std::make_shared<CharacterActor>(motionObject);
}

void Character::setPosition3(const Vector3& position)
{
    if (m_pActor != nullptr) {
        m_pActor->setPosition3(position);
    }
}

Vector3 Character::getPosition3() const
{
    return m_pActor != nullptr ? m_pActor->getPosition3() : Vector3();
}

} // namespace jqv::character
