/*
 * Logs the object's name at start, or nothing without an object.
 */
#include "serving/OrderServingScript.h"

#include "platform/Log.h"

void OrderServingScript::start() {
    if (auto* o = gameObject()) eng::log::debug(o->name);
}
