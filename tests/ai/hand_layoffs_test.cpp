// Layoff enumeration onto the melds on the table (each group of cards listed once, a
// joker kept only when it lets a further natural card join) and the discard-pile
// enumeration built on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/hand_test_support.h"

namespace {

using HandTest::Hand;
using HandTest::Render;
using HandTest::TableMeld;
using Strings = std::vector<std::string>;
using TableMelds = std::vector<std::shared_ptr<Vantrel::RummyMeld>>;

/// Table melds from notation, one meld per ";"-separated part.
TableMelds Table(const std::string& texts) {
    TableMelds melds;
    std::size_t start = 0;
    while (start <= texts.size() && !texts.empty()) {
        const auto end = texts.find(';', start);
        melds.push_back(TableMeld(texts.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return melds;
}

/// Each move as "<position of the target on the table>:<cards>". A layoff bundle keeps
/// its jokers unmapped, so they read first (rank 0 and 1) in the sorted cards.
Strings RenderLayoffs(const std::vector<std::shared_ptr<Vantrel::MeldMove>>& moves, const TableMelds& table) {
    Strings texts;
    for (const auto& move : moves) {
        int position = -1;
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i]->UniqueId() == move->LayoffId()) position = static_cast<int>(i);
        }
        texts.push_back(std::to_string(position) + ":" + Render(*move->Meld()));
    }
    return texts;
}

/// Whether a trial copy of the move's target takes every card of the bundle, offered
/// again and again until none fits (the way the board lays a bundle off).
bool TargetTakesEveryCard(const TableMelds& table, const Vantrel::MeldMove& move) {
    for (const auto& target : table) {
        if (target->UniqueId() != move.LayoffId()) continue;
        Vantrel::RummyMeld trial(*target);
        std::vector<std::shared_ptr<CardLibrary::PlayingCard>> remaining;
        for (const auto& card : *move.Meld()) remaining.push_back(card->Copy());
        for (bool taken = true; taken && !remaining.empty();) {
            taken = false;
            for (auto it = remaining.begin(); it != remaining.end(); ++it) {
                if (!trial.CanAddCard(*it)) continue;
                trial.AppendCard(*it);
                remaining.erase(it);
                taken = true;
                break;
            }
        }
        return remaining.empty();
    }
    return false;
}

struct LayoffCase {
    const char* name;
    const char* table;
    const char* hand;
    Strings layoffs;
};

class HandLayoffsTest : public ::testing::TestWithParam<LayoffCase> {};

TEST_P(HandLayoffsTest, ListsEachLayoffOnce) {
    const auto& param = GetParam();
    const auto table = Table(param.table);
    Strings tableBefore;
    for (const auto& meld : table) tableBefore.push_back(meld->ToShortString());

    const auto hand = Hand(param.hand);
    const auto moves = hand.ComputePossibleLayoffs(table, Vantrel::PlayerId::Two);
    EXPECT_EQ(RenderLayoffs(moves, table), param.layoffs);

    for (const auto& move : moves) {
        EXPECT_EQ(move->Player(), Vantrel::PlayerId::Two);
        EXPECT_TRUE(TargetTakesEveryCard(table, *move)) << Render(*move->Meld());
        EXPECT_EQ(move->Meld()->Type(), Vantrel::MeldType::Layoff);
        // Layoff cards are copies of the hand's cards.
        for (const auto& card : *move->Meld()) {
            ASSERT_TRUE(hand.ContainsCard(card));
            for (const auto& own : hand) EXPECT_NE(own.get(), card.get());
        }
    }
    // The table is neither changed nor re-sorted by the trials.
    Strings tableAfter;
    for (const auto& meld : table) tableAfter.push_back(meld->ToShortString());
    EXPECT_EQ(tableAfter, tableBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandLayoffsTest,
    ::testing::Values(
        // Found from 4S (8S chains on) and again from 8S: listed once.
        LayoffCase{"BothEndsOfARun", "5S,6S,7S;9H,9D,9C", "4S,8S", {"0:4S,8S"}},
        LayoffCase{"OntoASet", "5S,6S,7S;9H,9D,9C", "9S,2C", {"1:9S"}},
        LayoffCase{"FullSetTakesNothing", "9H,9D,9C,9S", "9S,0J", {}},
        // The joker variant of 9S adds only the joker and is left out; the joker alone is
        // a layoff of its own.
        LayoffCase{"JokerAddingOnlyItselfIsLeftOut", "9H,9D,9C", "9S,0J", {"0:9S", "0:0J"}},
        // The joker fills 8S so that 9S joins too; the joker alone on the set is listed,
        // the joker's own layoff on the run equals the joker variant of 4S.
        LayoffCase{"JokerLetsAFurtherCardJoin", "5S,6S,7S;9H,9D,9C", "4S,9S,0J",
                   {"0:4S", "0:0J,4S,9S", "1:9S", "1:0J"}},
        LayoffCase{"JokerChainsOnItsOwn", "5S,6S,7S", "8S,0J", {"0:8S", "0:0J,8S"}},
        // Two jokers bridge 8S and 9S for the 10S; a lone joker on the set equals the lone
        // joker on the run and is listed once, for the run.
        LayoffCase{"TwoJokersBridgeAGap", "5S,6S,7S;9H,9D,9C", "10S,QS,0J,1J", {"0:0J", "0:0J,1J,10S", "0:1J"}},
        // The ace high: the jack joins below the queen and the ten chains on.
        // From the joker 0J the 9D chains on (0J as 8D); the variant with 1J starts again
        // from 5D-7D, 0J and 1J, where the 2D takes both jokers (as 3D and 4D) and leaves
        // no place for the 9D: that bundle could not be laid off whole and is left out.
        LayoffCase{"JokerVariantThatCannotBeLaidWholeIsLeftOut", "5D,6D,7D", "0J,1J,2D,9D", {"0:0J,9D", "0:1J,9D"}},
        LayoffCase{"BelowAHighAceRun", "QH,KH,AH", "10H,JH", {"0:10H,JH"}},
        LayoffCase{"NoWrapAfterTheHighAce", "QH,KH,AH", "2H,3H", {}},
        LayoffCase{"NoWrapBeforeTheLowAce", "AH,2H,3H", "KH,QH", {}},
        LayoffCase{"NoTableMelds", "", "4S,8S,0J", {}}),
    [](const ::testing::TestParamInfo<LayoffCase>& info) { return std::string(info.param.name); });

TEST(HandLayoffs, AddMeldMoveKeepsOneMoveOfEachGroupOfCards) {
    const auto hand = Hand("4S,8S");
    auto first = std::make_shared<Vantrel::RummyMeld>(Vantrel::MeldType::Layoff);
    first->AppendCard(hand.Cards()[0]);
    first->AppendCard(hand.Cards()[1]);
    auto reversed = std::make_shared<Vantrel::RummyMeld>(Vantrel::MeldType::Layoff);
    reversed->AppendCard(hand.Cards()[1]);
    reversed->AppendCard(hand.Cards()[0]);
    auto single = std::make_shared<Vantrel::RummyMeld>(Vantrel::MeldType::Layoff);
    single->AppendCard(hand.Cards()[0]);

    std::vector<std::shared_ptr<Vantrel::MeldMove>> moves;
    Vantrel::RummyHand::AddMeldMove(std::make_shared<Vantrel::MeldMove>(Vantrel::PlayerId::One, first), moves);
    Vantrel::RummyHand::AddMeldMove(std::make_shared<Vantrel::MeldMove>(Vantrel::PlayerId::One, reversed), moves);
    Vantrel::RummyHand::AddMeldMove(std::make_shared<Vantrel::MeldMove>(Vantrel::PlayerId::One, single), moves);
    Vantrel::RummyHand::AddMeldMove(nullptr, moves);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0]->Meld().get(), first.get());
    EXPECT_EQ(moves[1]->Meld().get(), single.get());
}

struct DiscardCase {
    const char* name;
    const char* table;
    const char* hand;
    const char* pile;  // top card last
    Strings cards;
};

class HandDiscardMeldsTest : public ::testing::TestWithParam<DiscardCase> {};

TEST_P(HandDiscardMeldsTest, FindsTheCardsWorthDiggingFor) {
    const auto& param = GetParam();
    const auto table = Table(param.table);
    const auto hand = Hand(param.hand);
    const CardLibrary::CardCollection pile(param.pile);
    const auto cards = hand.ComputeDiscardMelds(pile, table, Vantrel::PlayerId::One);
    Strings texts;
    for (const auto& card : cards) {
        texts.push_back(card->ToShortString());
        EXPECT_TRUE(pile.ContainsCard(card));
    }
    EXPECT_EQ(texts, param.cards);
    EXPECT_EQ(hand.ToShortString(), param.hand);
    EXPECT_EQ(pile.ToShortString(), param.pile);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandDiscardMeldsTest,
    ::testing::Values(
        // The top card always comes first; 9D below it completes a set.
        DiscardCase{"SetBelowTheTop", "", "6S,7S,9H,9C", "2C,9D,5S", {"5S", "9D"}},
        DiscardCase{"LayoffBelowTheTop", "JD,QD,KD", "8S,8C", "AD,4C,8H", {"8H", "AD"}},
        // 10D joins the set of tens and the run on the table: listed once for each.
        DiscardCase{"MeldAndLayoffBoth", "JD,QD,KD", "10C,10H", "10D,3S", {"3S", "10D", "10D"}},
        DiscardCase{"OnlyTheTop", "", "2C,5D", "9S", {"9S"}},
        DiscardCase{"EmptyPile", "JD,QD,KD", "10C,10H", "", {}}),
    [](const ::testing::TestParamInfo<DiscardCase>& info) { return std::string(info.param.name); });

}  // namespace
