#pragma once

#include "protocol/tests/support/FormChecks.h"

#include <initializer_list>

namespace GmClProto::testing {

// The bound tables take a plain function of an int bound.
template <class List>
void maximumCountOf(int maximum)
{
    expectMaximum<List>(static_cast<unsigned int>(maximum));
}

template <class Enum>
void valueCountOf(int count)
{
    expectValueCount<Enum>(count);
}

// One row of a table of bounds: a type, its bound and the check of that bound.
struct BoundCase {
    const char* type;
    int bound;
    void (*check)(int bound);
};

inline void runBoundCases(std::initializer_list<BoundCase> cases)
{
    for (const BoundCase& boundCase : cases) {
        SCOPED_TRACE(boundCase.type);
        boundCase.check(boundCase.bound);
    }
}

} // namespace GmClProto::testing
