#pragma once
// PDF objects as values: a dictionary, an array, a stream and the simple
// objects they hold, each written in one place. Dictionaries keep their
// entries in the order they were set, so a file is the same on every write.
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Pdf {

class Object;

struct Name {
    std::string text;  // without the slash; plain letters and digits
};
struct Ref {
    int number = 0;
};
// A number written as Qt's engine writes it (nine digits, cut).
struct Real {
    double value = 0;
};
// A text string, written as UTF-16 with its byte order mark.
struct Text {
    QString text;
};
// A string of bytes, written in hex.
struct Bytes {
    std::string data;
};

class Array {
public:
    Array& Add(Object value);
    bool Empty() const { return items_.empty(); }
    void Write(std::string& out) const;

private:
    std::vector<Object> items_;
};

class Dict {
public:
    // A key set twice keeps its place and takes the later value.
    Dict& Set(const std::string& key, Object value);
    bool Empty() const { return keys_.empty(); }
    void Write(std::string& out) const;
    std::string Written() const;

private:
    std::vector<std::string> keys_;
    std::vector<Object> values_;
};

class Object {
public:
    Object(bool value) : value_(value) {}
    Object(int value) : value_(int64_t(value)) {}
    Object(int64_t value) : value_(value) {}
    Object(Real value) : value_(value) {}
    Object(Name value) : value_(std::move(value)) {}
    Object(Ref value) : value_(value) {}
    Object(Text value) : value_(std::move(value)) {}
    Object(Bytes value) : value_(std::move(value)) {}
    Object(Array value) : value_(std::move(value)) {}
    Object(Dict value) : value_(std::move(value)) {}
    void Write(std::string& out) const;

private:
    std::variant<bool, int64_t, Real, Name, Ref, Text, Bytes, Array, Dict> value_;
};

// A stream: its dictionary gets the data's /Length.
struct Stream {
    Dict dict;
    std::string data;
    std::string Written() const;
};

// Deflated, with /Filter set (and /Length1 where the data is a font program).
Stream Deflated(Dict dict, std::string_view data);

} // namespace Pdf
