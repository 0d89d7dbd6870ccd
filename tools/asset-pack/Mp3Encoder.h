#pragma once
// Encodes mono samples as a constant-bit-rate MP3 with LAME. The stream
// starts with LAME's info frame (so decoders can trim the encoder's delay)
// and carries no ID3 tag, so nothing in it depends on when it was made.
// Throws std::runtime_error when LAME refuses.

#include <cstdint>
#include <vector>

namespace assetpack {

class Mp3Encoder {
public:
    static std::vector<std::uint8_t> encode(const std::vector<float>& samples, int sampleRate);
};

}  // namespace assetpack
