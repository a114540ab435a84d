#pragma once
// The texts of a document as the pages hold them. A report writes the same
// labels, dashes and numbers over and over: each distinct text is turned
// into a QString once, and every step that draws it shares that string
// (implicitly shared, so a copy is a pointer). Entries stay until Clear.
//
// An entry also keeps the text's width and ink in the font it was last
// measured in: the cells of a table's column mostly show their texts in
// one font, and the entry is at hand already when the cell is laid out.
#include <QRectF>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class PrintTexts {
public:
    struct Entry {
        QString text;
        uint64_t measuredIn = 0;  // the serial of the made font; 0 none
        double width = 0;
        QRectF ink;
    };

    const QString& Get(std::string_view text) { return Find(text).text; }
    Entry& Find(std::string_view text)
    {
        const auto it = texts_.find(text);
        if (it != texts_.end()) return it->second;
        return texts_
            .emplace(std::string(text), Entry{QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), 0, 0, QRectF()})
            .first->second;
    }
    void Clear() { texts_.clear(); }
    std::size_t Size() const { return texts_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> texts_;
};
