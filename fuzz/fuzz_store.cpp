// The save file is whatever the disk held after the last run, torn writes and
// foreign files included. Whatever the reader accepts must save back to the
// same values, and be values the store itself would write.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/KeyValueStore.h"
#include "fuzz/FuzzCheck.h"

using engine::KeyValueStore;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto values = KeyValueStore::parse(text);
    if (!values) return 0;

    const std::string saved = KeyValueStore::serialise(*values);
    const auto reread = KeyValueStore::parse(saved);
    require(reread.has_value(), "a saved file of accepted values parses");
    require(*reread == *values, "a saved file parses back to the same values");
    require(KeyValueStore::serialise(*reread) == saved, "saving the reread values gives the same text");

    // Every key read must be one the store agrees to write (no current engine:
    // a refused key is simply left out).
    KeyValueStore store;
    for (const auto& [key, value] : *values) store.setIntegerForKey(key, value);
    require(store.values() == *values, "every key the reader accepts is one the store can save");

    // A write torn before its last line end is never taken for a whole file.
    if (!text.empty()) {
        require(!KeyValueStore::parse(text.substr(0, text.size() - 1)).has_value(),
                "a file cut before its last line end is refused");
    }
    return 0;
}
