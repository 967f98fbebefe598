#pragma once

namespace engine {
class FiniteTimeAction;
}

namespace jqv::quest_result {

// The result screens' title entrance: a stretched pop to full opacity, then its natural size.
engine::FiniteTimeAction* titleEntrance();

} // namespace jqv::quest_result
