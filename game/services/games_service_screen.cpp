/*
 * Builds a full-screen list from plain maps and keeps one screen open at a time. ShowLeaderboard
 * and ShowAchievements turn their maps into Rows, wrap these in Lines and pass them to Open, which
 * lays everything out from the size constants. The open root is remembered in g_current: Open
 * closes the old screen before storing the new one, and the CLOSE button goes through the same
 * Close. The rows are a snapshot, so later scores appear only after another Show call.
 */
#include "game/services/games_service_screen.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/number_format.h"
#include "engine/core/ref.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/art/art_kit.h"
#include "game/ui/palette.h"
#include "game/ui/ui_kit.h"

namespace GamesServiceScreen {
namespace {
constexpr Color kAccent = Palette::kPlayerCyan;
constexpr Color kDarkText = Palette::kNavy;
constexpr Color kLightText = Color::Hex(0xE8ECF8);
constexpr Color kDimText = Palette::kPanelEdge;
constexpr Vector2 kPanelSize{940, 1560};
constexpr Vector2 kListSize{860, 1080};
// The list's centre is placed at 560 - 1080 / 2 = 20, so it runs from 560 down to -520 in the
// panel, starting below the title rule at 612.
constexpr float kListTop = 560;
constexpr float kRowHeight = 96;
constexpr float kRowGap = 12;
constexpr float kBoxSlice = 26;  // the rounded box's corners, kept round at any size

Ref<GameObject> g_current;

/// A line of the list: a board's heading, or a row under it.
struct Line {
    bool heading = false;
    std::string text;  ///< the heading
    Row row;
};

using UiKit::kCentre;
// Top middle of the scroll content, so lines are placed by a negative y measured down from its
// upper edge.
constexpr Vector2 kTop{0.5f, 1};

GameObject* Element(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    return UiKit::Element(name, parent, kCentre, position, size)->gameObject;
}

using UiKit::Text;

Image* RoundedBox(GameObject* o, Color colour) {
    Image* image = UiKit::Sprite(o, "rounded_box", colour);
    image->sliceBorder = {kBoxSlice, kBoxSlice, kBoxSlice, kBoxSlice};
    return image;
}

// The columns are set by centre and width inside a row 840 wide: rank covers -400 to -300, name
// -290 to 170 and value 180 to 400. Widening one without moving its neighbours eats into the gaps
// of 10.
void AddRow(GameObject* content, int index, float top, const Row& row) {
    GameObject* o = GameObject::Create("Row" + std::to_string(index + 1), content);
    o->AddComponent<RectTransform>()->Place(kTop, {0, -top}, {kListSize.x - 20, kRowHeight}, kTop);
    Image* back = RoundedBox(o, row.highlighted ? kHighlightRow.WithAlpha(0.3f) : kRow);
    back->raycastTarget = false;  // presses go to the scroll view
    const Color text = row.highlighted ? kAccent : kLightText;
    Text("Rank", o, {-350, 0}, {100, kRowHeight}, 40, row.rank, text);
    Text("Name", o, {-60, 0}, {460, kRowHeight}, 40, row.name, text, TextAlign::Left);
    Text("Value", o, {290, 0}, {220, kRowHeight}, 40, row.value, text, TextAlign::Right);
}

void AddHeading(GameObject* content, float top, const std::string& text) {
    // The text is placed by its centre, while AddRow hangs its box from the top edge, hence the
    // extra half height: with top at 108 the centre lies at -156.
    Text("Heading", content, {0, -top - kRowHeight / 2}, {kListSize.x - 20, kRowHeight}, 40, text, kDimText,
         TextAlign::Left, kTop);
}

GameObject* Open(const std::string& title, const std::vector<Line>& lines, const std::string& emptyText) {
    // Has to come before g_current is set below, or it would destroy the screen being built.
    Close();
    GameObject* root = GameObject::Create(kRootName);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    root->AddComponent<RectTransform>()->Stretch();
    g_current = root;

    // Full-screen, and a raycast target: nothing under the screen takes a press while it is open.
    UiKit::FullScreen("Dimmer", root, Color::Black().WithAlpha(kDimAlpha))->SetSprite("white");

    // A rounded panel with a 2 px light edge: the edge is a slightly larger box behind the fill.
    GameObject* edge = Element("PanelEdge", root, {0, 0}, {kPanelSize.x + 4, kPanelSize.y + 4});
    RoundedBox(edge, ArtKit::kPanelEdge);
    GameObject* panel = Element("Panel", root, {0, 0}, kPanelSize);
    RoundedBox(panel, ArtKit::kPanel);
    // The middle as a plain rectangle too: a stretched sprite quad this large does not always draw
    // in full, the solid white one does.
    GameObject* body = GameObject::Create("PanelBody", panel);
    body->AddComponent<RectTransform>()->Stretch(kBoxSlice, kBoxSlice, kBoxSlice, kBoxSlice);
    UiKit::Sprite(body, "white", ArtKit::kPanel);
    Text("Title", panel, {0, 680}, {kPanelSize.x - 80, 120}, 64, title, Color::White())->fontStyle =
        FontStyle::Bold;
    // A thin rule under the title, as the pause menu has.
    UiKit::Fill(Element("TitleRule", panel, {0, 612}, {kPanelSize.x - 160, 3}), kDimText.WithAlpha(0.4f))
        ->raycastTarget = false;

    if (lines.empty()) {
        Text("Empty", panel, {0, 80}, {kListSize.x, 200}, 40, emptyText, kDimText);
    } else {
        GameObject* view = Element("List", panel, {0, kListTop - kListSize.y / 2}, kListSize);
        UiKit::Fill(view, Color::Clear());  // catches drags between rows
        ScrollView* scroll = UiKit::ScrollList(view);
        GameObject* contentObject = scroll->content->gameObject;
        float top = 0;
        int rowIndex = 0;
        for (const Line& line : lines) {
            if (line.heading) {
                AddHeading(contentObject, top, line.text);
            } else {
                // Headings do not advance the index, so row names keep counting up from one board
                // to the next.
                AddRow(contentObject, rowIndex++, top, line.row);
            }
            // Headings and rows share one step of 96 + 12 = 108. After three lines top is 324,
            // which becomes the content height, gap under the last line included.
            top += kRowHeight + kRowGap;
        }
        scroll->SetContentHeight(top);
    }

    GameObject* close = UiKit::ButtonFace("BtnClose", panel, kCentre, {0, -kPanelSize.y / 2 + 110},
                                          {560, 120}, "rounded_box", kAccent, [] { Close(); })
                            ->gameObject;
    close->GetComponent<Image>()->sliceBorder = {kBoxSlice, kBoxSlice, kBoxSlice, kBoxSlice};
    Text("BtnCloseCaption", close, {0, 0}, {560, 120}, 48, "CLOSE", kDarkText)->fontStyle = FontStyle::Bold;

    // The panel pops in on real time, so it opens the same way over a paused game.
    for (GameObject* o : {edge, panel}) {
        o->transform.localScale = {0, 0, 0};
        Tweens::Scale(o->transform, 1, 0.3f).SetEase(Ease::OutBack).SetUnscaled();
    }
    return root;
}

/// "first_win" reads "First win".
std::string ReadableName(const std::string& id) {
    std::string name = id;
    std::replace(name.begin(), name.end(), '_', ' ');
    // toupper is undefined for negative char values, hence the cast. An empty id has no first
    // letter and stays empty.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}
}  // namespace

std::vector<Row> LeaderboardRows(const std::map<std::string, int64_t>& bestByPlayer,
                                 const std::string& playerId) {
    std::vector<std::pair<std::string, int64_t>> sorted(bestByPlayer.begin(), bestByPlayer.end());
    // The map delivers players in id order and a stable sort keeps that order among equal scores,
    // so ties are listed the same way each time.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<Row> rows;
    rows.reserve(sorted.size());
    int rank = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // With scores 900, 900, 700, i = 0 gives rank 1, i = 1 equals its neighbour and keeps 1,
        // and i = 2 gives 3. Testing i == 0 first keeps sorted[i - 1] in range.
        if (i == 0 || sorted[i].second != sorted[i - 1].second) rank = static_cast<int>(i) + 1;
        rows.push_back(
            {std::to_string(rank), sorted[i].first, FormatN0(sorted[i].second), sorted[i].first == playerId});
    }
    return rows;
}

std::vector<Row> AchievementRows(const std::map<std::string, double>& progressById) {
    std::vector<Row> rows;
    rows.reserve(progressById.size());
    // The rank stays empty because this list has no order of merit; progress of 100 or more gets
    // the highlight that marks the local player on a leaderboard.
    for (const auto& [id, progress] : progressById)
        rows.push_back({"", ReadableName(id), FormatN0(progress) + "%", progress >= 100});
    return rows;
}

GameObject* ShowLeaderboard(const std::map<std::string, std::map<std::string, int64_t>>& boards,
                            const std::string& playerId) {
    // Boards with players are counted first, since headings appear only when more than one will be
    // listed. One empty board and one with two players give shown = 1 and two lines without a
    // heading.
    std::size_t shown = 0;
    for (const auto& entry : boards)
        if (!entry.second.empty()) ++shown;
    std::vector<Line> lines;
    for (const auto& [board, players] : boards) {
        if (players.empty()) continue;
        if (shown > 1) lines.push_back({true, ReadableName(board), {}});
        for (Row& row : LeaderboardRows(players, playerId)) lines.push_back({false, "", std::move(row)});
    }
    return Open("Leaderboard", lines, "No scores yet.\nFinish a battle to set one.");
}

GameObject* ShowAchievements(const std::map<std::string, double>& progressById) {
    std::vector<Line> lines;
    for (Row& row : AchievementRows(progressById)) lines.push_back({false, "", std::move(row)});
    return Open("Achievements", lines, "No achievements yet.");
}

GameObject* Current() {
    GameObject* o = g_current.get();
    // An object already marked for destruction can still exist until the frame ends, so it is
    // treated as closed here.
    return o && !o->isDestroyed() ? o : nullptr;
}

void Close() {
    if (GameObject* o = Current()) Destroy(o);
    g_current = nullptr;
}
}  // namespace GamesServiceScreen
