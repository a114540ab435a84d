#pragma once
// The section list's table pages. Each page is planned as steps while its
// columns are taken in order (the columns themselves, and the closing of
// the beams' runs), then composed. The first page is composed in turn on
// the document; the look it leaves for the next page is the one every later
// page is expected to start from, so their bodies are composed side by side
// ahead of time and joined where the document has that look (else composed
// in turn there): the pages are always those of one thread. Each page gets
// its header and footer on the document as it closes.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "SectionListColumn.h"
#include "platform/print/PrintBodies.h"
#include "platform/print/PrintRecorder.h"

class VSPrinter;
struct FloorRecord;
struct PrintSettings;

namespace modPrint {

struct SecStep {
    enum class Kind { Column, Run, Lone };
    Kind kind = Kind::Column;
    int32_t column = 0;    // the column written; the run's end; the lone column
    int32_t runStart = 0;  // the run's first column
    SecColumn cells;       // of a column
};
using SecPage = std::vector<SecStep>;

// The page's body: its frame, its columns, its table drawn. On the kit's
// engine (onKit) the frame also sets the kit's rows.
void ComposeSecPage(PrintRecorder& vs, bool src, const SecPage& page, bool onKit);

class SecPages {
public:
    // threads 1: every page in turn.
    SecPages(VSPrinter& vs, bool src, const FloorRecord& project, const PrintSettings& settings, int32_t threads);
    ~SecPages();
    SecPages(const SecPages&) = delete;
    SecPages& operator=(const SecPages&) = delete;

    SecPage& Planned() { return planned_; }
    // The page planned so far is done; the next one starts.
    void Next();
    // The page planned so far is the last: every page is on the document.
    void Finish();

private:
    struct Entry {
        std::shared_ptr<const SecPage> page;
        bool last = false;
        bool sent = false;  // its body is being composed elsewhere
    };
    void Close(bool last);
    void CompleteFirst();

    VSPrinter& vs_;
    const bool src_;
    const FloorRecord& project_;
    const PrintSettings& settings_;
    SecPage planned_;
    std::deque<Entry> queue_;
    std::optional<PrintRecorder::Look> expected_;
    bool landscape_ = false;
    std::unique_ptr<PrintBodies> bodies_;  // last: waits for the bodies before the pages go
};

}  // namespace modPrint
