// Any bytes as the start of a picture file, checked against our limits and against limits
// a renderer might give: the check never reads past the bytes, and what it lets through to
// a decoder is a PNG size within the limits.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/picture/PictureHeader.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

void checkAgainst(std::string_view bytes, const engine::PictureLimits& limits) {
    using Verdict = engine::PictureHeaderCheck::Verdict;
    const engine::PictureHeaderCheck check = engine::checkPictureHeader(bytes, limits);
    require(check.fits() == check.problem.empty());
    switch (check.verdict) {
        case Verdict::Fits:
            require(check.size.width >= 1 && check.size.width <= limits.largestWidth);
            require(check.size.height >= 1 && check.size.height <= limits.largestHeight);
            require(std::uint64_t{check.size.width} * check.size.height <= limits.mostPixels);
            break;
        case Verdict::TooLarge: require(check.size.width >= 1 && check.size.height >= 1); break;
        case Verdict::NotPng: require(check.size.width == 0 && check.size.height == 0); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkAgainst(bytes, engine::PictureLimits{});
    // The last bytes, when there are some beyond the header, stand for a renderer's limits.
    if (size >= engine::kPictureHeaderBytes + 4) {
        const int width = static_cast<std::int16_t>((data[size - 4] << 8) | data[size - 3]);
        const int height = static_cast<std::int16_t>((data[size - 2] << 8) | data[size - 1]);
        checkAgainst(bytes, engine::PictureLimits{}.tighterSides(width, height));
    }
    return 0;
}
