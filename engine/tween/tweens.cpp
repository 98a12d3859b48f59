/*
 * Runs value tweens from one list of records kept in ascending id order. To appends a record and
 * returns a handle holding only its id, and the handle's methods look the record up again through
 * Find. Step advances each live record's clock, reads the start value once the delay is over, then
 * writes eased values through the setter until Finish writes the exact end and runs the callback.
 * Ending a tween only marks it dead; the outermost Step or Kill loop erases dead records when it
 * is done, so indices hold while callbacks run.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"

enum class TweenKind : uint8_t { Plain, Rotation, Jump };

// State of one tween. The getter fills start when the delay has passed, not at creation, so a
// delayed tween begins from whatever the value is by then.
struct Tweens::Record {
    uint32_t id = 0;
    ObjectHandle target;
    TweenGetter getter;
    TweenSetter setter;
    TweenCallback onComplete;
    TweenValue start, end;
    TweenValue finalValue;  ///< written exactly when the tween ends (the asked-for end, no arc)
    int count = 1;
    float duration = 0, delay = 0;
    double elapsed = 0;  ///< double, so that many small frames add up to the duration
    float jumpHeight = 0;
    int jumps = 0;
    Ease ease = Ease::OutQuad;
    TweenKind kind = TweenKind::Plain;
    bool started = false, unscaled = false, dead = false;
};

namespace {
std::vector<Tweens::Record>& Records();
uint32_t gNextId = 1;
// Slack in seconds for the delay and duration checks, covering rounding in summed frame times.
constexpr double kTimeEpsilon = 1e-6;
int gWalking = 0;  ///< Step or Kill loops in progress: dead records are erased only when none is
}  // namespace

namespace {
std::vector<Tweens::Record>& Records() {
    static std::vector<Tweens::Record> records = [] {
        std::vector<Tweens::Record> r;
        r.reserve(256);
        return r;
    }();
    return records;
}

// Blends each used component by the eased fraction: start 10, end 20 and e = 0.25 give 12.5. A
// jump adds its arc to component 1 from the raw t, not the eased one: with 2 jumps and height 50,
// t = 0.25 adds 50 and t = 0.5 adds about 0, the landing between the jumps.
TweenValue Apply(const Tweens::Record& r, float t) {
    TweenValue v;
    float e = Evaluate(r.ease, t);
    for (int i = 0; i < r.count; ++i) v.v[i] = r.start.v[i] + (r.end.v[i] - r.start.v[i]) * e;
    if (r.kind == TweenKind::Jump)
        v.v[1] += r.jumpHeight * std::fabs(std::sin(kPi * static_cast<float>(r.jumps) * t));
    return v;
}
}  // namespace

Tweens::Record* Tweens::Find(uint32_t id) {
    auto& rs = Records();
    // Binary search works because To appends rising ids and erasing keeps the order. Dead records
    // count as not found even before they are erased.
    auto it =
        std::lower_bound(rs.begin(), rs.end(), id, [](const Record& r, uint32_t v) { return r.id < v; });
    if (it == rs.end() || it->id != id || it->dead) return nullptr;
    return &*it;
}

// The delay is subtracted from the same elapsed clock that drives progress, so changing it on a
// started tween shifts its progress.
Tween& Tween::Delay(float seconds) {
    if (auto* r = Tweens::Find(id_)) r->delay = seconds;
    return *this;
}
// The ease is read on every step, so a change takes effect mid-run.
Tween& Tween::SetEase(Ease ease) {
    if (auto* r = Tweens::Find(id_)) r->ease = ease;
    return *this;
}
Tween& Tween::OnComplete(TweenCallback callback) {
    if (auto* r = Tweens::Find(id_)) r->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto* r = Tweens::Find(id_)) r->unscaled = unscaled;
    return *this;
}
bool Tween::IsActive() const {
    return Tweens::Find(id_) != nullptr;
}
// Without complete, the value stays where the last step left it and the callback does not run. The
// record itself stays in the list until the next sweep.
void Tween::Kill(bool complete) {
    if (auto* r = Tweens::Find(id_)) Tweens::Finish(*r, complete);
}

Tween Tweens::To(GameObject* target, TweenGetter getter, TweenSetter setter, TweenValue end, int count,
                 float duration) {
    // The empty handle has id 0, which no record gets since ids start at 1, so chained calls on it
    // do nothing.
    if (!target) return {};
    Record r;
    r.id = gNextId++;
    r.target = target->handle();
    r.getter = std::move(getter);
    r.setter = std::move(setter);
    r.end = end;
    r.finalValue = end;
    // Keeps component loops inside the four floats of TweenValue.
    r.count = std::clamp(count, 1, 4);
    r.duration = duration;
    Records().push_back(std::move(r));
    return Tween(Records().back().id);
}

// Ends a tween once; a second call returns at the dead check. With runCallback false it only marks
// the record.
void Tweens::Finish(Record& r, bool runCallback) {
    if (r.dead) return;
    if (runCallback) {
        if (!r.started) {
            r.start = r.getter();
            r.started = true;
        }
        // The exact end, not start + (end - start) * 1: a tween must land on its end value bit for bit,
        // and a jump's last arc term is not exactly 0 in floats.
        r.setter(r.finalValue);
    }
    // Set before the callback runs, so inside it the tween already reads as inactive and killing
    // it again cannot run the callback twice.
    r.dead = true;
    if (runCallback && r.onComplete) {
        TweenCallback cb = std::move(r.onComplete);  // the callback may start tweens and grow the buffer
        cb();
    }
}

void Tweens::Step() {
    auto& rs = Records();
    ++gWalking;
    // The count is fixed up front: tweens started by callbacks during this step are appended past
    // n and get their first time on the next step.
    const std::size_t n = rs.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (rs[i].dead) continue;
        // A tween whose target is gone ends without touching getter, setter or callback, which may
        // point into the destroyed object.
        if (!World::IsAlive(rs[i].target)) {
            rs[i].dead = true;
            continue;
        }
        Record& r = rs[i];
        r.elapsed += r.unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
        // Elapsed time includes the delay: with delay 0.5 and duration 1, the tween starts at 0.5
        // and ends at 1.5.
        if (r.elapsed + kTimeEpsilon < r.delay) continue;
        if (!r.started) {
            r.started = true;
            r.start = r.getter();
            // Re-aims the end to the shortest turn: from 350 to 10 the difference is +20, so the
            // blend runs to 370. finalValue keeps the 10 that is written at the end.
            if (r.kind == TweenKind::Rotation)
                r.end.v[0] = r.start.v[0] + Mathf::DeltaAngle(r.start.v[0], r.end.v[0]);
        }
        const double run = r.elapsed - r.delay;
        // Ends within a hair of the duration, as routine waits do: frames of 0.01 s add up to a
        // little less than 1 s in floats, and a 1 s tween must still end on the 100th frame.
        if (r.duration <= 0 || run + kTimeEpsilon >= r.duration) {
            Finish(rs[i], true);
        } else {
            // The epsilon can let a tween start a hair before its delay is up, so run is held at 0
            // or more. Duration is above 0 in this branch, so the division is defined.
            r.setter(Apply(r, static_cast<float>(std::max(0.0, run) / r.duration)));
        }
    }
    // A nested Kill leaves the counter above 0 and skips erasing; the outermost loop then sweeps
    // for both.
    if (--gWalking == 0) std::erase_if(rs, [](const Record& r) { return r.dead; });
}

void Tweens::Kill(GameObject* target, bool complete) {
    if (!target) return;
    ObjectHandle h = target->handle();
    auto& rs = Records();
    // A completion callback may kill other targets' tweens: erasing then would shift this loop's records.
    ++gWalking;
    // The size is read again on each pass, so tweens that a completion callback starts on the same
    // target are ended too.
    for (std::size_t i = 0; i < rs.size(); ++i)
        if (!rs[i].dead && rs[i].target == h) Finish(rs[i], complete);
    if (--gWalking == 0) std::erase_if(rs, [](const Record& r) { return r.dead; });
}

// Drops all records without writing end values or running callbacks. The id counter keeps going,
// so old handles do not match later tweens.
void Tweens::Reset() {
    Records().clear();
}

// Counts delayed tweens as well, and skips dead records still waiting to be erased.
std::size_t Tweens::ActiveCount() {
    std::size_t n = 0;
    for (const Record& r : Records())
        if (!r.dead) ++n;
    return n;
}

// ---- helpers ----

Tween Tweens::Move(Transform& t, Vector3 worldEnd, float duration) {
    Transform* tp = &t;
    return To(
        t.gameObject(),
        [tp] {
            Vector3 p = tp->position();
            return TweenValue{{p.x, p.y, p.z, 0}};
        },
        [tp](const TweenValue& v) {
            tp->SetPosition({v.v[0], v.v[1], v.v[2]});
        },
        TweenValue{{worldEnd.x, worldEnd.y, worldEnd.z, 0}}, 3, duration);
}

Tween Tweens::LocalMove(Transform& t, Vector3 localEnd, float duration) {
    Transform* tp = &t;
    return To(
        t.gameObject(),
        [tp] {
            Vector3 p = tp->localPosition;
            return TweenValue{{p.x, p.y, p.z, 0}};
        },
        [tp](const TweenValue& v) {
            tp->localPosition = {v.v[0], v.v[1], v.v[2]};
        },
        TweenValue{{localEnd.x, localEnd.y, localEnd.z, 0}}, 3, duration);
}

Tween Tweens::LocalRotate(Transform& t, float endDegrees, float duration) {
    Transform* tp = &t;
    Tween tw = To(
        t.gameObject(),
        [tp] {
            return TweenValue{{tp->localRotation(), 0, 0, 0}};
        },
        [tp](const TweenValue& v) { tp->SetLocalRotation(v.v[0]); }, TweenValue{{endDegrees, 0, 0, 0}}, 1,
        duration);
    // The kind is set before any step has read the start value, which is when the shortest turn is
    // worked out. A null result means no record was made.
    if (auto* r = Find(tw.id())) r->kind = TweenKind::Rotation;
    return tw;
}

Tween Tweens::Scale(Transform& t, Vector3 end, float duration) {
    Transform* tp = &t;
    return To(
        t.gameObject(),
        [tp] {
            Vector3 s = tp->localScale;
            return TweenValue{{s.x, s.y, s.z, 0}};
        },
        [tp](const TweenValue& v) {
            tp->localScale = {v.v[0], v.v[1], v.v[2]};
        },
        TweenValue{{end.x, end.y, end.z, 0}}, 3, duration);
}

// Writes only x, so it can run beside a ScaleY on the same transform.
Tween Tweens::ScaleX(Transform& t, float end, float duration) {
    Transform* tp = &t;
    return To(
        t.gameObject(),
        [tp] {
            return TweenValue{{tp->localScale.x, 0, 0, 0}};
        },
        [tp](const TweenValue& v) { tp->localScale.x = v.v[0]; }, TweenValue{{end, 0, 0, 0}}, 1, duration);
}

Tween Tweens::ScaleY(Transform& t, float end, float duration) {
    Transform* tp = &t;
    return To(
        t.gameObject(),
        [tp] {
            return TweenValue{{tp->localScale.y, 0, 0, 0}};
        },
        [tp](const TweenValue& v) { tp->localScale.y = v.v[0]; }, TweenValue{{end, 0, 0, 0}}, 1, duration);
}

// The field pointer is kept for the whole tween, and only the owner's life is checked, so the
// field must live at least as long as the owner.
Tween Tweens::Float(GameObject* owner, float* field, float end, float duration) {
    return To(
        owner,
        [field] {
            return TweenValue{{*field, 0, 0, 0}};
        },
        [field](const TweenValue& v) { *field = v.v[0]; }, TweenValue{{end, 0, 0, 0}}, 1, duration);
}

Tween Tweens::Vec2(GameObject* owner, Vector2* field, Vector2 end, float duration) {
    return To(
        owner,
        [field] {
            return TweenValue{{field->x, field->y, 0, 0}};
        },
        [field](const TweenValue& v) {
            *field = {v.v[0], v.v[1]};
        },
        TweenValue{{end.x, end.y, 0, 0}}, 2, duration);
}

Tween Tweens::ColorTo(GameObject* owner, Color* field, Color end, float duration) {
    return To(
        owner,
        [field] {
            return TweenValue{{field->r, field->g, field->b, field->a}};
        },
        [field](const TweenValue& v) {
            *field = {v.v[0], v.v[1], v.v[2], v.v[3]};
        },
        TweenValue{{end.r, end.g, end.b, end.a}}, 4, duration);
}

// Touches only the alpha, leaving r, g and b free to change meanwhile.
Tween Tweens::Alpha(GameObject* owner, Color* field, float endAlpha, float duration) {
    return To(
        owner,
        [field] {
            return TweenValue{{field->a, 0, 0, 0}};
        },
        [field](const TweenValue& v) { field->a = v.v[0]; }, TweenValue{{endAlpha, 0, 0, 0}}, 1, duration);
}

Tween Tweens::Jump(GameObject* owner, Vector2* field, Vector2 end, float height, int jumps, float duration) {
    Tween tw = Vec2(owner, field, end, duration);
    if (auto* r = Find(tw.id())) {
        r->kind = TweenKind::Jump;
        r->jumpHeight = height;
        // At least one arc, so a count of 0 or less still jumps once.
        r->jumps = std::max(1, jumps);
    }
    return tw;
}
