#pragma once
// Showing and hiding a kitchen dialogue and its backdrop: the backdrop is the
// dialogue's parent, never the scene root.
#include "platform/World.h"

namespace shown {

inline void setShown(eng::Object* o, bool on) {
    if (o) o->setActive(on);
}

inline void setParentShown(eng::Object* o, bool on) {
    if (o && o->parent() && o->parent() != eng::world().sceneRoot()) o->parent()->setActive(on);
}

} // namespace shown
