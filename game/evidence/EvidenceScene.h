#pragma once
// The evidence scene, the middle scene of every level. The player grabs the
// magnifier by an invisible handle beside it and drags it; once the handle's
// box meets the invisible marker over the evidence, the magnifier is set onto
// the evidence and sweeps around it for 7.5 s, and 8 s after that moment the
// next button appears. Touching it then leads to the level's arrest scene,
// the only way out.
//
// One design for all ten levels. A level class (EvidenceLevels.h) hands over
// its row of the evidence table, which must outlive the scene (the rows are
// program constants), and gives the sweep and the showing of the next button
// the names that carry its level number; those forward to sweepMagnifier and
// showNextButton here. The sprites are children of the layer; the fields only
// point at them, and the flags and the next button's opacity are the whole
// state of the play.

#include "engine/core/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/core/Sprite.h"
#include "engine/core/Touch.h"
#include "game/evidence/EvidenceTable.h"

class EvidenceScene : public engine::Layer {
public:
    explicit EvidenceScene(const game::EvidenceLevel& level) : level_(level) {}

    bool init() override;
    // Claims every touch. A touch that begins on the handle starts a drag;
    // one on the next button leaves, but only once the button is shown.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Carries magnifier and handle under the finger during a drag, and logs
    // where the latest touch began, in every state.
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // Puts both back at rest when a drag ends short of the evidence.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Point touchPoint;
    engine::Size winSize;
    float scaleFactorx = 0;
    float scaleFactory = 0;
    bool isDragging = false;
    bool evidenceFound = false;
    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* popupSprite = nullptr;
    engine::Sprite* evidenceSprite = nullptr;
    engine::Sprite* targetMarker = nullptr;
    engine::Sprite* magnifierSprite = nullptr;
    engine::Sprite* dragHandle = nullptr;
    engine::Sprite* nextButton = nullptr;

protected:
    // The level's LevelN_1_Megnify_action: starts the sweep on the magnifier
    // and sets the level's own LevelN_1_Next_action to run once, 8 s later.
    template <class Level>
    void sweepMagnifier(void (Level::*showNext)(float)) {
        runSweep();
        scheduleOnce(showNext, kNextButtonDelay);
    }
    // The level's LevelN_1_Next_action.
    void showNextButton();

private:
    // The magnifier has stood still for half a second when the button shows.
    static constexpr float kNextButtonDelay = 8.0f;

    // Reaching the evidence runs the level's LevelN_1_Megnify_action.
    virtual void startMegnifyAction() = 0;

    engine::Sprite* addSprite(const char* picture, engine::Point position);
    engine::Point at(engine::Point design) const;
    void dragMagnifierTo(engine::Point finger);
    void reachEvidence();
    void runSweep();

    const game::EvidenceLevel& level_;
};
