#pragma once
// The game's sounds as note lists: the UI blips, the right and wrong
// answers, the hint sparkle, the level-complete fanfare and the title tune,
// which loops seamlessly.

#include <string>
#include <vector>

#include "ToneSynth.h"

namespace assetpack {

struct SoundDesign {
    std::string file;
    std::vector<Note> notes;
    double seconds;
    bool loop;
};

class SoundBank {
public:
    static std::vector<SoundDesign> all();
};

}  // namespace assetpack
