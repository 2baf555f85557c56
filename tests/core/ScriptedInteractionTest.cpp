/*
 * Tests that ScriptedInteraction holds progress events by default. With keeping turned off it
 * holds none, yet still passes steps on to a sink callback.
 */
#include "core/ScriptedInteraction.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Kind = bq::ScriptedInteraction::ProgressEvent::Kind;

// Makes eight calls on the interaction: one begin, three pairs of position and title, and one end.
void runOverThreeItems(bq::UserInteraction& ui)
{
    ui.beginProgress(u"Betöltés"_s, 3);
    for (int i = 0; i < 3; ++i) {
        ui.setProgress(i);
        ui.setApplicationTitle(u"Import: %1 \\ 2"_s.arg(i));
    }
    ui.endProgress();
}

// Without keeping, the steps still reach the sink, but none is held.
TEST(ScriptedInteractionTest, ProgressKeptOnlyWhenAsked)
{
    bq::ScriptedInteraction kept;
    runOverThreeItems(kept);
    // Eight events are held for these eight calls, while the sink below receives only five.
    EXPECT_EQ(kept.progress().size(), 8);

    bq::ScriptedInteraction passedOn;
    passedOn.setKeepProgress(false);
    QList<Kind> seen;
    passedOn.setProgressSink([&seen](const bq::ScriptedInteraction::ProgressEvent& event) { seen.append(event.kind); });
    runOverThreeItems(passedOn);
    EXPECT_TRUE(passedOn.progress().isEmpty());
    EXPECT_EQ(seen, (QList<Kind>{Kind::Begin, Kind::Position, Kind::Position, Kind::Position, Kind::End}));
}

} // namespace
