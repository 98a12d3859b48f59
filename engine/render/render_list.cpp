#include "engine/render/render_list.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"

namespace {
std::vector<SpriteRenderer*> gSprites;
std::vector<const Label*> gLabels;
uint64_t gNextSerial = 1;

// Order is restored by sorting each frame, so removal may swap in the last entry.
template <typename T, typename Match>
void SwapRemove(std::vector<T>& list, Match match) {
    auto it = std::find_if(list.begin(), list.end(), match);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}
template <typename T>
void AddOnce(std::vector<T>& list, T value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}
}  // namespace

namespace RenderList {

// Each renderer remembers where it stands, so registering and unregistering cost the same with
// fifty thousand sprites as with ten. An index that does not point back at its renderer (after
// Clear) means "not registered".
void Add(SpriteRenderer* renderer) {
    const uint32_t at = renderer->listIndex_;
    if (at < gSprites.size() && gSprites[at] == renderer) return;
    renderer->listIndex_ = static_cast<uint32_t>(gSprites.size());
    gSprites.push_back(renderer);
}
void Remove(SpriteRenderer* renderer) {
    const uint32_t at = renderer->listIndex_;
    if (at >= gSprites.size() || gSprites[at] != renderer) return;
    SpriteRenderer* last = gSprites.back();
    gSprites[at] = last;
    last->listIndex_ = at;
    gSprites.pop_back();
}
void Add(const Label* label) {
    AddOnce(gLabels, label);
}
void Remove(const Label* label) {
    SwapRemove(gLabels, [label](const Label* l) { return l == label; });
}

const std::vector<SpriteRenderer*>& Sprites() {
    return gSprites;
}
const std::vector<const Label*>& Labels() {
    return gLabels;
}

uint64_t NextSerial() {
    return gNextSerial++;
}

void Clear() {
    gSprites.clear();
    gLabels.clear();
}

}  // namespace RenderList
