#pragma once

#include "flash/resource/FlashResourceElement.h"
#include "flash/resource/FlashResourceMovieClip.h"

#include <string>

namespace qxan::data {
class Document;
} // namespace qxan::data

namespace jqv {

// The document's stage size, its time scale (ticks per second of the layers' durations), its name
// and its main timeline.
class FlashResource::Document final : public FlashResource::Element {
public:
    Document() : Element(kDocument) {}

    // The stage figures and the name; the resource reads the main timeline itself.
    void read(const qxan::data::Document& document);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    int getMaxFrameLength() const { return m_maxFrameLength; }
    int getTimeScale() const { return m_timeScale; }
    const std::string& getName() const { return m_name; }
    const MovieClip& getMovieClip() const { return m_movieClip; }
    MovieClip& getMovieClip() { return m_movieClip; }

private:
    int m_width = 0;
    int m_height = 0;
    int m_maxFrameLength = 0;
    int m_timeScale = 0;
    std::string m_name;
    MovieClip m_movieClip;
};

} // namespace jqv
