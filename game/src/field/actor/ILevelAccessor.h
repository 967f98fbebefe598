/*
 * Declares an interface without state through which actors are attached to and detached from a
 * landscape and their positions and moves are checked.
 */
#pragma once

#include "base/utility/Vector3.h"

#include <memory>

namespace jqv {

class Actor;

// What the character manager asks of the landscape its actors stand on.
class ILevelAccessor {
public:
    virtual ~ILevelAccessor() = default;
    virtual void attachActor(const std::shared_ptr<Actor>& pActor) = 0;
    virtual void detachActor(const std::shared_ptr<Actor>& pActor) = 0;
    virtual bool shouldBeDisplayedOn(const std::shared_ptr<Actor>& pActor) const = 0;
    // `corrected` is an output: an implementation can hand back a position besides its verdict.
    virtual bool validateUpdatePosition(const Vector3& from, const Vector3& to, Vector3& corrected) const = 0;
    virtual bool isValidPosition(const Vector3& position) const = 0;

protected:
    // Protected, so copying through a reference to the interface cannot slice an implementation.
    ILevelAccessor() = default;
    ILevelAccessor(const ILevelAccessor&) = default;
    ILevelAccessor& operator=(const ILevelAccessor&) = default;
};

} // namespace jqv
