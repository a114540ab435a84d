#pragma once
// The texts of a document as the pages hold them. A report writes the same
// labels, dashes and numbers over and over: each distinct text is turned
// into a QString once, and every step that draws it shares that string
// (implicitly shared, so a copy is a pointer). Entries stay until Clear.
//
// An entry also keeps the text's width and ink in the font it was last
// measured in: the cells of a table's column mostly show their texts in
// one font, and the entry is at hand already when the cell is laid out.
//
// A text new to the table takes the program's one string of that text
// (Interned), so every thread's pages draw the same string for the same
// text: the PDF writer's threads find its glyphs by where the string lies
// (PdfPageTexts), whichever thread laid the page out.
//
// Every cell of every table asks here, so the table is open addressed and
// keeps each text's hash beside it: a lookup reads one slot and, where the
// hashes agree, one entry (a node-based map reads a bucket, a node and the
// key, each likely a cache miss on a table of some thousand texts).
#include <QRectF>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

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
        const uint64_t hash = Hash(text);
        if (!slots_.empty()) {
            const size_t mask = slots_.size() - 1;
            for (size_t i = hash & mask;; i = (i + 1) & mask) {
                const Slot& s = slots_[i];
                if (s.kept == nullptr) break;
                if (s.hash == hash && s.kept->key == text) return s.kept->entry;
            }
        }
        if (2 * (kept_.size() + 1) > slots_.size()) Grow();
        kept_.push_back(Kept{std::string(text), Entry{Interned(text, hash), 0, 0, QRectF()}});
        Put(Slot{hash, &kept_.back()});
        return kept_.back().entry;
    }
    void Clear()
    {
        kept_.clear();
        slots_.clear();
    }
    std::size_t Size() const { return kept_.size(); }

    // The program's string of the text, shared by every thread (PrintTexts.cpp).
    static QString Interned(std::string_view text) { return Interned(text, Hash(text)); }

private:
    struct Kept {
        std::string key;
        Entry entry;
    };
    struct Slot {
        uint64_t hash = 0;
        Kept* kept = nullptr;
    };

    static QString Interned(std::string_view text, uint64_t hash);
    // Eight bytes a step; the texts are short (numbers, labels).
    static uint64_t Hash(std::string_view text)
    {
        constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
        uint64_t h = text.size() * kMul;
        size_t at = 0;
        for (; at + 8 <= text.size(); at += 8) {
            uint64_t w;
            std::memcpy(&w, text.data() + at, 8);
            h = (h ^ w) * kMul;
            h ^= h >> 29;
        }
        uint64_t tail = 0;
        if (at < text.size()) std::memcpy(&tail, text.data() + at, text.size() - at);
        h = (h ^ tail) * kMul;
        return h ^ (h >> 32);
    }
    void Put(const Slot& slot)
    {
        const size_t mask = slots_.size() - 1;
        size_t i = slot.hash & mask;
        while (slots_[i].kept != nullptr) i = (i + 1) & mask;
        slots_[i] = slot;
    }
    void Grow()
    {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(old.empty() ? 1024 : 2 * old.size(), Slot{});
        for (const Slot& s : old)
            if (s.kept != nullptr) Put(s);
    }

    std::deque<Kept> kept_;  // entries stay where they are until Clear
    std::vector<Slot> slots_;
};
