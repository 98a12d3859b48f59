#pragma once
// Value tweens. Each tween belongs to a target object: it dies with it (no callback), keeps running
// while the target is inactive, and Tweens::Kill(target) stops every tween on the target and its
// components. Records are kept in creation order (a later tween on the same value writes last) in
// a reused buffer, so starting and finishing tweens every frame does not allocate.
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/inline_function.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

struct TweenValue {
    float v[4] = {0, 0, 0, 0};
};

using TweenGetter = InlineFunction<TweenValue(), 32>;
using TweenSetter = InlineFunction<void(const TweenValue&), 32>;
using TweenCallback = InlineFunction<void(), 48>;

/// Handle to a running tween; every call on a finished tween's handle does nothing.
class Tween {
  public:
    Tween() = default;
    explicit Tween(uint32_t id) : id_(id) {}
    Tween& Delay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& OnComplete(TweenCallback callback);
    /// Run on real time instead of scaled time (volume fades, pause menus).
    Tween& SetUnscaled(bool unscaled = true);
    bool IsActive() const;
    void Kill(bool complete = false);
    uint32_t id() const { return id_; }

  private:
    uint32_t id_ = 0;
};

class Tweens {
  public:
    /// Generic tween of up to four floats read by `getter` when it starts and written by `setter`.
    static Tween To(GameObject* target, TweenGetter getter, TweenSetter setter, TweenValue end, int count,
                    float duration);

    // Transform helpers.
    static Tween Move(Transform& t, Vector3 worldEnd, float duration);
    static Tween LocalMove(Transform& t, Vector3 localEnd, float duration);
    /// Local rotation, the shortest way (signed difference reduced to (-180, 180]).
    static Tween LocalRotate(Transform& t, float endDegrees, float duration);
    static Tween Scale(Transform& t, Vector3 end, float duration);
    static Tween Scale(Transform& t, float end, float duration) {
        return Scale(t, {end, end, end}, duration);
    }
    static Tween ScaleX(Transform& t, float end, float duration);
    static Tween ScaleY(Transform& t, float end, float duration);

    // Field helpers for values that live in a component of `owner` (colours, anchored positions, volume).
    static Tween Float(GameObject* owner, float* field, float end, float duration);
    static Tween Vec2(GameObject* owner, Vector2* field, Vector2 end, float duration);
    static Tween ColorTo(GameObject* owner, Color* field, Color end, float duration);
    static Tween Alpha(GameObject* owner, Color* field, float endAlpha, float duration);
    /// Moves a 2D value to `end` while adding |sin| arcs of `height`, one per jump.
    static Tween Jump(GameObject* owner, Vector2* field, Vector2 end, float height, int jumps,
                      float duration);

    /// Stops every tween of `target`; with `complete`, sets end values and runs callbacks first.
    static void Kill(GameObject* target, bool complete = false);
    static void Step();
    static void Reset();
    static std::size_t ActiveCount();

    struct Record;

  private:
    friend class Tween;
    static Record* Find(uint32_t id);
    static void Finish(Record& r, bool runCallback);
};
