#include "game/evidence/EvidenceScene.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "game/common/Buttons.h"
#include "game/common/DesignSpace.h"

namespace {

// Where everything stands, in design units.
constexpr engine::Point kPopupPoint{512, 384};
constexpr engine::Point kEvidencePoint{537, 394};
constexpr engine::Point kTargetPoint{549, 421};
constexpr engine::Point kMagnifierRest{713, 204};
constexpr engine::Point kHandleRest{759, 164};
constexpr engine::Point kNextButtonPoint{927, 97};
constexpr engine::Point kMagnifierOnEvidence{553, 388};

// A window point as it stands, outside any window whatever its size, so that
// no touch can find the handle again once the evidence is reached.
constexpr engine::Point kFarAway{10000, 100000};

// The handle, the marker and the next button are drawn fully transparent but
// still take part in the hit tests; the next button counts only when opaque.
constexpr std::uint8_t kTransparent = 0;
constexpr std::uint8_t kOpaque = 255;

struct SweepMove {
    engine::Point to;  // design units
    float seconds;
};
// One round of 1.5 s around the evidence, ending at (493, 329), where every
// later round starts and the magnifier finally rests.
constexpr SweepMove kSweepRound[] = {
    {{441, 407}, 0.1f}, {{465, 450}, 0.2f}, {{612, 450}, 0.3f}, {{612, 340}, 0.4f}, {{493, 329}, 0.5f},
};
constexpr unsigned kSweepRounds = 5;

}  // namespace

bool EvidenceScene::init() {
    if (!engine::Layer::init()) return false;
    evidenceFound = false;
    isDragging = false;
    const game::WindowSpace space = game::readWindowSpace(true);
    winSize = space.size;
    scaleFactorx = space.scaleFactorx;
    scaleFactory = space.scaleFactory;

    bgSprite = addSprite("Lab_bg.png", game::windowCentre(winSize));
    popupSprite = addSprite("Popup_bg.png", at(kPopupPoint));
    evidenceSprite = addSprite(level_.evidencePicture, at(kEvidencePoint));
    targetMarker = addSprite("star_lbl.png", at(kTargetPoint));
    targetMarker->setOpacity(kTransparent);
    magnifierSprite = addSprite("Magnify.png", at(kMagnifierRest));
    dragHandle = addSprite("star_lbl.png", at(kHandleRest));
    dragHandle->setOpacity(kTransparent);
    nextButton = addSprite("next.png", at(kNextButtonPoint));
    nextButton->setOpacity(kTransparent);

    game::registerTouchListener(this);
    return true;
}

bool EvidenceScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    touchPoint = touch->getLocation();
    if (game::isHit(dragHandle, touchPoint))
        isDragging = true;
    else if (game::isHit(nextButton, touchPoint) && nextButton->getOpacity() == kOpaque)
        game::changeScene(level_.arrestScene(), level_.arrestFadeSeconds);
    return true;
}

void EvidenceScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (isDragging && !evidenceFound) dragMagnifierTo(touch->getLocation());
    // The point where the latest touch began, not where the finger is now.
    engine::log("X==>%f,Y==%f", static_cast<double>(touchPoint.x), static_cast<double>(touchPoint.y));
}

void EvidenceScene::onTouchEnded(engine::Touch*, engine::Event*) {
    // Once the evidence is reached the drag is never undone.
    if (!isDragging || evidenceFound) return;
    magnifierSprite->setPosition(at(kMagnifierRest));
    dragHandle->setPosition(at(kHandleRest));
    isDragging = false;
}

void EvidenceScene::showNextButton() { nextButton->setOpacity(kOpaque); }

engine::Sprite* EvidenceScene::addSprite(const char* picture, engine::Point position) {
    return game::addScaledSprite(this, picture, position, scaleFactorx, scaleFactory);
}

engine::Point EvidenceScene::at(engine::Point design) const {
    // The window size as it stands now, divided afresh for each position.
    return game::designPoint(winSize.width / game::kDesignWidth, winSize.height / game::kDesignHeight, design.x,
                             design.y);
}

void EvidenceScene::dragMagnifierTo(engine::Point finger) {
    // No offset between finger and magnifier: the first move makes it jump
    // under the finger, with the handle centred on it.
    dragHandle->setPosition(finger);
    magnifierSprite->setPosition(finger);
    if (dragHandle->getBoundingBox().intersectsRect(targetMarker->getBoundingBox())) reachEvidence();
}

void EvidenceScene::reachEvidence() {
    magnifierSprite->setPosition(at(kMagnifierOnEvidence));
    dragHandle->setPosition(kFarAway);
    targetMarker->setPosition(kFarAway);
    startMegnifyAction();
    evidenceFound = true;
}

void EvidenceScene::runSweep() {
    std::vector<std::unique_ptr<engine::Action>> round;
    for (const SweepMove& move : kSweepRound) round.push_back(engine::MoveTo::create(move.seconds, at(move.to)));
    magnifierSprite->runAction(engine::Repeat::create(engine::Sequence::create(std::move(round)), kSweepRounds));
}
