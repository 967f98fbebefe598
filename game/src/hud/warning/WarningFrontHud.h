#pragma once

namespace jqv::warningfronthud {

// The information bar's community and shop buttons, hidden while a warning of a character shows.
void showCommunityAndShop(bool show);

} // namespace jqv::warningfronthud
