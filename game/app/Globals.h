#pragma once
// The three process-wide integers through which scenes share state. None is
// stored except HINTS (under "get_Hints"); all run on the engine's one thread.

// Hints left: 15 until launch replaces it with the stored value; spent by the
// search scenes, which store it again at once.
extern int HINTS;
// Music switch: 1 on, 0 off. Lives only in memory.
extern int MUSIC;
// Score of the level being played: set to 0 by a search scene, +10 a find,
// -5 a wrong touch, no lower bound; read by the results board.
extern int Score1;

namespace game {
// Puts the three back to their values at process start (tests start fresh).
void resetProcessState();
}  // namespace game
