/*
 * Turns the running scene into a weighted list of touch targets, an optional drag and a measure of
 * how much waiting helps. planScene picks a planner by the scene's class name, and the planner
 * reads the layer's fields as they are at that moment, so a plan goes stale once a frame runs or a
 * touch lands. Every target box comes from worldBox. Coverage enters only through wantedLevel,
 * which decides the button the select screen favours.
 */
#include "tests/randomplay/ScenePlan.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/MenuItemImage.h"
#include "engine/core/Sprite.h"
#include "game/app/Globals.h"
#include "game/arrest/ArrestScene.h"
#include "game/evidence/EvidenceScene.h"
#include "game/menus/HelloWorld.h"
#include "game/menus/select_Screen.h"
#include "game/search/SearchScene.h"

namespace randomplay {
namespace {

// A null node is skipped, so planners can pass optional fields unchecked. The weights are relative
// shares and need not add up to anything.
void aim(ScenePlan& plan, const engine::Node* node, double weight) {
    if (node && weight > 0) plan.taps.push_back({worldBox(node), weight});
}

// The size test drops buttons scaled down to nothing, which could still count as touching the
// window.
bool onScreen(const engine::Rect& box, engine::Size window) {
    return box.intersectsRect({{0, 0}, window}) && box.size.width > 0 && box.size.height > 0;
}

void planTitle(ScenePlan& plan, HelloWorld& title) {
    // Once the change of screen is scheduled, another press on play gains little, so its weight
    // falls from 8 to 1 and waiting takes over.
    const bool leaving = title.isScheduled(&HelloWorld::replace_screen);
    plan.waitBias = leaving ? 0.7 : 0.1;
    aim(plan, title.playButton, leaving ? 1 : 8);
    aim(plan, title.musicButton, 1.5);
    aim(plan, title.titleSprite, 0.3);
    aim(plan, title.characterSprite, 0.3);
    aim(plan, title.typeSprite, 0.3);
}

void planSelect(ScenePlan& plan, select_Screen& select, engine::Size window, int wanted) {
    bool wantedShown = false;
    for (int k = 0; k < select_Screen::kLevelCount; ++k) {
        const engine::Rect box = worldBox(select.levelButton[k]);
        if (!onScreen(box, window)) continue;
        // Buttons are numbered from 0 and levels from 1, so level 3 is the button at index 2.
        const bool isWanted = k + 1 == wanted;
        wantedShown = wantedShown || isWanted;
        plan.taps.push_back({box, isWanted ? 14.0 : 1.0});
    }
    // Levels 1 to 5 are taken to be on the first page. With level 7 wanted and its button off
    // screen, the next-page button gets 14; once the button shows, it takes the 14 itself and both
    // page buttons drop to 1.
    const bool wantedOnPageTwo = wanted > 5;
    aim(plan, select.nextPageButton, !wantedShown && wantedOnPageTwo ? 14 : 1);
    aim(plan, select.previousPageButton, !wantedShown && !wantedOnPageTwo ? 14 : 1);
    aim(plan, select.selectSticker, 0.3);
}

// A board counts as hidden while its horizontal scale is exactly 0, so one still growing into view
// is already a target.
bool boardShown(const engine::MenuItemImage* item) { return item && item->getScaleX() != 0.0f; }

void planSearch(ScenePlan& plan, SearchScene& search) {
    // The game-over menu is tested before the pause board, and either one ends the plan early. The
    // targets beneath are then left out, and clockRunning stays false so that no long waits are
    // planned for a stopped board.
    if (search.gameOverHomeMenu) {
        aim(plan, search.gameOverHomeItem, 4);
        aim(plan, search.gameOverRestartItem, 4);
        return;
    }
    if (boardShown(search.pausePlayItem)) {
        aim(plan, search.pausePlayItem, 8);
        aim(plan, search.pauseResetItem, 1);
        aim(plan, search.pauseHomeItem, 1.5);
        return;
    }
    plan.clockRunning = true;
    int unfound = 0;
    for (int found : search.objectFound) unfound += found == 0;
    if (unfound == 0) plan.waitBias = 0.7;
    for (size_t k = 0; k < search.hiddenObject.size(); ++k) {
        const bool found = search.objectFound[k] != 0;
        // The unfound objects share a total weight of 16: with four left each gets 4, and the last
        // one gets all 16. Found objects keep a trace of weight so that touching them again is
        // still tried.
        aim(plan, search.hiddenObject[k], found ? 0.05 : 16.0 / std::max(unfound, 1));
    }
    aim(plan, search.hintButton, HINTS > 0 ? 1.2 : 0.3);
    aim(plan, search.hintCountLabel, 0.2);
    aim(plan, search.hintStarSprite, 0.3);
    aim(plan, search.musicButton, 0.6);
    aim(plan, search.pauseButton, 0.8);
    aim(plan, search.panelSprite, 0.2);
    aim(plan, search.timeIcon, 0.2);
    aim(plan, search.scoreIcon, 0.2);
    for (size_t k = 0; k < search.objectIcon.size(); ++k) aim(plan, search.objectIcon[k], 0.03);
}

void planEvidence(ScenePlan& plan, EvidenceScene& evidence) {
    constexpr std::uint8_t kShown = 255;
    if (!evidence.evidenceFound) {
        // worldBox reads through its pointer, so the marker and the drag handle must exist while
        // the evidence is unfound; aim's null check does not cover them here.
        const engine::Rect marker = worldBox(evidence.targetMarker);
        // The drag ends at the middle of the marker: a box at (100, 200) sized 40 by 60 gives the
        // point (120, 230).
        plan.drag = DragPlan{worldBox(evidence.dragHandle),
                             {marker.origin.x + marker.size.width / 2, marker.origin.y + marker.size.height / 2}};
        aim(plan, evidence.dragHandle, 1);
        aim(plan, evidence.magnifierSprite, 0.5);
        aim(plan, evidence.evidenceSprite, 0.5);
        aim(plan, evidence.nextButton, 0.5);
        return;
    }
    // Only full opacity counts as shown. While the button is still fading in, the plan mostly
    // waits, and at 255 it turns to tapping with weight 12.
    const bool nextShown = evidence.nextButton->getOpacity() == kShown;
    plan.waitBias = nextShown ? 0.05 : 0.8;
    aim(plan, evidence.nextButton, nextShown ? 12 : 1);
    aim(plan, evidence.magnifierSprite, 0.3);
}

void planArrest(ScenePlan& plan, ArrestScene& arrest) {
    // Until the menu exists there is nothing to press that leads on, so the plan waits and gives
    // the two sprites only light touches.
    if (!arrest.completeHomeMenu) {
        plan.waitBias = 0.8;
        aim(plan, arrest.criminalSprite, 0.3);
        aim(plan, arrest.jailSprite, 0.3);
        return;
    }
    aim(plan, arrest.completeNextItem, 6);
    aim(plan, arrest.completeResetItem, 1.2);
    aim(plan, arrest.completeHomeItem, 1.5);
    aim(plan, arrest.completeStar1, 0.2);
}

}  // namespace

// All four corners are transformed because a turned node's extremes can lie at any of them: a 10
// by 20 node turned a quarter gives a 20 by 10 box. Taking the minimum and maximum also keeps the
// size from going negative when a node is mirrored. The node must not be null.
engine::Rect worldBox(const engine::Node* node) {
    const engine::Affine toWorld = node->nodeToWorldTransform();
    const engine::Size size = node->getContentSize();
    const engine::Point corners[4] = {toWorld.apply({0, 0}), toWorld.apply({size.width, 0}),
                                      toWorld.apply({size.width, size.height}), toWorld.apply({0, size.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const engine::Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

int wantedLevel(const SceneCoverage& coverage) {
    int best = 1;
    long bestLeast = -1, bestSum = 0;
    for (int level = 1; level <= kLevels; ++level) {
        const long counts[] = {coverage.count(Family::Search, level), coverage.count(Family::Evidence, level),
                               coverage.count(Family::Arrest, level)};
        const long least = *std::min_element(std::begin(counts), std::end(counts));
        const long sum = counts[0] + counts[1] + counts[2];
        // Levels are ranked by their least reached scene, then by the sum of all three. Counts of
        // 3, 2, 0 and 1, 1, 0 tie at 0, so the second wins with sum 2 against 5. A full tie keeps
        // the lower level, and bestLeast below 0 marks that nothing has been chosen yet.
        if (bestLeast < 0 || least < bestLeast || (least == bestLeast && sum < bestSum)) {
            best = level;
            bestLeast = least;
            bestSum = sum;
        }
    }
    return best;
}

ScenePlan planScene(host::GameSession& session, const SceneCoverage& coverage) {
    ScenePlan plan;
    engine::SceneManager& scenes = session.engine().sceneManager();
    // The running scene is also tested for null here, before its name is read below.
    if (scenes.isInTransition() || !scenes.getRunningScene()) {
        plan.waitBias = 0.6;
        return plan;
    }
    plan.kind = classifyScene(scenes.getRunningScene()->getName());
    engine::Layer* layer = session.runningLayer();
    const engine::Size window = scenes.getWinSize();
    switch (plan.kind.family) {
        case Family::Title:
            // When the layer is not of the type the name promises, the cast gives null and the
            // plan keeps its kind but has no targets.
            if (auto* title = dynamic_cast<HelloWorld*>(layer)) planTitle(plan, *title);
            break;
        case Family::Select:
            if (auto* select = dynamic_cast<select_Screen*>(layer)) planSelect(plan, *select, window, wantedLevel(coverage));
            break;
        case Family::Search:
            if (auto* search = dynamic_cast<SearchScene*>(layer)) planSearch(plan, *search);
            break;
        case Family::Evidence:
            if (auto* evidence = dynamic_cast<EvidenceScene*>(layer)) planEvidence(plan, *evidence);
            break;
        case Family::Arrest:
            if (auto* arrest = dynamic_cast<ArrestScene*>(layer)) planArrest(plan, *arrest);
            break;
        case Family::Unknown: break;
    }
    return plan;
}

}  // namespace randomplay
