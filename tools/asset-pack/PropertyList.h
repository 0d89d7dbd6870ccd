#pragma once
// An XML property list of one flat <dict>, the form of our particle
// descriptions: each entry a <key> followed by <integer>, <real> or <string>.
// Entries keep the order they were added in; numbers are written in the
// shortest form that reads back as the same value, so files stay stable.

#include <string>
#include <vector>

namespace assetpack {

class PropertyList {
public:
    PropertyList& integer(const std::string& key, long value);
    PropertyList& real(const std::string& key, double value);
    PropertyList& text(const std::string& key, const std::string& value);

    std::string toXml() const;

private:
    struct Entry {
        std::string key;
        std::string type;
        std::string value;
    };
    std::vector<Entry> entries_;
};

}  // namespace assetpack
