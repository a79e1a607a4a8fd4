/*
 * Holds the reply of the country lookup as plain data; `UserContextSo` reads its `status` and
 * `countryCode` to find the player's country.
 */
#pragma once

#include "engine/data/record.h"

namespace boltyard {

/// The answer of the country lookup.
struct IpApiResponse {
    std::string status, query, country, countryCode, region, regionName, city, timezone, org, zip, isp;
    float lat = 0, lon = 0;
    bool mobile = false, proxy = false;
    RECORD(status, query, country, countryCode, region, regionName, city, timezone, org, zip, isp, lat, lon,
           mobile, proxy)
};

}  // namespace boltyard
