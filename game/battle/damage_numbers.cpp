/*
 * Shows hit amounts as numbers that pop, rise and fade over the battle. Awake builds a fixed pool
 * of sprite digits; OnHit either adds to a recent number on the same target or claims an idle one,
 * and Update ages the live ones until they go back to the pool. Layout picks the digits and resets
 * their colour, so Place follows it to set position and fade.
 */
#include "game/battle/damage_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/cosmetic_random.h"
#include "game/art/cue_art.h"
#include "game/services/damage_number_prefs.h"
#include "game/services/motion_prefs.h"

namespace {
constexpr float kPopSeconds = 0.12f, kPopScale = 1.45f, kFadeFrom = 0.45f;
// Only its address is used, which cannot equal that of any ship.
const int kPlayerTarget = 0;  // the player's ship, as a target key
}  // namespace

void DamageNumbers::Awake() {
    for (int d = 0; d < 10; ++d) digitSprites_[d] = SpriteLibrary::Find(CueArt::DigitName(d));
    dotSprite_ = SpriteLibrary::Find(CueArt::kDigitDot);
    for (int i = 0; i < kPoolSize; ++i) {
        Number n;
        GameObject* root = GameObject::Create("Number" + std::to_string(i), gameObject, false);
        n.root = root;
        for (int c = 0; c < kMaxChars; ++c) {
            GameObject* ch = GameObject::Create("Char" + std::to_string(c), root);
            auto* sprite = ch->AddComponent<SpriteRenderer>();
            sprite->sprite = digitSprites_[0];
            sprite->size = {kHeight * CueArt::kDigitAspect, kHeight};
            sprite->sortingOrder = sortingOrder;
            n.chars.emplace_back(sprite);
        }
        numbers_.push_back(std::move(n));
    }
}

void DamageNumbers::OnEnable() {
    Instance = this;
    HitEvents::Add(this);
}

void DamageNumbers::OnDisable() {
    HitEvents::Remove(this);
}

void DamageNumbers::OnDestroy() {
    HitEvents::Remove(this);
    // Another instance may have taken over by now, so only the current holder clears the pointer.
    if (Instance == this) Instance = nullptr;
}

std::string DamageNumbers::Text(float amount) {
    char buffer[32];
    const float whole = std::nearbyint(amount);
    // The 0.05 margin keeps a pointless ".0" away: 3.98 prints as "4" and 12.6 as "13", while 3.5
    // keeps its decimal.
    if (amount >= 10 || std::fabs(amount - whole) < 0.05f)
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(whole));
    else
        std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(amount));
    std::string text = buffer;
    // Layout has kMaxChars sprites to fill, so a longer number shows as all nines instead of
    // losing its last digits.
    if (text.size() > static_cast<std::size_t>(kMaxChars)) text = std::string(kMaxChars, '9');
    return text;
}

int DamageNumbers::LiveCount() const {
    return static_cast<int>(
        std::count_if(numbers_.begin(), numbers_.end(), [](const Number& n) { return n.live; }));
}

void DamageNumbers::OnHit(const HitEvent& hit) {
    if (!DamageNumberPrefs::Shown() || !hit.inReach || hit.amount <= 0) return;
    const void* target = hit.onPlayer ? static_cast<const void*>(&kPlayerTarget) : hit.ship;
    for (Number& n : numbers_)
        if (n.live && n.target == target && n.age < kMergeWindow) {
            n.amount += hit.amount;
            // Starting the age again replays the pop and reopens the merge window, so hits that
            // keep coming within kMergeWindow grow one number at its first position.
            n.age = 0;
            Layout(n);
            Place(n);
            return;
        }
    auto free = std::find_if(numbers_.begin(), numbers_.end(), [](const Number& n) { return !n.live; });
    // With all numbers in use the new hit goes unshown; a live number is never taken over.
    if (free == numbers_.end() || !free->root) return;
    Number& n = *free;
    n.live = true;
    n.target = target;
    n.amount = hit.amount;
    n.age = 0;
    n.taken = hit.onPlayer;
    // A little sideways scatter so numbers from ships close together do not sit on each other.
    n.start = hit.at + Vector3{CosmeticRandom::Range(-0.25f, 0.25f), kAbove, 0};
    n.root->SetActive(true);
    Layout(n);
    Place(n);
}

void DamageNumbers::Layout(Number& n) {
    const std::string text = Text(n.amount);
    const float width =
        kHeight * CueArt::kDigitAspect * 0.82f;  // digits sit a little closer than their cells
    // Centres the text on the root: three characters sit at -width, 0 and +width.
    const float left = -width * (static_cast<float>(text.size()) - 1) / 2;
    for (std::size_t c = 0; c < n.chars.size(); ++c) {
        SpriteRenderer* ch = n.chars[c].get();
        if (!ch) continue;
        const bool used = c < text.size();
        ch->gameObject->SetActive(used);
        if (!used) continue;
        // Relies on Text giving digits and a dot; OnHit turns away amounts of zero or less, so no
        // minus sign gets here.
        ch->sprite = text[c] == '.' ? dotSprite_ : digitSprites_[text[c] - '0'];
        ch->transform().localPosition = {left + width * static_cast<float>(c), 0, 0};
        ch->color = n.taken ? color_taken : color_dealt;
    }
}

void DamageNumbers::Place(Number& n) {
    GameObject* root = n.root.get();
    if (!root) return;
    const bool still = MotionPrefs::Reduced();
    // The rise slows as it goes: at half its life a number has covered three quarters of kRise.
    const float t = std::clamp(n.age / kLife, 0.0f, 1.0f);
    // Held still, a number sits where a rising one would be a moment in, clear of the ship's name.
    const float rise = still ? kRise * 0.25f : kRise * (1 - (1 - t) * (1 - t));
    // The scale falls from 1.45 at age 0 through 1.225 at 0.06 s to 1 at 0.12 s.
    const float pop = still || n.age >= kPopSeconds ? 1 : kPopScale - (kPopScale - 1) * (n.age / kPopSeconds);
    root->transform.SetPosition(n.start + Vector3{0, rise, 0});
    root->transform.localScale = {pop, pop, 1};
    // Fully opaque for the first 45% of its life, then a straight fade: t = 0.725 gives an alpha
    // of 0.5.
    const float alpha = t <= kFadeFrom ? 1 : 1 - (t - kFadeFrom) / (1 - kFadeFrom);
    for (Ref<SpriteRenderer>& ch : n.chars)
        if (SpriteRenderer* s = ch.get()) s->color = s->color.WithAlpha(alpha);
}

void DamageNumbers::Update() {
    for (Number& n : numbers_) {
        if (!n.live) continue;
        n.age += Time::deltaTime;  // a paused battle holds its numbers
        if (n.age >= kLife) {
            // Makes the entry available to OnHit again; its objects are hidden, not destroyed, so
            // they can be reused.
            n.live = false;
            n.target = nullptr;
            if (GameObject* root = n.root.get()) root->SetActive(false);
            continue;
        }
        Place(n);
    }
}
