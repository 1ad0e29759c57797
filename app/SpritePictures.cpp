#include "app/SpritePictures.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace app {
namespace {

struct Row { const char* name; const char* emoji; };

// Sprite name (or a part of one) -> picture. Longer names win over shorter ones
// they contain ("pancake" over "cake"); names under four letters match only a
// whole word of the sprite's name ("Pie", "TeaCup", not "steak").
const std::vector<Row> kPictures = {
    // burgers and hot dogs
    {"burger", "🍔"}, {"V-T", "🍔"}, {"patty", "🥩"}, {"bun", "🍞"}, {"hotdog", "🌭"}, {"V-P", "🌭"},
    {"sausage", "🌭"}, {"tomato", "🍅"}, {"ketchup", "🥫"}, {"lettuce", "🥬"}, {"hotdogsauce", "🫙"},
    // cakes, pies, sweets
    {"pancake", "🥞"}, {"cake", "🍰"}, {"cupcake", "🧁"}, {"pie", "🥧"}, {"waffle", "🧇"}, {"cream", "🍦"},
    {"icecream", "🍨"}, {"strawberry", "🍓"}, {"berry", "🫐"}, {"chocolate", "🍫"}, {"honey", "🍯"},
    {"jalebi", "🥨"}, {"kheer", "🍮"}, {"gulabjamun", "🍡"}, {"sweet", "🍬"}, {"sheera", "🍮"}, {"donut", "🍩"},
    // mains from other kitchens
    {"fish", "🐟"}, {"egg", "🍳"}, {"fries", "🍟"}, {"chicken", "🍗"}, {"shashlik", "🍢"}, {"skewer", "🍢"},
    {"kebab", "🍢"}, {"friedrice", "🍚"}, {"rice", "🍚"}, {"mandi", "🍛"}, {"curry", "🍛"}, {"dosa", "🌯"},
    {"shawarma", "🌯"}, {"wrap", "🌯"}, {"poori", "🫓"}, {"paratha", "🫓"}, {"pratha", "🫓"}, {"naan", "🫓"},
    {"bread", "🍞"}, {"bhaji", "🧆"}, {"hummus", "🥣"}, {"golgappa", "🥟"}, {"meat", "🍖"}, {"bacon", "🥓"},
    {"toast", "🍞"}, {"butter", "🧈"}, {"cheese", "🧀"}, {"onion", "🧅"}, {"salad", "🥗"}, {"sauce", "🥫"},
    {"bbq", "🍖"},
    // drinks
    {"juice", "🧃"}, {"soda", "🥤"}, {"cola", "🥤"}, {"coffee", "☕"}, {"tea", "🍵"}, {"milk", "🥛"},
    {"lassi", "🥛"}, {"sugarcane", "🎋"}, {"glass", "🥛"}, {"cup", "☕"}, {"jug", "🫖"},
    // kitchen things
    {"stove", "🍳"}, {"pan", "🍳"}, {"grill", "♨️"}, {"oven", "🔥"}, {"fryer", "🍟"}, {"fire", "🔥"},
    {"burn", "🔥"}, {"smoke", "💨"}, {"plate", "🍽️"}, {"tray", "🍽️"}, {"bin", "🗑️"}, {"trash", "🗑️"},
    {"dustbin", "🗑️"}, {"machine", "⚙️"}, {"mixer", "🌀"}, {"cooker", "🍲"}, {"pot", "🍲"}, {"knife", "🔪"},
    {"table", "🪑"}, {"counter", "🪵"},
    // people and moods
    {"customer", "🧑"}, {"girl", "👧"}, {"woman", "👩"}, {"man", "👨"}, {"old", "🧓"}, {"boy", "👦"},
    {"happy", "😊"}, {"smile", "🙂"}, {"angry", "😠"}, {"sad", "😞"}, {"heart", "❤️"}, {"patience", "❤️"},
    {"bubble", "💬"}, {"order", "💬"}, {"think", "💭"},
    // interface
    {"coin", "🪙"}, {"money", "🪙"}, {"gem", "💎"}, {"diamond", "💎"}, {"energy", "⚡"}, {"key", "🔑"},
    {"timer", "⏱️"}, {"clock", "⏱️"}, {"star", "⭐"}, {"lock", "🔒"}, {"unlock", "🔓"}, {"gift", "🎁"},
    {"trophy", "🏆"}, {"medal", "🏅"}, {"play", "▶️"}, {"pause", "⏸️"}, {"home", "🏠"}, {"settings", "⚙️"},
    {"close", "❌"}, {"cross", "❌"}, {"tick", "✅"}, {"ok", "✅"}, {"retry", "🔁"}, {"restart", "🔁"},
    {"next", "⏭️"}, {"back", "⬅️"}, {"sound", "🔊"}, {"music", "🎵"}, {"mute", "🔇"}, {"shop", "🛒"},
    {"upgrade", "⬆️"}, {"ad", "📺"}, {"video", "📺"}, {"map", "🗺️"}, {"level", "🚩"}, {"boost", "🚀"},
    {"powerup", "🚀"}, {"combo", "💥"}, {"bell", "🛎️"}, {"hand", "👆"}, {"arrow", "👇"}, {"pointer", "👆"},
    {"restaurant", "🏪"}, {"kitchen", "🏪"},
};

std::string lower(const std::string& s) {
    std::string out;
    for (unsigned char c : s) if (c != '_' && c != ' ') out += static_cast<char>(std::tolower(c));
    return out;
}

// "PattyStove_2" -> patty, stove, 2.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out(1);
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const bool sep = c == '_' || c == ' ' || c == '-' || c == '.';
        const bool camel = i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(s[i - 1]));
        const bool digit = i > 0 && (std::isdigit(c) != 0) != (std::isdigit(static_cast<unsigned char>(s[i - 1])) != 0);
        if ((sep || camel || digit) && !out.back().empty()) out.emplace_back();
        if (!sep) out.back() += static_cast<char>(std::tolower(c));
    }
    return out;
}

} // namespace

std::string emojiFor(const std::string& sprite) {
    if (sprite.empty()) return {};
    const std::string key = lower(sprite);
    const auto parts = words(sprite);
    const Row* best = nullptr;
    size_t bestLen = 0;
    for (const Row& r : kPictures) {
        const std::string n = lower(r.name);
        if (n == key) return r.emoji;
        if (n.size() <= bestLen) continue;
        const bool hit = n.size() >= 4 ? key.find(n) != std::string::npos
                                       : std::find(parts.begin(), parts.end(), n) != parts.end();
        if (hit) { best = &r; bestLen = n.size(); }
    }
    return best ? best->emoji : std::string();
}

} // namespace app
