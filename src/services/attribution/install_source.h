#pragma once

#include <string>

/// Where the install came from. It is settled once, saved, and from then on decides the targeting.
namespace boltyard::InstallSource {

bool IsSaved();
/// `status` is the attribution service's own word, where it gave one.
void SaveOrganic(const std::string& status = "organic");
void SavePaid(const std::string& status, const std::string& campaign, const std::string& network);

}  // namespace boltyard::InstallSource
