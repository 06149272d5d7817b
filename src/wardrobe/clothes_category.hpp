// The clothes' category rule: an item's category is its name without digits and dashes ("3-collar" is a "collar"),
// and a pet wears at most one item of a category, so putting one on makes room by taking off its namesake.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace DressUp {

// The name with every decimal digit and every "-" removed.
std::string CategoryOf(std::string_view _name);
// Removes the first entry of the list (in list order) whose name ends with the item's category; at most one, and the
// item itself counts. True when an entry went.
bool MakeRoomFor(std::vector<std::string>& _list, std::string_view _name);
bool Contains(const std::vector<std::string>& _list, std::string_view _name);

}  // namespace DressUp
