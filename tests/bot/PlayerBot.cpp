#include "tests/bot/PlayerBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/ProductsGame.h"
#include "platform/World.h"

namespace bot {

namespace {

using eng::Object;
using Names = std::vector<std::string>;

bool has(const Names& list, const std::string& n) { return std::find(list.begin(), list.end(), n) != list.end(); }

// What a dish holder shows as lying on it: its own name counts (the shawarma
// plates never add theirs).
bool within(const SeenServable& sv, const Names& dish) {
    for (const auto& n : sv.holds)
        if (!has(dish, n)) return false;
    return true;
}
bool holdsAll(const SeenServable& sv, const Names& dish) {
    for (const auto& n : dish)
        if (n != sv.base && !has(sv.holds, n)) return false;
    return true;
}

bool complete(const SeenServable& sv, const std::string& id, const std::string& base, const Names& dish) {
    if (sv.busy) return false;
    if (!sv.shows.empty()) return sv.shows == id;
    return !base.empty() && sv.base == base && sv.hasMain && within(sv, dish) && holdsAll(sv, dish);
}
bool partial(const SeenServable& sv, const std::string& base, const Names& dish) {
    return !sv.busy && sv.shows.empty() && !base.empty() && sv.base == base && sv.hasMain && within(sv, dish);
}

// The holder a tapped ingredient lands on, as the router sends it: the first that takes it.
int landing(const Sight& s, const std::string& ingredient, bool fromStation) {
    for (size_t i = 0; i < s.servables.size(); ++i) {
        const SeenServable& sv = s.servables[i];
        if (sv.takes && sv.takes(sv, ingredient, fromStation)) return static_cast<int>(i);
    }
    return -1;
}

const SeenSource* sourceOf(const Sight& s, const std::string& ingredient, bool viaStation) {
    for (const auto& src : s.sources)
        if (src.gives == ingredient && src.viaStation == viaStation) return &src;
    return nullptr;
}

std::string fmt(double t) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", t);
    return b;
}

} // namespace

void PlayerBot::newJob() {
    rawBlockedUntil_.clear();
    lastRawTapped_.clear();
    tapped_.clear();
    patience_.clear();
    failedServes_.clear();
    lastServeTapped_ = nullptr;
    lastServeHolds_.clear();
    handTapped_ = false;
    binning_ = nullptr;
    steps_.clear();
    ordersSeen_.clear();
    unmade_.clear();
    shownEver_.clear();
}

void PlayerBot::note(const std::string& step, double now) {
    steps_.push_back(fmt(now) + "s " + step);
    while (steps_.size() > 30) steps_.pop_front();
}

double PlayerBot::lastTapOn(const Object* o) const {
    double at = -1e9;
    for (const auto& t : tapped_)
        if (t.object.get() == o) at = std::max(at, t.at);
    return at;
}

// `aimedAt` (and what holds it) counts as tapped now, for the 0.5 s rule.
void PlayerBot::tapPoint(eng::Vec2 at, Object* aimedAt, const std::string& why, double now) {
    eng::world().tapAt(at);
    for (Object* p = aimedAt; p; p = p->parent()) tapped_.push_back({eng::Ref<Object>(p), now});
    std::erase_if(tapped_, [now](const Tapped& t) { return !t.object || now - t.at > 2.0; });
    note("tap " + (aimedAt ? aimedAt->name : std::string("nothing")) + " (" + why + ")", now);
}

// The centre of the target's rectangle, through the same hit test as a finger.
void PlayerBot::tap(Object* target, const std::string& why, double now) {
    const eng::Rect r = target->worldRect();
    tapPoint({r.x + r.w / 2, r.y + r.h / 2}, target, why, now);
}

void PlayerBot::learn(const Sight& s, double now) {
    for (const auto& st : s.stations)
        if (!st.holds.empty()) stationsFor_[st.holds].insert(st.object->name);
    // A raw item tapped last time that no station took had no free station:
    // no more stations hold it than before the tap.
    if (!lastRawTapped_.empty()) {
        int holding = 0;
        for (const auto& st : s.stations) holding += st.holds == lastRawTapped_;
        if (holding <= lastRawOnStations_) rawBlockedUntil_[lastRawTapped_] = now + 2.0;
        lastRawTapped_.clear();
    }
    // A serving tap that sent nothing on its way: that dish is not what it seems.
    if (Object* o = lastServeTapped_.get()) {
        for (const auto& sv : s.servables)
            if (sv.object == o && !sv.busy && sv.holds == lastServeHolds_) ++failedServes_[o];
    }
    lastServeTapped_ = nullptr;
}

bool PlayerBot::stationFits(const SeenStation& st, const std::string& ingredient) const {
    if (st.locked || st.progress != Progress::Empty) return false;
    auto it = stationsFor_.find(ingredient);
    if (it != stationsFor_.end() && it->second.count(st.object->name)) return true;
    // A station never seen in use may be this item's; one known for another item is not.
    for (const auto& [item, names] : stationsFor_)
        if (names.count(st.object->name)) return false;
    return true;
}

double PlayerBot::urgency(const SeenOrder& o, int task, double now) {
    auto [it, first] = patience_.try_emplace(o.customer, Patience{now, o.patience, o.patience, 0});
    Patience& p = it->second;
    if (!first && o.patience > p.last + 0.01f) p = {now, o.patience, o.patience, 0};   // a new customer on that figure
    p.last = o.patience;
    if (now - p.since > 0.5 && p.from > o.patience) p.perSecond = (p.from - o.patience) / (now - p.since);
    const double rate = p.perSecond > 0 ? p.perSecond : 1.0 / 60.0;
    if (task == 2) return o.patience > 0.5f ? (o.patience - 0.5) / rate : 1e6 + o.patience / rate;
    return o.patience / rate;
}

std::vector<PlayerBot::Need> PlayerBot::needsOf(const Sight& s, double now) {
    std::vector<std::pair<double, const SeenOrder*>> orders;
    for (const auto& o : s.orders) orders.emplace_back(urgency(o, s.task, now), &o);
    std::stable_sort(orders.begin(), orders.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->seat < b.second->seat;
    });
    std::vector<Need> needs;
    ProductsGame* products = ProductsGame::instance.get();
    for (const auto& [urgent, o] : orders) {
        ordersSeen_.insert(o->id);
        if (!products) continue;
        const auto& names = products->getIngridientsList(o->id);
        if (names.empty()) continue;
        Need n;
        n.id = o->id;
        n.names = &names;
        // A dish is built on the holder of its first name when the kitchen has one.
        for (const auto& sv : s.servables)
            if (sv.base == names.front()) n.base = names.front();
        needs.push_back(n);
    }
    return needs;
}

// The most urgent order first takes a dish that is what it ordered, else the
// fullest dish on its way to it (one more add-on costs less than a new dish).
void PlayerBot::assign(const Sight& s, std::vector<Need>& needs) const {
    std::vector<bool> taken(s.servables.size(), false);
    for (auto& n : needs) {
        int best = -1;
        bool bestComplete = false;
        for (size_t i = 0; i < s.servables.size(); ++i) {
            if (taken[i]) continue;
            const SeenServable& sv = s.servables[i];
            const bool done = complete(sv, n.id, n.base, *n.names);
            if (!done && !partial(sv, n.base, *n.names)) continue;
            const bool better = best < 0 || (done && !bestComplete) ||
                                (done == bestComplete && sv.holds.size() > s.servables[static_cast<size_t>(best)].holds.size());
            if (better) {
                best = static_cast<int>(i);
                bestComplete = done;
            }
        }
        if (best >= 0) {
            n.servable = best;
            taken[static_cast<size_t>(best)] = true;
        }
    }
}

// What the kitchen shows no way to make: a plate dish with no plate of its
// kind or an ingredient nothing on the counter gives; a single thing (a
// glass, a pie, a naan) that no holder has shown in this job.
void PlayerBot::noteUnmade(const Sight& s) {
    ProductsGame* products = ProductsGame::instance.get();
    for (const auto& sv : s.servables)
        if (!sv.shows.empty() && !sv.busy) shownEver_.insert(sv.shows);
    for (const auto& o : s.orders) {
        static const Names none;
        const Names& names = products ? products->getIngridientsList(o.id) : none;
        std::string missing;
        auto lacks = [&](const std::string& what) { missing += (missing.empty() ? "no " : ", no ") + what; };
        bool onHolder = false;
        for (const auto& sv : s.servables) onHolder |= !names.empty() && sv.base == names.front();
        if (names.empty()) {
            missing = "not in the catalogue";
        } else if (names.size() == 1 && !onHolder) {
            if (!shownEver_.count(o.id)) lacks(names.front() + " shown ready");
        } else {
            if (!onHolder) lacks(names.front());
            for (size_t i = 1; i < names.size(); ++i)
                if (!sourceOf(s, names[i], false) && !sourceOf(s, names[i], true)) lacks(names[i]);
        }
        if (missing.empty()) unmade_.erase(o.id);
        else unmade_[o.id] = missing;
    }
}

bool PlayerBot::followHand(const Sight& s, double now) {
    if (!s.hand) {
        handTapped_ = false;
        return false;
    }
    const eng::Vec3 at = s.hand->position();
    if (handTapped_ && std::abs(at.x - handTappedAt_.x) < 1 && std::abs(at.y - handTappedAt_.y) < 1) return false;
    Object* hit = eng::world().hitTest({at.x, at.y});
    if (hit && now - lastTapOn(hit) < kPlateGap) return false;
    handTapped_ = true;
    handTappedAt_ = at;
    tapPoint({at.x, at.y}, hit, "where the hand points", now);
    return true;
}

bool PlayerBot::serve(const Sight& s, const std::vector<Need>& needs, double now) {
    for (const auto& n : needs) {
        if (n.servable < 0) continue;
        const SeenServable& sv = s.servables[static_cast<size_t>(n.servable)];
        if (!complete(sv, n.id, n.base, *n.names) || failedServes_[sv.object] >= 2) continue;
        if (now - lastTapOn(sv.object) < kPlateGap + 0.05) continue;
        lastServeTapped_ = sv.object;
        lastServeHolds_ = sv.holds;
        tap(sv.object, "serve " + n.id, now);
        return true;
    }
    return false;
}

bool PlayerBot::addOn(const Sight& s, const std::vector<Need>& needs, double now) {
    for (const auto& n : needs) {
        if (n.servable < 0) continue;
        const SeenServable& mine = s.servables[static_cast<size_t>(n.servable)];
        if (!mine.shows.empty()) continue;
        for (const auto& ingredient : *n.names) {
            if (ingredient == mine.base || has(mine.holds, ingredient)) continue;
            const SeenSource* src = sourceOf(s, ingredient, false);
            if (!src) continue;
            const int lands = landing(s, ingredient, false);
            if (lands < 0) continue;
            const SeenServable& there = s.servables[static_cast<size_t>(lands)];
            // It lands on the first dish that takes it: fine when that is this
            // dish or one just like it.
            if (there.object != mine.object && (there.base != mine.base || there.holds != mine.holds)) continue;
            tap(src->object, ingredient + " for " + n.id, now);
            return true;
        }
    }
    return false;
}

bool PlayerBot::takeOff(const Sight& s, const std::vector<Need>& needs, double now) {
    for (const auto& st : s.stations) {
        if (st.progress != Progress::Ready || !st.item) continue;
        const int lands = landing(s, st.holds, true);
        if (lands < 0) continue;
        const SeenServable& there = s.servables[static_cast<size_t>(lands)];
        const std::string& base = there.base;
        bool wanted = false;
        // A dish of its kind not begun, or the one begun there that lacks it (a
        // second cooked item, a carried portion).
        for (const auto& n : needs)
            wanted |= has(*n.names, st.holds) &&
                      ((n.servable < 0 && n.base == base) || (n.servable == lands && !has(there.holds, st.holds)));
        if (!wanted && !(s.sideTarget == 1 && st.burnSoon)) continue;
        if (now - lastTapOn(st.item) < kTapGap) continue;
        tap(st.item, "take " + st.holds + " off", now);
        return true;
    }
    return false;
}

bool PlayerBot::cook(const Sight& s, const std::vector<Need>& needs, double now) {
    for (const auto& src : s.sources) {
        if (!src.viaStation) continue;
        const std::string& item = src.gives;
        if (auto it = rawBlockedUntil_.find(item); it != rawBlockedUntil_.end() && now < it->second) continue;
        int wanted = 0;
        for (const auto& n : needs) {
            if (n.base.empty()) {
                // A single thing made by a maker or machine, not ready on a holder yet.
                wanted += n.servable < 0 && n.names->size() == 1 && n.names->front() == item;
                continue;
            }
            if (!has(*n.names, item)) continue;
            const bool onIt = n.servable >= 0 && has(s.servables[static_cast<size_t>(n.servable)].holds, item);
            if (!onIt) ++wanted;
        }
        int onStations = 0;
        for (const auto& st : s.stations)
            onStations += st.holds == item && (st.progress == Progress::Working || st.progress == Progress::Ready);
        // One item more than there are holders to take it: it waits a dish's
        // dressing on its stove, well within its burning time.
        int holders = 0;
        for (const auto& sv : s.servables) holders += !sv.locked && has(familyOf(sv.base), item);
        if (wanted <= onStations || onStations > holders) continue;
        bool free = false;
        for (const auto& st : s.stations) free |= stationFits(st, item);
        if (!free) continue;
        lastRawTapped_ = item;
        lastRawOnStations_ = 0;
        for (const auto& st : s.stations) lastRawOnStations_ += st.holds == item;
        tap(src.object, "make " + item, now);
        return true;
    }
    return false;
}

bool PlayerBot::clearBurnt(const Sight& s, double now) {
    if (s.sideTarget == 2) return false;   // binning is forbidden: the burnt item stays
    for (const auto& st : s.stations) {
        if (st.progress != Progress::Spoilt || !st.item || now - lastTapOn(st.item) < 1.0) continue;
        tap(st.item, "bin burnt " + st.holds, now);
        return true;
    }
    return false;
}

// A dish that no waiting order can become, on a plate whose kind a waiting
// order needs with no other plate of that kind free: two quick taps bin it
// (never where binning is the forbidden event).
bool PlayerBot::binUseless(const Sight& s, const std::vector<Need>& needs, double now) {
    if (s.sideTarget == 2) return false;
    for (const auto& sv : s.servables) {
        if (sv.busy || !sv.shows.empty() || sv.base.empty() || !sv.hasMain) continue;
        bool usable = false, waitedFor = false;
        for (const auto& n : needs) {
            if (n.base != sv.base) continue;
            usable |= partial(sv, n.base, *n.names);
            waitedFor |= n.servable < 0;
        }
        if (usable || !waitedFor) continue;
        bool otherFree = false;
        for (const auto& other : s.servables)
            otherFree |= other.object != sv.object && other.base == sv.base && !other.busy && !other.hasMain;
        if (otherFree || now - lastTapOn(sv.object) < kPlateGap + 0.05) continue;
        binning_ = sv.object;
        binningAt_ = now;
        tap(sv.object, "bin a dish nobody waits for", now);
        return true;
    }
    return false;
}

// The second tap of a throw-away, while the first still counts.
bool PlayerBot::finishBinning(double now) {
    Object* o = binning_.get();
    binning_ = nullptr;
    if (!o || !o->activeInHierarchy() || now - binningAt_ >= kPlateGap - 0.05) return false;
    tap(o, "bin it", now);
    return true;
}

bool PlayerBot::act(const Sight& s, double now) {
    if (s.screen == Screen::Offer || s.screen == Screen::Rate) {
        if (!s.answer || now - lastTapOn(s.answer) < 1.0) return false;
        tap(s.answer, s.screen == Screen::Offer ? "no to the continue offer" : "not now to the rate dialogue", now);
        return true;
    }
    if (s.screen != Screen::Playing) return false;
    learn(s, now);
    if (finishBinning(now)) return true;
    std::vector<Need> needs = needsOf(s, now);
    noteUnmade(s);
    if (followHand(s, now)) return true;
    assign(s, needs);
    // A station set going again at once keeps the slowest part of the kitchen busy.
    return takeOff(s, needs, now) || cook(s, needs, now) || serve(s, needs, now) || binUseless(s, needs, now) ||
           addOn(s, needs, now) || clearBurnt(s, now);
}

} // namespace bot
