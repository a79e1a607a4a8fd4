#pragma once

#include <string>

#include "foundation/resources/resource_type.h"

namespace boltyard {

/// What a counter on screen needs to animate a change.
template <class T>
struct ResourceData {
    T CurrentValue;
    T OldValue;

    T EarnAmount() const { return CurrentValue - OldValue; }
};

/// The side of a resource that does not depend on its value type.
class IGameResource {
public:
    virtual ~IGameResource() = default;
    /// Reads the saved amount, and saves the default where there is none.
    virtual void Load() = 0;
    virtual float AmountAsFloat() const = 0;
    virtual void ResetEarnAmount() = 0;
};

/// One saved amount, an int or a float. Every change is saved at once.
template <class T>
class GameResource : public IGameResource {
public:
    virtual T DefaultValue() const = 0;
    virtual std::string GetSaveKey() const = 0;

    T CurrentValue() const { return _currentValue; }
    /// The amount before the last change.
    T OldValue() const { return _oldValue; }
    /// The amount of the last earn; 0 after a lose.
    T EarnAmount() const { return _earnAmount; }
    boltyard::ResourceData<T> ResourceData() const { return {_currentValue, _oldValue}; }

    /// Stops at the largest value.
    void Earn(T amount);
    /// Stops at 0.
    void Lose(T amount);
    /// Announces nothing on the bus.
    void SetResource(T value);
    void SetToDefault();
    /// Saves nothing.
    void InitializeResource(T value) { _currentValue = _oldValue = value; }

    void Load() override;
    float AmountAsFloat() const override { return static_cast<float>(_currentValue); }
    void ResetEarnAmount() override;

protected:
    /// Runs after an earn or a lose has been saved.
    virtual void Announce() {}

private:
    T _currentValue{};
    T _oldValue{};
    T _earnAmount{};
};

extern template class GameResource<int>;
extern template class GameResource<float>;

class CoinResource : public GameResource<int> {
public:
    int DefaultValue() const override { return 1; }
    std::string GetSaveKey() const override;

protected:
    void Announce() override;
};

class TrophyResource : public GameResource<int> {
public:
    int DefaultValue() const override { return 0; }
    std::string GetSaveKey() const override;
};

class BoosterResource : public GameResource<int> {
public:
    explicit BoosterResource(BoosterType boosterType) : _boosterType(boosterType) {}
    int DefaultValue() const override { return 0; }
    std::string GetSaveKey() const override;

protected:
    void Announce() override;

private:
    BoosterType _boosterType;
};

class MultiplierResource : public GameResource<float> {
public:
    float DefaultValue() const override { return 1.1f; }
    std::string GetSaveKey() const override;
};

}  // namespace boltyard
