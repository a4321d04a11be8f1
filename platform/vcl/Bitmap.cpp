#include "platform/vcl/Bitmap.h"

#include <cstdint>
#include <cstdlib>

#include "platform/vcl/Resources.h"

namespace {

// Starts at the highest byte and shifts downwards: the bytes 36 01 (hex) with width 2 give 0x0136,
// or 310. The cast to an unsigned byte stops values from 0x80 up being sign-extended. The caller
// must make sure at + width lies within the bytes.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

}  // namespace

void TBitmap::LoadFromBytes(std::string bytes) {
    static const std::string pngSignature = "\x89PNG\r\n\x1a\n";
    if (bytes.size() >= 26 && bytes.compare(0, 2, "BM") == 0) {
        // BITMAPINFOHEADER: signed width and height at 18 and 22; a negative
        // height marks a top-down bitmap. The older core header (size 12)
        // keeps 16-bit sizes at the same places.
        const bool core = littleEndian(bytes, 14, 4) == 12;
        const int fieldWidth = core ? 2 : 4;
        width_ = static_cast<int>(littleEndian(bytes, 18, fieldWidth));
        const auto rawHeight = littleEndian(bytes, core ? 20 : 22, fieldWidth);
        height_ = core ? static_cast<int>(rawHeight) : std::abs(static_cast<std::int32_t>(rawHeight));
    } else if (bytes.size() >= 24 && bytes.compare(0, pngSignature.size(), pngSignature) == 0) {
        width_ = static_cast<int>(bigEndian32(bytes, 16));
        height_ = static_cast<int>(bigEndian32(bytes, 20));
    } else {
        throw EInvalidGraphic("Bitmap image is not valid");
    }
    bytes_ = std::move(bytes);
    changed();
}

void TBitmap::LoadFromResourceName(const std::string& name) {
    for (const char* extension : {"", ".bmp", ".png"}) {
        // The first name found decides: if its bytes are not a valid image, the error is raised
        // and no further extension is tried.
        if (const EmbeddedResource* resource = FindResource(name + extension)) {
            LoadFromBytes(resource->bytes);
            return;
        }
    }
    throw EResNotFound("Resource " + name + " not found");
}

void TBitmap::Assign(const TBitmap& other) {
    bytes_ = other.bytes_;
    width_ = other.width_;
    height_ = other.height_;
    changed();
}

void TBitmap::Clear() {
    bytes_.clear();
    width_ = height_ = 0;
    changed();
}

void TBitmap::LoadFromResourceData(const std::string& data) {
    // The size test comes first, since it protects both the four-byte read and the subtraction.
    // Data of 104 bytes must start with the length 100.
    if (data.size() < 4 || littleEndian(data, 0, 4) != data.size() - 4)
        throw EInvalidGraphic("Bitmap data in the resource is not valid");
    LoadFromBytes(data.substr(4));
}

void TPicture::LoadFromResourceData(const std::string& data) {
    // The unsigned cast keeps name lengths above 127 positive. Empty data gives 0 and then fails
    // the next test, because the length byte itself is required.
    const std::size_t nameLength = data.empty() ? 0 : static_cast<std::uint8_t>(data[0]);
    if (data.size() < 1 + nameLength) throw EInvalidGraphic("Picture data in the resource is not valid");
    const std::string graphic = data.substr(1, nameLength);
    const std::string rest = data.substr(1 + nameLength);
    // For "TBitmap" the length byte is 7, so the rest starts at offset 8 and still carries its
    // 32-bit length. Under another class name the rest is taken as the bare file.
    if (graphic == "TBitmap") bitmap_.LoadFromResourceData(rest);
    else bitmap_.LoadFromBytes(rest);
}
