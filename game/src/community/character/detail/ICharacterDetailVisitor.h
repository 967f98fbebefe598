#pragma once

#include "community_base/HunterID.h"
#include "field_avatar/ShapeInfo.h"
#include "item/status/BasicStatus.h"

#include <cstdint>
#include <string>

namespace jqv {

class CommunityCharInfo;
class GiftUpdateInfo;

// How the character detail screen hands each character's data to its views; a view overrides the
// visits it reads.
class ICharacterDetailVisitor {
public:
    // The logged-in character, as the host keeps it.
    struct CharacterUpdateInfo {
        CharacterUpdateInfo() = default;
        CharacterUpdateInfo(const CharacterUpdateInfo&) = default;
        CharacterUpdateInfo& operator=(const CharacterUpdateInfo&) = default;
        virtual ~CharacterUpdateInfo() = default;

        std::string name;
        std::uint32_t level = 0;
        std::uint64_t cuid = 0;
        HunterID hunterID;
        int hunterRank = 0;
        int jobID = 0;
        common::gmcl::BasicStatus status;
        ShapeInfo shape;
        std::string profileComment;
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
