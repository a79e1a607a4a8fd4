#pragma once

#include "engine/motion/routine.h"
#include "engine/services/attribution.h"
#include "foundation/objects/singleton_component.h"

namespace boltyard {

/// Starts the attribution service, and keeps its first answer about the install.
class AppsFlyerManager : public SingletonComponent<AppsFlyerManager>, public IConversionListener {
public:
    using SingletonComponent::SingletonComponent;

    void Init();

    void onConversionDataSuccess(const std::string& data) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& data) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

private:
    Routine HandleConversionData(ConversionData data);
};

}  // namespace boltyard
