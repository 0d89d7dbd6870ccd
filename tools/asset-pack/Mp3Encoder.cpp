/*
 * Runs one LAME session from settings to finished bytes: configure, encode, flush, then fill in
 * the info frame. The order matters, as the settings take effect in lame_init_params and the info
 * frame describes the whole stream, so it has to be fetched after the flush.
 */
#include "Mp3Encoder.h"

#include <lame/lame.h>

#include <memory>
#include <stdexcept>

namespace assetpack {

namespace {

// Lets unique_ptr close the session on every way out, including the throws.
struct LameClose {
    void operator()(lame_global_flags* gfp) const { lame_close(gfp); }
};

}  // namespace

std::vector<std::uint8_t> Mp3Encoder::encode(const std::vector<float>& samples, int sampleRate) {
    std::unique_ptr<lame_global_flags, LameClose> lame(lame_init());
    if (!lame) throw std::runtime_error("LAME could not start");
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_out_samplerate(lame.get(), sampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), 96);
    lame_set_quality(lame.get(), 2);
    lame_set_bWriteVbrTag(lame.get(), 1);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("LAME refused the encoding settings");

    const int count = static_cast<int>(samples.size());
    // Room for 1.25 bytes per sample plus 7200 for the encode, and 7200 more for the flush; 44100
    // samples give 69525 bytes.
    std::vector<std::uint8_t> out(static_cast<size_t>(count) * 5 / 4 + 7200 + 7200);
    const int written = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), count, out.data(),
                                                      static_cast<int>(out.size()));
    if (written < 0) throw std::runtime_error("LAME failed to encode (" + std::to_string(written) + ")");
    const int flushed = lame_encode_flush(lame.get(), out.data() + written, static_cast<int>(out.size()) - written);
    if (flushed < 0) throw std::runtime_error("LAME failed to flush (" + std::to_string(flushed) + ")");
    out.resize(static_cast<size_t>(written + flushed));

    // The stream begins with a blank frame reserved for the info tag.
    std::vector<std::uint8_t> tag(4096);
    // LAME returns the size it needs when the buffer is too small, so the check below must come
    // before the copy.
    const size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
    if (tagSize > tag.size() || tagSize > out.size()) throw std::runtime_error("LAME info frame does not fit");
    std::copy(tag.begin(), tag.begin() + static_cast<long>(tagSize), out.begin());
    return out;
}

}  // namespace assetpack
