#pragma once
// The page content of a written PDF file, read back from the file (each
// page's /Contents stream, found through the cross-reference table and
// inflated), and the floor any writer of those pages pays: zlib at level 1
// over that content, on the calling thread alone; and a lean writer's cost,
// which writes the same content back as a PDF file (each page's stream
// deflated at level 1, a catalogue, the pages and the cross-reference
// table; nothing else), on the calling thread alone.
#include <zlib.h>

#include <cstdio>

#include <cstdint>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/NumText.h"

namespace PdfContentFloor {

struct Measure {
    size_t pages = 0;
    size_t bytes = 0;         // inflated content of every page
    double deflateMs = 0;     // this thread's processor time for zlib level 1
    double leanMs = 0;        // and for the lean writer
};

namespace detail {

inline std::optional<long long> NumberAt(const std::string& s, size_t at)
{
    while (at < s.size() && (s[at] == ' ' || s[at] == '\n' || s[at] == '\r')) ++at;
    if (at >= s.size() || s[at] < '0' || s[at] > '9') return std::nullopt;
    long long n = 0;
    while (at < s.size() && s[at] >= '0' && s[at] <= '9') n = n * 10 + (s[at++] - '0');
    return n;
}

// Object offsets by number, from the classic cross-reference table.
inline std::vector<long long> Offsets(const std::string& file)
{
    const size_t start = file.rfind("startxref");
    if (start == std::string::npos) return {};
    const std::optional<long long> xref = NumberAt(file, start + 9);
    if (!xref || file.compare(size_t(*xref), 4, "xref") != 0) return {};
    size_t at = size_t(*xref) + 4;
    const std::optional<long long> first = NumberAt(file, at);
    at = file.find(' ', at + 1);
    const std::optional<long long> count = NumberAt(file, at);
    if (!first || !count) return {};
    at = file.find('\n', at + 1) + 1;
    std::vector<long long> offsets(size_t(*first + *count), -1);
    for (long long i = 0; i < *count; ++i, at += 20)
        if (file.compare(at + 17, 1, "n") == 0) offsets[size_t(*first + i)] = *NumberAt(file, at);
    return offsets;
}

inline std::string Inflate(const std::string& file, size_t from)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(file.data() + from));
    z.avail_in = static_cast<uInt>(file.size() - from);
    std::string out;
    char buffer[1 << 16];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - z.avail_out);
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : std::string();
}

inline double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The lean writer: the content streams as the pages of a PDF file at path.
inline std::string Whole(size_t n) { return NumText::FromDouble(static_cast<double>(n)); }

inline bool WriteLean(const std::vector<std::string>& contents, const std::string& path)
{
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    const auto object = [&](const std::string& body) {
        offsets.push_back(pdf.size());
        pdf += Whole(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    std::string kids;
    for (size_t k = 0; k < contents.size(); ++k) kids += Whole(3 + 2 * k) + " 0 R ";
    object("<< /Type /Pages /Kids [" + kids + "] /Count " + Whole(contents.size()) + " >>");
    std::string packed;
    for (size_t k = 0; k < contents.size(); ++k) {
        object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents " + Whole(4 + 2 * k) +
               " 0 R >>");
        const std::string& c = contents[k];
        uLongf size = compressBound(static_cast<uLong>(c.size()));
        packed.resize(size);
        compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(c.data()),
                  static_cast<uLong>(c.size()), 1);
        packed.resize(size);
        object("<< /Length " + Whole(size) + " /Filter /FlateDecode >>\nstream\n" + packed +
               "\nendstream");
    }
    const size_t xref = pdf.size();
    pdf += "xref\n0 " + Whole(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const size_t at : offsets) {
        const std::string offset = Whole(at);
        pdf += std::string(offset.size() < 10 ? 10 - offset.size() : 0, '0') + offset + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + Whole(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           Whole(xref) + "\n%%EOF\n";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool written = std::fwrite(pdf.data(), 1, pdf.size(), f) == pdf.size();
    return std::fclose(f) == 0 && written;
}

} // namespace detail

// Nothing (pages 0) when the file cannot be read so.
inline Measure Of(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<long long> offsets = detail::Offsets(file);
    std::vector<std::string> contents;
    for (size_t at = file.find("/Contents "); at != std::string::npos; at = file.find("/Contents ", at + 1)) {
        const std::optional<long long> object = detail::NumberAt(file, at + 10);
        if (!object || size_t(*object) >= offsets.size() || offsets[size_t(*object)] < 0) return {};
        const size_t stream = file.find("stream", size_t(offsets[size_t(*object)]));
        if (stream == std::string::npos) return {};
        size_t data = stream + 6;
        if (file[data] == '\r') ++data;
        contents.push_back(detail::Inflate(file, data + 1));
    }
    Measure m;
    m.pages = contents.size();
    std::string packed;
    const double start = detail::ThreadCpuMs();
    for (const std::string& c : contents) {
        m.bytes += c.size();
        uLongf size = compressBound(static_cast<uLong>(c.size()));
        packed.resize(size);
        compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(c.data()),
                  static_cast<uLong>(c.size()), 1);
    }
    m.deflateMs = detail::ThreadCpuMs() - start;
    const double leanStart = detail::ThreadCpuMs();
    if (!detail::WriteLean(contents, path + ".lean.pdf")) return {};
    m.leanMs = detail::ThreadCpuMs() - leanStart;
    std::remove((path + ".lean.pdf").c_str());
    return m;
}

} // namespace PdfContentFloor
