#pragma once
// UI texts in the chosen language. Texts are authored in English on the
// elements; a language file maps each English text (the key) to its
// translation, and the text components below swap them at the right moments.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Ui.h"
#include "platform/World.h"

class LocalizedText;

// What the manager reaches of the menu scene, filled by the menu's controller:
// the four panels it switches ([0] and [1] the main-menu panels, [2] the panel
// shown after the language choice while privacy consent is missing, [3] the
// language chooser) and whether that consent step is still to come.
class LanguageMenu : public eng::Behaviour<LanguageMenu> {
public:
    std::array<eng::Ref<eng::Object>, 4> Objectsforchqange{};
    std::function<bool()> consentStepPending;
};

struct LocalizationItem {
    std::string key;
    std::string value;
};

struct LocalizationData {
    std::vector<LocalizationItem> items;
};

class LocalizationManager : public eng::Behaviour<LocalizationManager> {
public:
    static inline eng::Ref<LocalizationManager> instance;

    LocalizationData LData;
    // Absent until a language has been loaded.
    std::optional<std::unordered_map<std::string, std::string>> localizedText;
    std::string missingTextString = "Localized text not found";
    bool isLoad = false;
    bool isReady = false;
    eng::Ref<LanguageMenu> mmu;
    std::vector<eng::Ref<LocalizedText>> localText;

    // Scene references the manager's operations do not use.
    eng::Ref<eng::Object> loading;
    eng::Ref<eng::Object> selectLanguage;
    eng::Ref<eng::Object> CrossBtn;
    std::vector<eng::Ref<eng::Object>> objs;
    int32_t countNo = 0;

    void awake() override;
    void start() override;

    std::string GetLocalizedValue(const std::string& key) const;
    // Loads a language by its file name ("localizedText_en.json" ...; the bare
    // resource name is accepted too). A language that cannot be found or read
    // changes nothing: the previous language stays in use.
    void LoadLocalizedText(const std::string& fileName);
    void CallingWithSavedLanguage();
    void waitForLoadingData();
    void chandobject();
    bool GetIsReady() const { return isReady; }

    // The translation through the registered manager; the text itself when
    // there is none.
    static std::string translate(const std::string& key);

    struct Language { const char* fileName; const char* resource; };
    static const std::array<Language, 7>& languages();

private:
    void collectTexts();
    void findMenu();
    void showPanel(size_t slot, bool on) const;
};

// A text element translated from its authored English text.
class LocalizedText : public eng::Behaviour<LocalizedText> {
public:
    std::string key;          // the text last translated
    std::string Defaltkey;    // the authored text, taken on waking
    bool isstartrun = false;
    eng::Ref<eng::Text> text;   // scene reference; the element's own text is what is translated

    void awake() override;
    void onEnable() override;
    void start() override;
    // Translates whatever English text the element holds now.
    void updateText();
    // Translates the authored text again (after a language change).
    void changeText();

private:
    eng::Text* element() const;
};

// Translated only when asked.
class LocalizedTextAssets : public eng::Behaviour<LocalizedTextAssets> {
public:
    std::string key;
    void start() override;
    void updateText();
    void showText();
private:
    eng::Text* element() const;
};

// Shows the picture of the language chosen at its start-up.
class LocalizedTextRecommend : public eng::Behaviour<LocalizedTextRecommend> {
public:
    std::array<eng::Sprite, 7> recommended{};
    void start() override;
};

// A curved text translated once at start-up.
class LocalizedTextRecommended : public eng::Behaviour<LocalizedTextRecommended> {
public:
    std::string key;
    void start() override;
};
