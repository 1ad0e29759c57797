#pragma once
// What the makers, drink machines and jugs share: the services they read, the
// refresh of a product template and pictures picked from scene lists.
#include <string>
#include <vector>

#include "foundation/ItemsEconomy.h"
#include "foundation/SoundManager.h"
#include "platform/Log.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace makerParts {

inline ItemsEconomy* economy() { return ItemsEconomy::instance.get(); }
inline SoundManager* sound() { return SoundManager::_instance.get(); }
// A timer property of the economy, 0 without one.
inline int seconds(int32_t (ItemsEconomy::*timer)() const) { return economy() ? (economy()->*timer)() : 0; }

// The product kind's tier refresh on a template, if it carries that kind.
template <class P>
void refresh(eng::Object* tmpl) {
    if (auto* p = tmpl ? tmpl->getComponent<P>() : nullptr) p->upgradeItem();
}

// Picture i of a scene list; a list too short keeps the picture and is logged.
inline void showPicture(eng::Image* img, const std::vector<eng::Sprite>& list, int i, const std::string& who) {
    if (!img) return;
    if (i >= 0 && i < static_cast<int>(list.size())) img->sprite = list[static_cast<size_t>(i)];
    else eng::log::warn(who, ": no picture ", i);
}

// Copies a tier's list element by element over the start of the list in use.
inline void copyOver(const std::vector<eng::Sprite>& from, std::vector<eng::Sprite>& into, const std::string& who) {
    if (from.size() > into.size()) eng::log::warn(who, ": a tier's list is longer than the list in use");
    for (size_t i = 0; i < from.size() && i < into.size(); ++i) into[i] = from[i];
}

} // namespace makerParts
