#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace jqv {

// The sign in the corner of the loading screen while the player moves to another zone server.
class ZoningSign : public engine::Node {
public:
    static constexpr const char* kPicturePath = "gui/loading/zoning_sign.png";

    // Autoreleased.
    static ZoningSign* create(const std::string& text);

    void onEnter() override;

private:
    ZoningSign() = default;
    ~ZoningSign() override = default;
};

} // namespace jqv
