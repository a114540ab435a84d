#include "PdfStream.h"

#include <QFile>
#include <QString>
#include <utility>

#include "PdfWriter.h"
#include "PrintFaceFiles.h"

PdfStream::PdfStream(std::string path, PdfInfo info)
    : path_(std::move(path)), target_(QFile::encodeName(QString::fromStdString(path_)).toStdString()),
      info_(std::move(info))
{
    // The fonts are shared from the application's thread; the writer's
    // thread is the first to make the building threads.
    PrintFaceFiles::Share();
    writer_ = std::thread([this] { Write(); });
}

PdfStream::~PdfStream()
{
    Stop();  // the target removes a working file not committed
}

void PdfStream::Add(PrintPage page)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_.size() < kHeld || abandon_ || closing_; });
    if (closing_) return;
    waiting_.push_back(std::move(page));
    changed_.notify_all();
}

bool PdfStream::Finish()
{
    if (finished_) return result_;
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    if (writer_.joinable()) writer_.join();
    finished_ = true;
    result_ = written_ && target_.Commit();
    return result_;
}

void PdfStream::Stop()
{
    {
        std::lock_guard lock(mutex_);
        abandon_ = true;
        closing_ = true;
    }
    changed_.notify_all();
    if (writer_.joinable()) writer_.join();
}

// The writer's thread: pages into the PDF writer as they come.
void PdfStream::Write()
{
    // A target refused still takes the pages, so Add never waits for nothing.
    bool ok = target_.Opened();
    try {
        PdfWriter file(QFile::decodeName(QByteArray::fromStdString(target_.WorkPath())), info_);
        for (;;) {
            PrintPage page;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return !waiting_.empty() || closing_; });
                if (abandon_) return;
                if (waiting_.empty()) break;
                page = std::move(waiting_.front());
                waiting_.pop_front();
            }
            changed_.notify_all();
            if (ok) ok = file.Add(std::move(page));
        }
        ok = file.End() && ok;
    } catch (...) {
        ok = false;
    }
    std::lock_guard lock(mutex_);
    written_ = ok;
}
