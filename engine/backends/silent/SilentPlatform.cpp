#include "engine/backends/silent/SilentPlatform.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Width and height from a PNG file's header: the 8-byte signature, then the IHDR chunk
// (length, type, width and height as big-endian 32-bit numbers).
std::optional<Size> pngHeaderSize(const std::string& bytes) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24) return std::nullopt;
    for (int i = 0; i < 8; ++i) {
        if (static_cast<unsigned char>(bytes[i]) != signature[i]) return std::nullopt;
    }
    if (bytes.compare(12, 4, "IHDR") != 0) return std::nullopt;
    auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    const std::uint32_t width = word(16);
    const std::uint32_t height = word(20);
    if (width == 0 || height == 0) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::size_t codePoints(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace

std::optional<std::string> readAssetFile(const std::string& folder, const std::string& name) {
    if (folder.empty() || name.empty() || name.find("..") != std::string::npos || name.front() == '/') {
        return std::nullopt;
    }
    std::ifstream file(folder + "/" + name, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

Size SilentPlatform::pictureSize(const std::string& file) {
    auto known = pictureSizes_.find(file);
    if (known != pictureSizes_.end()) return known->second;
    const std::optional<std::string> bytes = readAsset(file);
    const std::optional<Size> size = bytes ? pngHeaderSize(*bytes) : std::nullopt;
    if (!size) {
        report("picture \"" + file + "\" is missing or not a PNG file; drawing a placeholder");
        pictureSizes_[file] = {kPlaceholderSize, kPlaceholderSize};
        return pictureSizes_[file];
    }
    pictureSizes_[file] = *size;
    return *size;
}

Size SilentPlatform::textSize(const std::string& text, const std::string& font, float fontSize) {
    (void)font;
    return {static_cast<float>(codePoints(text)) * fontSize * kTextWidthPerCharacterPoint, fontSize};
}

std::optional<std::string> SilentPlatform::readAsset(const std::string& name) {
    auto known = assets_.find(name);
    if (known != assets_.end()) return known->second;
    return readAssetFile(folder_, name);
}

}  // namespace engine
