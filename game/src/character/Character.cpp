#include "character/Character.h"

#include "character/CharacterPvPInfo.h"
#include "character/actor/CharacterActor.h"
#include "character/encounter/EncounterBase.h"
#include "character/encounter/shape/ShapeBase.h"
#include "field/actor/ILevelAccessor.h"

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

bool Character::canDisplay() const
{
    const std::shared_ptr<ILevelAccessor> pAccessor = m_pLevelAccessor.lock();
    return pAccessor != nullptr && pAccessor->shouldBeDisplayedOn(m_pActor);
}

bool Character::isMoving() const
{
    return m_pActor != nullptr && m_pActor->isMoving();
}

CameraMesurementData Character::getMesurementData() const
{
    return m_pActor != nullptr ? m_pActor->getMesurementData() : CameraMesurementData();
}

void Character::updateMesurementData(const CameraMesurementData& data)
{
    if (m_pActor != nullptr) {
        m_pActor->updateMesurementData(data);
    }
}

} // namespace jqv::character
