/*
 * Keeps one process-wide Info, built on first use, which setInfo and resetInfo replace whole.
 */
#include "platform/AppInfo.h"

namespace eng::app {

namespace {
Info& current() {
    static Info i;
    return i;
}
} // namespace

const Info& info() { return current(); }
void setInfo(const Info& i) { current() = i; }
void resetInfo() { current() = Info{}; }

} // namespace eng::app
