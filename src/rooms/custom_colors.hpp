// The game's fixed colours for log lines, so that one kind of message always reads in the same colour.
#pragma once

#include "engine/render/color.hpp"

struct CustomColors {
    static constexpr engine::Color orange = engine::Color::Hex(0xFFA500);
    static constexpr engine::Color lightOrange = engine::Color::Hex(0xFFCB79);
    static constexpr engine::Color purple = engine::Color::Hex(0x800080);
    static constexpr engine::Color lightPurple = engine::Color::Hex(0xAF5EFF);
};
