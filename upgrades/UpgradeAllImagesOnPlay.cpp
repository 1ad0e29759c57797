/*
 * Keeps a table that pairs its card fields with names, uses it to report empty references, and
 * refreshes the cards one after another. awake() only logs, and UpdateAll() passes over an empty
 * field, so one missing card does not stop the rest. The cards must have found their table rows
 * before UpdateAll() runs, because updateStatusOfUpgrade() returns at once on a card without a
 * row.
 */
#include "upgrades/UpgradeAllImagesOnPlay.h"

#include "platform/Log.h"
#include "upgrades/UpgradeItems.h"

using U = UpgradeAllImagesOnPlay;

const std::vector<std::pair<U::Field, const char*>>& U::cards() {
    // Built once, on the first call; the member pointers hold no object, so the same list serves
    // any instance.
    static const std::vector<std::pair<Field, const char*>> list = {
        {&U::mandiRiceStoveupgrade, "mandiRiceStoveUpgrade"},
        {&U::mandiRiceupgrade, "MandiRiceUpgrade"},
        {&U::mandisouceupgrade, "MandiSouceUpgrade"},
        {&U::mandiSaladupgrade, "MandiSaladUpgrade"},
        {&U::shawarmabreadStoveupgrade, "ShawarmaBreadStoveUpgrade"},
        {&U::shawarmaplatesupgrade, "ShawarmaPlatesUpgrade"},
        {&U::shawarmabreadupgrade, "shawarmaBreadUpgrade"},
        {&U::shawarmameatupgrade, "shawarmaMeatUpgrade"},
        {&U::shawarmasouceupgrade, "ShawarmaSouceUpgrade"},
        {&U::mandiplatesupgrade, "MandiPlatesUpgrade"},
        {&U::hummusmakerupgrade, "HummusMakerUpgrade"},
        {&U::hummuspieceupgrade, "HummusCoinsUpgrade"},
        {&U::teaupdate, "TurkishTeaUpgrade"},
        {&U::mandimeatstoveupgrade, "mandiMeatStoveUpgrade"},
        {&U::mandimeatupgrade, "MandiMeatUpgrade"},
        {&U::shawarmameatstoveupgrade, "ShawarmaMeatStoveUpgrade"},
        {&U::shawarmafriesupgrade, "ShawarmaFriesUpgrade"},
    };
    return list;
}

void U::awake() {
    for (const auto& [field, name] : cards())
        if (!(this->*field)) eng::log::error("UpgradeAllImagesOnPlay: no card ", name);
}

void U::UpdateAll() {
    // The mandi sauce card is held but not refreshed here.
    const Field order[] = {&U::mandiRiceStoveupgrade,    &U::mandiRiceupgrade,       &U::mandiSaladupgrade,
                           &U::shawarmabreadStoveupgrade, &U::shawarmaplatesupgrade, &U::shawarmabreadupgrade,
                           &U::shawarmameatupgrade,       &U::shawarmasouceupgrade,  &U::mandiplatesupgrade,
                           &U::hummusmakerupgrade,        &U::hummuspieceupgrade,    &U::teaupdate,
                           &U::mandimeatstoveupgrade,     &U::mandimeatupgrade,      &U::shawarmameatstoveupgrade,
                           &U::shawarmafriesupgrade};
    // The order counts: MandiSaladUpgrade and HummusCoinsUpgrade write a picture without
    // rebuilding the catalogue's list, so an unlocked card that does rebuild, such as
    // TurkishTeaUpgrade, has to come after them.
    for (Field f : order)
        if (UpgradeItems* c = (this->*f).get()) c->updateStatusOfUpgrade();
}
