/*
 * Filters addresses by scheme, records the accepted ones in order and hands them to a replaceable
 * backend; the backend and the record are function-local statics that the functions here share.
 */
#include "platform/UrlOpener.h"

#include <cctype>

#include "platform/Log.h"

namespace eng::url {

namespace {
std::function<bool(const std::string&)>& backend() {
    static std::function<bool(const std::string&)> b;
    return b;
}
std::vector<std::string>& record() {
    static std::vector<std::string> r;
    return r;
}
bool startsWithNoCase(const std::string& s, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i)
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
} // namespace

bool isOpenable(const std::string& a) {
    for (unsigned char c : a)
        if (c < 0x20 || c == 0x7f || c == ' ') return false;   // no spaces or control bytes in a ready address
    if (startsWithNoCase(a, "https://")) return a.size() > 8;
    if (startsWithNoCase(a, "mailto:")) return a.size() > 7;
    return false;
}

bool open(const std::string& address) {
    if (!isOpenable(address)) {
        log::warn("url: refused to open \"", address, "\"");
        return false;
    }
    log::info("url: open ", address);
    // Recorded before the backend runs, so an address the system fails to open is still listed.
    record().push_back(address);
    if (backend() && !backend()(address)) {
        log::warn("url: the system could not open ", address);
        return false;
    }
    return true;
}

void setBackend(std::function<bool(const std::string&)> b) { backend() = std::move(b); }
const std::vector<std::string>& opened() { return record(); }
void clearOpened() { record().clear(); }

} // namespace eng::url
