#pragma once
// A careful player: looks at the kitchen, picks one tap and makes it at the
// centre of its target through the engine's hit test, as a finger would.
//
// It serves the waiting customer with the least patience first, cooks only
// what a waiting order needs, takes items off their stoves when cooked, puts
// add-ons on in the catalogue's order, taps where the tutorial's hand points,
// never taps a plate twice within 0.5 s unless it means to bin the dish (one
// that no waiting order can become, on the last plate of its kind someone
// waits for), and answers a continue offer No and the rate dialogue Not Now.
// It buys nothing and uses no power-up.
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "tests/bot/Sight.h"

namespace bot {

class PlayerBot {
public:
    static constexpr double kTapGap = 0.3;     // at most one tap every 0.3 s
    static constexpr double kPlateGap = 0.5;   // a second tap on a plate sooner would bin it

    // Forgets what belonged to the last kitchen (what a player learns is kept).
    void newJob();
    // One look at the screen at time `now`; taps at most once. True when it tapped.
    bool act(const Sight& sight, double now);

    // What the job's failure report shows.
    const std::deque<std::string>& lastSteps() const { return steps_; }
    const std::set<std::string>& ordersSeen() const { return ordersSeen_; }
    // Dishes ordered that the kitchen shows no way to make, with what is missing.
    const std::map<std::string, std::string>& unmade() const { return unmade_; }

private:
    struct Need {
        std::string id;
        const std::vector<std::string>* names = nullptr;   // the bubble's ingredients
        std::string base;                                   // the holder it is served on
        int servable = -1;                                  // the dish assigned to it
    };
    // How fast a customer's patience bar empties, as watched.
    struct Patience {
        double since = 0;
        float from = 1;
        float last = 1;
        double perSecond = 0;   // 0 until seen moving
    };
    struct Tapped {
        eng::Ref<eng::Object> object;
        double at = 0;
    };

    std::vector<Need> needsOf(const Sight& s, double now);
    // Seconds until the order no longer counts: the customer leaves, or in the
    // happy-customers task turns angry (at half patience).
    double urgency(const SeenOrder& o, int task, double now);
    void assign(const Sight& s, std::vector<Need>& needs) const;
    void noteUnmade(const Sight& s);
    bool serve(const Sight& s, const std::vector<Need>& needs, double now);
    bool addOn(const Sight& s, const std::vector<Need>& needs, double now);
    bool takeOff(const Sight& s, const std::vector<Need>& needs, double now);
    bool cook(const Sight& s, const std::vector<Need>& needs, double now);
    bool clearBurnt(const Sight& s, double now);
    bool binUseless(const Sight& s, const std::vector<Need>& needs, double now);
    bool finishBinning(double now);
    bool followHand(const Sight& s, double now);

    void learn(const Sight& s, double now);
    bool stationFits(const SeenStation& st, const std::string& ingredient) const;
    double lastTapOn(const eng::Object* o) const;
    void tap(eng::Object* target, const std::string& why, double now);
    void tapPoint(eng::Vec2 at, eng::Object* aimedAt, const std::string& why, double now);
    void note(const std::string& step, double now);

    // Which stations each raw item has been seen on (a player learns the grill is for patties).
    std::map<std::string, std::set<std::string>> stationsFor_;
    // A raw item tapped with no station free for it: not again before this time.
    std::map<std::string, double> rawBlockedUntil_;
    std::string lastRawTapped_;
    int lastRawOnStations_ = 0;   // stations holding that item when it was tapped
    std::vector<Tapped> tapped_;
    std::map<const eng::Object*, Patience> patience_;
    std::map<const eng::Object*, int> failedServes_;
    eng::Ref<eng::Object> lastServeTapped_;
    std::vector<std::string> lastServeHolds_;
    eng::Vec3 handTappedAt_{-1e9f, -1e9f, 0};
    bool handTapped_ = false;
    std::deque<std::string> steps_;
    std::set<std::string> ordersSeen_;
    std::map<std::string, std::string> unmade_;
    std::set<std::string> shownEver_;   // order IDs a holder has shown ready in this job
    eng::Ref<eng::Object> binning_;     // a dish tapped once to bin it
    double binningAt_ = 0;
};

} // namespace bot
