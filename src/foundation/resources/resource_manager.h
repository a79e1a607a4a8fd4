#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "foundation/resources/game_resource.h"

namespace boltyard {

/// The player's countable belongings: `Resources().EarnResourceOfType(ResourceType::Coin, 50)`,
/// `Resources().Count(BoosterType::Booster1)`.
class ResourceManager {
public:
    /// Loads coins, trophies, both boosters and the multiplier.
    ResourceManager();

    // Each does nothing when the key is not registered or its resource holds another type than T.
    template <class T>
    void EarnResourceOfType(ResourceConfigureData key, T amount) {
        if (auto* resource = TryGetResourceOfType<T>(key)) resource->Earn(amount);
    }
    template <class T>
    void LoseResourceOfType(ResourceConfigureData key, T amount) {
        if (auto* resource = TryGetResourceOfType<T>(key)) resource->Lose(amount);
    }
    template <class T>
    void SetResourceOfType(ResourceConfigureData key, T value) {
        if (auto* resource = TryGetResourceOfType<T>(key)) resource->SetResource(value);
    }
    /// Earns the positive amounts and loses the negative ones, saved together.
    void UpdateData(const std::vector<ResourceEarnData>& changes);
    void ResetEarnAmountResourceOfType(ResourceConfigureData key);

    /// 0 for a key that is not registered.
    float GetResourceAmountOfType(ResourceConfigureData key) const;
    /// The exact amount of a whole-number resource, which a float cannot give for large ones.
    int Count(ResourceConfigureData key) const;

    /// T is a resource class or a value type. Null when the key has no such resource.
    template <class T>
    auto* TryGetResourceOfType(ResourceConfigureData key) const {
        return dynamic_cast<std::conditional_t<std::is_class_v<T>, T, GameResource<T>>*>(Find(key));
    }
    /// Throws when the key has no such resource.
    template <class T>
    auto& GetResourceOfType(ResourceConfigureData key) const {
        return Require(TryGetResourceOfType<T>(key), key.ToString());
    }
    template <class T>
    auto& GetResourceOfType(ResourceType type) const {
        return Require(TryGetResourceOfType<T>(type), EnumName(type));
    }
    template <class T>
    ResourceData<T> GetResourceDataOfType(ResourceConfigureData key) const {
        return GetResourceOfType<T>(key).ResourceData();
    }
    BoosterResource& GetBoosterResourceOfType(BoosterType type) const {
        return GetResourceOfType<BoosterResource>(type);
    }

    bool HasResourceOfType(ResourceConfigureData key) const { return Find(key) != nullptr; }
    /// A key that is registered already keeps its resource.
    void AddNewResource(std::unique_ptr<IGameResource> resource, ResourceConfigureData key);

    /// "coins:ad-free levels:booster 1:booster 2".
    std::string GetInventoryForDataAnalytics() const;
    /// What a level's reward is multiplied by: the x2 event, the level's difficulty and the win streak.
    float GetMultiplierAmount() const;

private:
    IGameResource* Find(ResourceConfigureData key) const;
    [[noreturn]] static void ThrowNotFound(const std::string& name);

    template <class Resource>
    static Resource& Require(Resource* resource, const std::string& name) {
        if (!resource) ThrowNotFound(name);
        return *resource;
    }

    std::map<ResourceConfigureData, std::unique_ptr<IGameResource>> _resourceTypesData;
};

}  // namespace boltyard
