/*
 * Packs entries into five comma-separated texts, trying the sequences from the first each time, so
 * a short entry can still fill a gap that a longer one had to skip.
 */
#include "puzzle/vehicles/move_sequences.h"

#include "engine/core/text.h"

namespace boltyard {

bool MoveSequences::TryAdd(const std::string& entry) {
    for (auto& sequence : _sequences) {
        if (Join(sequence, "").size() + entry.size() > PatternLimit) continue;
        sequence.push_back(entry);
        return true;
    }
    return false;
}

std::string MoveSequences::Text(int index) const { return Join(_sequences.at(index), ","); }

}  // namespace boltyard
