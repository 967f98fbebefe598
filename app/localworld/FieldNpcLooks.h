#pragma once

#include "testing/login/LocalLoginWorld.h"

namespace vardel::localworld {

// The looks of the keeper and the warden: after every warp, once both have appeared, each gets the
// hunters' figure in its own colours, so that a name on the field always stands over a body.
class FieldNpcLooks {
public:
    // Serve it after the keeper's and the warden's answers, whose appearances the looks follow.
    static void serve(testkit::LocalLoginWorld& world);
};

} // namespace vardel::localworld
