/*
 * Paints and synthesises the game's assets and stores each one in the pack under a fixed file
 * name. AssetPack::write() runs the steps one after another: the font, then sounds, particles and
 * the pictures scene by scene, with pack_.finish() after the last of them. A step builds its data
 * in memory with a painter or the tone synthesiser and hands it to pack_, which the steps share.
 * The file names are the link to the game, so their odd spellings have to stay.
 */
#include "AssetPack.h"

#include <string>
#include <utility>

#include "FigurePainter.h"
#include "Glyphs.h"
#include "LevelLayout.h"
#include "Mp3Encoder.h"
#include "ObjectPainter.h"
#include "PropertyList.h"
#include "PropPainter.h"
#include "RoomPainter.h"
#include "ScenePainter.h"
#include "SoundBank.h"

namespace assetpack {

namespace {

// Faces of the round buttons, by what they do.
const Rgba go = Rgba::hex(0x2e8a4e);
// Shared by the pause, game-over and result boards, so that restart and home keep one colour each
// on all three.
const Rgba again = Rgba::hex(0x2e5e9a);
const Rgba home = Rgba::hex(0xc8702a);
const Rgba hud = Rgba::hex(0x24365c);

constexpr int boardButton = 100;
constexpr int resultButton = 110;

// The face becomes a ring 0.07 r thick, so the hands show inside it: at r = 30 the line is 2.1.
// Tying the width to r keeps the proportions at every size.
Shape clockGlyph(Vec2 c, float r) { return Glyphs::clockFace(c, r).outline(0.07f * r).unite(Glyphs::clockHands(c, r)); }
Shape restartGlyph(Vec2 c, float r) { return Glyphs::restart(c, r); }
Shape homeGlyph(Vec2 c, float r) { return Glyphs::house(c, r); }
Shape playGlyph(Vec2 c, float r) { return Glyphs::play(c, r); }
Shape nextGlyph(Vec2 c, float r) { return Glyphs::arrow(c, r, false); }
Shape previousGlyph(Vec2 c, float r) { return Glyphs::arrow(c, r, true); }

}  // namespace

// text_ is built from font_, not from the parameter, which has been moved from by then, and ui_
// from text_. Members are initialised in the order the class declares them, so font_, text_ and
// ui_ must be declared in that order.
AssetPack::AssetPack(std::filesystem::path folder, std::filesystem::path font)
    : font_(std::move(font)), text_(font_.string()), ui_(text_), pack_(std::move(folder)) {}

void AssetPack::write() {
    pack_.font(fontName, font_);
    writeSounds();
    writeParticles();
    writeTitle();
    writeLevelSelect();
    writeSearchScenes();
    writeSearchHud();
    writeSearchBoards();
    writeEvidence();
    writeArrest();
    writeResults();
    pack_.finish();
}

void AssetPack::writeSounds() {
    for (const SoundDesign& sound : SoundBank::all()) {
        const std::vector<float> samples = ToneSynth::render(sound.notes, sound.seconds, sound.loop);
        // The length comes from the samples really rendered, not from sound.seconds. The cast
        // makes the division fractional whatever type sampleRate has: 66150 samples at a rate of
        // 44100 would give 1.5 seconds, not 1.
        pack_.sound(sound.file, Mp3Encoder::encode(samples, ToneSynth::sampleRate),
                    static_cast<double>(samples.size()) / ToneSynth::sampleRate);
    }
}

void AssetPack::writeParticles() {
    // The hint: gold sparkles drifting out around the object, for as long as the hint lasts.
    const PropertyList hint = PropertyList()
                                  .integer("maxParticles", 40).real("duration", -1).real("emissionRate", 32)
                                  .real("lifespan", 1.2).real("lifespanVariance", 0.3)
                                  .real("angle", 90).real("angleVariance", 180)
                                  .real("speed", 24).real("speedVariance", 12)
                                  .real("gravityX", 0).real("gravityY", 10)
                                  .real("startSize", 16).real("endSize", 4)
                                  .real("startColorRed", 1).real("startColorGreen", 0.85).real("startColorBlue", 0.3).real("startColorAlpha", 1)
                                  .real("endColorRed", 1).real("endColorGreen", 0.95).real("endColorBlue", 0.7).real("endColorAlpha", 0)
                                  .real("sourceVarianceX", 30).real("sourceVarianceY", 30)
                                  .integer("randomSeed", 7);
    // A duration of -1 means emit until stopped. About 32 x 1.2 = 38 sparkles live at once, just
    // under the limit of 40, so raising the rate or the lifespan needs a higher maxParticles too.
    // An angle of 90 with a variance of 180 covers every direction.
    pack_.particles("color_star.plist", hint.toXml());
    // The find: one quick burst flying out and fading.
    const PropertyList find = PropertyList()
                                  .integer("maxParticles", 60).real("duration", 0.3).real("emissionRate", 200)
                                  .real("lifespan", 0.6).real("lifespanVariance", 0.2)
                                  .real("angle", 90).real("angleVariance", 180)
                                  .real("speed", 160).real("speedVariance", 60)
                                  .real("gravityX", 0).real("gravityY", -120)
                                  .real("startSize", 14).real("endSize", 2)
                                  .real("startColorRed", 1).real("startColorGreen", 0.95).real("startColorBlue", 0.5).real("startColorAlpha", 1)
                                  .real("endColorRed", 1).real("endColorGreen", 0.45).real("endColorBlue", 0.1).real("endColorAlpha", 0)
                                  .real("sourceVarianceX", 6).real("sourceVarianceY", 6)
                                  .integer("randomSeed", 11);
    // 200 a second for 0.3 s is exactly the 60 of maxParticles. The longest-lived particle is gone
    // after 0.3 + 0.8 = 1.1 s.
    pack_.particles("color_star1.plist", find.toXml());
}

void AssetPack::writeTitle() {
    ScenePainter scenes(text_);
    pack_.picture("mainscreen_bg.png", scenes.titleStreet());
    pack_.picture("title.png", ui_.titleLettering(700, 140, "DETECTIVE"));
    pack_.picture("Character.png", FigurePainter::detective(210, 320));
    pack_.picture("play.png", ui_.roundButton(150, go, playGlyph));
    pack_.picture("Type.png", ui_.plate(520, 80, "Hidden Object Mystery", Rgba::hex(0x24365c)));
    const Canvas musicOn = ui_.musicToggle(64, true);
    // The same canvas goes in under two names that differ only in case, which are two separate
    // files wherever the file system tells case apart.
    pack_.picture("level_music.png", musicOn);
    pack_.picture("level_MUSIC.png", musicOn);
    pack_.picture("level_mute.png", ui_.musicToggle(64, false));
}

void AssetPack::writeLevelSelect() {
    ScenePainter scenes(text_);
    pack_.picture("select_bg.png", scenes.caseBoard());
    pack_.picture("select_stiker.png", ui_.plate(420, 100, "Select Level", Rgba::hex(0x6b3e1e)));
    // These are the buttons, Level1.png and so on; the rooms of writeSearchScenes() are called
    // "level 1.png", with a small l and a space.
    for (int level = 1; level <= layout::levelCount; ++level)
        pack_.picture("Level" + std::to_string(level) + ".png", ui_.levelButton(150, level));
    pack_.picture("next.png", ui_.roundButton(100, hud, nextGlyph));
    pack_.picture("previous.png", ui_.roundButton(100, hud, previousGlyph));
}

void AssetPack::writeSearchScenes() {
    for (int level = 1; level <= layout::levelCount; ++level) {
        pack_.picture("level " + std::to_string(level) + ".png", RoomPainter::paint(level));
        for (int object = 1; object <= layout::objectsPerLevel; ++object) {
            // A picture is painted only under its own key, level and object number joined, as 44
            // for level 4's fourth. Level 6's fourth object borrows that picture, so its key is
            // not 64 and it is skipped here; the file is written in level 4's turn.
            if (layout::objectPictureKey(level, object) != std::to_string(level) + std::to_string(object)) continue;
            const ObjectLook look = ObjectPainter::lookOf(level, object);
            pack_.picture(layout::objectPicture(level, object), ObjectPainter::paint(look, layout::objectSide));
            pack_.picture(layout::iconPicture(level, object), ObjectPainter::paint(look, layout::iconSide));
        }
    }
}

// The HUD's music button is not painted here: it uses level_music.png and level_mute.png, which
// writeTitle() stores.
void AssetPack::writeSearchHud() {
    pack_.picture("panal.png", ui_.searchBar(layout::barWidth, layout::barHeight));
    pack_.picture("hint_symbol.png", ui_.roundButton(90, Rgba::hex(0xd88a1a), [](Vec2 c, float r) { return Glyphs::bulb(c, r); }));
    pack_.picture("hint_stiker.png", ui_.hintSticker(96));
    pack_.picture("level_time.png", ui_.roundButton(60, hud, clockGlyph));
    pack_.picture("level_score.png", ui_.roundButton(60, Rgba::hex(0x6a2e7a), [](Vec2 c, float r) { return Glyphs::star(c, r * 1.2f); }));
    pack_.picture("level_pause.png", ui_.roundButton(60, hud, [](Vec2 c, float r) { return Glyphs::pause(c, r); }));
    pack_.picture("star_lbl.png", ui_.starPlaque(80));
}

void AssetPack::writeSearchBoards() {
    pack_.picture("pause_stiker11.png", ui_.boardBackdrop(720, 440, Rgba::hex(0x1e3050)));
    pack_.picture("pause_stiker22.png", ui_.plate(360, 100, "PAUSED", Rgba::hex(0x2e4a7a)));
    pack_.picture("pause_play.png", ui_.roundButton(boardButton, go, playGlyph));
    pack_.picture("pause_reset.png", ui_.roundButton(boardButton, again, restartGlyph));
    pack_.picture("pause_home.png", ui_.roundButton(boardButton, home, homeGlyph));
    pack_.picture("game_over_bg.png", ui_.boardBackdrop(680, 300, Rgba::hex(0x4a1a1a)));
    pack_.picture("game_over_stiker.png", ui_.plate(360, 90, "GAME OVER", Rgba::hex(0x9a2222)));
    pack_.picture("gameover_home.png", ui_.roundButton(boardButton, home, homeGlyph));
    pack_.picture("gameover_restart.png", ui_.roundButton(boardButton, again, restartGlyph));
}

void AssetPack::writeEvidence() {
    ScenePainter scenes(text_);
    pack_.picture("Lab_bg.png", scenes.lab());
    pack_.picture("Popup_bg.png", scenes.caseFile(600, 420));
    // Shared by the ten pieces of evidence, so they stay equal in size when it is changed; the
    // magnifier has its own 120.
    constexpr int evidence = 180;
    pack_.picture("Cup_evidance.png", PropPainter::cup(evidence));
    pack_.picture("Ring.png", PropPainter::ring(evidence));
    pack_.picture("Key.png", PropPainter::key(evidence));
    pack_.picture("Helmet.png", PropPainter::helmet(evidence));
    pack_.picture("Cap.png", PropPainter::cap(evidence));
    pack_.picture("Chess.png", PropPainter::chessKing(evidence));
    pack_.picture("Twiester.png", PropPainter::twisterSpinner(evidence));
    pack_.picture("Ashtray.png", PropPainter::ashtray(evidence));
    pack_.picture("Old-Paper.png", PropPainter::oldPaper(evidence));
    pack_.picture("Bottle.png", PropPainter::bottle(evidence));
    pack_.picture("Magnify.png", PropPainter::magnifier(120));
}

void AssetPack::writeArrest() {
    ScenePainter scenes(text_);
    pack_.picture("Jail_Bg.png", scenes.cell());
    for (int suspect = 1; suspect <= 3; ++suspect)
        pack_.picture("Criminal-" + std::to_string(suspect) + ".png", FigurePainter::suspect(suspect, 250, 400));
    // The bars are as large as the 1024 x 768 design window, so they can cover the whole cell and
    // the suspect in it.
    pack_.picture("Jail.png", PropPainter::cellBars(1024, 768));
}

void AssetPack::writeResults() {
    pack_.picture("comltlvl_bg1.png", ui_.boardBackdrop(760, 500, Rgba::hex(0x1e4a32)));
    pack_.picture("comltlvl_stiker.png", ui_.plate(480, 100, "LEVEL COMPLETE", Rgba::hex(0x2e7a4a)));
    pack_.picture("comltlvl_home.png", ui_.roundButton(resultButton, home, homeGlyph));
    pack_.picture("comltlvl_reset.png", ui_.roundButton(resultButton, again, restartGlyph));
    // Next takes the green face that play has on the pause board, with the arrow glyph instead.
    pack_.picture("comltlvl_next.png", ui_.roundButton(resultButton, go, nextGlyph));
    pack_.picture("comltlvl_star1.png", ui_.goldStar(110));
}

}  // namespace assetpack
