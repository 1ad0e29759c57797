#pragma once
// The player's privacy choice, stored as "ConsentValue" (0 not asked,
// 1 declined, 2 accepted). Every write goes through set(), which stores the
// value and then tells the listeners (the ads facade), since the settings
// store has no change events. Analytics reads the stored value at each report.
#include <functional>
#include <string>

class ConsentStore {
public:
    ConsentStore() = delete;
    static inline const std::string key = "ConsentValue";
    static constexpr int kNotAsked = 0;
    static constexpr int kDeclined = 1;
    static constexpr int kAccepted = 2;

    static int get();
    static void set(int value);
    // Returns a token for removeListener.
    static int addListener(std::function<void(int)> listener);
    static void removeListener(int token);
};
