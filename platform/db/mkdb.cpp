// Build step: turns SQL text into a password-protected database file.
//   welkor_mkdb <password> <output file> <sql file>...
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "platform/db/Dao.h"

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: welkor_mkdb <password> <output file> <sql file>...\n";
        return 2;
    }
    std::string sql;
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "welkor_mkdb: cannot read " << argv[i] << "\n";
            return 1;
        }
        sql.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        sql += "\n";
    }
    try {
        Dao::CreateDatabase(argv[2], argv[1], sql);
    } catch (const Dao::Error& e) {
        std::cerr << "welkor_mkdb: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
