/*
 * Builds the single data root and offers short ways to its parts. `Create` stores the root first
 * and fills it afterwards: the records, then tasks and resources, then the saved haptics and sound
 * switches. Code that runs during the filling can therefore reach the root already, but a short
 * way to a part that is still null throws.
 */
#include "foundation/data_accessor.h"

#include "engine/core/global.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/haptic_manager.h"
#include "foundation/objects/single_instance.h"
#include "foundation/records/player/user_level_data.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/saving/data_saver.h"
#include "foundation/tasks/task_handler.h"

namespace boltyard {
namespace {

std::unique_ptr<DataAccessor>& Root() { return Global<std::unique_ptr<DataAccessor>>(); }

template <class Part>
auto& Built(const Part& part) {
    if (!part) throw std::logic_error("the game's data is not loaded yet");
    return *part;
}

}  // namespace

// Both are defined here because `unique_ptr` needs the complete `ResourceManager` to delete it,
// and the header only declares that class.
DataAccessor::DataAccessor() = default;
DataAccessor::~DataAccessor() = default;

DataAccessor& DataAccessor::Create() {
    if (IsFirstInstance(Root().get(), "DATA_ACCESSOR", LogLevel::Warning)) {
        Root().reset(new DataAccessor());
        // A first start writes many keys; one trip to the disk is enough for them.
        DataSaver::Together([] { Root()->ConstructLocalObjects(); });
    }
    return *Root();
}

DataAccessor* DataAccessor::Instance() { return Root().get(); }

void DataAccessor::ConstructLocalObjects() {
    LocalGameData.Initialize();
    TaskHandler = &TaskHandler::Create();
    ResourceManager = std::make_unique<boltyard::ResourceManager>();
    HapticManager::CheckHaptics();
    if (AudioManager* audio = AudioManager::Instance()) audio->CheckSound();
}

LocalGameData& GameData() { return Built(Root()).LocalGameData; }
// Checked twice, since the root exists before this part does.
ResourceManager& Resources() { return Built(Built(Root()).ResourceManager); }
TaskHandler& Tasks() { return Built(Built(Root()).TaskHandler); }
int CurrentLevel() { return GameData().UserLevelData.CurrentLevel; }

}  // namespace boltyard
