#pragma once
// Showing and hiding what a screen may lack: a missing object is passed over.
// A dialogue's backdrop is its parent, never the scene root.
#include "platform/World.h"

namespace shown {

inline void setShown(eng::Object* o, bool on) {
    if (o) o->setActive(on);
}

inline void setShown(eng::Component* c, bool on) {
    if (c) setShown(c->gameObject(), on);
}

inline void setParentShown(eng::Object* o, bool on) {
    if (o && o->parent() && o->parent() != eng::world().sceneRoot()) o->parent()->setActive(on);
}

} // namespace shown
