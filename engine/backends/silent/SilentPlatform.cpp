#include "engine/backends/silent/SilentPlatform.h"

#include "engine/picture/PictureHeader.h"

namespace engine {

namespace {

std::size_t codePoints(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace

AssetFileRead readNamedAssetFile(const std::string& folder, const std::string& name, std::size_t count) {
    AssetFileRead read;
    if (folder.empty()) {
        read.problem = "is missing";
        return read;
    }
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') {
        read.problem = "is refused: the name leaves the asset folder";
        return read;
    }
    const std::string path = folder + "/" + name;
    return count == 0 ? readAssetFile(path) : readAssetFileStart(path, count);
}

Size SilentPlatform::pictureSize(const std::string& file) {
    auto known = pictureSizes_.find(file);
    if (known != pictureSizes_.end()) return known->second;
    // The header alone gives the size; the limits are those the drawing backends apply, so
    // that a picture too large to draw has the placeholder's size here too.
    const AssetFileRead head = readNamedAsset(file, kPictureHeaderBytes);
    const PictureHeaderCheck check =
        head.bytes ? checkPictureHeader(*head.bytes) : PictureHeaderCheck{PictureHeaderCheck::Verdict::NotPng, {}, head.problem};
    if (!check.fits()) {
        report("picture \"" + file + "\" " + check.problem + "; drawing a placeholder");
        pictureSizes_[file] = {kPlaceholderSize, kPlaceholderSize};
        return pictureSizes_[file];
    }
    const Size size{static_cast<float>(check.size.width), static_cast<float>(check.size.height)};
    pictureSizes_[file] = size;
    return size;
}

Size SilentPlatform::textSize(const std::string& text, const std::string& font, float fontSize) {
    (void)font;
    return {static_cast<float>(codePoints(text)) * fontSize * kTextWidthPerCharacterPoint, fontSize};
}

std::optional<std::string> SilentPlatform::readAsset(const std::string& name) { return readNamedAsset(name, 0).bytes; }

AssetFileRead SilentPlatform::readNamedAsset(const std::string& name, std::size_t count) {
    auto known = assets_.find(name);
    if (known != assets_.end()) {
        AssetFileRead read;
        read.bytes = count == 0 ? known->second : known->second.substr(0, count);
        return read;
    }
    return readNamedAssetFile(folder_, name, count);
}

}  // namespace engine
