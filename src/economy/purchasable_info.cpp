#include "economy/purchasable_info.hpp"

#include "shell/game/game_manager.hpp"

std::optional<std::string> PurchasableInfoSO::GetName() const {
    if (useBreedAsName) return std::string(Pet::BreedName(breed));
    if (useRoomAsName) return std::string(RoomName(room));
    return std::nullopt;
}

int PurchasableInfoSO::ForBalanceVersion(const std::vector<int>& values) {
    if (values.empty()) return 0;
    int version = GameManager::GetBalanceVersion();
    // A damaged stored variant may be negative; it falls back like one past the end.
    if (version < 0 || version >= static_cast<int>(values.size())) return values.front();
    return values[static_cast<std::size_t>(version)];
}
