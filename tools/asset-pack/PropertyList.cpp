/*
 * Gathers typed key and value pairs as ready-made text and turns them into XML on request. Each
 * adder formats its value at once, appends an entry and returns the object, so calls can be
 * chained; toXml reads the entries without changing them.
 */
#include "PropertyList.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace assetpack {

namespace {

std::string shortestReal(double value) {
    // Plain decimals only: readers of particle files need not know exponents.
    char buffer[64];
    // Tries 1 to 17 significant digits and takes the first text without an exponent that parses
    // back to the same double. For 1500, three digits still give 1.5e+03, and four give 1500.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strchr(buffer, 'e') == nullptr && std::strtod(buffer, nullptr) == value) return buffer;
    }
    // Values such as 0.00001 print with an exponent at every precision, so they end up here.
    std::snprintf(buffer, sizeof buffer, "%.17f", value);
    return buffer;
}

}  // namespace

PropertyList& PropertyList::integer(const std::string& key, long value) {
    entries_.push_back({key, "integer", std::to_string(value)});
    return *this;
}

PropertyList& PropertyList::real(const std::string& key, double value) {
    entries_.push_back({key, "real", shortestReal(value)});
    return *this;
}

PropertyList& PropertyList::text(const std::string& key, const std::string& value) {
    entries_.push_back({key, "string", value});
    return *this;
}

std::string PropertyList::toXml() const {
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* plist = document.NewElement("plist");
    plist->SetAttribute("version", "1.0");
    document.InsertEndChild(plist);
    tinyxml2::XMLElement* dict = plist->InsertNewChildElement("dict");
    for (const Entry& e : entries_) {
        dict->InsertNewChildElement("key")->SetText(e.key.c_str());
        dict->InsertNewChildElement(e.type.c_str())->SetText(e.value.c_str());
    }
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return printer.CStr();
}

}  // namespace assetpack
