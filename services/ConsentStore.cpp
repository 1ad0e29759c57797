/*
 * Keeps the consent value in the settings and passes each write on to the registered callbacks in
 * token order, which is the order of registration. The value is stored first, so a callback that
 * calls get() sees the new one.
 */
#include "services/ConsentStore.h"

#include <map>

#include "platform/Log.h"
#include "platform/Settings.h"

namespace {
struct Listeners {
    int next = 1;
    std::map<int, std::function<void(int)>> byToken;
};
Listeners& listeners() {
    static Listeners l;
    return l;
}
} // namespace

int ConsentStore::get() { return eng::Settings::getInt(key, kNotAsked); }

void ConsentStore::set(int value) {
    eng::Settings::setInt(key, value);
    eng::log::info("Consent: stored ", value);
    // A listener may remove itself while being told.
    auto copy = listeners().byToken;
    // The lookup in the live map skips a listener that an earlier one removed during this round;
    // one added meanwhile waits for the next set().
    for (auto& [token, fn] : copy)
        if (listeners().byToken.count(token) && fn) fn(value);
}

int ConsentStore::addListener(std::function<void(int)> listener) {
    const int token = listeners().next++;
    listeners().byToken[token] = std::move(listener);
    return token;
}

void ConsentStore::removeListener(int token) { listeners().byToken.erase(token); }
