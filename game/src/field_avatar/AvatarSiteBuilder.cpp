/*
 * Keeps looks per site and layer in a multimap and reduces them to one look per site on request.
 * set and remove maintain at most one entry for a given site and layer, which lets toSites pick a
 * winner by layer alone. Lower layers stay stored while covered, so removing layer 2 brings the
 * layer 1 look back.
 */
#include "field_avatar/AvatarSiteBuilder.h"

#include "field_avatar/ShapeInfo.h"

namespace jqv {

namespace {

constexpr int kNoSite = 999000000;

} // namespace

void AvatarSiteBuilder::set(Layer layer, const std::vector<AvatarSiteModel>& models)
{
    for (const AvatarSiteModel& model : models) {
        auto [first, last] = m_shapes.equal_range(model.site);
        for (; first != last; ++first) {
            if (first->second.layer == layer) {
                break;
            }
        }
        // Stopping before the end means the layer already has an entry, which is overwritten; when
        // the models repeat a site, the last one counts.
        if (first != last) {
            first->second.id = model.id;
        } else {
            m_shapes.emplace_hint(last, model.site, Shape{layer, model.id});
        }
    }
}

// Matches by site and layer only; the id in the model is not compared.
void AvatarSiteBuilder::remove(Layer layer, const std::vector<AvatarSiteModel>& models)
{
    for (const AvatarSiteModel& model : models) {
        auto [first, last] = m_shapes.equal_range(model.site);
        for (; first != last; ++first) {
            if (first->second.layer == layer) {
                m_shapes.erase(first);
                break;
            }
        }
    }
}

std::vector<AvatarTrippleID> AvatarSiteBuilder::toSites() const
{
    // Starts as (999, 0, 0), which AvatarTrippleID::isEmptySite reports as empty.
    std::vector<AvatarTrippleID> sites(ShapeInfo::kShownSiteCount, AvatarTrippleID(kNoSite));
    for (std::size_t i = 0; i < sites.size(); ++i) {
        const Shape* pBest = nullptr;
        auto [first, last] = m_shapes.equal_range(static_cast<PSID>(i));
        for (; first != last; ++first) {
            const Shape& shape = first->second;
            if (shape.layer > 0 && (!pBest || shape.layer > pBest->layer)) {
                pBest = &shape;
            }
        }
        if (pBest) {
            sites[i].setID(pBest->id);
        }
    }
    return sites;
}

} // namespace jqv
