#pragma once
// A value of any of the kinds the original passed loosely: database fields,
// grid cells, INI texts. The safe conversions accept every kind.
#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

class Variant {
public:
    enum class Kind { Empty, Null, Boolean, Integer, Double, Text };

    Variant() = default;  // Empty
    static Variant Null() { Variant v; v.v_ = NullTag{}; return v; }
    Variant(bool b) : v_(b) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    Variant(T i) : v_(static_cast<int64_t>(i)) {}
    Variant(double d) : v_(d) {}
    Variant(float f) : v_(static_cast<double>(f)) {}
    Variant(std::string s) : v_(std::move(s)) {}
    Variant(const char* s) : v_(std::string(s)) {}

    Kind GetKind() const { return static_cast<Kind>(v_.index()); }
    bool IsEmpty() const { return GetKind() == Kind::Empty; }
    bool IsNull() const { return GetKind() == Kind::Null; }

    bool AsBool() const { return std::get<bool>(v_); }
    int64_t AsInteger() const { return std::get<int64_t>(v_); }
    double AsDouble() const { return std::get<double>(v_); }
    const std::string& AsText() const { return std::get<std::string>(v_); }

private:
    struct EmptyTag { bool operator==(const EmptyTag&) const = default; };
    struct NullTag { bool operator==(const NullTag&) const = default; };
    std::variant<EmptyTag, NullTag, bool, int64_t, double, std::string> v_;
};
