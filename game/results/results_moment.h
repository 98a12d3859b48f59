#pragma once
// How the results screen greets the end of a battle: a title over the rank ("VICTORY" in gold with a
// burst of confetti for a win, "DEFEATED" otherwise), a backdrop that turns the battle behind into a
// dark picture, the ranking board put away, the coin counter lifted above the screen so the paid
// coins can be seen arriving, and the wheel's pointer shown with its wheel. It changes no reward,
// timing or order of the screen's own flow.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class Confetti;
class EndingUIManager;
class Image;
class Label;

class ResultsMoment : public Component {
  public:
    static constexpr const char* kVictory = "VICTORY";
    static constexpr const char* kDefeated = "DEFEATED";
    static constexpr float kBackdropAlpha =
        0.6f;  ///< over the screen's own dimmer: the battle stays a backdrop

    Ref<EndingUIManager> ending;
    Ref<Label> text_title;
    Ref<Image> img_backdrop;
    Ref<GameObject> go_pointer;
    Ref<Confetti> confetti;

    bool isVictory() const { return victory_; }

    void OnEnable() override;
    /// The win's confetti, a moment after the screen opens.
    void ThrowConfetti();

  private:
    bool victory_ = false;
};
