#pragma once

#include <array>
#include <string>
#include <vector>

namespace boltyard {

/// A level's taps as five short texts, for the analytics.
class MoveSequences {
public:
    static constexpr int kCount = 5;
    /// Characters of entries in one sequence; the commas between them do not count.
    static constexpr std::size_t PatternLimit = 20;

    /// Appends to the first sequence that has room; false when none has.
    bool TryAdd(const std::string& entry);
    /// `index` counts from 0.
    std::string Text(int index) const;

private:
    std::array<std::vector<std::string>, kCount> _sequences;
};

}  // namespace boltyard
