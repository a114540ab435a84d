#include "ProjectFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/clsWELKORData.h"

namespace ProjectFile {

void Complement(std::string& bytes)
{
    for (char& c : bytes) c = static_cast<char>(255 - static_cast<unsigned char>(c));
}

bool ComplementFile(const std::string& source, const std::string& target)
{
    std::ifstream in(source, std::ios::binary);
    if (!in) return false;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    Complement(bytes);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

bool WriteReplacing(const std::string& path, std::string_view bytes, SafeReplace::Failure* why)
{
    return SafeReplace::Replace(path, bytes, why);
}

Decoded ReadDecoded(const std::string& path, std::string& bytes)
{
    bytes.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return Decoded::Unreadable;
    std::string chunk(clsWELKORData::kHeadBytes, '\0');
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    chunk.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return Decoded::Unreadable;
    Complement(chunk);
    if (!clsWELKORData::HasProjectTitle(chunk)) return Decoded::NotProject;

    bytes = std::move(chunk);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec) bytes.reserve(static_cast<std::size_t>(size));
    std::string block;
    while (in) {
        block.resize(std::size_t{1} << 16);
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        block.resize(static_cast<std::size_t>(in.gcount()));
        Complement(block);
        bytes += block;
    }
    if (in.bad()) {
        bytes.clear();
        return Decoded::Unreadable;
    }
    return Decoded::Read;
}

void SetDiskSpaceForTesting(std::optional<std::size_t> bytes) { SafeReplace::SetDiskSpaceForTesting(bytes); }

} // namespace ProjectFile
