#include "PdfStream.h"

#include <QFile>
#include <QString>
#include <utility>

#include "PdfWriter.h"


PdfStream::PdfStream(std::string path, PdfInfo info)
    : path_(std::move(path)), partial_(path_ + ".part"), info_(std::move(info))
{
    writer_ = std::thread([this] { Write(); });
}

PdfStream::~PdfStream()
{
    Stop();
    if (!finished_ || !result_) QFile::remove(QString::fromStdString(partial_));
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
    const QString part = QString::fromStdString(partial_);
    const QString whole = QString::fromStdString(path_);
    result_ = written_ && (!QFile::exists(whole) || QFile::remove(whole)) && QFile::rename(part, whole);
    if (!result_) QFile::remove(part);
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
    bool ok = true;
    try {
        PdfWriter file(QString::fromStdString(partial_), info_);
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
