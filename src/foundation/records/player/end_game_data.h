#pragma once

namespace boltyard {

/// How the last level of this run ended; never saved.
class EndGameData {
public:
    bool LastMatchWon() const { return _lastMatchWon; }
    void SetLastMatchWon(bool isWon) { _lastMatchWon = isWon; }

private:
    bool _lastMatchWon = false;
};

}  // namespace boltyard
