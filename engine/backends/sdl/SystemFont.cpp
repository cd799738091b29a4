#include "engine/backends/sdl/SystemFont.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <memory>

namespace engine {

const char* const kGameFontFamilies[] = {"Liberation Sans", "Arimo", "Arial", nullptr};

namespace {

const FcChar8* fc(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// Whether one of the families of `match` is `family` (fontconfig lists a face's names in
// several languages).
bool hasFamily(FcPattern* match, const char* family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, fc(family)) == 0) return true;
    }
    return false;
}

// The file of `family`'s regular upright outline face, or "" when fontconfig has none (it
// always answers with some font: one of another family does not count).
std::string regularFace(FcConfig* config, const char* family) {
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    if (!pattern) return "";
    FcPatternAddString(pattern.get(), FC_FAMILY, fc(family));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(config, pattern.get(), &result),
                                                                  FcPatternDestroy);
    if (!match || result != FcResultMatch || !hasFamily(match.get(), family)) return "";
    int weight = 0;
    int slant = 0;
    FcBool outline = FcFalse;
    FcChar8* file = nullptr;
    if (FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight) != FcResultMatch ||
        FcPatternGetInteger(match.get(), FC_SLANT, 0, &slant) != FcResultMatch ||
        FcPatternGetBool(match.get(), FC_OUTLINE, 0, &outline) != FcResultMatch ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return "";
    }
    // The family's bold or italic face alone is no stand-in for its regular one.
    if (weight < FC_WEIGHT_BOOK || weight > FC_WEIGHT_MEDIUM || slant != FC_SLANT_ROMAN || !outline) return "";
    return reinterpret_cast<const char*>(file);
}

// Whether the font library opens `file` as a font.
bool opens(const std::string& file) {
    if (TTF_Init() != 0) return false;
    TTF_Font* font = TTF_OpenFont(file.c_str(), 16);
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    return font != nullptr;
}

SystemFont lookUp() {
    SystemFont found;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config) {
        for (int i = 0; kGameFontFamilies[i] && found.file.empty(); ++i) {
            const std::string file = regularFace(config, kGameFontFamilies[i]);
            if (!file.empty() && opens(file)) found.file = file;
        }
        FcConfigDestroy(config);
    }
    if (found.file.empty()) {
        found.problem =
            "no font for the game's text: fontconfig finds neither Liberation Sans nor a font of its metrics "
            "(Arimo, Arial); on Debian the package fonts-liberation2 has it";
    }
    return found;
}

}  // namespace

const SystemFont& gameFont() {
    static const SystemFont font = lookUp();
    return font;
}

}  // namespace engine
