#pragma once

#include <memory>

namespace boltyard {

class EndGameData;
class EventsSo;
class LevelDataSo;
class UserData;
class UserLevelData;
class UserWeeklyPassedLevelData;
struct BannerAdSo;
struct BotNamesSo;
struct BundlePackSo;
struct CoinPacksSo;
struct EgoScreenSo;
struct ForceOpenLevelsRemoteConfigModel;
struct InterstitialAdSo;
struct NoAdsOfferSo;
struct ProfilePictureData;
struct SagaMapSo;
struct SpecialOffersSo;
struct UserContextSo;

/// Every live record of the game; include the header of the one you use. The tunable ones start as copies
/// of the defaults shipped in data/, and remote configuration changes them in memory only.
class LocalGameData {
    struct Records;
    struct Defaults;
    std::unique_ptr<Records> _records;
    std::unique_ptr<const Defaults> _defaults;

public:
    /// Reads data/. Throws one line that names the file and the member when something is missing or
    /// malformed.
    LocalGameData();
    ~LocalGameData();

    /// Copies the defaults into the live records and loads what the player has saved.
    void Initialize();

    boltyard::UserData& UserData;
    boltyard::UserContextSo& UserContextSo;
    boltyard::LevelDataSo& LevelDataSo;
    boltyard::ProfilePictureData& ProfilePictureData;
    boltyard::BotNamesSo& BotNamesSo;
    boltyard::UserLevelData& UserLevelData;
    boltyard::UserWeeklyPassedLevelData& UserWeeklyPassedLevelData;
    boltyard::EndGameData& EndGameData;
    boltyard::SagaMapSo& SagaMapSo;
    boltyard::EventsSo& EventsSo;
    boltyard::NoAdsOfferSo& NoAdsOfferSo;
    boltyard::SpecialOffersSo& SpecialOffersSo;
    boltyard::BundlePackSo& BundlePackSo;
    CoinPacksSo& CoinPackSo;
    boltyard::InterstitialAdSo& InterstitialAdSo;
    boltyard::BannerAdSo& BannerAdSo;
    boltyard::EgoScreenSo& EgoScreenSo;
    ForceOpenLevelsRemoteConfigModel& ForceOpenLevelsData;
};

}  // namespace boltyard
