/*
 * Compares clothes by plain text on their names, with no lookup of the items themselves.
 */
#include "wardrobe/clothes_category.hpp"

#include <algorithm>
#include <cctype>

namespace DressUp {

std::string CategoryOf(std::string_view _name) {
    std::string category;
    // The cast matters because isdigit is undefined for negative char values.
    for (char c : _name)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-') category.push_back(c);
    return category;
}

bool MakeRoomFor(std::vector<std::string>& _list, std::string_view _name) {
    const std::string category = CategoryOf(_name);
    // "12-collar" gives "collar", which a worn "3-collar" ends with, so that entry is the one
    // removed.
    auto same =
        std::find_if(_list.begin(), _list.end(), [&](const std::string& worn) { return worn.ends_with(category); });
    if (same == _list.end()) return false;
    _list.erase(same);
    return true;
}

bool Contains(const std::vector<std::string>& _list, std::string_view _name) {
    return std::find(_list.begin(), _list.end(), _name) != _list.end();
}

}  // namespace DressUp
