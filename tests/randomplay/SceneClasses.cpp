/*
 * Translates both ways between a scene's class name and its family and level. The name list is
 * built from sceneClassName, and its positions serve as indices for the coverage counts.
 * classifyScene holds its own copy of the same spellings, so a change to one function must be made
 * in the other.
 */
#include "tests/randomplay/SceneClasses.h"

#include <charconv>

namespace randomplay {

const std::array<std::string, kSceneClassCount>& sceneClassNames() {
    static const std::array<std::string, kSceneClassCount> names = [] {
        std::array<std::string, kSceneClassCount> made;
        made[0] = sceneClassName(Family::Title, 0);
        made[1] = sceneClassName(Family::Select, 0);
        for (int level = 1; level <= kLevels; ++level) {
            // Each family fills a block of ten after the first two slots: level 3 lands at index 4
            // for search, 14 for evidence and 24 for arrest.
            made[1 + level] = sceneClassName(Family::Search, level);
            made[1 + kLevels + level] = sceneClassName(Family::Evidence, level);
            made[1 + 2 * kLevels + level] = sceneClassName(Family::Arrest, level);
        }
        return made;
    }();
    return names;
}

SceneKind classifyScene(std::string_view name) {
    if (name == "HelloWorld") return {Family::Title, 0};
    if (name == "select_Screen") return {Family::Select, 0};
    constexpr std::string_view prefix = "Level";
    if (!name.starts_with(prefix)) return {};
    name.remove_prefix(prefix.size());
    int level = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), level);
    // The ec test comes first so that front() is never called on the empty rest of a bare "Level".
    // The front test refuses padded numbers such as "Level03", which would otherwise pass as level
    // 3.
    if (ec != std::errc() || level < 1 || level > kLevels || name.front() == '0') return {};
    const std::string_view rest(end, static_cast<size_t>(name.data() + name.size() - end));
    if (rest.empty()) return {Family::Search, level};
    if (rest == "_1") return {Family::Evidence, level};
    if (rest == "_2") return {Family::Arrest, level};
    return {};
}

std::string sceneClassName(Family family, int level) {
    const std::string n = std::to_string(level);
    switch (family) {
        case Family::Title: return "HelloWorld";
        case Family::Select: return "select_Screen";
        case Family::Search: return "Level" + n;
        case Family::Evidence: return "Level" + n + "_1";
        case Family::Arrest: return "Level" + n + "_2";
        case Family::Unknown: break;
    }
    return {};
}

}  // namespace randomplay
