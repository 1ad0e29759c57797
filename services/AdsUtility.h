#pragma once
// The rate dialogue's two ways out of the game: the store page for rating and
// a prepared feedback e-mail. No web address is really opened yet: each is
// written to the log and kept in `openedUrls`.
#include <string>
#include <vector>

class AdsUtility {
public:
    // Configuration.
    static inline std::string storeAddress = "https://store.example.com/apps/details?id=";
    static inline std::string appIdentifier = "com.kitchenrush.game";
    static inline std::string productName = "Kitchen Rush";
    static inline std::string platformName = "Desktop";
    static inline std::string supportEmail = "support@kitchenrush.example";

    static inline std::vector<std::string> openedUrls;

    static void openRateApp();
    static void sendFeedbackEmail(const std::string& address);
    // Form-style escape with the spaces as "%20" (mail apps show a "+" as it is).
    static std::string MyEscapeURL(const std::string& url);

private:
    static void openURL(const std::string& url);
};
