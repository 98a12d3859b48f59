#include "engine/render/render_list.h"

#include <algorithm>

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

void Add(SpriteRenderer* renderer) {
    AddOnce(gSprites, renderer);
}
void Remove(SpriteRenderer* renderer) {
    SwapRemove(gSprites, [renderer](SpriteRenderer* r) { return r == renderer; });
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
