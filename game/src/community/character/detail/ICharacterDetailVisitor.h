#pragma once

#include "field/avatar/ShapeInfo.h"
#include "item/status/BasicStatus.h"

#include <cstdint>

namespace jqv {

class CommunityCharInfo;
class GiftUpdateInfo;

// How the character detail screen hands each character's data to its views; a view overrides the
// visits it reads.
class ICharacterDetailVisitor {
public:
    // The logged-in character.
    struct CharacterUpdateInfo {
        std::uint64_t cuid = 0;
        common::gmcl::BasicStatus status;
        ShapeInfo shape;
    };

    ICharacterDetailVisitor() = default;
    ICharacterDetailVisitor(const ICharacterDetailVisitor&) = default;
    ICharacterDetailVisitor& operator=(const ICharacterDetailVisitor&) = default;
    virtual ~ICharacterDetailVisitor() = default;

    virtual void visitDetail(const CharacterUpdateInfo& info);
    // Another character's record from the community web API.
    virtual void visitDetail(const CommunityCharInfo& info);
    virtual void visitDetail(const GiftUpdateInfo& info);
};

} // namespace jqv
