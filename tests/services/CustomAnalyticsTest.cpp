// Analytics reports and the consent gate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Analytics.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "services/CustomAnalytics.h"
#include "tests/foundation/FoundationFixture.h"

namespace {

using eng::analytics::Event;

// Checks which calls on CustomAnalytics reach the recorded event list and in what form. A test
// stores a consent value with consent(), makes its calls, then compares sent() with a complete
// list, so an extra or reordered event fails too. Tests that expect events store consent first.
class CustomAnalyticsEvents : public krtest::FoundationFixture {
protected:
    void consent(int v) { eng::Settings::setInt(CustomAnalytics::consentKey, v); }
    const std::vector<Event>& sent() { return eng::analytics::recorded(); }
};

} // namespace

TEST_F(CustomAnalyticsEvents, NothingIsSentWithoutConsentAndSendingStartsWhenItIsStored) {
    {
        eng::LogCapture log;
        CustomAnalytics::logDesignEvent("Main_Menu");
        CustomAnalytics::earn_virtual_currency("gems", 5);
        CustomAnalytics::logLevelStarted("3", "0");
        EXPECT_TRUE(sent().empty());
        EXPECT_TRUE(log.contains("Analytics: Cant LogEvent: Consent is Not Given..."));
    }
    // Consent is read again at call time, and what was withheld is not queued: the list below
    // holds one "Main_Menu", not two.
    consent(2);
    CustomAnalytics::logDesignEvent("Main_Menu");
    EXPECT_EQ(sent(), (std::vector<Event>{{"Main_Menu", "", {}}}));
}

TEST_F(CustomAnalyticsEvents, APlayerWhoDeclinesIsNeverReportedAfterwards) {
    consent(2);
    CustomAnalytics::logDesignEvent("Play");
    // Going from 2 to 1 closes the gate for later calls only; the "Play" recorded before stays in
    // the list.
    consent(1);
    CustomAnalytics::logDesignEvent("MapScreen");
    CustomAnalytics::spent_virtual_currency("coins", 10);
    EXPECT_EQ(sent(), (std::vector<Event>{{"Play", "", {}}}));
    EXPECT_EQ(CustomAnalytics::getConsentValue(), 1);
}

TEST_F(CustomAnalyticsEvents, EventNamesAndParameters) {
    consent(2);
    CustomAnalytics::logLevelStarted("250", "2");
    // Levels 250 and 251 pin the border for completed levels: 250 is folded into the event name,
    // while 251 gets the general name with the level as parameter name and "1" as its value.
    CustomAnalytics::logLevelCompleted("250", "1");
    CustomAnalytics::logLevelCompleted("251", "1");
    CustomAnalytics::logLevelFailed("12", "0");
    CustomAnalytics::logLevelFailed("300", "2");
    CustomAnalytics::spent_virtual_currency("energy", 1);
    CustomAnalytics::earn_virtual_currency("coins", 640);
    CustomAnalytics::upgrade_item("PattyStove", "Upgrade:2,TableNo:0");
    CustomAnalytics::logDesignEvent("Watch Video button Clicked");
    const std::vector<Event> expected = {
        {"level_started_250_2", "", {}},
        {"level_completed_250_1", "", {}},
        {"level_completed", "251", std::string("1")},
        {"level_failed_12_0", "", {}},
        {"level_failed", "300", std::string("2")},
        {"spend_virtual_currency", "energy", int64_t{1}},
        {"earn_virtual_currency", "coins", int64_t{640}},
        {"item_updrade", "PattyStove", std::string("Upgrade:2,TableNo:0")},
        {"Watch Video button Clicked", "", {}},
    };
    EXPECT_EQ(sent(), expected);
}

TEST_F(CustomAnalyticsEvents, ALevelTextThatIsNoNumberOrAServiceErrorIsLoggedAndDropped) {
    consent(2);
    {
        eng::LogCapture log;
        // Consent is given here, so only the text can stop these two. "12a" starts with digits, so
        // a parser that stops at the first letter would wrongly let it through as 12.
        CustomAnalytics::logLevelFailed("bonus_level_", "0");
        CustomAnalytics::logLevelStarted("12a", "0");
        EXPECT_TRUE(sent().empty());
        EXPECT_TRUE(log.contains("Analytics: Error in Analytics: "));
    }
    {
        eng::LogCapture log;
        // The count of 2 covers exactly the two calls below; the "Play" after this block is the
        // first to succeed again, and the failed events are not sent later.
        eng::analytics::failNext("service down", 2);
        CustomAnalytics::logDesignEvent("Play");
        CustomAnalytics::earn_virtual_currency("gems", 3);
        EXPECT_TRUE(sent().empty());
        EXPECT_TRUE(log.contains("Analytics: Error in Analytics: service down"));
    }
    CustomAnalytics::logDesignEvent("Play");
    EXPECT_EQ(sent().size(), 1u) << "the service works again";
}

TEST_F(CustomAnalyticsEvents, TheStandInWritesOneJsonLinePerEvent) {
    eng::analytics::setFileOutput(true);
    consent(2);
    CustomAnalytics::logDesignEvent("Main_Menu");
    CustomAnalytics::earn_virtual_currency("gems", 5);
    const auto text = eng::files::readText(eng::files::dataPath("analytics.jsonl"));
    ASSERT_TRUE(text.has_value());
    // An event without a parameter has no "params" object, and the amount is written as a bare
    // number.
    EXPECT_EQ(*text, "{\"event\":\"Main_Menu\"}\n{\"event\":\"earn_virtual_currency\",\"params\":{\"gems\":5}}\n");
}
