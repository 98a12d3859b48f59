#pragma once
// The player's first battle says once how reach works: a banner as the battle starts, for a few
// seconds; seen once, it never shows again (until the hangar's reset erases the saved flag). It fades
// in and out; under reduced motion it appears and goes without a fade.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class Image;
class Label;

class ReachHint : public Component {
  public:
    static constexpr const char* kText = "Get close: enemies only take damage inside your ring";
    static constexpr float kSeconds = 4.5f;
    static constexpr float kFade = 0.3f;

    Ref<GameObject> go_banner;  ///< inactive until shown
    Ref<Image> img_banner;
    Ref<Label> text_hint;

    void Update() override;
    bool showing() const { return state_ == State::Showing; }

  private:
    enum class State { Waiting, Showing, Done };
    void SetAlpha(float alpha);
    State state_ = State::Waiting;
    float shownFor_ = 0;
};
