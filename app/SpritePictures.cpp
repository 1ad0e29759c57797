/*
 * Turns a sprite name into an emoji or a colour code by way of one constant table. emojiFor first
 * looks for a row spelled exactly like the name, then goes through the table again with case,
 * underscores and spaces removed, keeping the longest row that fits. lower() makes the joined form
 * that long rows are searched in, and words() the split form that short rows are compared with.
 * Where two rows fit equally well the earlier one wins, so the order of the rows is part of the
 * result. Nothing is stored between calls.
 */
#include "app/SpritePictures.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace app {
namespace {

// Both pointers are to string literals, which live as long as the program. Despite its name, emoji
// may also hold a colour code such as "#9a6a43" or "o#fbfbfb".
struct Row { const char* name; const char* emoji; };

// Sprite name (or a part of one) -> picture; underscores and case do not count
// unless a row names the sprite letter for letter. Longer names win over shorter ones
// they contain ("pancake" over "cake"); names under four letters match only a
// whole word of the sprite's name ("Pie", "TeaCup", not "steak").
const std::vector<Row> kPictures = {
    // --- panels and surfaces: flat colours ("#rrggbb" or "#rrggbbaa" a rectangle, "o#..." an ellipse)
    {"wall_0", "#f3dfb8"}, {"wall_1", "#d9ecd0"}, {"wall_2", "#f6d3d8"}, {"wall_3", "#d4e2f4"},
    {"counter", "#9a6a43"}, {"panel_topbar", "#4a3326"}, {"panel_white", "#fffdf8"}, {"panel_slot", "#efe6d6"},
    {"panel_frame", "#3a2a20"}, {"panel_barback", "#5a4638"}, {"panel_dialogue", "#fff4dc"},
    {"panel_loading", "#2a211c"}, {"panel_dim", "#000000a0"}, {"button_green", "#4cc35a"}, {"button_red", "#e0533d"}, {"button_grey", "#9a9a9a"},
    {"tab_selected", "#f2b33a"}, {"tab_plain", "#b8ab98"},
    {"combo_ring", "o#ffc83a"}, {"counter_2", "#7d5a3c"}, {"panel_hint", "#fff4dc"},
    {"level_stone_done", "o#f2b33a"}, {"level_stone_open", "o#4cc35a"}, {"level_stone_locked", "o#8a8078"},
    {"star_empty", "o#d8cfc0"}, {"map_player", "🧑‍🍳"}, {"map_world_0", "#d9ecd0"}, {"map_world_1", "#f3dfb8"}, {"map_world_2", "#f6d3d8"},
    {"map_world_3", "#fde7c4"}, {"map_world_4", "#e6d4f4"}, {"map_world_5", "#d4e2f4"}, {"map_world_6", "#f4e4d4"},
    {"map_world_7", "#dcdcdc"}, {"panel_breakfast", "#fde7c4"}, {"holder_spot", "o#e6d2ad"}, {"tutorial_glow", "o#fff27a70"}, {"panel", "#e8dcc6"}, {"bar_green", "#4cc35a"}, {"bar_fill", "#ffc83a"},
    {"bar", "#4cc35a"}, {"mark_spent", "o#8c8c8c"}, {"timer_fill", "o#4cc35a"}, {"fire_fill", "o#ff6a2a"},
    {"grill", "#3b3b3f"}, {"pan", "o#5a5f6b"}, {"stove", "#3b3b3f"}, {"Plate", "o#fbfbfb"}, {"plate", "🍽️"},
    // --- burgers and hot dogs
    {"burger", "🍔"}, {"V-T", "🍔"}, {"bun_store", "🧺"}, {"bun_bottom", "🫓"}, {"bun_top", "🍞"}, {"bun", "🍞"},
    {"patty", "🥩"}, {"patty_raw", "🥩"}, {"patty_cooked", "🍖"}, {"patty_plate", "🍖"}, {"patty_burnt", "🪨"},
    {"hotdog", "🌭"}, {"V-P", "🌭"}, {"sausage", "🌭"}, {"sausage_bun", "🌭"}, {"tomato", "🍅"}, {"ketchup", "🥫"}, {"lettuce", "🥬"},
    {"hotdog_sauce", "🫙"}, {"hotdog_plate", "o#e3e9ef"}, {"hotdog_plate_long", "o#e3e9ef"}, {"sausage_bun_store", "🌭"},
    // --- cakes, pies, sweets
    {"pancake", "🥞"}, {"cake", "🍰"}, {"cupcake", "🧁"}, {"cake_slice", "🍰"}, {"pie", "🥧"}, {"waffle", "🧇"},
    {"wafle", "🧇"}, {"cream", "🍦"}, {"ice_cream", "🍨"}, {"strawberry", "🍓"}, {"berry", "🫐"},
    {"chocolate", "🍫"}, {"honey", "🍯"}, {"jalebi", "🥨"}, {"kheer", "🍮"}, {"gulab_jamun", "🍡"},
    {"sweet", "🍬"}, {"sheera", "🍮"}, {"donut", "🍩"},
    // A cake or dosa lying on a plate shows itself, not the plate.
    {"cake_plate", "🍰"}, {"dosa_plate", "🌯"}, {"chutney", "🫙"},
    // --- other kitchens' dishes and add-ons
    {"fish", "🐟"}, {"fish_raw", "🐟"}, {"fish_cooked", "🍤"}, {"fish_plate", "🍤"}, {"fish_burnt", "🪨"},
    {"egg", "🍳"}, {"egg_raw", "🥚"}, {"egg_burnt", "🪨"}, {"fries", "🍟"}, {"chicken", "🍗"},
    {"shashlik", "🍢"}, {"skewer", "🍢"}, {"kebab", "🍢"}, {"kabab", "🍢"}, {"fried_rice", "🍚"}, {"rice", "🍚"},
    {"mandi", "🍛"}, {"curry", "🍛"}, {"dosa", "🌯"}, {"shawarma", "🌯"}, {"wrap", "🌯"}, {"poori", "🫓"},
    {"paratha", "🫓"}, {"pratha", "🫓"}, {"naan", "🫓"}, {"bread", "🍞"}, {"bhaji", "🧆"}, {"hummus", "🥣"},
    {"gol_gappa", "🥟"}, {"meat", "🍖"}, {"bacon", "🥓"}, {"toast", "🍞"}, {"butter", "🧈"}, {"cheese", "🧀"},
    {"onion", "🧅"}, {"salad", "🥗"}, {"sauce", "🥫"}, {"bbq", "🍖"},
    // Add-ons that share a kitchen with one of the same kind read apart.
    {"mandi_salad", "🥒"}, {"poori_sauce", "🥫"}, {"shawarma_sauce", "🧄"},
    // --- the further stoves and their items: raw, cooked, burnt
    {"cake_oven", "#6b4f3a"}, {"oil_fryer", "o#c9a227"}, {"tawa", "o#2b2b2b"}, {"wok", "o#2f2f33"},
    {"rice_cooker", "o#cfd4da"}, {"cooker_rim", "#9aa0a6"}, {"cooker_lid", "o#b0b6bc"},
    {"shawarma_machine", "#8a8f96"}, {"bhaji_pot", "o#8a5a3a"}, {"steam", "♨️"},
    {"pancake_raw", "🥣"}, {"pancake_cooked", "🥞"}, {"pancake_burnt", "🪨"},
    {"cake_raw", "🥣"}, {"cake_cooked", "🍰"}, {"cake_burnt", "🪨"},
    {"shashlik_raw", "🥩"}, {"shashlik_cooked", "🍢"}, {"shashlik_burnt", "🪨"},
    {"fried_rice_raw", "🌾"}, {"fried_rice_cooked", "🍚"}, {"fried_rice_burnt", "🪨"},
    {"kebab_raw", "🥩"}, {"kebab_cooked", "🍢"}, {"kebab_burnt", "🪨"},
    {"pratha_raw", "⚪"}, {"pratha_cooked", "🫓"}, {"pratha_burnt", "🪨"},
    {"mandi_meat_raw", "🍗"}, {"mandi_meat_cooked", "🍖"}, {"mandi_meat_burnt", "🪨"},
    {"mandi_rice_raw", "🌾"}, {"mandi_rice_cooked", "🍚"}, {"mandi_rice_burnt", "🪨"},
    {"bhaji_raw", "🥔"}, {"bhaji_cooked", "🧆"}, {"bhaji_burnt", "🪨"},
    {"dosa_raw", "🍚"}, {"dosa_batter", "🥣"}, {"dosa_cooked", "🌯"}, {"dosa_burnt", "🪨"},
    {"jalebi_raw", "🍯"}, {"jalebi_cooked", "🥨"}, {"jalebi_burnt", "🪨"},
    {"poori_raw", "⚪"}, {"poori_cooked", "🫓"}, {"poori_burnt", "🪨"},
    {"shawarma_bread_raw", "🥙"}, {"shawarma_bread_cooked", "🫓"}, {"shawarma_bread_burnt", "🪨"},
    {"shawarma_meat_raw", "🥓"}, {"shawarma_meat_cooked", "🍖"}, {"shawarma_meat_burnt", "🪨"},
    // --- drinks
    {"juice", "🧃"}, {"soda", "🥤"}, {"cola", "🥤"}, {"coffee", "☕"}, {"tea", "🍵"}, {"milk", "🥛"},
    {"lassi", "🥛"}, {"sugar_cane", "🎋"}, {"glass", "🥛"}, {"cup", "☕"}, {"jug", "🫖"},
    // --- kitchen things
    {"oven", "🔥"}, {"fryer", "🍟"}, {"fire", "🔥"}, {"burn", "🔥"}, {"burn_smoke", "🔥"}, {"smoke", "💨"},
    {"dish", "🍽️"}, {"tray", "🍽️"}, {"bin", "🗑️"}, {"trash", "🗑️"}, {"machine", "⚙️"}, {"mixer", "🌀"},
    {"cooker", "🍲"}, {"pot", "🍲"}, {"knife", "🔪"}, {"table", "🪑"},
    // --- people and moods
    {"customer", "🧑"}, {"girl", "👧"}, {"woman", "👩"}, {"man", "👨"}, {"old", "🧓"}, {"boy", "👦"},
    {"happy", "😊"}, {"smile", "🙂"}, {"angry", "😠"}, {"sad", "😞"}, {"heart", "❤️"}, {"patience", "❤️"},
    {"bubble", "💬"}, {"order", "💬"}, {"think", "💭"},
    // --- interface
    {"coin", "🪙"}, {"money", "🪙"}, {"gem", "💎"}, {"diamond", "💎"}, {"energy", "⚡"}, {"key", "🔑"},
    {"timer", "⏱️"}, {"burn_timer", "⏲️"}, {"clock", "⏱️"}, {"star", "⭐"}, {"lock", "🔒"}, {"unlock", "🔓"},
    {"gift", "🎁"}, {"trophy", "🏆"}, {"medal", "🏅"}, {"icon_achievement", "🎖️"}, {"spin_wheel", "o#2a9d8f"}, {"play", "▶️"}, {"pause", "⏸️"}, {"home", "🏠"},
    {"settings", "⚙️"}, {"close", "❌"}, {"cross", "❌"}, {"tick", "✅"}, {"ok", "✅"}, {"retry", "🔁"},
    {"restart", "🔁"}, {"next", "⏭️"}, {"back", "⬅️"}, {"sound", "🔊"}, {"music", "🎵"}, {"mute", "🔇"},
    {"shop", "🛒"}, {"upgrade", "⬆️"}, {"ad", "📺"}, {"video", "📺"}, {"map", "🗺️"}, {"level", "🚩"},
    {"boost_1", "🧯"}, {"boost_2", "⚡"}, {"boost_3", "😊"}, {"boost_4", "💰"}, {"boost_armed", "✅"},
    {"boost", "🚀"}, {"power_up", "🚀"}, {"combo", "💥"}, {"bell", "🛎️"}, {"hand", "👆"}, {"arrow", "👇"},
    {"pointer", "👆"}, {"restaurant", "🏪"}, {"kitchen", "🏪"},
};

// Only underscores and spaces are dropped, so "Patty_Stove 2" becomes "pattystove2" while "V-T"
// keeps its hyphen as "v-t". The lengths that emojiFor compares are lengths of this form:
// "gol_gappa" counts as 8.
std::string lower(const std::string& s) {
    std::string out;
    // The loop variable is an unsigned char because std::tolower is undefined for negative values,
    // which the bytes of non-ASCII text can be where char is signed.
    for (unsigned char c : s) if (c != '_' && c != ' ') out += static_cast<char>(std::tolower(c));
    return out;
}

// "PattyStove_2" -> patty, stove, 2.
std::vector<std::string> words(const std::string& s) {
    // Starts with one empty word so that out.back() is valid from the first character on. An empty
    // name therefore gives one empty word, not an empty list.
    std::vector<std::string> out(1);
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const bool sep = c == '_' || c == ' ' || c == '-' || c == '.';
        // Breaks only where a capital follows a small letter: "TeaCup" gives tea and cup, but
        // "BBQSauce" stays the single word bbqsauce, because the S follows a capital.
        const bool camel = i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(s[i - 1]));
        // Breaks on the way into a number and out of it: "Pie2Go" gives pie, 2, go. std::isdigit
        // may return any nonzero value for a digit, so both results are reduced to true or false
        // before they are compared.
        const bool digit = i > 0 && (std::isdigit(c) != 0) != (std::isdigit(static_cast<unsigned char>(s[i - 1])) != 0);
        // The test for an empty last word keeps several breaks in a row from adding blanks. In
        // "Stove_2" the underscore opens a new word, and the change to a digit right after it
        // finds that word still empty and uses it. A separator at the end does leave an empty last
        // word, which no row can match.
        if ((sep || camel || digit) && !out.back().empty()) out.emplace_back();
        if (!sep) out.back() += static_cast<char>(std::tolower(c));
    }
    return out;
}

} // namespace

std::string emojiFor(const std::string& sprite) {
    // "Patty@2": a variant of the "Patty" picture.
    const std::string base = sprite.substr(0, sprite.find('@'));
    // Without an '@' the whole name is the base. An empty name, or one that begins with '@',
    // leaves nothing to look up and gets no picture.
    if (base.empty()) return {};
    const std::string key = lower(base);
    const auto parts = words(base);
    const Row* best = nullptr;
    size_t bestLen = 0;
    // This pass has to finish before the looser one starts. In a single loop "plate" would reach
    // the row "Plate" first, equal once case is dropped, and come back as an ellipse instead of
    // 🍽️.
    for (const Row& r : kPictures)
        if (base == r.name) return r.emoji;   // same case first: "Plate" is not "plate"
    for (const Row& r : kPictures) {
        const std::string n = lower(r.name);
        // A row equal to the whole name ends the search, as no row found inside the name could be
        // longer. "PLATE" has no exact row and stops here at "Plate", the earlier of the two.
        if (n == key) return r.emoji;
        // Skipping equal lengths too is what lets the earlier row win: "TeaCup" matches tea and
        // cup, three letters each, and gets 🍵 because tea comes first.
        if (n.size() <= bestLen) continue;
        // The limit of four applies to the shortened name. words() cuts at hyphens, so the rows
        // "V-T" and "V-P", three characters long, are never found as a word and match whole names
        // only.
        const bool hit = n.size() >= 4 ? key.find(n) != std::string::npos
                                       : std::find(parts.begin(), parts.end(), n) != parts.end();
        // For "ChocolateCake" the row cake (4) is taken first, chocolate (9) then replaces it, and
        // cola (4), which also lies inside "chocolate", is passed over by the length test. The
        // result is 🍫.
        if (hit) { best = &r; bestLen = n.size(); }
    }
    // The empty string tells callers that nothing fits; stateJson reports such a sprite as "tile".
    return best ? best->emoji : std::string();
}

} // namespace app
