#pragma once
// Opening a web address or a prepared e-mail outside the game. Only https and
// mailto addresses are passed on. The desktop app installs a backend that asks
// the system to open them; without one (headless, tests) they are recorded.
#include <functional>
#include <string>
#include <vector>

namespace eng::url {

// True when the address was handed on (or recorded).
bool open(const std::string& address);
bool isOpenable(const std::string& address);
// The desktop backend; an empty function restores recording only.
void setBackend(std::function<bool(const std::string&)> backend);
// Every address handed on, in order (recorded in every mode).
const std::vector<std::string>& opened();
void clearOpened();

} // namespace eng::url
