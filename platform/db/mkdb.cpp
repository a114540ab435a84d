// Build step: turns SQL text into a password-protected database file.
//   welkor_mkdb <password> <salt, 32 hex digits> <output file> <sql file>...
// The catalogue files share their salt, so that start-up derives their key
// once.
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/Dao.h"

namespace {

// The bytes of a text of hex digits; nothing when it is not one.
std::optional<std::string> FromHex(std::string_view hex)
{
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]), low = digit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::cerr << "usage: welkor_mkdb <password> <salt, 32 hex digits> <output file> <sql file>...\n";
        return 2;
    }
    const std::optional<std::string> salt = FromHex(argv[2]);
    if (!salt || salt->size() != 16) {
        std::cerr << "welkor_mkdb: the salt must be 32 hex digits\n";
        return 2;
    }
    std::string sql;
    for (int i = 4; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "welkor_mkdb: cannot read " << argv[i] << "\n";
            return 1;
        }
        sql.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        sql += "\n";
    }
    try {
        Dao::CreateDatabase(argv[3], argv[1], sql, *salt);
    } catch (const Dao::Error& e) {
        std::cerr << "welkor_mkdb: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
