/*
 * Keeps a list of scheduled notifications in memory and in a JSON file, and hands over those whose
 * time has come. The functions that read or change the pending list call load() first, which reads
 * the file once; changes are followed by save(). deliverDue() moves due entries to the delivered
 * list and calls the one listener, which NotificationPump sets to show a toast and drives every
 * frame from update().
 */
#include "platform/Notifications.h"

#include <algorithm>
#include <mutex>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Ui.h"

namespace eng::notify {
namespace {

struct Store {
    bool loaded = false;
    std::vector<Notification> pending;
    std::vector<Notification> delivered;
    std::function<void(const Notification&)> listener;
    bool denied = false;
};

Store& store() {
    static Store s;
    return s;
}

struct PendingFile {
    std::vector<Notification> pending;
    ENG_JSON_RECORD(PendingFile, pending)
};

std::string path() { return files::dataPath(fileName); }

void load() {
    Store& s = store();
    if (s.loaded) return;
    // Set before reading, so a missing or unreadable file is not tried again until reload().
    s.loaded = true;
    s.pending.clear();
    const std::string p = path();
    if (p.empty() || !files::exists(p)) return;
    auto text = files::readText(p);
    PendingFile f;
    if (!text || !fromJson(*text, f)) {
        log::warn("Notifications: unreadable " + p + ", moved aside; no notification pending");
        // Keeps the unreadable text from being overwritten by the next save().
        files::moveAside(p);
        return;
    }
    s.pending = std::move(f.pending);
}

void save() {
    PendingFile f;
    f.pending = store().pending;
    const std::string p = path();
    if (p.empty() || !files::writeTextAtomic(p, toJson(f)))
        log::warn("Notifications: the pending list could not be written");
}

bool knownIcon(const std::string& icon) { return icon.empty() || icon == messageIcon || icon == heartIcon || icon == appIcon; }

} // namespace

void send(Notification n, double delaySeconds) {
    load();
    Store& s = store();
    // The checks come before any change, so a refused send leaves the pending list as it was.
    if (s.denied) throw NotificationError("notifications are not permitted");
    if (!knownIcon(n.smallIcon)) throw NotificationError("unknown small icon \"" + n.smallIcon + "\"");
    if (!knownIcon(n.largeIcon)) throw NotificationError("unknown large icon \"" + n.largeIcon + "\"");
    // A negative delay counts as 0, due at once; 1.5 becomes 1500 ms.
    n.dueMillis = clock::nowMillis() + static_cast<int64_t>(std::max(0.0, delaySeconds) * 1000.0);
    std::erase_if(s.pending, [&](const Notification& p) { return p.id == n.id; });
    s.pending.push_back(std::move(n));
    save();
}

int32_t sendSimple(double delaySeconds, const std::string& title, const std::string& message, Color accent,
                   const std::string& smallIcon) {
    load();
    int32_t id = 1;
    // One above the highest pending id: 2 and 5 give 6, an empty list gives 1. Ids of delivered or
    // cancelled entries can come up again.
    for (const auto& p : store().pending) id = std::max(id, p.id + 1);
    Notification n;
    n.id = id;
    n.title = title;
    n.message = message;
    n.smallIcon = smallIcon;
    n.r = accent.r;
    n.g = accent.g;
    n.b = accent.b;
    n.a = accent.a;
    try {
        send(std::move(n), delaySeconds);
    } catch (const NotificationError& e) {
        log::warn(std::string("Notifications: not scheduled: ") + e.what());
        // 0 marks failure; ids made above start at 1.
        return 0;
    }
    return id;
}

void cancel(int32_t id) {
    load();
    auto& p = store().pending;
    if (std::erase_if(p, [&](const Notification& n) { return n.id == id; }) > 0) save();
}

void cancelAll() {
    load();
    store().pending.clear();
    save();
}

std::vector<Notification> pending() {
    load();
    return store().pending;
}

std::vector<Notification> delivered() { return store().delivered; }

int deliverDue() {
    load();
    Store& s = store();
    const int64_t now = clock::nowMillis();
    std::vector<Notification> due;
    std::erase_if(s.pending, [&](const Notification& n) {
        if (n.dueMillis > now) return false;
        due.push_back(n);
        return true;
    });
    if (due.empty()) return 0;
    // Written before any listener call, so a restart during delivery does not deliver these again.
    save();
    // Oldest due time first; equal times keep the order in which they were scheduled.
    std::stable_sort(due.begin(), due.end(),
                     [](const Notification& a, const Notification& b) { return a.dueMillis < b.dueMillis; });
    for (const auto& n : due) {
        log::info("Notification delivered: " + n.title + ": " + n.message);
        s.delivered.push_back(n);
        if (s.listener) s.listener(n);
    }
    return static_cast<int>(due.size());
}

void setListener(std::function<void(const Notification&)> fn) { store().listener = std::move(fn); }
void setPermissionDenied(bool denied) { store().denied = denied; }

// The listener and the permission flag survive; only the two lists are reset.
void reload() {
    Store& s = store();
    s.loaded = false;
    s.delivered.clear();
    load();
}

void NotificationPump::start() {
    if (toast) toast->setActive(false);
    // One pump delivers: a copy made by a later scene visit leaves the first in charge.
    static Ref<NotificationPump> live;
    // The other pump returns with listening_ still false, so its update() does nothing.
    if (live && live.get() != this) return;
    live = this;
    Ref<Object> t = toast;
    Ref<NotificationPump> self(this);
    setListener([t, self](const Notification& n) {
        if (!t || !self) return;
        if (auto* text = t->getComponentInChildren<Text>(true)) text->text = n.title + ": " + n.message;
        t->setActive(true);
        // Restarts the timer, so a toast replacing another gets its full time.
        self->shownFor_ = 0;
    });
    listening_ = true;
}

void NotificationPump::update() {
    if (!listening_) return;
    deliverDue();
    if (toast && toast->activeSelf()) {
        shownFor_ += world().time().unscaledDeltaTime;
        if (shownFor_ >= toastSeconds) toast->setActive(false);
    }
}

} // namespace eng::notify
