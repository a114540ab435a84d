#pragma once
// Page bodies composed side by side on the threads that build PDF pages,
// each on a recorder its thread keeps (with the fonts it has measured), and
// taken in the order they were given. A body is composed from the look the
// document is expected to have where it belongs; the caller joins it only
// where the document has that look, and composes it in turn otherwise.
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "PrintRecorder.h"

class PdfBuilders;

class PrintBodies {
public:
    // Draws the body on the recorder; may throw.
    using Compose = std::function<void(PrintRecorder&)>;

    PrintBodies();
    // Waits for the bodies still being composed: they may use what the
    // caller holds.
    ~PrintBodies();
    PrintBodies(const PrintBodies&) = delete;
    PrintBodies& operator=(const PrintBodies&) = delete;

    // Bodies worth having in hand to keep every thread busy.
    std::size_t Ahead() const;
    void Add(const PrintRecorder::Look& look, bool landscape, Compose compose);
    std::size_t Waiting() const { return pending_.size(); }
    // The oldest body given and not taken; nothing when it broke a page,
    // left a table open or threw (it belongs composed in turn).
    std::optional<PrintRecorder::Body> Take();

private:
    std::shared_ptr<PdfBuilders> pool_;
    std::deque<std::future<std::optional<PrintRecorder::Body>>> pending_;
};
