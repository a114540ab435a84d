/*
 * Turns PDF values into file syntax by appending to one string passed down through the calls.
 * Object::Write visits its variant with Writer, which writes simple values itself and hands arrays
 * and dictionaries back to their own Write, so nested values recurse. Separators come from the
 * containers, so a value must end without a blank. Stream::Written puts a dictionary and its data
 * together, and Deflated prepares such a stream with compressed data.
 */
#include "PdfObject.h"

#include "PdfSyntax.h"

namespace Pdf {

namespace {

// Delimiters, blanks and bytes outside plain ASCII go as #xx in a name.
void WriteName(std::string& out, const std::string& name)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += '/';
    for (const char c : name) {
        // Unsigned, so a byte from 0x80 up stays positive and its shifted half is a valid index
        // into kDigits. A blank, 0x20, becomes #20.
        const auto b = static_cast<unsigned char>(c);
        const bool plain = b > 0x20 && b < 0x7F && std::string_view("()<>[]{}/%#").find(c) == std::string_view::npos;
        if (plain) {
            out += c;
            continue;
        }
        out += '#';
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
}

void WriteBytes(std::string& out, const std::string& data)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += '<';
    for (const char c : data) {
        const auto b = static_cast<unsigned char>(c);
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    out += '>';
}

struct Writer {
    std::string& out;
    void operator()(bool v) const { out += v ? "true" : "false"; }
    void operator()(int64_t v) const { PdfSyntax::Int(out, v); }
    void operator()(const Real& v) const
    {
        PdfSyntax::Real(out, v.value);
        out.pop_back();  // the blank the syntax puts after a number
    }
    void operator()(const Name& v) const { WriteName(out, v.text); }
    void operator()(const Ref& v) const
    {
        PdfSyntax::Int(out, v.number);
        // The generation is always 0: object 12 is written as "12 0 R".
        out += " 0 R";
    }
    void operator()(const Text& v) const
    {
        out += "<FEFF";
        // Each QChar is one UTF-16 unit, so a character beyond the first 65536 goes out as its two
        // surrogates. "A" gives <FEFF0041>.
        for (const QChar c : v.text) PdfSyntax::Hex4(out, c.unicode());
        out += '>';
    }
    void operator()(const Bytes& v) const { WriteBytes(out, v.data); }
    void operator()(const Array& v) const { v.Write(out); }
    void operator()(const Dict& v) const { v.Write(out); }
};

} // namespace

Array& Array::Add(Object value)
{
    items_.push_back(std::move(value));
    return *this;
}

void Array::Write(std::string& out) const
{
    out += '[';
    for (size_t i = 0; i < items_.size(); ++i) {
        if (i != 0) out += ' ';
        items_[i].Write(out);
    }
    out += ']';
}

Dict& Dict::Set(const std::string& key, Object value)
{
    // Both vectors run in step: the value at i belongs to the key at i. The search is linear,
    // which keeps the order without an index.
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] != key) continue;
        values_[i] = std::move(value);
        return *this;
    }
    keys_.push_back(key);
    values_.push_back(std::move(value));
    return *this;
}

void Dict::Write(std::string& out) const
{
    out += "<<";
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (i != 0) out += ' ';
        WriteName(out, keys_[i]);
        out += ' ';
        values_[i].Write(out);
    }
    out += ">>";
}

std::string Dict::Written() const
{
    std::string out;
    Write(out);
    return out;
}

void Object::Write(std::string& out) const
{
    std::visit(Writer{out}, value_);
}

std::string Stream::Written() const
{
    // A copy, so writing leaves the stream's own dictionary as it was. A Length the caller set is
    // replaced.
    Dict full = dict;
    // Counts the data alone, not the line break put before endstream.
    full.Set("Length", static_cast<int64_t>(data.size()));
    std::string out;
    out.reserve(data.size() + 128);
    full.Write(out);
    out += "\nstream\n";
    out += data;
    out += "\nendstream";
    return out;
}

Stream Deflated(Dict dict, std::string_view data)
{
    // Length is left to Written, which measures the compressed bytes.
    dict.Set("Filter", Name{"FlateDecode"});
    return {std::move(dict), PdfSyntax::Deflate(data)};
}

} // namespace Pdf
