/*
 * Creates a string stream and replaces the global locale it starts with.
 */
#include "protocol/runtime/TextForm.h"

#include <locale>

namespace GmClProto::runtime {

tavol::stringstream makeTextStream()
{
    tavol::stringstream out;
    out.imbue(std::locale::classic());
    return out;
}

} // namespace GmClProto::runtime
