#include "engine/particles/ParticleDescription.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include <tinyxml2.h>

namespace engine {
namespace {

// A decimal real number and nothing else: an optional '-', digits with an optional point and
// exponent. std::from_chars would say this, but not every standard library we build with has
// it for floating point (the browser's does not), so strtod reads the number in the "C" locale
// (the program never sets another) once the text has the shape from_chars accepts: no leading
// '+' or space, no hexadecimal. A value out of the double range is not a number.
bool parseDecimal(const std::string& text, double& number) {
    const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    if (digits >= text.size()) return false;
    const char first = text[digits];
    if (first != '.' && (first < '0' || first > '9')) return false;
    if (text.find_first_of("xXpP") != std::string::npos) return false;
    errno = 0;
    char* stop = nullptr;
    number = std::strtod(text.c_str(), &stop);
    return stop == text.c_str() + text.size() && errno != ERANGE;
}

// Larger effects are a typing error, and would reserve memory for nothing.
constexpr int kMostParticles = 100000;

// What a value may be at all; a value outside it is a fault in the file.
enum class Range { Any, NonNegative, Positive, NonNegativeOrMinusOne };

// How far a value is taken; beyond it a value is clamped, with a log line. The limits are far
// beyond what an effect on a 1024 x 768 screen needs, and keep every effect's cost bounded:
// a rate or a size beyond them would have a frame emit or draw without end, and they keep
// every value, and every position a particle reaches, well within a float.
constexpr double kLongest = 3600.0;          // seconds: an hour; for longer, a duration of -1
constexpr double kShortestLifetime = 0.001;  // seconds: shorter than any frame
constexpr double kMostPerSecond = 10000.0;   // particles/second
constexpr double kFastest = 10000.0;         // pixels/second, and pixels/second² for gravity
constexpr double kFarthest = 10000.0;        // pixels: about ten screens
constexpr double kLargest = 1024.0;          // pixels: a particle as wide as the screen
constexpr double kMostDegrees = 36000.0;     // a hundred turns

struct RealKey {
    const char* name;
    float ParticleDescription::*member;
    Range range;
    double lowest;   // the limits; -1 for "not given" passes both where the range allows it
    double highest;
};

const RealKey kRealKeys[] = {
    {"duration", &ParticleDescription::duration, Range::NonNegativeOrMinusOne, 0.0, kLongest},
    {"emissionRate", &ParticleDescription::emissionRate, Range::NonNegative, 0.0, kMostPerSecond},
    {"lifetime", &ParticleDescription::lifetime, Range::Positive, kShortestLifetime, kLongest},
    {"lifetimeVariance", &ParticleDescription::lifetimeVariance, Range::NonNegative, 0.0, kLongest},
    {"angle", &ParticleDescription::angle, Range::Any, -kMostDegrees, kMostDegrees},
    {"angleVariance", &ParticleDescription::angleVariance, Range::NonNegative, 0.0, kMostDegrees},
    {"speed", &ParticleDescription::speed, Range::Any, -kFastest, kFastest},
    {"speedVariance", &ParticleDescription::speedVariance, Range::NonNegative, 0.0, kFastest},
    {"gravityX", &ParticleDescription::gravityX, Range::Any, -kFastest, kFastest},
    {"gravityY", &ParticleDescription::gravityY, Range::Any, -kFastest, kFastest},
    {"positionVarianceX", &ParticleDescription::positionVarianceX, Range::NonNegative, 0.0, kFarthest},
    {"positionVarianceY", &ParticleDescription::positionVarianceY, Range::NonNegative, 0.0, kFarthest},
    {"startSize", &ParticleDescription::startSize, Range::NonNegativeOrMinusOne, 0.0, kLargest},
    {"startSizeVariance", &ParticleDescription::startSizeVariance, Range::NonNegative, 0.0, kLargest},
    {"endSize", &ParticleDescription::endSize, Range::NonNegativeOrMinusOne, 0.0, kLargest},
    {"endSizeVariance", &ParticleDescription::endSizeVariance, Range::NonNegative, 0.0, kLargest},
    {"startSpin", &ParticleDescription::startSpin, Range::Any, -kMostDegrees, kMostDegrees},
    {"startSpinVariance", &ParticleDescription::startSpinVariance, Range::NonNegative, 0.0, kMostDegrees},
    {"endSpin", &ParticleDescription::endSpin, Range::Any, -kMostDegrees, kMostDegrees},
    {"endSpinVariance", &ParticleDescription::endSpinVariance, Range::NonNegative, 0.0, kMostDegrees},
};

struct ColorKey {
    const char* name;
    Color4 ParticleDescription::*member;
};

const ColorKey kColorKeys[] = {
    {"startColor", &ParticleDescription::startColor},
    {"startColorVariance", &ParticleDescription::startColorVariance},
    {"endColor", &ParticleDescription::endColor},
    {"endColorVariance", &ParticleDescription::endColorVariance},
};

const char* const kTextureKey = "texture";
const char* const kMaxParticlesKey = "maxParticles";
const char* const kAdditiveKey = "additive";

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string tagOf(const tinyxml2::XMLElement& element) {
    const std::string name = element.Name();
    if (name == "true" || name == "false") return "<" + name + "/>";
    return "<" + name + ">";
}

std::string numberText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string trimmedText(const tinyxml2::XMLElement& element) {
    const char* raw = element.GetText();
    std::string text = raw ? raw : "";
    const char* const space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool rangeAllows(Range range, double value) {
    switch (range) {
        case Range::Any: return true;
        case Range::NonNegative: return value >= 0.0;
        case Range::Positive: return value > 0.0;
        case Range::NonNegativeOrMinusOne: return value >= 0.0 || value == -1.0;
    }
    return false;
}

const char* rangeWording(Range range) {
    switch (range) {
        case Range::Any: return "any number";
        case Range::NonNegative: return "0 or more";
        case Range::Positive: return "more than 0";
        case Range::NonNegativeOrMinusOne: return "0 or more, or -1";
    }
    return "";
}

// Walks one description document; the first fault found ends the walk with its message.
class DescriptionReader {
public:
    explicit DescriptionReader(const std::string& file) : prefix_("particles " + quoted(file) + ": ") {}

    ParticleDescriptionResult read(const std::string& bytes) {
        ParticleDescriptionResult result;
        if (readDocument(bytes)) {
            result.ok = true;
            result.description = description_;
            if (!clamped_.empty())
                result.notice = prefix_ + "values beyond their limits were clamped: " + clamped_;
        } else {
            result.error = prefix_ + error_;
        }
        return result;
    }

private:
    bool fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    bool readDocument(const std::string& bytes) {
        tinyxml2::XMLDocument document;
        if (document.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS) {
            if (document.ErrorID() == tinyxml2::XML_ERROR_EMPTY_DOCUMENT) return fail("the file is empty");
            return fail("not well-formed XML (line " + std::to_string(document.ErrorLineNum()) + ")");
        }
        const tinyxml2::XMLElement* root = document.RootElement();
        // A declaration or comments and nothing else parse, but hold no element.
        if (!root) return fail("the file holds no element, where a <plist> belongs");
        if (std::string(root->Name()) != "plist")
            return fail("the top element must be <plist>, found " + tagOf(*root));
        const tinyxml2::XMLElement* dict = root->FirstChildElement();
        if (!dict || std::string(dict->Name()) != "dict" || dict->NextSiblingElement())
            return fail("<plist> must hold exactly one <dict>");
        if (!readDict(*dict)) return false;

        if (!seen_.count(kTextureKey)) return fail("key " + quoted(kTextureKey) + " is required");
        if (!seen_.count("emissionRate")) {
            const double rate = static_cast<double>(description_.maxParticles) / description_.lifetime;
            description_.emissionRate = static_cast<float>(clamp("emissionRate (maxParticles / lifetime)", rate, 0.0,
                                                                 kMostPerSecond));
        }
        return true;
    }

    bool readDict(const tinyxml2::XMLElement& dict) {
        for (const tinyxml2::XMLElement* keyElement = dict.FirstChildElement(); keyElement;) {
            if (std::string(keyElement->Name()) != "key")
                return fail("<dict> must hold <key> and value pairs, found " + tagOf(*keyElement) +
                            " where a <key> belongs");
            const std::string key = trimmedText(*keyElement);
            const tinyxml2::XMLElement* value = keyElement->NextSiblingElement();
            if (!value || std::string(value->Name()) == "key")
                return fail("key " + quoted(key) + " has no value");
            if (!seen_.insert(key).second) return fail("key " + quoted(key) + " appears twice");
            if (!readValue(key, *value)) return false;
            keyElement = value->NextSiblingElement();
        }
        return true;
    }

    bool readValue(const std::string& key, const tinyxml2::XMLElement& value) {
        if (key == kTextureKey) return readTexture(value);
        if (key == kMaxParticlesKey) return readMaxParticles(value);
        if (key == kAdditiveKey) return readFlag(key, value, description_.additive);
        for (const RealKey& real : kRealKeys) {
            if (key != real.name) continue;
            double number = 0.0;
            if (!readNumber("key " + quoted(key), value, number)) return false;
            if (!rangeAllows(real.range, number))
                return fail("key " + quoted(key) + " must be " + rangeWording(real.range) + ", found " +
                            numberText(number));
            const bool unset = number == -1.0 && real.range == Range::NonNegativeOrMinusOne;
            if (!unset) number = clamp("key " + quoted(key), number, real.lowest, real.highest);
            description_.*real.member = static_cast<float>(number);
            return true;
        }
        for (const ColorKey& color : kColorKeys) {
            if (key == color.name) return readColor(key, value, description_.*color.member);
        }
        return fail("unknown key " + quoted(key));
    }

    // `value` within lowest..highest; a value moved is noted for the file's one log line.
    double clamp(const std::string& what, double value, double lowest, double highest) {
        const double kept = std::clamp(value, lowest, highest);
        if (kept != value) {
            if (!clamped_.empty()) clamped_ += ", ";
            clamped_ += what + " " + numberText(value) + " to " + numberText(kept);
        }
        return kept;
    }

    bool readTexture(const tinyxml2::XMLElement& value) {
        if (std::string(value.Name()) != "string")
            return fail("key " + quoted(kTextureKey) + " must be a <string>, found " + tagOf(value));
        description_.texture = trimmedText(value);
        if (description_.texture.empty()) return fail("key " + quoted(kTextureKey) + " must name a picture file");
        return true;
    }

    bool readMaxParticles(const tinyxml2::XMLElement& value) {
        const std::string name = value.Name();
        if (name != "integer")
            return fail("key " + quoted(kMaxParticlesKey) + " must be an <integer>, found " + tagOf(value));
        long long number = 0;
        if (!parseInteger("key " + quoted(kMaxParticlesKey), value, number)) return false;
        if (number < 1 || number > kMostParticles)
            return fail("key " + quoted(kMaxParticlesKey) + " must be between 1 and " +
                        std::to_string(kMostParticles) + ", found " + std::to_string(number));
        description_.maxParticles = static_cast<int>(number);
        return true;
    }

    bool readFlag(const std::string& key, const tinyxml2::XMLElement& value, bool& flag) {
        const std::string name = value.Name();
        if (name != "true" && name != "false")
            return fail("key " + quoted(key) + " must be <true/> or <false/>, found " + tagOf(value));
        flag = name == "true";
        return true;
    }

    bool readColor(const std::string& key, const tinyxml2::XMLElement& value, Color4& color) {
        static const char* const channelNames[] = {"red", "green", "blue", "alpha"};
        float Color4::*const channels[] = {&Color4::r, &Color4::g, &Color4::b, &Color4::a};
        const std::string shape = "key " + quoted(key) + " must be an <array> of 4 numbers (red, green, blue, alpha)";
        if (std::string(value.Name()) != "array") return fail(shape + ", found " + tagOf(value));
        int count = 0;
        for (const tinyxml2::XMLElement* item = value.FirstChildElement(); item; item = item->NextSiblingElement())
            ++count;
        if (count != 4) return fail(shape + ", found " + std::to_string(count) + (count == 1 ? " item" : " items"));

        const tinyxml2::XMLElement* item = value.FirstChildElement();
        for (int channel = 0; channel < 4; ++channel, item = item->NextSiblingElement()) {
            const std::string itemName = "key " + quoted(key) + " " + channelNames[channel];
            double number = 0.0;
            if (!readNumber(itemName, *item, number)) return false;
            if (number < 0.0 || number > 1.0)
                return fail(itemName + " must be between 0 and 1, found " + numberText(number));
            color.*channels[channel] = static_cast<float>(number);
        }
        return true;
    }

    // An <integer> serves where a real number is wanted. `what` names the value in messages.
    bool readNumber(const std::string& what, const tinyxml2::XMLElement& value, double& number) {
        const std::string name = value.Name();
        if (name == "integer") {
            long long integer = 0;
            if (!parseInteger(what, value, integer)) return false;
            number = static_cast<double>(integer);
            return true;
        }
        if (name != "real") return fail(what + " must be a number, found " + tagOf(value));
        const std::string text = trimmedText(value);
        if (!parseDecimal(text, number) || !std::isfinite(number))
            return fail(what + ": <real> " + quoted(text) + " is not a number");
        return true;
    }

    bool parseInteger(const std::string& what, const tinyxml2::XMLElement& value, long long& number) {
        const std::string text = trimmedText(value);
        const char* end = text.data() + text.size();
        const auto [stop, status] = std::from_chars(text.data(), end, number);
        if (text.empty() || status != std::errc() || stop != end)
            return fail(what + ": <integer> " + quoted(text) + " is not a whole number");
        return true;
    }

    std::string prefix_;
    std::string error_;
    std::string clamped_;  // "key "speed" 1e+06 to 10000, ..."
    ParticleDescription description_;
    std::set<std::string> seen_;
};

}  // namespace

ParticleDescriptionResult parseParticleDescription(const std::string& file, const std::string& bytes) {
    return DescriptionReader(file).read(bytes);
}

}  // namespace engine
