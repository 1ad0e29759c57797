/*
 * Shows the policy panel and records the player's answer. onEnable decides from firstRunOnly and
 * the stored value whether to load the text, by download or directly through showText, which also
 * reveals the buttons. Accept and Decline write through ConsentStore, so its listeners hear the
 * choice before the final step, which only logs the value.
 */
#include "services/Consent.h"

#include "foundation/Shown.h"
#include "platform/AppInfo.h"
#include "platform/Log.h"
#include "platform/WebClient.h"
#include "services/AdsUtility.h"
#include "services/ConsentStore.h"

namespace {
void show(eng::Ref<eng::Object>& o, bool on) { shown::setShown(o.get(), on); }
} // namespace

bool Consent::isPlainPolicyText(const std::string& text) {
    // A case-sensitive substring search, so longer words count too: "ahead" contains "head" and
    // rejects the text.
    for (const char* word : {"head", "div", "element", "script"})
        if (text.find(word) != std::string::npos) return false;
    return true;
}

void Consent::onEnable() {
    if (Heading) Heading->text = "Consent Required!";
    appPackage = eng::app::info().identifier;
    const int value = getConsentValue();
    // An undecided or accepted value loads the text only on the first showing of a run; a declined
    // one loads it on each showing.
    if (firstRunOnly || value == ConsentStore::kDeclined) {
        firstRunOnly = false;
        if (eng::net::reachable()) GetTextFromWWW();
        else showText();
    }
    if (value == ConsentStore::kAccepted) gameObject()->setActive(false);
    InitEveryThingAfterConsent(value);
}

void Consent::onApplicationQuit() { firstRunOnly = true; }

void Consent::showText() {
    if (mText) mText->text = PolicyText;
    show(AcceptButton, true);
    show(DeclineButton, true);
    show(PrivacyPolicyButton, true);
}

void Consent::GetTextFromWWW() { startCoroutine(getTextFromWeb()); }

// An empty link, a refused address and a failed download all still end in showText, so the player
// gets a text and the buttons to choose with.
eng::Routine Consent::getTextFromWeb() {
    if (request_ && !request_->isDone()) request_->abort();
    request_.reset();
    if (privacyTextLink.empty()) {
        showText();
        co_return;
    }
    // Only https (and this machine's own server): the text is shown to the player as it comes.
    if (const std::string why = eng::net::refusal(privacyTextLink); !why.empty()) {
        eng::log::info("There was no fetch of the policy text: ", why);
        showText();
        co_return;
    }
    // The local shared pointer keeps this request alive for the waiting coroutine even when a
    // later call resets request_.
    auto request = eng::net::get(privacyTextLink);
    request_ = request;
    // Built before the co_await: a capturing temporary inside it is not safe with this compiler.
    auto done = eng::waitUntil([request] { return request->isDone(); });
    co_await done;
    if (!request->ok()) {
        eng::log::info("There was an error fetching the policy text: ", request->error());
    } else if (isPlainPolicyText(request->bytes())) {
        // Replaces the member, so a later offline showing uses the last accepted download.
        PolicyText = request->bytes();
    } else {
        eng::log::info("The policy text is a web page; the built-in text stays");
    }
    showText();
}

int Consent::getConsentValue() {
    const int value = ConsentStore::get();
    eng::log::info("Consent Value is ", value);
    return value;
}

void Consent::setContentValue(int status) { ConsentStore::set(status); }

void Consent::ConsentAccepted() {
    setContentValue(ConsentStore::kAccepted);
    gameObject()->setActive(false);
    eng::log::info("Consent Accepted.");
    InitEveryThingAfterConsent(ConsentStore::kAccepted);
}

void Consent::ConsentDeclined() {
    setContentValue(ConsentStore::kDeclined);
    gameObject()->setActive(false);
    eng::log::info("Consent Declined.");
    InitEveryThingAfterConsent(ConsentStore::kDeclined);
}

void Consent::PrivacyPolicy() { AdsUtility::openLink(privacyLink); }

void Consent::InitEveryThingAfterConsent(int ConsentValue) {
    eng::log::info("Consent: services run with consent value ", ConsentValue);
}
