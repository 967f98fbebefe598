/*
 * Holds the built-in network configuration as one XML string, put together at compile time from a
 * macro that writes one Property element per setting. Including the header first matters: its
 * extern declarations give these const objects external linkage.
 */
#include "corelib/xml/DefaultConfig.h"

namespace tavol {

// Adjacent string literals are joined by the compiler, so the arguments must be literals, numbers
// included.
#define TAVOL_DEFAULT_PROPERTY(name, type, value)                                                            \
    "\t<Property\t\tName=\"" name "\"\t\tType=\"" type "\"\t\tValue=\"" value "\"\t/>"

const unsigned char kDefaultConfigText[] =
    "<?xml version=\"1.0\" encoding=\"Shift-JIS\"?>"
    "<PropertyList>" TAVOL_DEFAULT_PROPERTY("PingInterval", "u32", "1000")
        TAVOL_DEFAULT_PROPERTY("ConnectTimeout", "u32", "10000")
            TAVOL_DEFAULT_PROPERTY("AllowedNoCommunicationTime", "u32", "20000")
                TAVOL_DEFAULT_PROPERTY("SendWorkBufferSize", "u32", "0")
                    TAVOL_DEFAULT_PROPERTY("SendBufferSize", "u32", "1048576")
                        TAVOL_DEFAULT_PROPERTY("RecvBufferSize", "u32", "1048576")
                            TAVOL_DEFAULT_PROPERTY("SendWindowSize", "u32", "32768")
                                TAVOL_DEFAULT_PROPERTY("RecvWindowSize", "u32", "65536")
                                    TAVOL_DEFAULT_PROPERTY("MinimumSizeOfTransmission", "u32", "1024")
                                        TAVOL_DEFAULT_PROPERTY("AllowedReuseAddress", "bool",
                                                               "true") "</PropertyList>";

#undef TAVOL_DEFAULT_PROPERTY

// Taken here, where the array is complete; the header declares it without a bound, so sizeof would
// not compile elsewhere.
const unsigned int kDefaultConfigSize = sizeof(kDefaultConfigText);
// Adding or changing a setting changes this count.
static_assert(sizeof(kDefaultConfigText) == 730, "729 characters and the terminator");

const char kDefaultConfigName[] = "DefaultConfig";

} // namespace tavol
