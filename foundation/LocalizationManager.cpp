/*
 * Loads a language file into a lookup table, switches the menu panels to match and has the text
 * elements swap their English text for the translation. A load parses the whole file before
 * touching any state, then records the choice in GameConstants and the settings, and finally
 * refreshes the collected texts. Those look their words up through the registered manager, so its
 * table must be in place before they are refreshed. Elements that have not started yet skip the
 * refresh and translate themselves in their own start.
 */
#include "foundation/LocalizationManager.h"

#include "foundation/GameConstants.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Settings.h"

namespace {

struct Parsed {
    LocalizationData data;
    std::unordered_map<std::string, std::string> table;
};

// The whole file or nothing: one bad item makes the file unreadable.
std::optional<Parsed> parseLanguage(const std::string& text, std::string& error) {
    try {
        eng::JsonNode root = eng::JsonNode::parse(text);
        eng::JsonNode items = root["items"];
        if (!items.isArray()) throw eng::JsonError(items.path() + ": not a list");
        Parsed out;
        const int n = items.count();
        out.data.items.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            LocalizationItem item{items[i]["key"].asString(), items[i]["value"].asString()};
            // This has to come before the move below, which empties the item's strings. The list
            // keeps repeated keys while the table does not: two items with one key give two list
            // entries and one table entry.
            out.table.emplace(item.key, item.value);   // a repeated key keeps its first value
            out.data.items.push_back(std::move(item));
        }
        return out;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

} // namespace

const std::array<LocalizationManager::Language, 7>& LocalizationManager::languages() {
    static const std::array<Language, 7> table = {{
        {"localizedText_en.json", "localizedText_en"},
        {"localizedText_japanes.json", "localizedText_japanes"},
        {"localizedText_korean.json", "localizedText_korean"},
        {"localizedText_indonesia.json", "localizedText_indonesia"},
        {"localizedText_thai.json", "localizedText_thai"},
        {"localizedText_turkish.json", "localizedText_turkish"},
        {"localizedText_russia.json", "localizedText_russia"},
    }};
    return table;
}

void LocalizationManager::awake() {
    const bool registered = eng::registerSingleton(this, instance);
    // A copy on its way out still sets up the panels of the menu scene it came with.
    collectTexts();
    findMenu();
    if (eng::Settings::getInt(GameConstants::isLanguageSelected, 0) != 0) {
        showPanel(3, false);
    } else {
        showPanel(0, false);
        showPanel(1, false);
        showPanel(2, false);
    }
    // The kept manager applied its language before this menu existed (it was
    // made earlier, in another scene): it applies it to this menu now.
    if (!registered && instance && instance->isLoad && mmu &&
        eng::Settings::getInt(GameConstants::isLanguageSelected, 0) == 1) {
        // The kept manager still holds the texts of the scene it was made in, so it is given this
        // scene's list before it refreshes. It looks up the menu again by itself.
        instance->localText = localText;
        instance->waitForLoadingData();
    }
}

void LocalizationManager::start() {
    if (instance.get() != this) return;
    if (eng::Settings::getInt(GameConstants::isLanguageSelected, 0) == 1) CallingWithSavedLanguage();
}

// There are three outcomes: without a table the key comes back, so the English text stays visible;
// a key found gives its translation; an empty or unknown key gives missingTextString.
std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
    if (key.empty()) return missingTextString;
    if (!localizedText) {
        eng::log::info("Localzation text missing");
        return key;
    }
    auto it = localizedText->find(key);
    return it != localizedText->end() ? it->second : missingTextString;
}

std::string LocalizationManager::translate(const std::string& key) {
    return instance ? instance->GetLocalizedValue(key) : key;
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
    int index = -1;
    const auto& langs = languages();
    for (size_t i = 0; i < langs.size(); ++i)
        if (fileName == langs[i].fileName || fileName == langs[i].resource) index = static_cast<int>(i);
    if (index < 0) {
        eng::log::error("Cannot find file! (unknown language \"", fileName, "\")");
        // Set on failure too: isReady tells that an attempt has ended, while isLoad tells that a
        // language has been applied. Code waiting on isReady would otherwise wait forever after a
        // bad file.
        isReady = true;
        return;
    }
    const Language& lang = langs[static_cast<size_t>(index)];

    // Resolve and read everything first; only a whole, readable file replaces
    // the language in use.
    std::optional<std::string> text = eng::resources::loadText(lang.resource);
    if (!text) {
        eng::log::error("Cannot find file! (", lang.resource, ")");
        isReady = true;
        return;
    }
    std::string error;
    std::optional<Parsed> parsed = parseLanguage(*text, error);
    if (!parsed) {
        eng::log::error("Cannot read language file ", lang.resource, ": ", error);
        isReady = true;
        return;
    }

    // The index is the position in languages(), and LocalizedTextRecommend uses it to pick its
    // picture, so reordering that table means reordering the pictures as well.
    GameConstants::selectedLanguage = index;
    eng::Settings::setInt(GameConstants::isLanguageSelected, 1);
    localizedText = std::move(parsed->table);
    LData = std::move(parsed->data);
    eng::Settings::setString(GameConstants::isSeletedLanguage, lang.fileName);
    waitForLoadingData();
    isReady = true;
}

void LocalizationManager::CallingWithSavedLanguage() {
    LoadLocalizedText(eng::Settings::getString(GameConstants::isSeletedLanguage, ""));
}

void LocalizationManager::waitForLoadingData() {
    isLoad = true;
    findMenu();
    showPanel(0, true);
    showPanel(1, true);
    // The function is tested before the call because calling an empty std::function throws.
    if (mmu && mmu->consentStepPending && mmu->consentStepPending()) showPanel(2, true);
    showPanel(3, false);
    // Iterates over a copy, so the loop stays valid even if the member list changes during the
    // refresh.
    auto texts = localText;
    for (auto& t : texts)
        if (t) t->changeText();
}

void LocalizationManager::chandobject() {
    collectTexts();
    findMenu();
    showPanel(0, false);
    showPanel(1, false);
    showPanel(2, false);
    showPanel(3, true);
}

void LocalizationManager::collectTexts() {
    localText.clear();
    for (LocalizedText* t : eng::world().findObjectsOfType<LocalizedText>()) localText.emplace_back(t);
}

void LocalizationManager::findMenu() { mmu = eng::world().findObjectOfType<LanguageMenu>(true); }

// Does nothing without a menu or with an empty slot. The slot itself is not checked and must be 0
// to 3.
void LocalizationManager::showPanel(size_t slot, bool on) const {
    if (!mmu) return;
    if (eng::Object* panel = mmu->Objectsforchqange[slot].get()) panel->setActive(on);
}

// ---------------------------------------------------------------- text components

eng::Text* LocalizedText::element() const {
    return gameObject() ? gameObject()->getComponent<eng::Text>() : nullptr;
}

void LocalizedText::awake() {
    if (eng::Text* t = element()) {
        Defaltkey = t->text;
        t->bestFit = true;
    }
}

// Before start has run, the text must stay English, because start uses it as the key. Later
// enabling restores the translation of the authored text, replacing whatever was written in
// between.
void LocalizedText::onEnable() {
    eng::Text* t = element();
    if (!t) return;
    t->raycastTarget = false;
    if (isstartrun) t->text = LocalizationManager::translate(Defaltkey);
}

void LocalizedText::start() {
    isstartrun = true;
    eng::Text* t = element();
    if (!t) return;
    key = t->text;
    if (LocalizationManager::instance && LocalizationManager::instance->isLoad)
        t->text = LocalizationManager::translate(t->text);
}

// Write the English text into the element before each call. A second call without that would look
// up the translation as a key and normally end in missingTextString.
void LocalizedText::updateText() {
    eng::Text* t = element();
    if (!t) return;
    key = t->text;
    // Not started yet: its start-up step translates the text it holds then;
    // translating now as well would look up the translation itself.
    if (!isstartrun) return;
    t->text = LocalizationManager::translate(key);
}

// Uses the authored text because the element may already show another language, which is no key in
// the new table.
void LocalizedText::changeText() {
    if (!isstartrun) return;
    if (eng::Text* t = element()) t->text = LocalizationManager::translate(Defaltkey);
}

eng::Text* LocalizedTextAssets::element() const {
    return gameObject() ? gameObject()->getComponent<eng::Text>() : nullptr;
}

void LocalizedTextAssets::start() {
    if (eng::Text* t = element()) key = t->text;
}

void LocalizedTextAssets::updateText() {
    eng::Text* t = element();
    if (!t) return;
    key = t->text;
    t->text = LocalizationManager::translate(key);
}

void LocalizedTextAssets::showText() { updateText(); }

void LocalizedTextRecommend::start() {
    auto* image = gameObject() ? gameObject()->getComponent<eng::Image>() : nullptr;
    const int lang = GameConstants::selectedLanguage;
    // An index outside the seven pictures leaves the image as it was.
    if (image && lang >= 0 && lang < static_cast<int>(recommended.size()))
        image->sprite = recommended[static_cast<size_t>(lang)];
}

void LocalizedTextRecommended::start() {
    auto* t = gameObject() ? gameObject()->getComponent<eng::Text>() : nullptr;
    if (!t) return;
    key = t->text;
    // Runs once, so a language loaded later does not reach this text.
    t->text = LocalizationManager::translate(t->text);
    t->fontSize = 10;
}
