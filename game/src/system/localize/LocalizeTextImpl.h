/*
 * Holds the loaded tables by name, and the null value that failed lookups share.
 */
#pragma once

#include "system/localize/LocalizeText.h"

#include <unordered_map>

namespace jqv {

class LocalizeText::Impl {
public:
    static const json11::Json s_empty;

    std::unordered_map<std::string, json11::Json> tables;
};

} // namespace jqv
