#pragma once
// Label text rendered with SDL_ttf into textures, one per label, kept until the label's text, size
// or style change (colour and placement are applied when drawing, so they never rebuild it).
// Textures of labels not drawn for a while are freed.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object_handle.h"
#include "engine/render/frame_builder.h"
#include "engine/ui/label.h"

/// The packaged fonts, or the ones given; empty paths mean "find the packaged ones".
struct FontFiles {
    std::string regular;
    std::string bold;
};

class TextCache : public ITextSource {
  public:
    /// Texture keys handed out start here (keys below belong to the atlas pages).
    static constexpr int kFirstKey = 1 << 20;

    TextCache(SDL_Renderer* renderer, const FontFiles& fonts);
    ~TextCache() override;
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    TextImage Prepare(const Label& label, int pixelSize) override;
    /// The texture behind a key from Prepare, or null.
    SDL_Texture* Texture(int key) const;
    /// A number that changes whenever the texture behind `key` is drawn again (0: no such texture).
    uint64_t Stamp(int key) const;
    /// Ends a frame: frees textures of labels not drawn for `kKeepFrames` frames.
    void EndFrame();

    bool hasFont() const { return !regularPath_.empty(); }
    /// Texture builds so far (a cache hit builds nothing).
    int rebuildCount() const { return rebuilds_; }
    std::size_t entryCount() const { return entries_.size(); }

    /// The first packaged DejaVu font found at the usual places, or empty.
    static std::string FindPackagedFont(bool bold);

  private:
    static constexpr uint64_t kKeepFrames = 120;
    struct Entry {
        ObjectHandle owner;  // the label's object, so a new label at the same address is not confused
        std::string text;
        int pixelSize = 0;
        FontStyle style = FontStyle::Normal;
        TextAlign alignment = TextAlign::Center;
        int slot = -1;
        bool failed = false;  // rendering failed for these values: do not retry every frame
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    TTF_Font* Font(int pixelSize, bool bold);
    bool Render(const Label& label, int pixelSize, Entry& entry);
    void FreeSlot(int slot);

    SDL_Renderer* renderer_;
    std::string regularPath_, boldPath_;
    std::map<int, TTF_Font*> fonts_;  // key: pixel size, negative for bold
    std::unordered_map<const Label*, Entry> entries_;
    std::vector<SDL_Texture*> textures_;  // by slot
    std::vector<uint64_t> stamps_;        // by slot: the build that made its texture
    std::vector<int> freeSlots_;
    uint64_t frame_ = 0;
    int rebuilds_ = 0;
    bool ttfStarted_ = false;
};
