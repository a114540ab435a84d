#include "ProjectFile.h"

#include <fstream>
#include <iterator>

#include "common/SafeReplace.h"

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

bool WriteReplacing(const std::string& path, std::string_view bytes) { return SafeReplace::Replace(path, bytes); }

void SetDiskSpaceForTesting(std::optional<std::size_t> bytes) { SafeReplace::SetDiskSpaceForTesting(bytes); }

} // namespace ProjectFile
