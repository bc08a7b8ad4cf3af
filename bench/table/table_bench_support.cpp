/*
 * Sets up the frame benchmarks: a headless app on an in-memory store, and a scripted board crowded
 * with melds. The melds use up ranks 2 to 10 of all four suits, so the hands and deck are scripted
 * from jacks to aces only. The board is built without the app.
 */
#include "table_bench_support.h"

#include <string>

#include "platform/key_value_store.h"
#include "rules/board_test_support.h"
#include "shell/platform_glue.h"

namespace TableBench {

using Vantrel::GameMode;
using Vantrel::GameStage;
using Vantrel::PlayerId;

bool OpenHeadlessApp(Engine::App& app) {
    Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
    Engine::AppOptions options;
    options.headless = true;
    options.width = 1920;
    options.height = 1080;
    if (!app.Initialize(options)) return false;
    // Installed only once the app is open, so after a false return the caller has no glue to
    // uninstall.
    PlatformGlue::Install(true);
    return true;
}

std::shared_ptr<Vantrel::RummyBoard> TwelveMeldBoard(int seats, bool goingOut) {
    BoardTest::Script script;
    script.mode = seats == 3 ? GameMode::ThreePlayers : GameMode::Standard;
    // Going out, the second seat can lay JH,QH,KH as a run, which leaves only AS.
    script.hands = {"JC,QC,AD,KS", goingOut ? "JH,QH,KH,AS" : "KC,AC,QD,JS"};
    if (seats == 3) script.hands.push_back("KH,AH,JD");
    script.deck = seats == 3 ? "QS,KD,QH,JH,AS" : "QS,KD,AH,JD,KH,QH,JH,AS";
    if (goingOut) script.deck = seats == 3 ? "QS,KD,KC,AC,QD" : "QS,KD,AH,JD,KC,AC,QD,JS";
    script.discard = "0J";
    script.stage = goingOut ? GameStage::Meld : GameStage::Draw;
    script.current = goingOut ? PlayerId::Two : PlayerId::One;
    auto board = BoardTest::MakeBoard(script);
    const char* suits[] = {"C", "D", "H", "S"};
    int meld = 0;
    for (const char* suit : suits) {
        for (int low : {2, 5, 8}) {
            std::string cards;
            for (int rank = low; rank < low + 3; ++rank) {
                cards += (cards.empty() ? "" : ",") + std::to_string(rank) + suit;
            }
            // Owners rotate by seat number from 0: two seats get six melds each, three seats four.
            BoardTest::AddTableMeld(*board, static_cast<PlayerId>(meld++ % seats), cards);
        }
    }
    return board;
}

}  // namespace TableBench
