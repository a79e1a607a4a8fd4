/*
 * Keeps one owned object per resource key, fills the map at construction, and routes gains, losses
 * and reads through a single lookup. An unknown key, or one whose resource holds another value
 * type, leads to no change or to 0, while the `GetResourceOfType` family throws instead. Batches
 * of changes run inside one `DataSaver::Together`, so that a price and its reward are stored as
 * one.
 */
#include "foundation/resources/resource_manager.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/saturating.h"
#include "foundation/data_accessor.h"
#include "foundation/records/events/events_so.h"
#include "foundation/records/events/win_streak_multiplier_event_data.h"
#include "foundation/records/offers/no_ads_offer_so.h"
#include "foundation/records/saga_map_so.h"
#include "foundation/saving/data_saver.h"

namespace boltyard {

ResourceManager::ResourceManager() {
    AddNewResource(std::make_unique<CoinResource>(), ResourceType::Coin);
    AddNewResource(std::make_unique<TrophyResource>(), ResourceType::Trophy);
    // Each booster converts to its own key, so `Booster1` is registered as type `Booster` with
    // configure type 1.
    for (const BoosterType booster : EnumValues<BoosterType>()) {
        AddNewResource(std::make_unique<BoosterResource>(booster), booster);
    }
    AddNewResource(std::make_unique<MultiplierResource>(), ResourceType::Multiplier);
    // Loading covers what is registered by now; `AddNewResource` itself does not call `Load`.
    for (const auto& [key, resource] : _resourceTypesData) resource->Load();
}

void ResourceManager::UpdateData(const std::vector<ResourceEarnData>& changes) {
    DataSaver::Together([&] {
        // Entries apply in list order, a repeated key applies each time, and 0 changes nothing.
        // The amounts are ints, so a resource that is not a `GameResource<int>` is skipped.
        for (const auto& [key, amount] : changes) {
            if (amount > 0) EarnResourceOfType(key, amount);
            // A loss is passed as a positive number: -30 becomes 30. Plain negation would overflow
            // for the lowest int.
            if (amount < 0) LoseResourceOfType(key, SaturatingSubtract(0, amount));
        }
    });
}

void ResourceManager::ResetEarnAmountResourceOfType(ResourceConfigureData key) {
    if (IGameResource* resource = Find(key)) resource->ResetEarnAmount();
}

float ResourceManager::GetResourceAmountOfType(ResourceConfigureData key) const {
    const IGameResource* resource = Find(key);
    return resource ? resource->AmountAsFloat() : 0;
}

int ResourceManager::Count(ResourceConfigureData key) const {
    const auto* resource = TryGetResourceOfType<int>(key);
    return resource ? resource->CurrentValue() : 0;
}

void ResourceManager::AddNewResource(std::unique_ptr<IGameResource> resource, ResourceConfigureData key) {
    // `try_emplace` leaves an existing entry alone, and the rejected resource is destroyed when
    // this call returns.
    _resourceTypesData.try_emplace(key, std::move(resource));
}

std::string ResourceManager::GetInventoryForDataAnalytics() const {
    return fmt::format("{}:{}:{}:{}", Count(ResourceType::Coin), NoAdsOfferSo::GetNoAdsAmount(),
                       Count(BoosterType::Booster1), Count(BoosterType::Booster2));
}

float ResourceManager::GetMultiplierAmount() const {
    const EventsSo& events = GameData().EventsSo;
    // With the event active, difficulty 3 and a streak of 1.5, the result is 2 * 3 * 1.5 = 9. A
    // streak of 0 counts as 1, or it would wipe out the whole reward.
    const int x2 = events.GetEventData(EventType::X2Event)->IsActive() ? 2 : 1;
    const float streak = events.WinStreakMultiplierEventData.UserProgress;
    return static_cast<float>(x2 * GameData().SagaMapSo.GetCurrentLevelDifficultyAmount()) *
           (streak == 0 ? 1 : streak);
}

IGameResource* ResourceManager::Find(ResourceConfigureData key) const {
    const auto found = _resourceTypesData.find(key);
    // The map keeps ownership; callers get a plain pointer, null for an unknown key.
    return found == _resourceTypesData.end() ? nullptr : found->second.get();
}

void ResourceManager::ThrowNotFound(const std::string& name) {
    throw std::out_of_range(fmt::format("Resource of type {} not found or mismatched type.", name));
}

}  // namespace boltyard
