// The whole JSON tree, for code that walks JSON whose shape is not one fixed record: settings overlaid key by key, a
// message built member by member, a level file with optional parts. Records of a fixed shape list their fields in
// json.hpp instead. Include this from source files only; the tree's header is heavy.
#pragma once

#include "engine/io/json.hpp"

#include <nlohmann/json.hpp>
