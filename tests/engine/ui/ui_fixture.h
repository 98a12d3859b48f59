#pragma once
// A clean world with a reference-sized screen, and builders for small canvases driven by synthetic
// pointer events, one frame at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }

  public:
    static void Clean() {
        World::Reset();
        Input::Reset();
        EventSystem::Reset();
        Screen::width = Screen::kReferenceWidth;
        Screen::height = Screen::kReferenceHeight;
    }

    static GameObject* MakeCanvas(int sortingOrder = 0) {
        GameObject* o = GameObject::Create("Canvas");
        o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return o;
    }
    /// An element placed at the canvas centre anchors, `position` being its centre.
    static GameObject* MakeImage(GameObject* parent, std::string name, Vector2 position, Vector2 size) {
        GameObject* o = GameObject::Create(std::move(name), parent);
        o->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, position, size);
        o->AddComponent<Image>();
        return o;
    }
    static Button* MakeButton(GameObject* parent, std::string name, Vector2 position, Vector2 size,
                              int* clicks) {
        GameObject* o = MakeImage(parent, std::move(name), position, size);
        Button* b = o->AddComponent<Button>();
        b->onClick = [clicks] { ++*clicks; };
        return b;
    }

    /// Canvas point → screen pixels for the current window.
    static Vector2 At(Vector2 canvasPoint) { return Canvas::CanvasToScreen(canvasPoint); }
    static void Step() { World::Frame(1.0f / 60); }
    static void Send(PointerPhase phase, Vector2 canvasPoint, int pointerId = 0) {
        Input::Push({phase, pointerId, At(canvasPoint)});
        Step();
    }
    static void Down(Vector2 p, int id = 0) { Send(PointerPhase::Down, p, id); }
    static void Move(Vector2 p, int id = 0) { Send(PointerPhase::Move, p, id); }
    static void Up(Vector2 p, int id = 0) { Send(PointerPhase::Up, p, id); }
};

/// Takes pointer events and writes down what it got.
struct PointerRecorder : Component, IPointerHandler {
    std::vector<std::string> events;
    void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
    void OnDrag(const PointerEventData&) override { events.push_back("drag"); }
    void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(const PointerEventData&) override { events.push_back("click"); }
};
