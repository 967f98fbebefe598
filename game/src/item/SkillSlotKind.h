#pragma once

namespace jqv {

// The slot a skill of an item sits in.
enum class SkillSlotKind : int { kNone = 0, kNative = 1, kDistributable = 2, kRewritable = 3 };

} // namespace jqv
