#include "services/analytics/level_play.h"

namespace boltyard {

LevelPlay LevelPlay::Read() { return {}; }

}  // namespace boltyard
