/*
 * Marks the first showing in the settings and shows no ad; later showings ask the ads facade, if
 * present, for an interstitial.
 */
#include "services/BannerAdEnablerDisablerOnLoading.h"

#include "platform/Settings.h"
#include "services/AdsManagerWrapper.h"

void BannerAdEnablerDisablerOnLoading::onEnable() {
    if (eng::Settings::getInt("VeryFirstTime", 0) != 0) {
        if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowInterstitial();
        return;
    }
    eng::Settings::setInt("VeryFirstTime", 1);
}
