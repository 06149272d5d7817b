// The game's fixed colours for log lines, one table for every caller, so that one kind of message always reads in
// the same colour: the named shades of the game's own, and the plain colours that the lines of every part use.
#pragma once

#include "engine/render/color.hpp"

struct CustomColors {
    static constexpr engine::Color orange = engine::Color::Hex(0xFFA500);
    static constexpr engine::Color lightOrange = engine::Color::Hex(0xFFCB79);
    static constexpr engine::Color purple = engine::Color::Hex(0x800080);
    static constexpr engine::Color lightPurple = engine::Color::Hex(0xAF5EFF);

    static constexpr engine::Color red = engine::Color::Hex(0xFF0000);
    static constexpr engine::Color green = engine::Color::Hex(0x00FF00);
    static constexpr engine::Color blue = engine::Color::Hex(0x0000FF);
    // A warm yellow that reads on a light console as well as a dark one.
    static constexpr engine::Color yellow = engine::Color::Hex(0xFFEB04);
    static constexpr engine::Color cyan = engine::Color::Hex(0x00FFFF);
    static constexpr engine::Color magenta = engine::Color::Hex(0xFF00FF);
    static constexpr engine::Color white = engine::Color::Hex(0xFFFFFF);
};
