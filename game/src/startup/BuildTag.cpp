/*
 * Returns a string literal, valid for the program's whole life.
 */
#include "startup/BuildTag.h"

namespace buildtag {

const char* getTag()
{
    return "20160719194929#548";
}

} // namespace buildtag
