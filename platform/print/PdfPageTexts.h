#pragma once
// The texts one page has looked up while its content is built: each string
// the page draws (by where its characters lie, which stays put while the
// page is built) with the laid-out text it showed, and each laid-out text
// once, in the order first shown. A thread keeps one from page to page and
// empties it slot by slot: a page looks up hundreds of texts, and a table
// of nodes would allocate and free each of them.
#include <QChar>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct PdfShaped;

class PdfPageTexts {
public:
    struct Key {
        const QChar* at = nullptr;  // never null for a key in use
        std::ptrdiff_t size = 0;
        int font = 0;
        bool operator==(const Key&) const = default;
    };

    // Emptied, its room kept but for a rare huge page's.
    void Clear()
    {
        if (known_.size() > kKeptSlots || shown_.size() > kKeptSlots) {
            *this = PdfPageTexts();
            return;
        }
        for (const size_t i : knownUsed_) known_[i] = {};
        for (const size_t i : shownUsed_) shown_[i] = nullptr;
        knownUsed_.clear();
        shownUsed_.clear();
        texts_.clear();
    }

    const PdfShaped* Find(const Key& key) const
    {
        if (known_.empty()) return nullptr;
        for (size_t i = Home(key, known_.size());; i = (i + 1) & (known_.size() - 1)) {
            if (known_[i].key.at == nullptr) return nullptr;
            if (known_[i].key == key) return known_[i].shaped;
        }
    }

    // The key shows `shaped` (a key not yet in the table); the text is
    // listed where the page had not shown it yet.
    void Add(const Key& key, std::shared_ptr<const PdfShaped> shaped)
    {
        if (2 * (knownUsed_.size() + 1) > known_.size()) GrowKnown();
        PutKnown(key, shaped.get());
        if (2 * (shownUsed_.size() + 1) > shown_.size()) GrowShown();
        if (PutShown(shaped.get())) texts_.push_back(std::move(shaped));
    }

    // Each text shown, once, in the order first shown.
    const std::vector<std::shared_ptr<const PdfShaped>>& Shown() const { return texts_; }

private:
    static constexpr size_t kKeptSlots = size_t{1} << 15;
    struct Known {
        Key key;
        const PdfShaped* shaped = nullptr;
    };

    static size_t Mix(uint64_t v, size_t n)
    {
        // Places are even and strings alike in size: the high bits of a
        // multiplied value tell them apart.
        return static_cast<size_t>((v * 0x9E3779B97F4A7C15ull) >> 32) & (n - 1);
    }
    static size_t Home(const Key& k, size_t n)
    {
        return Mix(reinterpret_cast<uintptr_t>(k.at) ^ (uint64_t(k.size) << 40) ^ (uint64_t(k.font) << 52), n);
    }
    static size_t Home(const PdfShaped* p, size_t n) { return Mix(reinterpret_cast<uintptr_t>(p), n); }

    void PutKnown(const Key& key, const PdfShaped* shaped)
    {
        size_t i = Home(key, known_.size());
        while (known_[i].key.at != nullptr) i = (i + 1) & (known_.size() - 1);
        known_[i] = {key, shaped};
        knownUsed_.push_back(i);
    }
    bool PutShown(const PdfShaped* shaped)
    {
        size_t i = Home(shaped, shown_.size());
        for (; shown_[i] != nullptr; i = (i + 1) & (shown_.size() - 1))
            if (shown_[i] == shaped) return false;
        shown_[i] = shaped;
        shownUsed_.push_back(i);
        return true;
    }
    void GrowKnown()
    {
        std::vector<Known> old;
        old.swap(known_);
        known_.assign(old.empty() ? 1024 : 2 * old.size(), Known{});
        knownUsed_.clear();
        for (const Known& k : old)
            if (k.key.at != nullptr) PutKnown(k.key, k.shaped);
    }
    void GrowShown()
    {
        std::vector<const PdfShaped*> old;
        old.swap(shown_);
        shown_.assign(old.empty() ? 1024 : 2 * old.size(), nullptr);
        shownUsed_.clear();
        for (const PdfShaped* p : old)
            if (p != nullptr) PutShown(p);
    }

    std::vector<Known> known_;
    std::vector<size_t> knownUsed_;  // the slots in use, to empty
    std::vector<const PdfShaped*> shown_;
    std::vector<size_t> shownUsed_;
    std::vector<std::shared_ptr<const PdfShaped>> texts_;
};
