/*
 * Implements the saved amounts behind coins, trophies, boosters and the multiplier. `Earn` and
 * `Lose` work out a bounded value, store and save it through `SetResource`, and then call
 * `Announce`, which only coins and boosters override to raise an event. Loading and resetting go
 * through `InitializeResource` instead, so they leave no difference to animate.
 */
#include "foundation/resources/game_resource.h"

#include <algorithm>
#include <limits>

#include "foundation/bus/event_manager.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/data_saver.h"

namespace boltyard {
namespace {

/// A double holds every sum of two ints exactly.
template <class T>
T Bounded(double value, T lowest) {
    // Clamping comes before the cast, because converting a double outside an int's range is
    // undefined.
    return static_cast<T>(std::clamp<double>(value, lowest, std::numeric_limits<T>::max()));
}

// The enum's name is part of the key, so renaming a type would cut it off from its saved amount.
std::string SaveKeyOf(NamedEnum auto type) { return Constants::RESOURCE_PREFIX + EnumName(type); }

}  // namespace

template <class T>
void GameResource<T>::Earn(T amount) {
    SetResource(Bounded(static_cast<double>(_currentValue) + amount, std::numeric_limits<T>::lowest()));
    // Holds the amount asked for, even when the upper bound let less through. It is set before
    // `Announce`, so listeners can read it.
    _earnAmount = amount;
    Announce();
}

template <class T>
void GameResource<T>::Lose(T amount) {
    // Losing 50 from 30 leaves 0, not -20.
    SetResource(Bounded(static_cast<double>(_currentValue) - amount, T{0}));
    _earnAmount = 0;
    Announce();
}

template <class T>
void GameResource<T>::SetResource(T value) {
    // Must be taken before the new value overwrites it; `ResourceData::EarnAmount` is the
    // difference of the two.
    _oldValue = _currentValue;
    _currentValue = value;
    DataSaver::SetData(GetSaveKey(), value);
}

template <class T>
void GameResource<T>::SetToDefault() {
    InitializeResource(DefaultValue());
    // `InitializeResource` does not save, so the default is written here.
    DataSaver::SetData(GetSaveKey(), _currentValue);
}

template <class T>
void GameResource<T>::Load() {
    InitializeResource(DataSaver::GetOrCreate(GetSaveKey(), DefaultValue()));
}

template <class T>
void GameResource<T>::ResetEarnAmount() {
    _earnAmount = 0;
    // Makes old and current equal, so the same change is not shown as earned again.
    _oldValue = _currentValue;
}

// The member templates are defined in this source file and the header declares these two `extern`,
// so another value type needs its own line here.
template class GameResource<int>;
template class GameResource<float>;

std::string CoinResource::GetSaveKey() const { return SaveKeyOf(ResourceType::Coin); }
std::string TrophyResource::GetSaveKey() const { return SaveKeyOf(ResourceType::Trophy); }
std::string BoosterResource::GetSaveKey() const { return SaveKeyOf(_boosterType); }
std::string MultiplierResource::GetSaveKey() const { return SaveKeyOf(ResourceType::Multiplier); }

void CoinResource::Announce() { Raise(UIEvents::OnCoinChanged); }
// The event does not say which booster changed, so listeners have to look that up.
void BoosterResource::Announce() { Raise(UIEvents::OnBoosterChanged); }

}  // namespace boltyard
