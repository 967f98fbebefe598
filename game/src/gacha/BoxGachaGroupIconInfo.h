/*
 * Pairs a category number with an image name, given directly or copied from a protocol record;
 * there are no setters, and a default-constructed object holds category 0 and an empty name.
 */
#pragma once

#include "protocol/shop_gift_avatar/box_gacha_icon_t.h"

#include <cstdint>
#include <string>

namespace jqv {

// The icon standing for one category of a box gacha's groups.
class BoxGachaGroupIconInfo {
public:
    BoxGachaGroupIconInfo() = default;
    BoxGachaGroupIconInfo(std::uint32_t category, std::string imageName)
        : m_category(category), m_imageName(std::move(imageName))
    {
    }
    explicit BoxGachaGroupIconInfo(const GmClProto::box_gacha_icon_t& icon)
        : m_category(icon.category), m_imageName(icon.image_name)
    {
    }
    virtual ~BoxGachaGroupIconInfo() = default;

    std::uint32_t getCategory() const { return m_category; }
    const std::string& getImageName() const { return m_imageName; }

private:
    std::uint32_t m_category = 0;
    std::string m_imageName;
};

} // namespace jqv
