/*
 * Builds per-item setting names, lists the key fields by expanding the header's macro table, and
 * bumps stored counters.
 */
#include "foundation/GameConstants.h"

#include <limits>

#include "platform/Settings.h"

std::string GameConstants::key(std::string_view base, int64_t suffix) {
    std::string k(base);
    k += std::to_string(suffix);
    return k;
}

std::string GameConstants::key(std::string_view base, std::string_view suffix) {
    std::string k(base);
    k += suffix;
    return k;
}

const std::vector<GameConstants::KeyField>& GameConstants::keyFields() {
#define KR_KEY_ROW(field, text) {#field, &GameConstants::field},
    static const std::vector<KeyField> rows = {KR_ALL_KEYS(KR_KEY_ROW)};
#undef KR_KEY_ROW
    return rows;
}

int32_t GameConstants::addToStoredCount(const std::string& key) {
    const int32_t now = eng::Settings::getInt(key, 0);
    // Signed overflow is undefined, so a count of 2147483647 is written back unchanged, while 41
    // becomes 42.
    const int32_t next = now == std::numeric_limits<int32_t>::max() ? now : now + 1;
    eng::Settings::setInt(key, next);
    return next;
}
