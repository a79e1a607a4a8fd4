#pragma once

#include <string_view>

/// For progress messages that are too chatty for the game's log: they are discarded.
namespace boltyard::Log {

inline void Print(std::string_view) {}
inline void Warning(std::string_view) {}
inline void Error(std::string_view) {}

}  // namespace boltyard::Log
