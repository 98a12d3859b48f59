#pragma once
// Shared set-up for the trigger tests: a clean world around each test and a component that writes
// down every enter it hears, as "receiver<-other" (object names).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

class TriggerLog {
  public:
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    /// The lines since the last call.
    static std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(Lines());
        return out;
    }
};

class EnterRecorder : public Component {
  public:
    void OnTriggerEnter(Collider& other) override {
        TriggerLog::Lines().push_back(gameObject->name + "<-" + other.gameObject->name);
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        TriggerLog::Take();
    }
    void TearDown() override {
        World::Reset();
        Physics::SetDrawOrderLookup(nullptr);
    }

    static GameObject* Circle(const std::string& name, Vector2 at, float radius = 0.5f) {
        GameObject* o = GameObject::Create(name);
        o->transform.localPosition = at;
        o->AddComponent<CircleCollider>()->radius = radius;
        o->AddComponent<EnterRecorder>();
        return o;
    }
    static GameObject* Box(const std::string& name, Vector2 at, Vector2 size, float degrees = 0) {
        GameObject* o = GameObject::Create(name);
        o->transform.localPosition = at;
        o->transform.SetLocalRotation(degrees);
        o->AddComponent<BoxCollider>()->size = size;
        o->AddComponent<EnterRecorder>();
        return o;
    }
    /// One step; returns what was heard.
    static std::vector<std::string> Step() {
        Physics::Step();
        return TriggerLog::Take();
    }
};

using Lines = std::vector<std::string>;
