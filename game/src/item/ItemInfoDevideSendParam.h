#pragma once

namespace jqv {

// The markers of a divided box transfer.
enum class ItemInfoDevideSendParam : int { kOther = 0, kBegin = 1, kEnd = 2 };

} // namespace jqv
