#pragma once
// The game's ways out to the web: the store page for rating, a prepared
// feedback e-mail and the menus' links, all through the platform's opener
// (https and mailto only), each kept in `openedUrls` once handed on.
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
    // Every link of the game goes through here (recorded, see above).
    static void openLink(const std::string& url);
    // The debug log of the analytics and consent code, behind one prefix.
    static void log(const std::string& msg);
};
