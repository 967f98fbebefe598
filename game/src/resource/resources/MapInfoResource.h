#pragma once

#include "base/utility/MultiID.h"
#include "resource/Resource.h"
#include "resource/resources/MapInfoRecord.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace jqv {

// Resource kinds 15 to 18: one map info table, a header and a count of fixed-size records keyed by
// MultiID, read into an ordered map on the loader thread. Nothing changes it afterwards, so the
// terrain builds of the loader thread read it without a lock.
template <class T> class MapInfoResource final : public Resource {
public:
    // Four words, the word before the count and the count: the fifth header word holds the count in
    // its upper half.
    static constexpr std::size_t kHeaderSize = 20;
    static constexpr std::size_t kHeaderWords = 5;

    using Resource::Resource;

    void initialize() override {}
    int getType() const override { return T::kResourceKind; }
    // Reads the records the data holds whole, the first of each key kept; a table cut short keeps
    // its whole records, with an Error line.
    void onLoadingAsync(std::vector<unsigned char>& data) override;
    void onLoadComplete(std::vector<unsigned char>&) override {}

    const std::array<std::uint32_t, kHeaderWords>& getHeader() const { return m_header; }
    const std::map<MultiID, T>& getInfoMap() const { return m_infos; }
    // Null for a key the table does not hold.
    const T* find(const MultiID& key) const;

private:
    std::array<std::uint32_t, kHeaderWords> m_header{};
    std::map<MultiID, T> m_infos;
};

extern template class MapInfoResource<InfoChipBin>;
extern template class MapInfoResource<InfoObjectBin>;
extern template class MapInfoResource<InfoBorderBin>;
extern template class MapInfoResource<InfoShadowBin>;

} // namespace jqv
