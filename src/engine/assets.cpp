#include "engine/assets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <future>
#include <map>
#include <system_error>
#include <utility>

#include "platform/log.h"
#include "platform/resources.h"

namespace Engine {
namespace {
// A clip made from the synthesiser's samples: null when it knows no clip of that path, or
// with the reason the mixer could not take its samples.
struct MadeClip {
    std::shared_ptr<AudioClip> clip;
    std::string error;
};

// A picture whose pixels a worker writes, until it is taken. Where textures lend their
// pixels (a software renderer's are a surface in memory) the worker writes straight into
// the texture's, locked meanwhile; elsewhere a texture's pixels belong to the driver (a
// streaming texture would keep a second copy for its whole life), so the worker writes
// pixels of its own, which become a texture when the picture is taken.
class PreparedPicture {
public:
    PreparedPicture(std::string name, int width, int height, Assets::Blending blending)
        : name(std::move(name)), width(width), height(height), blending(blending) {}
    PreparedPicture(const PreparedPicture&) = delete;
    PreparedPicture& operator=(const PreparedPicture&) = delete;
    // The writer is waited for before the memory it writes goes.
    ~PreparedPicture() {
        if (written.valid()) written.wait();
        if (SDL_Texture* left = Unlocked()) SDL_DestroyTexture(left);
        if (ownPixels) SDL_FreeSurface(ownPixels);
    }

    /// Starts the writer and, when it writes into the texture, makes the texture
    /// meanwhile; false without a thread.
    bool Start(SDL_Renderer* target, bool intoTexture, Assets::PixelWriter write) {
        renderer = target;
        writesOwnPixels = !intoTexture;
        std::shared_future<SDL_Surface*> memory = textureMemory.get_future().share();
        try {
            written = std::async(std::launch::async, [this, write = std::move(write), memory] {
                return write([this, &memory] { return writesOwnPixels ? OwnPixels() : memory.get(); });
            });
        } catch (const std::system_error&) {
            return false;
        }
        if (intoTexture) {
            texture =
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
            void* pixels = nullptr;
            int pitch = 0;
            if (texture && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
                locked = true;
                lockedPixels =
                    SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
            }
        }
        textureMemory.set_value(lockedPixels);
        return true;
    }
    /// The picture once written, or null. A blended picture keeps its pixels when
    /// `keepPixels`: lent by the texture when `lent` (a software renderer's), else a copy.
    PicturePtr Take(bool keepPixels, bool lent) {
        const bool wrote = written.get();
        SDL_Surface* pixels = writesOwnPixels ? ownPixels : lockedPixels;
        const bool made = wrote && pixels;
        SDL_Surface* kept = nullptr;
        if (made && keepPixels && blending == Assets::Blending::Alpha) {
            if (pixels == ownPixels) {
                kept = std::exchange(ownPixels, nullptr);
            } else {
                kept = lent ? SDL_CreateRGBSurfaceWithFormatFrom(pixels->pixels, width, height, 32, pixels->pitch,
                                                                 SDL_PIXELFORMAT_ARGB8888)
                            : SDL_DuplicateSurface(pixels);
            }
        }
        SDL_Texture* done = Unlocked();
        if (made && writesOwnPixels) done = SDL_CreateTextureFromSurface(renderer, kept ? kept : ownPixels);
        if (ownPixels) SDL_FreeSurface(std::exchange(ownPixels, nullptr));
        if (!made || !done) {
            if (done) SDL_DestroyTexture(done);
            if (kept) SDL_FreeSurface(kept);
            return nullptr;
        }
        SDL_SetTextureBlendMode(done, blending == Assets::Blending::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(done, SDL_ScaleModeLinear);
        auto owner = std::make_shared<Texture>(done, width, height);
        if (kept) owner->KeepPixels(kept);
        return Picture::Whole(std::move(owner), name);
    }

private:
    // The writer's own pixels, made on its thread at its first asking.
    SDL_Surface* OwnPixels() {
        if (!ownPixels) ownPixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        return ownPixels;
    }
    // The texture written into, unlocked (its writer done) and no longer held here.
    SDL_Texture* Unlocked() {
        if (lockedPixels) SDL_FreeSurface(lockedPixels);
        lockedPixels = nullptr;
        if (locked) SDL_UnlockTexture(texture);
        locked = false;
        return std::exchange(texture, nullptr);
    }

    std::string name;
    int width, height;
    Assets::Blending blending;
    SDL_Renderer* renderer = nullptr;
    // Set before the writer starts: whether it writes pixels of its own.
    bool writesOwnPixels = false;
    SDL_Texture* texture = nullptr;
    bool locked = false;
    // The texture's locked pixels as a surface, for the writer.
    SDL_Surface* lockedPixels = nullptr;
    // Touched by the writer only until it is done.
    SDL_Surface* ownPixels = nullptr;
    std::promise<SDL_Surface*> textureMemory;
    std::future<bool> written;
};

struct AssetState {
    SDL_Renderer* renderer = nullptr;
    bool audio = false;
    bool keepPixels = false;
    std::map<std::string, PicturePtr> pictures;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
    Assets::ClipSynthesizer synthesizer;
    int synthesizerRate = 0;
    // Clips being made on worker threads, by resource path, until they are loaded.
    std::map<std::string, std::future<MadeClip>> preparing;
    // Pictures being written on worker threads, by key, until they are taken.
    std::map<std::string, std::unique_ptr<PreparedPicture>> preparedPictures;
};
AssetState& State() {
    static AssetState state;
    return state;
}

constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu/";

std::string LocateOrLog(const std::string& resourcePath, const char* kind) {
    std::string file = Platform::Resources::Locate(resourcePath);
    if (file.empty()) {
        Platform::Log::Error(std::string(kind) + " resource \"" + resourcePath + "\" not found under " +
                             Platform::Resources::Root());
    }
    return file;
}
// Wraps mono 16-bit samples in a WAV header, so that the mixer converts them to the
// device's format as it does for a file.
std::vector<std::uint8_t> WaveFile(const std::vector<std::int16_t>& samples, int sampleRate) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    std::vector<std::uint8_t> wave;
    wave.reserve(44 + dataBytes);
    auto text = [&](const char* four) { wave.insert(wave.end(), four, four + 4); };
    auto number = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wave.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    text("RIFF");
    number(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    number(16, 4);                                  // size of the format block
    number(1, 2);                                   // integer PCM
    number(1, 2);                                   // mono
    number(static_cast<std::uint32_t>(sampleRate), 4);
    number(static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
    number(2, 2);                                   // bytes per frame
    number(16, 2);                                  // bits per sample
    text("data");
    number(dataBytes, 4);
    for (std::int16_t sample : samples) number(static_cast<std::uint16_t>(sample), 2);
    return wave;
}

// The clip of a resource path made by `synthesizer`, its samples converted to the
// mixer's format when there is a device (the mixer only reads its format there, so this
// may run on a worker thread while the device is open).
MadeClip MakeClip(const Assets::ClipSynthesizer& synthesizer, int sampleRate, bool audio,
                  const std::string& resourcePath) {
    const std::vector<std::int16_t> samples = synthesizer(resourcePath);
    if (samples.empty()) return {};
    if (!audio) return {std::make_shared<AudioClip>(nullptr, resourcePath), {}};
    std::vector<std::uint8_t> wave = WaveFile(samples, sampleRate);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1);
    if (!chunk) return {nullptr, Mix_GetError()};
    return {std::make_shared<AudioClip>(chunk, resourcePath), {}};
}

// A clip made by the synthesiser (taken from its worker when prepared), or null when it
// knows no clip of that path or the mixer could not take it (logged).
std::shared_ptr<AudioClip> SynthesizedClip(const std::string& resourcePath) {
    auto& state = State();
    if (!state.synthesizer) return nullptr;
    MadeClip made;
    if (auto prepared = state.preparing.find(resourcePath); prepared != state.preparing.end()) {
        made = prepared->second.get();
        state.preparing.erase(prepared);
    } else {
        made = MakeClip(state.synthesizer, state.synthesizerRate, state.audio, resourcePath);
    }
    if (!made.error.empty()) {
        Platform::Log::Error("Audio resource \"" + resourcePath + "\" could not be made: " + made.error);
    }
    return made.clip;
}
}  // namespace

AudioClip::AudioClip(Mix_Chunk* chunk, std::string name) : chunk_(chunk), name_(std::move(name)) {}
AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}
double AudioClip::Length() const {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk_ || !Mix_QuerySpec(&frequency, &format, &channels) || frequency == 0) return 0;
    int bytesPerSample = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return static_cast<double>(chunk_->alen) / (bytesPerSample * frequency);
}

void Assets::SetRenderer(SDL_Renderer* renderer) { State().renderer = renderer; }
SDL_Renderer* Assets::Renderer() { return State().renderer; }
void Assets::SetKeepPixels(bool keep) { State().keepPixels = keep; }
void Assets::SetAudioAvailable(bool available) { State().audio = available; }
bool Assets::AudioAvailable() { return State().audio; }

namespace {

// A software renderer's texture is a surface in memory, whose pixels stay where they are
// for the texture's life: it may lend them to the engine's own drawing.
bool TexturesLendPixels() {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(State().renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

PicturePtr PictureSharingPixels(SDL_Surface* surface, const std::string& name) {
    // A streaming texture in the surface's own format (the one SDL would choose for it)
    // lends the engine its pixels, so that pictures are not held twice; other formats
    // keep a copy.
    const Uint32 format = surface->format->format;
    if (!State().keepPixels || (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) ||
        !TexturesLendPixels()) {
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(State().renderer, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (!texture) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    SDL_Surface* lent = nullptr;
    if (SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) == 0 &&
        SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        // The software renderer's lock hands out the texture's own pixels, which stay
        // where they are for the texture's life.
        SDL_UnlockTexture(texture);
        lent = SDL_CreateRGBSurfaceWithFormatFrom(pixels, surface->w, surface->h, 32, pitch, format);
    }
    if (!lent) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    auto owner = std::make_shared<Texture>(texture, surface->w, surface->h);
    owner->KeepPixels(lent);
    return Picture::Whole(std::move(owner), name);
}

/// A texture of the surface for the current renderer, drawn with `blend` and stretched
/// smoothly; null (logged) when it cannot be made.
std::shared_ptr<Texture> TextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface, const std::string& name,
                                            SDL_BlendMode blend) {
    if (!surface || !renderer) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) {
        Platform::Log::Error("Picture \"" + name + "\" could not be made: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_shared<Texture>(texture, surface->w, surface->h);
}

}  // namespace

PicturePtr Assets::PictureFromSurface(SDL_Surface* surface, const std::string& name) {
    if (!surface || !State().renderer) return nullptr;
    if (PicturePtr shared = PictureSharingPixels(surface, name)) return shared;
    auto owner = TextureFromSurface(State().renderer, surface, name, SDL_BLENDMODE_BLEND);
    if (!owner) return nullptr;
    if (State().keepPixels) owner->KeepPixels(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    return Picture::Whole(std::move(owner), name);
}

PicturePtr Assets::OpaquePictureFromSurface(SDL_Surface* surface, const std::string& name) {
    auto owner = TextureFromSurface(State().renderer, surface, name, SDL_BLENDMODE_NONE);
    return owner ? Picture::Whole(std::move(owner), name) : nullptr;
}

bool Assets::PreparePicture(const std::string& key, const std::string& name, int width, int height,
                            Blending blending, PixelWriter write) {
    auto& prepared = State().preparedPictures;
    prepared.erase(key);
    if (!State().renderer || width <= 0 || height <= 0 || !write) return false;
    auto picture = std::make_unique<PreparedPicture>(name, width, height, blending);
    // Into the texture only where it lends its pixels to the engine's own drawing, as
    // PictureFromSurface's pictures do.
    const bool intoTexture = State().keepPixels && TexturesLendPixels();
    if (!picture->Start(State().renderer, intoTexture, std::move(write))) return false;
    prepared[key] = std::move(picture);
    return true;
}

PicturePtr Assets::TakePreparedPicture(const std::string& key) {
    auto& prepared = State().preparedPictures;
    auto it = prepared.find(key);
    if (it == prepared.end()) return nullptr;
    std::unique_ptr<PreparedPicture> taken = std::move(it->second);
    prepared.erase(it);
    const bool keepPixels = State().keepPixels;
    return taken->Take(keepPixels, keepPixels && TexturesLendPixels());
}

void Assets::RegisterPicture(const std::string& resourcePath, PicturePtr picture) {
    if (picture) {
        State().pictures[resourcePath] = std::move(picture);
    } else {
        State().pictures.erase(resourcePath);
    }
}

PicturePtr Assets::CachedPicture(const std::string& resourcePath) {
    auto& cache = State().pictures;
    auto it = cache.find(resourcePath);
    return it == cache.end() ? nullptr : it->second;
}

PicturePtr Assets::LoadPicture(const std::string& resourcePath) {
    auto& cache = State().pictures;
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    std::string file = LocateOrLog(resourcePath, "Picture");
    if (file.empty()) return nullptr;
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) {
        Platform::Log::Error("Picture resource \"" + resourcePath + "\" could not be read: " + IMG_GetError());
        return nullptr;
    }
    PicturePtr picture = PictureFromSurface(surface, resourcePath);
    SDL_FreeSurface(surface);
    if (picture) cache[resourcePath] = picture;
    return picture;
}

TTF_Font* Assets::LoadFont(const std::string& resourcePath, int pixelSize) {
    auto key = std::make_pair(resourcePath, pixelSize);
    auto& cache = State().fonts;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::string file = Platform::Resources::Locate(resourcePath);
    if (file.empty()) {
        // "Fonts/DejaVuSans-Bold" may come from the system's DejaVu folder.
        std::string base = std::filesystem::path(resourcePath).filename().string();
        std::string system = std::string(kSystemFontFolder) + base + ".ttf";
        std::error_code error;
        if (std::filesystem::is_regular_file(system, error)) file = system;
    }
    if (file.empty()) {
        Platform::Log::Error("Font resource \"" + resourcePath + "\" not found under " + Platform::Resources::Root() +
                             " nor in " + kSystemFontFolder);
        return nullptr;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        Platform::Log::Error("Font resource \"" + resourcePath + "\" could not be read: " + TTF_GetError());
        return nullptr;
    }
    cache[key] = font;
    return font;
}

std::shared_ptr<AudioClip> Assets::LoadClip(const std::string& resourcePath) {
    auto& cache = State().clips;
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    // A file in the resources folder wins over a synthesised clip of the same path.
    if (Platform::Resources::Locate(resourcePath).empty()) {
        if (auto clip = SynthesizedClip(resourcePath)) {
            cache[resourcePath] = clip;
            return clip;
        }
    }
    std::string file = LocateOrLog(resourcePath, "Audio");
    if (file.empty()) return nullptr;
    if (!State().audio) {
        // No device: a clip without samples keeps the players working silently.
        auto silent = std::make_shared<AudioClip>(nullptr, resourcePath);
        cache[resourcePath] = silent;
        return silent;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        Platform::Log::Error("Audio resource \"" + resourcePath + "\" could not be read: " + Mix_GetError());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(chunk, resourcePath);
    cache[resourcePath] = clip;
    return clip;
}

void Assets::PrepareClip(const std::string& resourcePath) {
    auto& state = State();
    if (!state.synthesizer || state.clips.count(resourcePath) || state.preparing.count(resourcePath) ||
        !Platform::Resources::Locate(resourcePath).empty()) {
        return;
    }
    try {
        // The task holds its own copy of the synthesiser: it may outlive a change of it.
        // A clear waits for it, and the app clears its resources before it closes the
        // device whose format the clip is converted to.
        state.preparing[resourcePath] =
            std::async(std::launch::async, [synthesizer = state.synthesizer, rate = state.synthesizerRate,
                                            audio = state.audio, resourcePath] {
                return MakeClip(synthesizer, rate, audio, resourcePath);
            });
    } catch (const std::system_error&) {
        // No thread to be had: the clip is made when it is loaded.
        state.preparing.erase(resourcePath);
    }
}

void Assets::SetClipSynthesizer(ClipSynthesizer synthesizer, int sampleRate) {
    // Samples under way came from the synthesiser that is replaced (each waits for its task).
    State().preparing.clear();
    State().synthesizer = std::move(synthesizer);
    State().synthesizerRate = sampleRate;
}

void Assets::Clear() {
    auto& state = State();
    state.pictures.clear();
    state.clips.clear();
    state.preparing.clear();
    state.preparedPictures.clear();
    for (auto& [key, font] : state.fonts) TTF_CloseFont(font);
    state.fonts.clear();
}

}  // namespace Engine
