/*
 * Compares skill uids by their four words, for use as map keys and for telling a set uid from an
 * empty one.
 */
#pragma once

#include "protocol/battle_quest/t_SkillUID.h"

#include <tuple>

namespace jqv {

// Orders skill uids word by word from the first.
struct SkillUIDLess {
    // The first differing word decides: 1, 9, 0, 0 sorts before 2, 0, 0, 0.
    bool operator()(const GmClProto::t_SkillUID& a, const GmClProto::t_SkillUID& b) const
    {
        return std::tie(a.value1, a.value2, a.value3, a.value4) <
               std::tie(b.value1, b.value2, b.value3, b.value4);
    }

    static bool same(const GmClProto::t_SkillUID& a, const GmClProto::t_SkillUID& b)
    {
        return std::tie(a.value1, a.value2, a.value3, a.value4) ==
               std::tie(b.value1, b.value2, b.value3, b.value4);
    }

    static bool isZero(const GmClProto::t_SkillUID& uid) { return same(uid, GmClProto::t_SkillUID()); }
};

} // namespace jqv
