/*
 * Puts assets into the pack folder and builds the manifest as it goes. Each asset method writes
 * its file first and only then adds its line to lines_, so a write that throws leaves no record
 * behind. The lines keep the order of the calls, and finish joins them into manifest.txt, so call
 * it after the last asset.
 */
#include "PackWriter.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "PngFile.h"

namespace assetpack {

namespace {

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

PackWriter::PackWriter(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    // A folder that already exists is no error here; the second test catches a path that is
    // present but is not a folder.
    std::filesystem::create_directories(folder_, error);
    if (error || !std::filesystem::is_directory(folder_))
        throw std::runtime_error("cannot create the pack folder '" + folder_.string() + "'" +
                                 (error ? ": " + error.message() : ": a file is in the way"));
}

void PackWriter::picture(const std::string& name, const Canvas& canvas) {
    PngFile::save(canvas, folder_ / name);
    lines_.push_back("picture " + quoted(name) + " " + std::to_string(canvas.width()) + "x" +
                     std::to_string(canvas.height()));
}

void PackWriter::sound(const std::string& name, const std::vector<std::uint8_t>& mp3, double seconds) {
    writeBytes(name, mp3.data(), mp3.size());
    char length[32];
    // Three decimals, so 1.5 gives "1.500s"; snprintf cuts off whatever would overrun the buffer.
    std::snprintf(length, sizeof length, "%.3fs", seconds);
    lines_.push_back("sound " + quoted(name) + " " + length);
}

void PackWriter::particles(const std::string& name, const std::string& xml) {
    writeBytes(name, xml.data(), xml.size());
    lines_.push_back("particles " + quoted(name));
}

void PackWriter::font(const std::string& name, const std::filesystem::path& from) {
    const std::filesystem::path to = folder_ / name;
    std::error_code error;
    std::filesystem::create_directories(to.parent_path(), error);
    // The copy is skipped when the subfolder failed, so `error` still holds that first cause for
    // the message below.
    if (!error) std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error) throw std::runtime_error("cannot copy font '" + from.string() + "' to '" + to.string() + "': " + error.message());
    lines_.push_back("font " + quoted(name));
}

void PackWriter::finish() {
    std::string text;
    for (const std::string& line : lines_) text += line + "\n";
    writeBytes("manifest.txt", text.data(), text.size());
}

void PackWriter::writeBytes(const std::string& name, const void* data, size_t size) {
    const std::filesystem::path file = folder_ / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing flushes what is still buffered, so the state is tested only afterwards. A failed
    // open ends in the same throw.
    out.close();
    if (!out) throw std::runtime_error("cannot write '" + file.string() + "'");
}

}  // namespace assetpack
