/*
 * Reads a whole zip file into memory and unpacks it from its central directory: the end record
 * gives the entry count and the directory's position, and each directory entry leads to its data.
 * Multi-byte numbers go through read16 and read32, which throw when they would run past the end.
 */
#include "tests/support/ZipArchive.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

std::uint32_t read32(const std::string& data, std::size_t at) {
    if (at + 4 > data.size()) throw std::runtime_error("zip: truncated");
    // Zip numbers are little-endian, so bytes 50 4B 01 02 give 0x02014b50. The cast to unsigned
    // char stops bytes above 0x7F from being sign-extended.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(data[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 3])) << 24;
}

std::uint16_t read16(const std::string& data, std::size_t at) {
    if (at + 2 > data.size()) throw std::runtime_error("zip: truncated");
    return static_cast<std::uint16_t>(static_cast<unsigned char>(data[at]) |
                                      static_cast<unsigned char>(data[at + 1]) << 8);
}

std::string inflateRaw(const std::string& compressed, std::size_t size) {
    std::string out(size, '\0');
    z_stream stream{};
    // Negative window bits select raw deflate, since zip entries carry no zlib header.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw std::runtime_error("zip: inflate init");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // The whole input goes in one call, so the output must already have its full size; anything
    // but Z_STREAM_END counts as failure.
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("zip: inflate failed");
    return out;
}

}  // namespace

std::map<std::string, std::string> ReadZipEntries(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Searched from the back because the end record closes the file.
    const std::size_t end = data.rfind(std::string("PK\x05\x06", 4));
    if (end == std::string::npos) throw std::runtime_error("zip: no central directory in " + file.string());
    const std::uint16_t count = read16(data, end + 10);
    std::size_t at = read32(data, end + 16);
    std::map<std::string, std::string> entries;
    for (std::uint16_t i = 0; i < count; ++i) {
        if (read32(data, at) != 0x02014b50) throw std::runtime_error("zip: bad directory entry");
        const std::uint16_t method = read16(data, at + 10);
        const std::uint32_t compressedSize = read32(data, at + 20), size = read32(data, at + 24);
        const std::uint16_t nameLength = read16(data, at + 28), extra = read16(data, at + 30), comment = read16(data, at + 32);
        const std::uint32_t local = read32(data, at + 42);
        const std::string name = data.substr(at + 46, nameLength);
        // The local header repeats the name and extra lengths, and its extra field may differ from
        // the directory's, so the data start is computed from the local values.
        const std::size_t start = local + 30 + read16(data, local + 26) + read16(data, local + 28);
        const std::string body = data.substr(start, compressedSize);
        entries[name] = method == 0 ? body : inflateRaw(body, size);
        at += 46 + nameLength + extra + comment;
    }
    return entries;
}
