/*
 * Damages JSON in two layers: first values in the tree, then sometimes bytes of the dumped text.
 * Mutate numbers the nodes of the document, draws one number and lets Rebuild copy the tree up to
 * that node, where Spoil takes over. Spoil either damages the value in keeping with its kind or
 * swaps it for Rubbish. All draws come from one random source, so the seed and the order of calls
 * fix every result.
 */
#include "sturdy/json_mutator.h"

#include <array>
#include <limits>

namespace boltyard {
namespace {

// Counts the node itself and all below it, in the order in which Rebuild visits them: [1, {"a":
// 2}] has four nodes, and a countdown of 3 reaches the 2.
int CountNodes(const Json& node) {
    int count = 1;
    if (node.IsArray()) {
        for (const Json& item : node.AsArray()) count += CountNodes(item);
    } else if (node.IsObject()) {
        for (const auto& [name, member] : node.AsObject()) count += CountNodes(member);
    }
    return count;
}

}  // namespace

Json JsonMutator::Mutate(const Json& document) {
    Json result = document;
    for (int spoils = _random.Int(1, 4); spoils > 0; --spoils) {
        // Int leaves out its upper bound, so the countdown always falls on a node. The count is
        // taken anew because an earlier spoil may have shrunk or swollen the tree.
        int countdown = _random.Int(0, CountNodes(result));
        result = Rebuild(result, countdown);
    }
    return result;
}

std::string JsonMutator::MutateText(const Json& document) {
    std::string text = Mutate(document).Dump();
    // Of six equally ranked rolls, 0 cuts the text, perhaps down to nothing, 1 overwrites one to
    // seven bytes, and 2 to 5 leave it well-formed.
    switch (_random.Int(0, 6)) {
        case 0: return text.substr(0, _random.Int(0, static_cast<int>(text.size())));
        case 1:
            for (int flips = _random.Int(1, 8); flips > 0; --flips) {
                text[_random.Int(0, static_cast<int>(text.size()))] = static_cast<char>(_random.Int(0, 256));
            }
            return text;
        default: return text;
    }
}

/// Copies the tree, spoiling the node that the countdown reaches.
Json JsonMutator::Rebuild(const Json& node, int& countdown) {
    // The countdown is shared by the whole walk. Past the chosen node it is negative and keeps
    // falling, so no second node is hit in one pass.
    if (countdown-- == 0) return Spoil(node);
    if (node.IsArray()) {
        Json::Array items;
        for (const Json& item : node.AsArray()) items.push_back(Rebuild(item, countdown));
        return items;
    }
    if (node.IsObject()) {
        Json::Object members;
        for (const auto& [name, member] : node.AsObject())
            members.emplace_back(name, Rebuild(member, countdown));
        return members;
    }
    return node;
}

Json JsonMutator::Spoil(const Json& node) {
    // An empty object, array or string has nothing to remove or repeat and goes straight to
    // Rubbish.
    if (node.IsObject() && !node.AsObject().empty() && _random.Int(0, 2) == 0) {
        Json::Object members = node.AsObject();
        members.erase(members.begin() + _random.Int(0, static_cast<int>(members.size())));
        return members;
    }
    if (node.IsArray() && !node.AsArray().empty() && _random.Int(0, 2) == 0) {
        Json::Array items = node.AsArray();
        switch (_random.Int(0, 3)) {
            case 0: return Json::Array{};
            case 1: items.erase(items.begin() + _random.Int(0, static_cast<int>(items.size()))); return items;
            default:
                // Many more of the same, as a file that was written twice over.
                for (int copies = _random.Int(1, 60); copies > 0; --copies)
                    items.push_back(_random.Pick(items));
                return items;
        }
    }
    if (node.IsString() && !node.AsString().empty() && _random.Int(0, 2) == 0)
        return MutateWord(node.AsString());
    return Rubbish();
}

std::string JsonMutator::MutateWord(std::string word) {
    // What a pattern or a name is made of, and what it is not.
    static constexpr std::array<std::string_view, 10> kPieces{"0", "7", "R", "g",           "X",
                                                              "-", ",", " ", "99999999999", "\xff"};
    for (int edits = _random.Int(1, 6); edits > 0; --edits) {
        // The position may equal the length, so a piece can also go at the end, and an emptied
        // word still has a valid position.
        const auto at = static_cast<std::size_t>(_random.Int(0, static_cast<int>(word.size()) + 1));
        switch (_random.Int(0, 3)) {
            case 0: word.erase(std::min(at, word.size()), static_cast<std::size_t>(_random.Int(1, 8))); break;
            case 1: word.insert(std::min(at, word.size()), _random.Pick(kPieces)); break;
            // Repeats the tail: "abc" at 1 becomes "abcbc", and at 3 it stays as it is.
            default: word += word.substr(std::min(at, word.size()));
        }
    }
    return word;
}

Json JsonMutator::Rubbish() {
    switch (_random.Int(0, 16)) {
        case 0: return Json();
        case 1: return true;
        case 2: return -1;
        case 3: return 0;
        case 4: return std::numeric_limits<std::int64_t>::max();
        case 5: return std::numeric_limits<std::int64_t>::min();
        // One more than a 32-bit signed integer holds.
        case 6: return std::int64_t{2147483648};
        case 7: return 1e300;
        case 8: return -1e300;
        case 9: return 0.5;
        case 10: return "";
        case 11: return "Hovercraft";
        case 12: return "2027-02-30T25:61:00Z";
        case 13: return std::string(20'000, 'R');
        case 14: return Json::Array{Json(), "x", 7};
        default: return Json::Object{{"rubbish", 1}};
    }
}

}  // namespace boltyard
