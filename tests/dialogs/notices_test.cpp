// The notices: the round-over banner, the contract round notice, the joker notice, the
// level-up notice, the contract introduction and the joker count. Each closes once,
// whatever taps and timers come, and reports only when it has left.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "dialog_test_support.h"
#include "dialogs/contract_intro_dialog.h"
#include "dialogs/contract_round_notification.h"
#include "dialogs/joker_button.h"
#include "dialogs/joker_intro_alert.h"
#include "dialogs/level_up_alert.h"
#include "dialogs/round_over_notification.h"
#include "effects/bump.h"
#include "effects/pop.h"
#include "engine/text_label.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "services/currency_manager.h"
#include "services/notification_manager.h"
#include "services/statistics_access_layer.h"

namespace {

// The tests step time by hand with Frame, Seconds and Idle, so each check sits at a known moment
// after the opening. Reports are counted rather than noted as a flag, so that a second one shows
// up.
class NoticeTest : public DialogTest {};

TEST_F(NoticeTest, RoundOverNoticePassesByItselfOrHurriesOnATap) {
    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped ? "tapped" : "left alone");
        auto [banner, notice] = Open<RoundOverNotification>(RoundOverNotification::Template());
        ASSERT_NE(notice, nullptr);
        int done = 0;
        // The handler takes its own copy of the banner pointer and destroys the banner from within
        // the report, so the notice has to bear being removed by its own listener.
        notice->NotificationDone.Add([&, banner = banner] {
            ++done;
            Engine::GameObject::Destroy(banner);
        });
        Seconds(0.8);  // in
        EXPECT_EQ(done, 0);
        if (tapped) {
            // The tapped banner is done by 0.8 + 1.2 = 2.0 s, while the untouched one is still
            // resting at 0.8 + 2 = 2.8 s, so only the tap can explain the early end.
            Tap(banner);
            Seconds(1.2);  // out, well before the rest would have ended
            EXPECT_EQ(done, 1);
        } else {
            Seconds(2);
            EXPECT_EQ(done, 0) << "still resting";
            Seconds(2.5);
            EXPECT_EQ(done, 1);
        }
        // The extra second would catch a late second report from either way of leaving.
        Seconds(1);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(NoticeTest, RoundOverNoticeDoesItsStepsAFrameEachWhilePassingUntilItIsDone) {
    // The frames after the call that each of three steps runs in, when the notice is
    // done (its exit over) after a given frame (0: at once; 99: not in these frames).
    struct Case {
        int doneAfterFrame;
        std::vector<int> ranAtFrame;
    };
    // The loop ends at frame 8, so 99 is never reached and the three steps run in frames 2, 3 and
    // 4. With 2, the first step has run when the notice is told it is done, and the other two are
    // dropped. With 0, it is done before the first frame and no step runs.
    const Case cases[] = {{99, {2, 3, 4}}, {2, {2}}, {0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doneAfterFrame);
        auto [banner, notice] = Open<RoundOverNotification>(RoundOverNotification::Template());
        ASSERT_NE(notice, nullptr);
        int frame = 0;
        std::vector<int> ran;
        // The three steps are copies of one lambda, and all refer to the same list and the same
        // frame counter, so each entry is the frame in which a step ran.
        notice->DoWhilePassing(std::vector<std::function<void()>>(3, [&] { ran.push_back(frame); }));
        EXPECT_TRUE(ran.empty()) << "nothing in the frame that opens it";
        if (c.doneAfterFrame == 0) notice->DismissAnimationDone();
        for (frame = 1; frame <= 8; ++frame) {
            Frame();
            // Done is reported after the frame has run, so a step due in that same frame still
            // counts.
            if (frame == c.doneAfterFrame) notice->DismissAnimationDone();
        }
        EXPECT_EQ(ran, c.ranAtFrame);
        // No handler is added to NotificationDone here, so the test has to remove the banner
        // itself before the next case.
        Engine::GameObject::Destroy(banner);
    }
}

TEST_F(NoticeTest, ContractNoticeShowsTheRowsOfEachRound) {
    struct Case {
        int round;
        bool rankRow, seriesRow;
        const char* rank;
        const char* series;
    };
    // The order matters because one notice is loaded four times: the series row goes in round 2
    // and must come back in round 3, the rank row goes in round 3 and must come back in round 4. A
    // hidden row must also lose the text of the round before.
    const Case cases[] = {
        {1, true, true, "1x Rank Meld of 3+ cards", "1x Series Meld of 4+ cards"},
        {2, true, false, "3x Rank Melds of 3+ cards", ""},
        {3, false, true, "", "2x Series Melds of 4+ cards"},
        {4, true, true, "2x Rank Melds of 3+ cards", "1x Series Meld of 4+ cards"},
    };
    Vantrel::RummyBoard board(std::make_shared<Vantrel::RummyConfiguration>(Vantrel::GameMode::Contract));
    auto [root, notice] = Open<ContractRoundNotification>(ContractRoundNotification::Template());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        // The score card counts the hands already played, so round 1 is a count of 0 and is shown
        // as "Hand 1 of 4".
        board.ScoreCard()->SetHandCount(c.round - 1);
        notice->LoadContractInfo(board);
        EXPECT_EQ(notice->rankTransform->ActiveSelf(), c.rankRow);
        EXPECT_EQ(notice->seriesTransform->ActiveSelf(), c.seriesRow);
        EXPECT_EQ(notice->rankLabel->Text(), c.rank);
        EXPECT_EQ(notice->seriesLabel->Text(), c.series);
        EXPECT_EQ(notice->roundLabel->Text(), "Hand " + std::to_string(c.round) + " of 4");
    }
}

TEST_F(NoticeTest, ContractNoticeClosesAfterSixSecondsAndOnceOnly) {
    auto [root, notice] = Open<ContractRoundNotification>(ContractRoundNotification::Template());
    int done = 0;
    notice->AlertDone.Add([&] { ++done; });
    Seconds(0.5);  // the entry
    // The notice is still open at 0.5 + 5.8 = 6.3 s and dismissed by 6.7 s, so its six seconds do
    // not start at the moment of opening.
    Idle(5.8);
    EXPECT_FALSE(notice->IsDismissed());
    Seconds(0.4);
    EXPECT_TRUE(notice->IsDismissed());
    // A tap after the timer ran out starts no second exit.
    Tap(root->FindChild("Panel"));
    Seconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(root->ActiveSelf()) << "it puts itself away before it reports";
    // Eight seconds are longer than the whole wait, so a timer started anew by the late tap would
    // show here.
    Idle(8);
    EXPECT_EQ(done, 1);
}

TEST_F(NoticeTest, JokerNoticeLeavesOnceWhetherTappedOrTimedOut) {
    auto [root, alert] = Open<JokerIntroAlert>(JokerIntroAlert::Template());
    int done = 0;
    alert->AlertDone.Add([&] { ++done; });
    Seconds(1);
    Tap(Find(root, "Button Got it"));
    EXPECT_TRUE(alert->IsDismissed());
    Seconds(1);
    EXPECT_EQ(done, 1);
    Idle(15);  // the timer runs out on a notice that has already left
    EXPECT_EQ(done, 1);
    // The count alone would miss an exit that plays again without reporting, so the animation
    // itself must be at rest too.
    EXPECT_FALSE(root->GetComponent<Pop>()->Busy());
}

TEST_F(NoticeTest, JokerNoticeClosesItselfAfterFifteenSeconds) {
    auto [root, alert] = Open<JokerIntroAlert>(JokerIntroAlert::Template());
    int done = 0;
    alert->AlertDone.Add([&] { ++done; });
    Idle(14.8);
    EXPECT_FALSE(alert->IsDismissed());
    // The 1.2 s cover the last 0.2 s of the wait and the exit, since the report comes only after
    // it.
    Seconds(1.2);
    EXPECT_EQ(done, 1);
}

TEST_F(NoticeTest, LevelUpNoticeShowsTheNewLevelAndItsCoins) {
    // Level 3 runs from 300 to 600 experience, so 320 falls in it. It is recorded before the
    // notice opens, which then finds the new level in place.
    Vantrel::StatisticsAccessLayer::RecordExperience(320);  // level 3: 300 coins
    auto [root, alert] = Open<LevelUpAlert>(LevelUpAlert::Template());
    Frame();
    EXPECT_EQ(alert->levelLabel->Text(), "3");
    EXPECT_EQ(alert->currencyLabel->Text(), "+300");
    int done = 0;
    alert->AlertDone.Add([&] { ++done; });
    Seconds(0.5);
    Tap(Find(root, "Button Continue"));
    Seconds(1);
    EXPECT_EQ(done, 1);
}

TEST_F(NoticeTest, ContractIntroSetsItsFlagOnlyWhenItHasLeft) {
    // If the flag were already set, the later checks would prove nothing, so the test stops here.
    ASSERT_TRUE(ContractIntroDialog::ShouldShow());
    auto [root, intro] = Open<ContractIntroDialog>(ContractIntroDialog::Template());
    int done = 0;
    intro->DialogDone.Add([&, root = root] {
        ++done;
        EXPECT_FALSE(ContractIntroDialog::ShouldShow()) << "the flag is set before the driver applies the stage";
        Engine::GameObject::Destroy(root);
    });
    Seconds(0.5);
    Tap(Find(root, "Button Let's play"));
    EXPECT_TRUE(ContractIntroDialog::ShouldShow()) << "a game left while it leaves shows it again";
    Seconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(StorageManager::LocalFlag(ContractIntroDialog::CONTRACT_INTRO_FLAG));
}

TEST_F(NoticeTest, JokerCountFollowsTheBalanceAlsoAfterItWasHidden) {
    CurrencyManager::SetJokerBalance(2);
    JokerButton* button = JokerButton::Make(screen, {700, -400}, [] {});
    EXPECT_EQ(button->countLabel->Text(), "2");
    // No frame passes between the change and the check: the label has to follow the balance at
    // once.
    CurrencyManager::AddJokers(1, true);
    EXPECT_EQ(button->countLabel->Text(), "3");

    // Hidden, it does not listen; shown again, it shows the balance and listens again,
    // once: a posted update reaches it exactly one time.
    button->Object()->SetActive(false);
    CurrencyManager::SpendJokers(1);
    EXPECT_EQ(button->countLabel->Text(), "3");
    button->Object()->SetActive(true);
    EXPECT_EQ(button->countLabel->Text(), "2");
    CurrencyManager::SetJokerBalance(5);
    EXPECT_EQ(button->countLabel->Text(), "5");
    int calls = 0;
    NotificationManager::AddObserver(CurrencyManager::POWERUP_BALANCE_NOTIFICATION, this,
                                     [&](const Notification&) { ++calls; });
    button->Object()->SetActive(false);
    button->Object()->SetActive(true);
    NotificationManager::PostNotification(nullptr, CurrencyManager::POWERUP_BALANCE_NOTIFICATION);
    // The test's own observer has to go first, or the last check would find it and fail even
    // though the button had removed its own.
    NotificationManager::RemoveObserver(this);
    EXPECT_EQ(calls, 1);
    Engine::GameObject::Destroy(button->Object());
    Frame();
    EXPECT_FALSE(NotificationManager::HasObservers(CurrencyManager::POWERUP_BALANCE_NOTIFICATION));
}

}  // namespace
