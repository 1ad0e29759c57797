#pragma once
// A player's career from a fresh install: one player data folder, jobs opened
// one after another the way `--level N --job J` opens them, played by the
// bot (or with no input at all) on the hand-driven clock.
#include <map>
#include <string>
#include <vector>

#include "tests/bot/PlayerBot.h"

class GameManager;
class ItemsEconomy;

namespace bot {

struct JobReport {
    int level = 0;
    int job = 0;
    int kitchen = 0;
    bool won = false;
    int coins = 0;           // coins earned in the job
    int reached = 0;         // the task's count at the end (coins, dishes or happy customers)
    int target = 0;          // and its target
    double seconds = 0;      // game time from the kitchen's start to its end
    std::string end;         // how it ended: "won", "failed", "no to the offer", "stuck", ...
    std::vector<std::string> orders;                 // every order ID the bot saw
    std::vector<std::string> lastSteps;              // the bot's last taps
    std::map<std::string, std::string> unmade;       // dishes the kitchen shows no way to make

    // Level, job, kitchen, the orders seen, what could not be made and the last steps.
    std::string describe() const;
};

class Career {
public:
    static constexpr double kActingStep = 1.0 / 30.0;   // while the bot taps
    static constexpr double kIdleStep = 0.25;           // while nothing is tapped

    // A fresh install with player data in `dataDir`; `levelTable` replaces the
    // shipped "GameData" when given.
    explicit Career(const std::string& dataDir, const std::string& levelTable = "");

    // Opens the job and plays it to its end; false input plays it untouched.
    JobReport play(int level, int job, bool withInput);

    // Opens the job's kitchen and runs its first frame (the set-up); false
    // when the job does not load or no kitchen comes up. `close` goes back to
    // the menu as a player leaving would.
    bool open(int level, int job);
    void close();

    // Every job of the level table, in order.
    struct Job { int level = 0; int job = 0; int kitchen = 0; };
    std::vector<Job> jobs() const;

    static unsigned seedOf(int level, int job) { return static_cast<unsigned>(level * 10 + job); }

private:
    // The kitchen of the loaded job, after its first frame.
    GameManager* openLoaded();
    void leaveKitchen(bool withInput, double& t);
    ItemsEconomy* economy_ = nullptr;
    std::string table_;
    PlayerBot bot_;
};

// "21-40", "7" or "" (every level); "2" or "" (every kitchen). From the
// environment: KR_BOT_LEVELS and KR_BOT_KITCHEN.
struct JobFilter {
    int firstLevel = 1;
    int lastLevel = 1 << 30;
    int kitchen = -1;
    static JobFilter fromEnvironment();
    bool any() const { return firstLevel != 1 || lastLevel != (1 << 30) || kitchen >= 0; }
    bool keeps(const Career::Job& j) const {
        return j.level >= firstLevel && j.level <= lastLevel && (kitchen < 0 || j.kitchen == kitchen);
    }
    // An earlier job in the kitchen of a kept one: played first, so the kitchen
    // stands as the player left it (the level-unlocked stations shown).
    bool leadsTo(const Career::Job& j, const std::vector<Career::Job>& all) const;
};

// A job the bot cannot win yet, and the dish that blocks it.
struct ExpectedFailure {
    int level = 0;
    int job = 0;
    const char* dish = "";
};

// What a career shows wrong against the expected-failure table: a job outside
// it not won, a listed job won (the table must shrink), a listed job whose
// dish the kitchen can make or nobody ordered, a job won with no input.
// `idle` may be empty (no idle run).
std::vector<std::string> careerFaults(const std::vector<JobReport>& played, const std::vector<JobReport>& idle,
                                      const std::vector<ExpectedFailure>& table);

// Writes the reports as CSV (level, job, kitchen, won, coins, seconds, end).
bool writeReport(const std::string& path, const std::vector<JobReport>& reports);

} // namespace bot
