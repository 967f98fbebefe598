#pragma once

#include "corelib/memory/Containers.h"

#include <iterator>

namespace tavol {

// Appends text as one JSON string: quoted, with the JSON escapes for the
// quote, backslash, slash and control bytes and "\u%04x" for the others.
void serializeString(const tavol::string& text, std::back_insert_iterator<tavol::string> out);

// Appends all bytes of text unchanged.
void copy(const tavol::string& text, std::back_insert_iterator<tavol::string> out);

} // namespace tavol
