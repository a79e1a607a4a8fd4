#pragma once

#include <string>

#include "engine/core/random.h"
#include "engine/data/json.h"

namespace boltyard {

/// Spoils good JSON the ways that files and answers get spoiled: a member gone, a value of the wrong kind or
/// out of all reason, a list emptied or swollen, a word no one knows, or text cut off or scrambled.
class JsonMutator {
public:
    explicit JsonMutator(std::uint64_t seed) : _random(seed) {}

    /// The document with one to three of its values spoiled.
    Json Mutate(const Json& document);
    /// Mostly `Mutate`'s text, sometimes broken as text.
    std::string MutateText(const Json& document);

    /// The text with a few pieces cut out, put in or repeated.
    std::string MutateWord(std::string word);

    RandomSource& Random() { return _random; }

private:
    Json Rebuild(const Json& node, int& countdown);
    Json Spoil(const Json& node);
    Json Rubbish();

    RandomSource _random;
};

}  // namespace boltyard
