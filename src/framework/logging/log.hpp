// The filtered log: every message names an area, and only the areas switched on in the logging settings are
// printed; one switch silences everything, errors included. Format arguments may carry a colour, which wraps the
// formatted value in a colour tag that the log viewer and the debug console understand.
#pragma once

#include "engine/render/color.hpp"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
class Object;
}

enum class LogArea {
    Default,
    PetActions,
    Movement,
    LevellingSystem,
    Sounds,
    GoogleEvents,
    Aging,
    FindCats,
    JumperCollision
};

// The area's name ("Sounds"); areas are matched by it.
std::string_view AreaName(LogArea _area);

class Log {
public:
    // One format argument: a value, or a colour that applies to the value beside it.
    class Value {
    public:
        Value(std::nullptr_t) {}
        Value(bool _value) : kind_(Kind::Bool), integer_(_value) {}
        template <std::integral T>
        Value(T _value) : kind_(std::is_signed_v<T> ? Kind::Integer : Kind::Unsigned), integer_(std::int64_t(_value)) {}
        template <std::floating_point T>
        Value(T _value) : kind_(Kind::Number), number_(double(_value)), digits_(sizeof(T) == sizeof(float) ? 7 : 15) {}
        Value(const char* _value) : kind_(_value ? Kind::Text : Kind::Null), text_(_value ? _value : "") {}
        Value(std::string_view _value) : kind_(Kind::Text), text_(_value) {}
        Value(const std::string& _value) : kind_(Kind::Text), text_(_value) {}
        Value(const engine::Color& _color) : kind_(Kind::Colour), colour_(_color) {}

        bool isNull() const { return kind_ == Kind::Null; }
        bool isColour() const { return kind_ == Kind::Colour; }
        const engine::Color& colour() const { return colour_; }
        // The value as a format item shows it; `spec` is the part after the colon ("F2", "D3", "X", "0.##").
        std::string Format(std::string_view spec) const;

    private:
        enum class Kind { Null, Bool, Integer, Unsigned, Number, Text, Colour };
        Kind kind_ = Kind::Null;
        std::int64_t integer_ = 0;
        double number_ = 0;
        // Significant digits of the default form: a float shows fewer than a double.
        int digits_ = 15;
        std::string text_;
        engine::Color colour_{0, 0, 0, 0};
    };

    // An argument with its colour; all four components 0 means no colour.
    struct ArgsPair {
        Value arg = nullptr;
        engine::Color color{0, 0, 0, 0};
    };

    static inline bool initialized = false;
    static inline bool ignoreLogs = true;
    static inline std::string defaultArea = "Default";
    static inline std::vector<std::string> passThroughAreas;

    // Only the first call counts.
    static void Initialize(std::vector<std::string> _passThroughAreas, std::string _defaultArea, bool _ignoreLogs);
    static void UpdateLoggerState(bool _ignoreLogs, std::vector<std::string> _passThroughAreas);

    static void Message(std::string_view _msg);
    static void Message(std::string_view _msg, const engine::Color& _color);
    template <class T>
    requires std::is_enum_v<T>
    static void Message(std::string_view _msg, T _areaEnum) { MessageIn(AreaName(_areaEnum), _msg, nullptr); }
    template <class T>
    requires std::is_enum_v<T>
    static void Message(std::string_view _msg, const engine::Color& _color, T _areaEnum) {
        MessageIn(AreaName(_areaEnum), _msg, &_color);
    }

    template <class... Args>
    static void MessageFormat(std::string_view _format, Args&&... _args) {
        MessageFormatIn(defaultArea, _format, {Value(std::forward<Args>(_args))...});
    }
    template <class T, class... Args>
    requires std::is_enum_v<T>
    static void MessageFormat(T _areaEnum, std::string_view _format, Args&&... _args) {
        MessageFormatIn(AreaName(_areaEnum), _format, {Value(std::forward<Args>(_args))...});
    }

    // Errors ignore the areas; only the master switch silences them.
    static void Error(std::string_view _msg, const engine::Object* _context = nullptr);
    template <class... Args>
    static void ErrorFormat(const engine::Object* _context, std::string_view _format, Args&&... _args) {
        ErrorFormatIn(_context, _format, {Value(std::forward<Args>(_args))...});
    }

    // Pairs colours with their arguments, colours the matching format items and formats the text. A failure gives
    // "String format with exception: " and the format, after an error line; it never throws.
    static std::string FormatString(std::string_view _format, const std::vector<Value>& _args);
    // The colour tag around a text: "<color=#RRGGBB>" text "</color>".
    static std::string ColorTag(std::string_view _text, const engine::Color& _color);

private:
    static bool Passes(std::string_view _area);
    static void MessageIn(std::string_view _area, std::string_view _msg, const engine::Color* _color);
    static void MessageFormatIn(std::string_view _area, std::string_view _format, std::vector<Value> _args);
    static void ErrorFormatIn(const engine::Object* _context, std::string_view _format, std::vector<Value> _args);
};
