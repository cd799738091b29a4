#pragma once

// Sizes known from the asset files alone, with nothing to draw with: a picture's from its
// PNG header, a text's by a fixed rule. The silent platform measures this way, and so does
// the SDL platform until its graphics exist.
//
// A picture that is not a PNG within the limits every backend applies (engine/picture) has
// the placeholder's size, and is reported once.

#include <functional>
#include <map>
#include <string>

#include "engine/backends/shared/AssetFile.h"
#include "engine/base/Geometry.h"

namespace engine {

class HeaderMeasure {
public:
    // Width of a measured text per character and per point of font size.
    static constexpr float kTextWidthPerCharacterPoint = 0.5f;

    // Up to `count` bytes of an asset (all of it for 0), or why not.
    using ReadAsset = std::function<AssetFileRead(const std::string& name, std::size_t count)>;
    using Report = std::function<void(const std::string& line)>;

    HeaderMeasure(ReadAsset read, Report report) : read_(std::move(read)), report_(std::move(report)) {}

    Size pictureSize(const std::string& file);
    // Width: characters (UTF-8 code points) x size x kTextWidthPerCharacterPoint; height: size.
    static Size textSize(const std::string& text, float fontSize);

private:
    ReadAsset read_;
    Report report_;
    std::map<std::string, Size> sizes_;
};

}  // namespace engine
