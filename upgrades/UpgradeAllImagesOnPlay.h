#pragma once
// Brings sixteen cards of the shawarma and mandi kitchen up to date when the
// main menu starts, so their order pictures reach the catalogue before any
// upgrade window was opened.
#include <utility>
#include <vector>

#include "platform/World.h"

class UpgradeItems;

class UpgradeAllImagesOnPlay : public eng::Behaviour<UpgradeAllImagesOnPlay> {
public:
    eng::Ref<UpgradeItems> mandiRiceStoveupgrade;
    eng::Ref<UpgradeItems> mandiRiceupgrade;
    eng::Ref<UpgradeItems> mandisouceupgrade;   // held, not refreshed
    eng::Ref<UpgradeItems> mandiSaladupgrade;
    eng::Ref<UpgradeItems> shawarmabreadStoveupgrade;
    eng::Ref<UpgradeItems> shawarmaplatesupgrade;
    eng::Ref<UpgradeItems> shawarmabreadupgrade;
    eng::Ref<UpgradeItems> shawarmameatupgrade;
    eng::Ref<UpgradeItems> shawarmasouceupgrade;
    eng::Ref<UpgradeItems> mandiplatesupgrade;
    eng::Ref<UpgradeItems> hummusmakerupgrade;
    eng::Ref<UpgradeItems> hummuspieceupgrade;
    eng::Ref<UpgradeItems> teaupdate;
    eng::Ref<UpgradeItems> mandimeatstoveupgrade;
    eng::Ref<UpgradeItems> mandimeatupgrade;
    eng::Ref<UpgradeItems> shawarmameatstoveupgrade;
    eng::Ref<UpgradeItems> shawarmafriesupgrade;

    using Field = eng::Ref<UpgradeItems> UpgradeAllImagesOnPlay::*;
    // Every field with the card it holds, in declaration order.
    static const std::vector<std::pair<Field, const char*>>& cards();

    void awake() override;
    void UpdateAll();
};
