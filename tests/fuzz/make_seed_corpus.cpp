// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the entry texts and result values of the reference tables as one file each, the
// starting corpus of the number-format fuzzer.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "tests/support/tsv.hpp"

namespace {

void writeSeed(const std::string& dir, int& count, const std::string& bytes) {
    std::ofstream(dir + "/seed" + std::to_string(++count), std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    int count = 0;
    for (const auto& row : testdata::readTable("entry_reading.tsv")) {
        writeSeed(dir, count, testdata::unescapeC(row.fields.at(0)));
    }
    for (const auto& row : testdata::readTable("result_text.tsv")) {
        const double value = testdata::fromBits(row.fields.at(1));
        std::string bytes(sizeof value, '\0');
        std::memcpy(bytes.data(), &value, sizeof value);
        writeSeed(dir, count, bytes);
    }
    std::printf("%d seeds in %s\n", count, dir.c_str());
    return 0;
}
