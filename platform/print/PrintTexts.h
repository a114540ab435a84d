#pragma once
// The texts of a document as the pages hold them. A report writes the same
// labels, dashes and numbers over and over: each distinct text is turned
// into a QString once, and every step that draws it shares that string
// (implicitly shared, so a copy is a pointer). Entries stay until Clear.
#include <QString>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class PrintTexts {
public:
    const QString& Get(std::string_view text)
    {
        const auto it = texts_.find(text);
        if (it != texts_.end()) return it->second;
        return texts_
            .emplace(std::string(text), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))
            .first->second;
    }
    void Clear() { texts_.clear(); }
    std::size_t Size() const { return texts_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> texts_;
};
