#pragma once

#include "flash/resource/FlashResourceElement.h"

#include <string>

namespace qxan::data {
class BitmapItem;
} // namespace qxan::data

namespace jqv {

// One bitmap of the library: the name image instances place it by, its image file relative to the
// document's directory, and its linkage name.
class FlashResource::ImageItem final : public FlashResource::Element {
public:
    ImageItem() : Element(kImageItem) {}

    void read(const qxan::data::BitmapItem& item);

    const std::string& getName() const { return m_name; }
    const std::string& getImagePath() const { return m_imagePath; }
    const std::string& getLinkageName() const { return m_linkageName; }

private:
    std::string m_name;
    std::string m_imagePath;
    std::string m_linkageName;
};

} // namespace jqv
