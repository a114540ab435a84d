#pragma once
// A PDF written while its document is composed. The engine hands over each
// page as it closes and keeps none; a thread of its own hands the pages to
// the PDF writer (which builds them on every core) meanwhile, so composing
// and writing go on side by side and only a few pages are held at any time,
// however long the document.
// The file is written under a working name of its own (PdfTarget) and takes
// the name asked for at Finish: a document given up half way leaves nothing
// behind and never spoils a file already there.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "PdfInfo.h"
#include "PdfTarget.h"
#include "PrintPage.h"

class PdfStream {
public:
    explicit PdfStream(std::string path, PdfInfo info = {});
    // Gives the document up: the writer stops, its file goes.
    ~PdfStream();
    PdfStream(const PdfStream&) = delete;
    PdfStream& operator=(const PdfStream&) = delete;

    const std::string& Path() const { return path_; }
    // The next page. Waits while the writer is a few pages behind.
    void Add(PrintPage page);
    // After the last page: true when every page is written and the file
    // stands under its name. Only the first call writes.
    bool Finish();

private:
    static constexpr size_t kHeld = 4;  // pages waiting for the writer
    void Write();
    void Stop();

    std::string path_;
    PdfTarget target_;
    PdfInfo info_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<PrintPage> waiting_;
    bool closing_ = false;   // no page follows
    bool abandon_ = false;   // stop without finishing the file
    bool written_ = false;   // the writer closed the file whole
    bool finished_ = false;
    bool result_ = false;
    std::thread writer_;
};
