#pragma once
// Resources loaded by path from the resources folder ("Theme/CardBack",
// "Sounds/ButtonTap", "Fonts/DejaVuSans"): pictures, fonts and audio clips, each
// loaded once and shared. A missing resource is logged as an error naming the path
// and answered with null. Fonts not in the resources folder are looked up among the
// system's DejaVu fonts.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/picture.h"

struct SDL_Renderer;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;
struct Mix_Chunk;

namespace Engine {

/// A loaded sound; freed with its last holder.
class AudioClip {
public:
    AudioClip(Mix_Chunk* chunk, std::string name);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    Mix_Chunk* Handle() const { return chunk_; }
    const std::string& Name() const { return name_; }
    /// Length in seconds.
    double Length() const;

private:
    Mix_Chunk* chunk_;
    std::string name_;
};

class Assets {
public:
    /// The renderer that textures are created for (set by the app).
    static void SetRenderer(SDL_Renderer* renderer);
    static SDL_Renderer* Renderer();
    /// Whether pictures keep a copy of their pixels for the renderer's own drawing
    /// (the app sets it for headless runs).
    static void SetKeepPixels(bool keep);
    /// Whether the audio device is open (clips load only then).
    static void SetAudioAvailable(bool available);
    static bool AudioAvailable();

    /// A picture resource; null with an error logged when missing or unreadable.
    static PicturePtr LoadPicture(const std::string& resourcePath);
    /// A font resource at a pixel size; null with an error logged when missing.
    static TTF_Font* LoadFont(const std::string& resourcePath, int pixelSize);
    /// An audio clip resource; null with an error logged when missing. A path with no
    /// file is asked of the clip synthesiser before it counts as missing.
    static std::shared_ptr<AudioClip> LoadClip(const std::string& resourcePath);

    /// Starts making the clip of a resource path that has no file on a worker thread (the
    /// synthesiser is pure computation, and its samples are converted to the mixer's
    /// format there), so that a later LoadClip of it only takes the clip. Nothing happens for a clip loaded already, one with a file, or
    /// without a synthesiser; a clip that cannot be started ahead is made when loaded.
    static void PrepareClip(const std::string& resourcePath);

    /// Makes mono 16-bit samples for a resource path (empty: no such clip). It may be
    /// called on worker threads (PrepareClip), so it must not touch shared state.
    using ClipSynthesizer = std::function<std::vector<std::int16_t>(const std::string& resourcePath)>;
    /// Installs the synthesiser of clips that have no file (the app installs the
    /// game's sound effects); an empty function removes it. Cached clips stay.
    static void SetClipSynthesizer(ClipSynthesizer synthesizer, int sampleRate);

    /// A picture made from a surface (the surface is not freed).
    static PicturePtr PictureFromSurface(SDL_Surface* surface, const std::string& name);
    /// An opaque picture made from a surface (not freed): drawn without blending and
    /// with no copy of its pixels kept, so that a picture over the whole screen drawn at
    /// its own size is a plain copy (the software renderer's cheapest drawing).
    static PicturePtr OpaquePictureFromSurface(SDL_Surface* surface, const std::string& name);
    /// The memory of a prepared picture's pixels, for its writer: an ARGB8888 surface of
    /// the picture's size over its texture's own pixels, waited for at the first call
    /// (the texture is made on the main thread meanwhile); null when no texture could be
    /// made.
    using PixelTarget = std::function<SDL_Surface*()>;
    /// Writes a prepared picture's pixels on a worker thread, asking for the target when
    /// they are ready to be written; false when it could not make them. It must not touch
    /// shared state.
    using PixelWriter = std::function<bool(const PixelTarget& target)>;
    /// How a prepared picture is drawn.
    enum class Blending {
        /// Blended by its alpha and the drawing's opacity, as PictureFromSurface makes one
        /// (a headless run's engine draws it from the texture's own pixels).
        Alpha,
        /// Copied without blending, as OpaquePictureFromSurface makes one.
        Opaque,
    };
    /// Starts making a picture of width x height named `name` under `key`: `write` starts
    /// on a worker thread at once, and the texture is made here meanwhile, so that its
    /// pixels are written where they are drawn from and TakePreparedPicture has neither a
    /// texture to make nor pixels to copy. A preparation under the same key is dropped
    /// first (waiting for its writer). False, with nothing prepared, without a renderer or
    /// a thread.
    static bool PreparePicture(const std::string& key, const std::string& name, int width, int height,
                               Blending blending, PixelWriter write);
    /// The picture prepared under `key`, once its writer is done (waiting for what is
    /// left); null when none was prepared or it could not be made. Either way the
    /// preparation is over.
    static PicturePtr TakePreparedPicture(const std::string& key);
    /// Serves a picture drawn by code under a resource path: later loads of that path
    /// answer it (until Clear). A null picture withdraws it.
    static void RegisterPicture(const std::string& resourcePath, PicturePtr picture);
    /// A picture already loaded or registered under the path, or null (nothing is read
    /// and nothing is logged): the look-up of caches of pictures drawn by code.
    static PicturePtr CachedPicture(const std::string& resourcePath);
    /// Drops every cached resource and preparation (the app does this before closing SDL).
    static void Clear();
};

}  // namespace Engine
