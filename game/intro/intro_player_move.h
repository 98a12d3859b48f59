#pragma once
// The demonstration ship: kept half a unit inside the screen's edges at every fixed step, and the
// starter of its demonstration turrets. It has no hit points: nothing in the intro can hurt it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class IntroPlayerMove : public Component {
  public:
    static inline IntroPlayerMove* Instance = nullptr;
    static constexpr float kEdgeMargin = 0.5f;

    std::vector<Ref<GameObject>> go_tripleturret;  ///< each carries an IntroTripleTurret
    std::vector<Ref<GameObject>>
        go_stayLazor;  ///< each carries an IntroTurretStayLazor; entry i starts with entry i above

    void OnEnable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    /// Starts every demonstration turret.
    void ShootingStart();
};
