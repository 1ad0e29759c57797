/*
 * Turns the store page, the feedback mail and plain links into URLs that leave by openLink, where
 * a URL is recorded only if the opener reports success. Subject and body are escaped before they
 * join the mailto query.
 */
#include "services/AdsUtility.h"

#include <cctype>
#include <cstdio>

#include "platform/Log.h"
#include "platform/UrlOpener.h"

void AdsUtility::openLink(const std::string& url) {
    if (eng::url::open(url)) openedUrls.push_back(url);
}

void AdsUtility::openRateApp() { openLink(storeAddress + appIdentifier); }

void AdsUtility::sendFeedbackEmail(const std::string& address) {
    const std::string subject = "Issues With: " + productName + " Platform: " + platformName;
    const std::string body = "Please Type Your Feedback Below";
    openLink("mailto:" + address + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body));
}

std::string AdsUtility::MyEscapeURL(const std::string& url) {
    std::string out;
    // unsigned char keeps bytes above 127 non-negative, as isalnum requires and as the two hex
    // digits need: ':' comes out as "%3A", and these three characters plus the terminator fill hex
    // exactly.
    for (unsigned char c : url) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";
        } else {
            char hex[4] = {0, 0, 0, 0};
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

void AdsUtility::log(const std::string& msg) { eng::log::info("KitchenRush: ", msg); }
