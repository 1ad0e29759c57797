/*
 * Leads the player from Accept to OK. Accept merely swaps the shown objects; OK stores the consent
 * and then starts the remote configuration and the first analytics event.
 */
#include "services/GDRPPopupCallbacks.h"

#include "foundation/Shown.h"
#include "platform/Settings.h"
#include "services/AdsUtility.h"
#include "services/ConsentStore.h"
#include "services/CustomAnalytics.h"
#include "services/RemoteValues.h"

namespace {
void setActive(const eng::Ref<eng::Object>& o, bool on) { shown::setShown(o.get(), on); }
} // namespace

void GDRPPopupCallbacks::start() {
    // Written only when missing, so the 1 from an earlier OK survives a restart.
    if (!eng::Settings::hasKey(gdrpEnable)) eng::Settings::setInt(gdrpEnable, 0);
    isOpen = true;
}

void GDRPPopupCallbacks::AcceptedButtonClicked() {
    setActive(AccetptButton, false);
    setActive(OkButton, false);
    setActive(AfterAccetpt, true);
    setActive(AfterOk, true);
}

void GDRPPopupCallbacks::OnOkButtonClicked() {
    gameObject()->setActive(false);
    eng::Settings::setInt(gdrpEnable, 1);
    // Must come before initializeThirdParties(): its First_Open event is dropped unless the stored
    // consent already reads 2.
    ConsentStore::set(ConsentStore::kAccepted);
    setActive(Splash_Loading, true);
    initializeThirdParties();
}

void GDRPPopupCallbacks::OnCloseButtonClicked() { gameObject()->setActive(false); }

void GDRPPopupCallbacks::initializeThirdParties() {
    RemoteValues::Instance().iniliaze();
    CustomAnalytics::logDesignEvent("First_Open");
}

void GDRPPopupCallbacks::OnPrivacyButtonClicked() { AdsUtility::openLink(privacyLink); }
