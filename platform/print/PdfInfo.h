#pragma once
// What a PDF file tells of itself besides its pages.
#include <QString>
#include <cstdint>
#include <optional>

struct PdfInfo {
    QString title;
    // When it was made, in seconds since 1970 (UTC); by default now, or
    // SOURCE_DATE_EPOCH where that is set (a reproducible build's manual).
    std::optional<int64_t> created;
    // The program that made it, the file's creator and producer; none
    // named where empty. The program hands its name in: the engine is not
    // its own.
    QString program{};
};
