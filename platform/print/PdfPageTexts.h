#pragma once
// The texts a page-building thread has laid out, found again by the string
// a page draws, by where its characters lie: the pages of one report share
// one string per text, so most texts of a page were found on the thread's
// pages before, without hashing or comparing their characters. An entry
// holds its string, so no other string comes to lie where it lies; a table
// grown large is thinned between pages to the texts met again, so memory
// stays flat.
//
// Each page lists the texts it shows, for the document's fonts.
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

struct PdfShaped;

class PdfPageTexts {
public:
    using Held = std::shared_ptr<const PdfShaped>;

    // The text the string shows in the font, listed for the page; null
    // where the thread has not met the string.
    const PdfShaped* Show(const QString& text, int font)
    {
        if (known_.empty() || !Pinned(text)) return nullptr;
        const QChar* at = text.constData();
        for (size_t i = Home(at, text.size(), font, known_.size());; i = (i + 1) & (known_.size() - 1)) {
            Entry* e = known_[i];
            if (e == nullptr) return nullptr;
            if (e->text.constData() == at && e->text.size() == text.size() && e->font == font) {
                e->again = true;
                List(*e);
                return e->shaped.get();
            }
        }
    }

    // The text the string shows (a string Show did not find), listed for
    // the page.
    const PdfShaped& Add(const QString& text, int font, Held shaped)
    {
        if (!Pinned(text)) {
            onePage_.push_back({QString(), std::move(shaped), font, 0});
            List(onePage_.back());
            return *onePage_.back().shaped;
        }
        if (2 * (entries_.size() + 1) > known_.size()) Grow();
        entries_.push_back({text, std::move(shaped), font, 0});
        Put(&entries_.back());
        List(entries_.back());
        return *entries_.back().shaped;
    }

    // Each text the page showed, in the order first shown (a text shown by
    // two strings may be listed twice); each stays held until EndPage.
    const std::vector<const Held*>& Shown() const { return shown_; }

    // The page's list emptied; the table thinned where it has grown large.
    void EndPage()
    {
        shown_.clear();
        onePage_.clear();
        ++page_;
        if (entries_.size() >= kLimit) Thin();
    }

private:
    // A report draws a few thousand distinct texts, each one string for
    // the program (PrintTexts::Interned): the table holds them all.
    static constexpr size_t kLimit = 8192;
    static constexpr size_t kKeep = 6144;
    struct Entry {
        QString text;  // holds the characters where they lie
        Held shaped;
        int font = 0;
        bool again = false;  // found since the table was last thinned
        uint64_t page = 0;   // the page it was last listed for, plus one
    };

    // A string of its own data, which lies where it lies while held; a
    // string over characters it does not own is looked up anew each page.
    static bool Pinned(const QString& text) { return text.data_ptr().isMutable(); }

    static size_t Home(const QChar* at, qsizetype size, int font, size_t n)
    {
        // Places are even and strings alike in size: the high bits of a
        // multiplied value tell them apart.
        const uint64_t v = reinterpret_cast<uintptr_t>(at) ^ (uint64_t(size) << 40) ^ (uint64_t(font) << 52);
        return static_cast<size_t>((v * 0x9E3779B97F4A7C15ull) >> 32) & (n - 1);
    }

    void List(Entry& e)
    {
        if (e.page == page_ + 1) return;
        e.page = page_ + 1;
        shown_.push_back(&e.shaped);
    }
    void Put(Entry* entry)
    {
        size_t i = Home(entry->text.constData(), entry->text.size(), entry->font, known_.size());
        while (known_[i] != nullptr) i = (i + 1) & (known_.size() - 1);
        known_[i] = entry;
    }
    // Most texts of a report are on one page alone (its numbers); the
    // texts found again since the last thinning (its labels) are kept, up
    // to kKeep, and the others let go.
    void Thin()
    {
        std::deque<Entry> kept;
        for (Entry& e : entries_) {
            if (!e.again || kept.size() >= kKeep) continue;
            e.again = false;
            kept.push_back(std::move(e));
        }
        entries_.swap(kept);
        std::fill(known_.begin(), known_.end(), nullptr);
        for (Entry& e : entries_) Put(&e);
    }
    void Grow()
    {
        std::vector<Entry*> old;
        old.swap(known_);
        known_.assign(old.empty() ? 1024 : 2 * old.size(), nullptr);
        for (Entry* e : old)
            if (e != nullptr) Put(e);
    }

    std::deque<Entry> entries_;  // stays where it is until emptied
    std::vector<Entry*> known_;
    std::deque<Entry> onePage_;  // texts of strings that are not pinned
    std::vector<const Held*> shown_;
    uint64_t page_ = 0;
};
