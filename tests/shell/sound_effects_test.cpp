/*
 * Checks the game's synthesised sounds from the samples up to the players. The first tests measure
 * raw clips for length, loudness, pitch and contour, and need no running app. The later ones run
 * on a headless app: they load clips by path, prepare them ahead on worker threads, and play them
 * through one persistent object holding a player per sound. The loader's cache and its installed
 * synthesiser are shared state, so a test clears the cache or swaps the synthesiser before it
 * counts calls or compares clips.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/sound_synthesizer.h"
#include "shell/game_sound_effects.h"
#include "engine/headless_app.h"
#include "platform/log.h"
#include "services/settings_access_layer.h"
#include "services/sound_manager.h"

namespace {

using Engine::SoundSynthesizer;

// What a listener tells apart: length, loudness, pitch (zero crossings per second) and
// the loudness contour over ten slices of the clip.
struct ClipFeatures {
    double seconds = 0;
    // A fraction of full scale, from 0 to 1. The contour stays in raw sample units, which makes no
    // difference to Correlation because it cancels scale.
    double rms = 0;
    double crossingsPerSecond = 0;
    std::vector<double> contour;
};

// An empty clip gives zeros and an empty contour, as each division by the size or the length is
// guarded.
ClipFeatures Measure(const std::vector<std::int16_t>& pcm) {
    ClipFeatures f;
    f.seconds = static_cast<double>(pcm.size()) / SoundSynthesizer::SAMPLE_RATE;
    double sum = 0;
    int crossings = 0;
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        sum += static_cast<double>(pcm[i]) * pcm[i];
        // Zero counts as positive, so touching zero is not a crossing by itself: 5, 0, -3, -1, 2
        // gives two. A plain tone crosses twice per cycle, so 200 Hz reads as about 400 a second.
        if (i > 0 && (pcm[i - 1] < 0) != (pcm[i] < 0)) ++crossings;
    }
    f.rms = pcm.empty() ? 0 : std::sqrt(sum / pcm.size()) / 32768;
    f.crossingsPerSecond = f.seconds > 0 ? crossings / f.seconds : 0;
    // At least one sample per slice: a slice of zero, from a clip under ten samples, would divide
    // zero by zero below.
    const std::size_t slice = std::max<std::size_t>(1, pcm.size() / 10);
    // The cap of ten matters when the division leaves a remainder: 19 samples give slices of one,
    // and the last nine samples stay out of the contour.
    for (std::size_t start = 0; start + slice <= pcm.size() && f.contour.size() < 10; start += slice) {
        double energy = 0;
        for (std::size_t i = start; i < start + slice; ++i) energy += static_cast<double>(pcm[i]) * pcm[i];
        f.contour.push_back(std::sqrt(energy / slice));
    }
    return f;
}

// Cosine similarity without subtracting the mean, so it compares shape and ignores loudness: {1,
// 2} and {2, 4} give 10 / sqrt(5 * 20) = 1. Loudness values are not negative, so the result lies
// between 0 and 1. A silent or empty contour gives 0, which counts as unlike.
double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// Relative to the larger value: 0.5 and 0.4 give 0.1 / 0.5 = 0.2. The tiny floor makes two zeros
// give 0 instead of a division by zero. Meant for values that are not negative.
double RelativeDifference(double a, double b) { return std::abs(a - b) / std::max({a, b, 1e-9}); }

TEST(GameSoundEffects, EveryClipIsShortAudibleUnclippedAndStartsAndEndsQuietly) {
    for (Sounds sound : SoundManager::LoadOrder()) {
        SCOPED_TRACE(SoundManager::ResourcePath(sound));
        const auto pcm = GameSoundEffects::Synthesize(sound);
        const ClipFeatures f = Measure(pcm);
        EXPECT_GE(f.seconds, 0.05);
        EXPECT_LE(f.seconds, 2.0);
        EXPECT_GT(f.rms, 0.02) << "audible";
        const auto loudest = std::max_element(pcm.begin(), pcm.end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); });
        EXPECT_LE(std::abs(*loudest), 32767 * 0.75) << "headroom left for several sounds at once";
        // A clip that starts or stops on a large sample clicks.
        EXPECT_LE(std::abs(pcm.front()), 2000);
        EXPECT_LE(std::abs(pcm.back()), 200);
        // Synthesis has to be repeatable to the sample; the comparison of prepared and loaded
        // clips further down rests on this too.
        EXPECT_EQ(pcm, GameSoundEffects::Synthesize(sound)) << "the same clip on every run";
    }
}

TEST(GameSoundEffects, NoTwoClipsSoundAlike) {
    std::vector<ClipFeatures> features;
    // Filled in loading order, so features[i] belongs to order[i] in the failure message.
    for (Sounds sound : SoundManager::LoadOrder()) features.push_back(Measure(GameSoundEffects::Synthesize(sound)));
    const auto& order = SoundManager::LoadOrder();
    for (std::size_t i = 0; i < features.size(); ++i) {
        // Starting at i + 1 takes each pair once and keeps a clip from being compared with itself.
        // One difference is enough: 1.0 s against 1.2 s gives 0.2 / 1.2 = 0.17, above 0.1,
        // whatever the pitch.
        for (std::size_t j = i + 1; j < features.size(); ++j) {
            const ClipFeatures& a = features[i];
            const ClipFeatures& b = features[j];
            // Apart in length, in pitch, or in the shape of their loudness over time.
            const bool apart = RelativeDifference(a.seconds, b.seconds) > 0.1 ||
                               RelativeDifference(a.crossingsPerSecond, b.crossingsPerSecond) > 0.15 ||
                               Correlation(a.contour, b.contour) < 0.9;
            EXPECT_TRUE(apart) << SoundManager::ResourcePath(order[i]) << " and " << SoundManager::ResourcePath(order[j]);
        }
    }
}

// Recipes are keyed by the full resource path, folder included. An empty clip is the answer for an
// unknown path.
TEST(GameSoundEffects, OnlyTheGamesSoundPathsHaveRecipes) {
    EXPECT_FALSE(GameSoundEffects::SynthesizeResource("Sounds/magic_flourish_05").empty());
    EXPECT_FALSE(GameSoundEffects::SynthesizeResource("Sounds/SlotSpinningTriggerOnSpinTap").empty());
    EXPECT_TRUE(GameSoundEffects::SynthesizeResource("Sounds/LevelUp").empty()) << "the enumeration name is not a path";
    EXPECT_TRUE(GameSoundEffects::SynthesizeResource("ButtonTap").empty());
}

TEST(SoundSynthesizer, AGlideEndsAtItsTargetPitchAndASilentMixStaysSilent) {
    // One second from 200 Hz to 800 Hz: the last tenth crosses zero about 2 * 760 times a second.
    SoundSynthesizer glide(1.0, 1);
    glide.Tone(0, 1.0, 200, 800, 1, {0.001, 100});
    auto pcm = glide.Finish();
    // Measured alone, because the whole clip would average the rise away. A straight glide covers
    // 740 to 800 Hz here, about 1540 crossings a second, and an exponential one averages about 747
    // Hz, or 1494; both fit within 60 of 1520. A tone stuck at 200 Hz would give 400.
    std::vector<std::int16_t> tail(pcm.end() - SoundSynthesizer::SAMPLE_RATE / 10, pcm.end());
    EXPECT_NEAR(Measure(tail).crossingsPerSecond, 2 * 760, 60);
    SoundSynthesizer quiet(0.1, 1);
    auto silent = quiet.Finish();
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](std::int16_t s) { return s == 0; }));
}

class SoundServiceOnTheEngine : public HeadlessAppTest {};

TEST_F(SoundServiceOnTheEngine, SoundPathsLoadSynthesisedClipsAndOtherMissingPathsAreErrors) {
    ASSERT_TRUE(Engine::Assets::AudioAvailable()) << "the dummy audio device counts";
    auto clip = Engine::Assets::LoadClip("Sounds/Won");
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->Handle(), nullptr);
    // The cast to double keeps the fraction of a second in the expected length.
    EXPECT_NEAR(clip->Length(), GameSoundEffects::Synthesize(Sounds::Won).size() / double(SoundSynthesizer::SAMPLE_RATE), 0.01);

    Platform::LogCapture log;
    EXPECT_EQ(Engine::Assets::LoadClip("Sounds/NoSuchClip"), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "\"Sounds/NoSuchClip\" not found"));
}

// A synthesiser of silent clips whose length tells which synthesiser made them (`tenths`
// of a second), counting its calls (from any thread).
Engine::Assets::ClipSynthesizer CountingSynthesizer(int tenths, std::shared_ptr<std::atomic<int>> calls) {
    // The counter's shared pointer is copied into the function, so the count outlives the caller's
    // own pointer while a worker may still add to it.
    return [tenths, calls](const std::string& path) {
        ++*calls;
        // A prefix test. The call is already counted, so unknown paths count as well.
        if (path.rfind("Sounds/", 0) != 0) return std::vector<std::int16_t>{};
        // Multiplying before dividing keeps the tenths: 3 / 10 first would be 0 in whole numbers.
        return std::vector<std::int16_t>(SoundSynthesizer::SAMPLE_RATE * tenths / 10, 0);
    };
}

TEST_F(SoundServiceOnTheEngine, AClipPreparedAheadIsMadeOnceAndIsTheClipMadeOnLoad) {
    // The game's own sounds: prepared on worker threads, the same bytes as made on load.
    for (Sounds sound : {Sounds::Won, Sounds::CoinShower, Sounds::ButtonTap}) {
        const std::string path = SoundManager::ResourcePath(sound);
        SCOPED_TRACE(path);
        auto made = Engine::Assets::LoadClip(path);
        ASSERT_NE(made, nullptr);
        ASSERT_NE(made->Handle(), nullptr);
        // Copied out, since the mixer's buffer goes away with the clip released below.
        const std::vector<Uint8> bytes(made->Handle()->abuf, made->Handle()->abuf + made->Handle()->alen);
        made.reset();
        // With the clip still cached, the next load could return it and the bytes would be
        // compared with themselves.
        Engine::Assets::Clear();
        Engine::Assets::PrepareClip(path);
        auto prepared = Engine::Assets::LoadClip(path);
        ASSERT_NE(prepared, nullptr);
        ASSERT_NE(prepared->Handle(), nullptr);
        EXPECT_EQ(std::vector<Uint8>(prepared->Handle()->abuf, prepared->Handle()->abuf + prepared->Handle()->alen),
                  bytes);
    }

    auto calls = std::make_shared<std::atomic<int>>(0);
    Engine::Assets::SetClipSynthesizer(CountingSynthesizer(2, calls), SoundSynthesizer::SAMPLE_RATE);
    Engine::Assets::PrepareClip("Sounds/A");
    // A second request for the same path must join the first, not start another synthesis.
    Engine::Assets::PrepareClip("Sounds/A");
    auto clip = Engine::Assets::LoadClip("Sounds/A");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.2, 0.01);
    Engine::Assets::PrepareClip("Sounds/A");
    // Compares pointers: the load must return the very clip already held, not an equal copy.
    EXPECT_EQ(Engine::Assets::LoadClip("Sounds/A"), clip);
    EXPECT_EQ(calls->load(), 1) << "prepared once, and neither made again on load nor prepared again once loaded";

    // A path the synthesiser knows nothing of is still missing when prepared.
    Platform::LogCapture log;
    Engine::Assets::PrepareClip("Other/B");
    EXPECT_EQ(Engine::Assets::LoadClip("Other/B"), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "\"Other/B\" not found"));
}

TEST_F(SoundServiceOnTheEngine, ClipsPreparedByAReplacedSynthesizerAreDroppedAndAClearWaitsForThem) {
    auto firstCalls = std::make_shared<std::atomic<int>>(0);
    auto secondCalls = std::make_shared<std::atomic<int>>(0);
    Engine::Assets::SetClipSynthesizer(CountingSynthesizer(1, firstCalls), SoundSynthesizer::SAMPLE_RATE);
    Engine::Assets::PrepareClip("Sounds/A");
    // Swapped while the first clip may still be in the making. The lengths tell the makers apart:
    // 0.1 s would be the old synthesiser's clip, 0.3 s the new one's.
    Engine::Assets::SetClipSynthesizer(CountingSynthesizer(3, secondCalls), SoundSynthesizer::SAMPLE_RATE);
    auto clip = Engine::Assets::LoadClip("Sounds/A");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.3, 0.01) << "made by the synthesiser installed now";
    EXPECT_EQ(secondCalls->load(), 1);

    // Clips under way when the resources are dropped are not left to finish unseen.
    Engine::Assets::PrepareClip("Sounds/B");
    Engine::Assets::PrepareClip("Sounds/C");
    Engine::Assets::Clear();
    // One call from the load above plus B and C. The count is read right after the clear, so a
    // clear that did not wait could leave it lower.
    EXPECT_EQ(secondCalls->load(), 3);
    EXPECT_NEAR(Engine::Assets::LoadClip("Sounds/B")->Length(), 0.3, 0.01);
    EXPECT_EQ(secondCalls->load(), 4) << "a clear drops what was prepared";
}

TEST_F(SoundServiceOnTheEngine, PlayersLiveOnOnePersistentObjectAndFollowTheSettingAtOnce) {
    app.Scenes().RegisterScene("First", [] { Engine::GameObject::Create("table"); });
    app.Scenes().RegisterScene("Second", [] {});
    app.Scenes().LoadScene("First");
    Frame();
    SoundManager::PlaySound(Sounds::CardFlip);
    Engine::GameObject* effects = app.Tree().Find(SoundManager::SOUND_EFFECTS_OBJECT);
    ASSERT_NE(effects, nullptr);
    EXPECT_TRUE(app.Tree().IsPersistent(effects));
    const auto players = effects->GetComponents<Engine::AudioSource>();
    // One player per sound, so a position in the loading order picks the player.
    ASSERT_EQ(players.size(), static_cast<std::size_t>(SoundManager::SOUND_COUNT));
    // Players are made in loading order: CardFlip is the second, CoinShower the last.
    EXPECT_EQ(players[1]->Clip()->Name(), "Sounds/CardFlip");
    EXPECT_EQ(players.back()->Clip()->Name(), "Sounds/CoinShower");
    EXPECT_EQ(players[1]->PlayCount(), 1);
    EXPECT_TRUE(players[1]->IsPlaying());

    app.Scenes().LoadScene("Second");
    Frame();
    // The same object survives the change of scene, which keeps the player pointers taken above
    // valid.
    ASSERT_EQ(app.Tree().Find(SoundManager::SOUND_EFFECTS_OBJECT), effects);
    Vantrel::SettingsAccessLayer::UpdateSounds(false);
    SoundManager::PlaySound(Sounds::CardFlip);
    // Still 1: with sounds off the request is dropped, and it is not made up for when they come on
    // again.
    EXPECT_EQ(players[1]->PlayCount(), 1);
    Vantrel::SettingsAccessLayer::UpdateSounds(true);
    SoundManager::PlaySound(Sounds::CardFlip);
    EXPECT_EQ(players[1]->PlayCount(), 2);
    SoundManager::StopSound(Sounds::CardFlip);
    EXPECT_FALSE(players[1]->IsPlaying());
}

TEST_F(SoundServiceOnTheEngine, EveryPlayerStillSoundsAfterTheAppReopensAgainAndAgain) {
    // Each opening makes fifteen new players while the mixer starts over with its
    // default channel count; none may be left on a channel the mixer does not have.
    // The first opening also has a screen with players of its own.
    for (int opening = 0; opening < 4; ++opening) {
        SCOPED_TRACE(opening);
        if (opening > 0) {
            CloseApp();
            ASSERT_TRUE(OpenApp());
        }
        SoundManager::Initialize();
        if (opening == 0) {
            Engine::GameObject* screen = Engine::GameObject::Create("screen");
            // With the fifteen effect players this makes 33, far above SDL_mixer's default of
            // eight channels, so the channel count has to grow. After a reopening it is back at
            // eight, and a count remembered from before would be wrong.
            for (int i = 0; i < 18; ++i) screen->AddComponent<Engine::AudioSource>();
        }
        // Looked up anew in each round, as closing the app ends the previous tree.
        Engine::GameObject* effects = app.Tree().Find(SoundManager::SOUND_EFFECTS_OBJECT);
        ASSERT_NE(effects, nullptr);
        // All sounds start before the first check, so the players need their channels at the same
        // time.
        for (Sounds sound : SoundManager::LoadOrder()) SoundManager::PlaySound(sound);
        for (auto* player : effects->GetComponents<Engine::AudioSource>()) {
            EXPECT_TRUE(player->IsPlaying()) << player->Clip()->Name() << " on channel " << player->Channel();
        }
    }
}

}  // namespace
