#pragma once
// How the SDL back end reports a fault: an engine error line (trace channel
// "error") while an engine exists, standard error before the first engine is
// made (the host starts SDL first). The reason is SDL's own last error text.

#include <string>

namespace engine {

void reportBackendError(const std::string& text);

// SDL's last error message, e.g. "Couldn't open level 1.png".
std::string sdlReason();

}  // namespace engine
