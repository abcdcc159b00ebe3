#include "frame/resource_type.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<ResourceType, const char*>, 12> kNames{{
    {ResourceType::GOLD, "GOLD"},
    {ResourceType::None, "None"},
    {ResourceType::MONEY, "MONEY"},
    {ResourceType::iphonePiece, "iphonePiece"},
    {ResourceType::Undo, "Undo"},
    {ResourceType::Tips, "Tips"},
    {ResourceType::Score, "Score"},
    {ResourceType::amazonPiece1, "amazonPiece1"},
    {ResourceType::amazonPiece2, "amazonPiece2"},
    {ResourceType::amazonPiece3, "amazonPiece3"},
    {ResourceType::lottoTicket, "lottoTicket"},
    {ResourceType::slotPrizePool, "slotPrizePool"},
}};
}  // namespace

std::string ResourceTypeName(ResourceType type) {
    // The numeric fallback is one-way: value 5 is written as "5", for which ResourceTypeFromName
    // returns none.
    for (auto& [t, n] : kNames)
        if (t == type) return n;
    // A value outside the enumeration is written as its number, as other enumerations are.
    return std::to_string(int(type));
}
