/*
 * Checks the sound service against a fake audio device that only takes notes. Each test starts
 * with an in-memory settings store and a reset service, then hands over a RecordingPlayback. The
 * players it creates write into a DeviceLog that the fixture shares, so the notes outlive whatever
 * the service does with its players. Tests call the service's static functions and compare the
 * log, which is keyed by resource path.
 */
#include "services/sound_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/key_value_store.h"
#include "services/settings_access_layer.h"

namespace {

using Vantrel::SettingsAccessLayer;

// Records what the service asks of the device: which clips were loaded in which order,
// and every play and stop per clip.
struct DeviceLog {
    // Holds only clips that really got a player; a missing one leaves no entry.
    std::vector<std::string> loaded;
    std::vector<std::string> prepared;
    std::map<std::string, int> plays;
    std::map<std::string, int> stops;
};

class RecordingPlayer : public SoundPlayer {
public:
    RecordingPlayer(std::shared_ptr<DeviceLog> log, std::string path) : log(std::move(log)), path(std::move(path)) {}
    // The first play of a path starts its counter at 0 and makes it 1, so a clip that was never
    // played has no entry at all.
    void Play() override { ++log->plays[path]; }
    void Stop() override { ++log->stops[path]; }

private:
    std::shared_ptr<DeviceLog> log;
    std::string path;
};

class RecordingPlayback : public SoundPlayback {
public:
    explicit RecordingPlayback(std::shared_ptr<DeviceLog> log, std::set<std::string> missing = {})
        : log(std::move(log)), missing(std::move(missing)) {}
    std::unique_ptr<SoundPlayer> CreatePlayer(const std::string& path) override {
        // Returns before the log is written, so a clip that fails to load does not count as
        // loaded.
        if (missing.count(path)) return nullptr;
        log->loaded.push_back(path);
        return std::make_unique<RecordingPlayer>(log, path);
    }
    void Prepare(const std::string& path) override { log->prepared.push_back(path); }

private:
    std::shared_ptr<DeviceLog> log;
    std::set<std::string> missing;
};

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is replaced before any service exists, because creating the service reads the
        // stored sound setting.
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
        SoundManager::Reset();
        // Setting a device does not create the service: tests rely on IsInitialized still being
        // false after SetUp.
        SoundManager::SetPlayback(std::make_shared<RecordingPlayback>(device));
    }
    void TearDown() override {
        // The service is static, so without this its players and device would leak into the next
        // test.
        SoundManager::Reset();
        SoundManager::SetPlayback(nullptr);
    }
    // Looking up an unplayed path adds it with 0, so a test that compares the whole map must not
    // call this first.
    int Plays(Sounds sound) { return device->plays[SoundManager::ResourcePath(sound)]; }

    std::shared_ptr<DeviceLog> device = std::make_shared<DeviceLog>();
};

// Every sound's resource, in the order of the service's table with the coin shower last.
const std::vector<std::string> kLoadOrder = {
    "Sounds/ButtonTap",      "Sounds/CardFlip",   "Sounds/CardSlide",       "Sounds/DealingCards",
    "Sounds/Lost",           "Sounds/PieceMove",  "Sounds/SndGin",          "Sounds/SndKnock",
    "Sounds/SndPlayerPass",  "Sounds/Won",        "Sounds/magic_flourish_05", "Sounds/DominoAlert",
    "Sounds/SlotPresent",    "Sounds/SlotSpinningTriggerOnSpinTap",          "Sounds/CoinShower",
};

TEST_F(SoundManagerTest, LoadsEveryClipOnceInTableOrderWithTheCoinShowerLast) {
    SoundManager::Initialize();
    SoundManager::Initialize();
    SoundManager::PlaySound(Sounds::ButtonTap);
    // The list has 15 entries; a reload by the second Initialize or by PlaySound would make it
    // longer.
    EXPECT_EQ(device->loaded, kLoadOrder);
}

TEST_F(SoundManagerTest, PreparingReadiesEveryClipAheadWithoutLoadingAndOnlyBeforeTheServiceExists) {
    SoundManager::Prepare();
    EXPECT_EQ(device->prepared, kLoadOrder);
    EXPECT_TRUE(device->loaded.empty()) << "the players are made when the service starts";
    EXPECT_FALSE(SoundManager::IsInitialized());

    SoundManager::Initialize();
    EXPECT_EQ(device->loaded, kLoadOrder);
    SoundManager::Prepare();
    // Still 15 and not 30: the second call prepared nothing.
    EXPECT_EQ(device->prepared.size(), kLoadOrder.size()) << "the clips are loaded already";
}

TEST_F(SoundManagerTest, FirstPlayCreatesTheServiceAndPlaysOnlyThatSound) {
    EXPECT_FALSE(SoundManager::IsInitialized());
    SoundManager::PlaySound(Sounds::LevelUp);
    EXPECT_TRUE(SoundManager::IsInitialized());
    // Comparing the whole map also proves that no other clip was played.
    EXPECT_EQ(device->plays, (std::map<std::string, int>{{"Sounds/magic_flourish_05", 1}}));
}

TEST_F(SoundManagerTest, MutingAndUnmutingTakeEffectAtOnce) {
    SettingsAccessLayer::UpdateSounds(false);
    SoundManager::PlaySound(Sounds::CardFlip);
    EXPECT_EQ(Plays(Sounds::CardFlip), 0) << "creation reads the stored setting";

    SettingsAccessLayer::UpdateSounds(true);
    SoundManager::PlaySound(Sounds::CardFlip);
    EXPECT_EQ(Plays(Sounds::CardFlip), 1) << "unmuting needs no restart";

    SettingsAccessLayer::UpdateSounds(false);
    SoundManager::PlaySound(Sounds::CardFlip);
    EXPECT_EQ(Plays(Sounds::CardFlip), 1);
    EXPECT_FALSE(SoundManager::PlaySounds());
}

TEST_F(SoundManagerTest, StopWorksWhateverTheSetting) {
    SettingsAccessLayer::UpdateSounds(false);
    // No Initialize comes before this, so the stop call itself has to bring up the service, even
    // while muted.
    SoundManager::StopSound(Sounds::SlotSpin);
    EXPECT_EQ(device->stops["Sounds/SlotSpinningTriggerOnSpinTap"], 1);
}

TEST_F(SoundManagerTest, AClipThatCannotBeLoadedIsSilentAndTheOthersPlay) {
    // Replaces the fixture's device but keeps its log, so Plays still reads the right counters.
    SoundManager::SetPlayback(std::make_shared<RecordingPlayback>(device, std::set<std::string>{"Sounds/Won"}));
    SoundManager::PlaySound(Sounds::Won);
    // Play and stop both meet a sound without a player and must simply do nothing.
    SoundManager::StopSound(Sounds::Won);
    SoundManager::PlaySound(Sounds::Lost);
    EXPECT_EQ(Plays(Sounds::Won), 0);
    EXPECT_EQ(Plays(Sounds::Lost), 1);
}

TEST_F(SoundManagerTest, ANewDeviceReplacesThePlayersAndNoDeviceIsSilent) {
    SoundManager::PlaySound(Sounds::ButtonTap);
    auto second = std::make_shared<DeviceLog>();
    SoundManager::SetPlayback(std::make_shared<RecordingPlayback>(second));
    SoundManager::PlaySound(Sounds::ButtonTap);
    // The old log stays at 1, so the second tap went to the new device alone.
    EXPECT_EQ(Plays(Sounds::ButtonTap), 1);
    EXPECT_EQ(second->plays["Sounds/ButtonTap"], 1);
    EXPECT_EQ(second->loaded.size(), static_cast<std::size_t>(SoundManager::SOUND_COUNT));

    SoundManager::SetPlayback(nullptr);
    SoundManager::PlaySound(Sounds::ButtonTap);  // nothing to play on, nothing to crash on
    EXPECT_EQ(second->plays["Sounds/ButtonTap"], 1);
}

}  // namespace
