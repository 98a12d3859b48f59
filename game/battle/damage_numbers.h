#pragma once
// Small numbers that rise from every damaging hit: what the player's weapons took from an enemy in
// light gold, what the player's ship lost in red. A fixed pool of numbers drawn from one digit sheet (so
// all of them draw in one batch); a hit on a ship whose number is still fresh adds to that number instead
// of stacking another on it; an exhausted pool skips the hit. Shown while the saved switch is on; under
// reduced motion a number neither pops nor rises, it only fades where it appeared.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/weapons/hit_event.h"

class SpriteRenderer;

class DamageNumbers : public Component, public HitEvents::Listener {
  public:
    static inline DamageNumbers* Instance = nullptr;
    static constexpr int kPoolSize = 24;
    static constexpr int kMaxChars = 6;
    static constexpr float kLife = 0.75f;         ///< seconds a number shows after its last hit
    static constexpr float kMergeWindow = 0.35f;  ///< a hit this soon after the last one adds to it
    static constexpr float kRise = 0.9f;          ///< world units a number climbs over its life
    static constexpr float kHeight = 0.46f;       ///< a digit's height in world units
    static constexpr float kAbove = 1.7f;         ///< where a number starts: above the ship's name

    Color color_dealt = Color::Hex(0xFFE8A3);
    Color color_taken = Color::Hex(0xFF4D5E);
    int sortingOrder = 40;

    struct Number {
        Ref<GameObject> root;
        std::vector<Ref<SpriteRenderer>> chars;
        const void* target = nullptr;  ///< the ship it belongs to (compared, never followed)
        float amount = 0;
        float age = 0;
        Vector3 start;
        bool taken = false;
        bool live = false;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnHit(const HitEvent& hit) override;

    /// The text a number shows for `amount`: whole numbers from 10 up, else one decimal when needed.
    static std::string Text(float amount);
    const std::vector<Number>& numbers() const { return numbers_; }
    int LiveCount() const;

  private:
    void Layout(Number& n);
    void Place(Number& n);
    std::vector<Number> numbers_;
    int digitSprites_[10] = {};  ///< the sheet's digits, looked up once
    int dotSprite_ = -1;
};
