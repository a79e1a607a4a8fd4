#pragma once

#include <memory>
#include <string>

#include "foundation/local_game_data.h"

namespace boltyard {

class ResourceManager;
class TaskHandler;

/// The root of the game's data. It is built at start-up and lasts as long as the game.
class DataAccessor {
public:
    /// Loads the defaults and the player's records, and applies the saved switches for haptics and for sound,
    /// so the `AudioManager` should exist by now. A second call is logged and ignored.
    static DataAccessor& Create();
    /// Null before `Create`.
    static DataAccessor* Instance();
    static std::string GetEnvironment() { return "prod"; }
    ~DataAccessor();

    boltyard::LocalGameData LocalGameData;
    /// `TaskHandler::Create` keeps it, as there is one per game.
    boltyard::TaskHandler* TaskHandler = nullptr;
    std::unique_ptr<boltyard::ResourceManager> ResourceManager;

private:
    DataAccessor();
    void ConstructLocalObjects();
};

// Short ways into the data root. Each throws before it is built.
LocalGameData& GameData();
ResourceManager& Resources();
TaskHandler& Tasks();
/// The level that the player plays next, from 1.
int CurrentLevel();

}  // namespace boltyard
