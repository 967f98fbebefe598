#pragma once

#include "flash/resource/FlashResourceElement.h"
#include "flash/resource/FlashResourceMovieClip.h"

#include <string>

namespace qxan::data {
class SymbolItem;
} // namespace qxan::data

namespace jqv {

// One symbol of the library: the name symbol instances place it by and its own timeline.
class FlashResource::SymbolItem final : public FlashResource::Element {
public:
    SymbolItem() : Element(kSymbolItem) {}

    void read(const qxan::data::SymbolItem& item);

    const std::string& getName() const { return m_name; }
    const MovieClip& getMovieClip() const { return m_movieClip; }
    MovieClip& getMovieClip() { return m_movieClip; }

private:
    std::string m_name;
    MovieClip m_movieClip;
};

} // namespace jqv
