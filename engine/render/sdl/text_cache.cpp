/*
 * Turns label text into textures with SDL_ttf and hands them out as integer keys. Prepare finds
 * the label's entry and has Render rebuild it when the text, size, style, alignment or owner
 * differs; Texture and Stamp then resolve the key to a slot. The constructor settles the font
 * paths first, and an empty regular path turns text off. EndFrame advances the frame count that
 * ages entries, and slots freed by stale labels are handed to later ones.
 */
#include "engine/render/sdl/text_cache.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace {
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 600;

bool Readable(const std::string& path) {
    if (path.empty()) return false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}
}  // namespace

std::string TextCache::FindPackagedFont(bool bold) {
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                            "/usr/share/fonts/TTF/", "/usr/local/share/fonts/"}) {
        std::string path = std::string(dir) + name;
        if (Readable(path)) return path;
    }
    return {};
}

TextCache::TextCache(SDL_Renderer* renderer, const FontFiles& fonts) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        LogWarning("Cannot start SDL_ttf ({}); text will not be drawn", TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    regularPath_ = fonts.regular.empty() ? FindPackagedFont(false) : fonts.regular;
    if (!Readable(regularPath_)) {
        LogWarning(
            "Font file not found: '{}' (install fonts-dejavu-core or set the font in the settings); text "
            "will "
            "not be drawn",
            regularPath_.empty() ? std::string("DejaVuSans.ttf") : regularPath_);
        // The empty path is the "no font" state: hasFont reports false and Prepare returns an
        // empty image before any font is opened.
        regularPath_.clear();
        return;
    }
    boldPath_ = fonts.bold.empty() ? FindPackagedFont(true) : fonts.bold;
    if (!Readable(boldPath_)) {
        if (!fonts.bold.empty())
            LogWarning("Bold font file not found: '{}'; using the regular font in bold", boldPath_);
        // With no bold path, Font opens the regular file for bold labels and Render adds SDL_ttf's
        // synthetic bold style.
        boldPath_.clear();
    }
}

TextCache::~TextCache() {
    // Textures go first, while the renderer that made them must still exist; fonts have to be
    // closed before TTF_Quit.
    for (SDL_Texture* t : textures_)
        if (t) SDL_DestroyTexture(t);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    const bool boldFile = bold && !boldPath_.empty();
    // Sizes reach here clamped to positive values, so the sign is free to mark the bold file: bold
    // 24 px is -24, regular is 24. Without a bold file both share 24.
    const int key = boldFile ? -pixelSize : pixelSize;
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((boldFile ? boldPath_ : regularPath_).c_str(), pixelSize);
    if (!font) {
        LogWarning("Cannot open font at {} px: {}", pixelSize, TTF_GetError());
        return nullptr;
    }
    fonts_[key] = font;
    return font;
}

bool TextCache::Render(const Label& label, int pixelSize, Entry& entry) {
    const bool bold = label.fontStyle == FontStyle::Bold;
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return false;
    int style = label.fontStyle == FontStyle::Strikethrough ? TTF_STYLE_STRIKETHROUGH : TTF_STYLE_NORMAL;
    if (bold && boldPath_.empty()) style |= TTF_STYLE_BOLD;
    // The cached font is shared by labels of the same size, so style and alignment are set before
    // each render or the previous label's would carry over.
    TTF_SetFontStyle(font, style);
    TTF_SetFontWrappedAlign(font, label.alignment == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : label.alignment == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                        : TTF_WRAPPED_ALIGN_CENTER);
    // Wrapped rendering with no width limit breaks lines at '\n' only.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, label.text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) {
        LogWarning("Cannot render text '{}': {}", label.text, TTF_GetError());
        return false;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) {
        LogWarning("Cannot make a text texture: {}", SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // An entry that already has a slot keeps it, so its key survives a rebuild and only the stamp
    // shows that the picture changed.
    if (entry.slot < 0) {
        if (!freeSlots_.empty()) {
            entry.slot = freeSlots_.back();
            freeSlots_.pop_back();
        } else {
            entry.slot = static_cast<int>(textures_.size());
            textures_.push_back(nullptr);
            stamps_.push_back(0);
        }
    }
    if (textures_[entry.slot]) SDL_DestroyTexture(textures_[entry.slot]);
    textures_[entry.slot] = texture;
    // Counting before stamping makes the first stamp 1, which leaves 0 to mean "no texture".
    ++rebuilds_;
    stamps_[entry.slot] = static_cast<uint64_t>(rebuilds_);
    return true;
}

TextImage TextCache::Prepare(const Label& label, int pixelSize) {
    if (regularPath_.empty() || label.text.empty()) return {};
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const ObjectHandle owner = label.gameObject ? label.gameObject->handle() : ObjectHandle{};
    Entry& entry = entries_[&label];
    // A newly created entry has pixel size 0, which never equals a clamped size, so it always
    // counts as changed.
    const bool same = entry.owner == owner && entry.pixelSize == pixelSize &&
                      entry.style == label.fontStyle && entry.alignment == label.alignment &&
                      entry.text == label.text;
    entry.lastUsed = frame_;
    if (same && entry.failed) return {};
    if (!same || entry.slot < 0) {
        entry.owner = owner;
        entry.text = label.text;
        entry.pixelSize = pixelSize;
        entry.style = label.fontStyle;
        entry.alignment = label.alignment;
        entry.failed = !Render(label, pixelSize, entry);
        if (entry.failed) {
            // A failed rebuild also drops the texture of the old text, so outdated words are not
            // shown. The slot is then forgotten, because freeing it twice would list it twice for
            // reuse.
            FreeSlot(entry.slot);
            entry.slot = -1;
            return {};
        }
    }
    return {kFirstKey + entry.slot, entry.width, entry.height};
}

SDL_Texture* TextCache::Texture(int key) const {
    // Atlas page keys lie below kFirstKey and give a negative slot, hence null. Key kFirstKey + 3
    // is slot 3.
    const int slot = key - kFirstKey;
    return slot >= 0 && slot < static_cast<int>(textures_.size()) ? textures_[slot] : nullptr;
}

uint64_t TextCache::Stamp(int key) const {
    const int slot = key - kFirstKey;
    return slot >= 0 && slot < static_cast<int>(stamps_.size()) && textures_[slot] ? stamps_[slot] : 0;
}

void TextCache::FreeSlot(int slot) {
    if (slot < 0 || slot >= static_cast<int>(textures_.size())) return;
    if (textures_[slot]) SDL_DestroyTexture(textures_[slot]);
    textures_[slot] = nullptr;
    freeSlots_.push_back(slot);
}

void TextCache::EndFrame() {
    ++frame_;
    // Sweeping only every 60th frame means an unused entry goes 121 to 180 frames after its last
    // use: last used at 59 it goes at 180, last used at 60 it stays until 240.
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            FreeSlot(it->second.slot);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}
