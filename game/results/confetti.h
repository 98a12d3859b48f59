#pragma once
// A burst of confetti over the results screen: small pieces in the game's palette thrown up and out
// from one point, tumbling down under gravity and fading. The throw comes from the cosmetic random
// stream, never the battle's.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class Image;

class Confetti : public Component {
  public:
    static constexpr float kSeconds = 2.6f;
    std::vector<Ref<Image>> pieces;  ///< made by the screen's template, hidden until a burst

    /// Throws every piece from `origin` (canvas units of the pieces' parent).
    void Burst(Vector2 origin);
    bool isPlaying() const { return left_ > 0; }

    void Update() override;

  private:
    struct Motion {
        Vector2 velocity;
        float spin = 0;
    };
    std::vector<Motion> motion_;
    float left_ = 0;
};
