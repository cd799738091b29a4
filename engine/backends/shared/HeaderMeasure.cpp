#include "engine/backends/shared/HeaderMeasure.h"

#include "engine/backends/shared/TextureCache.h"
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

Size HeaderMeasure::pictureSize(const std::string& file) {
    if (auto known = sizes_.find(file); known != sizes_.end()) return known->second;
    // The header alone gives the size; the limits are those the drawing backends apply, so
    // that a picture too large to draw has the placeholder's size here too.
    const AssetFileRead head = read_(file, kPictureHeaderBytes);
    const PictureHeaderCheck check =
        head.bytes ? checkPictureHeader(*head.bytes) : PictureHeaderCheck{PictureHeaderCheck::Verdict::NotPng, {}, head.problem};
    Size size{static_cast<float>(kPlaceholderSize), static_cast<float>(kPlaceholderSize)};
    if (check.fits()) {
        size = {static_cast<float>(check.size.width), static_cast<float>(check.size.height)};
    } else if (report_) {
        report_("picture \"" + file + "\" " + check.problem + "; drawing a placeholder");
    }
    sizes_[file] = size;
    return size;
}

Size HeaderMeasure::textSize(const std::string& text, float fontSize) {
    return {static_cast<float>(codePoints(text)) * fontSize * kTextWidthPerCharacterPoint, fontSize};
}

}  // namespace engine
