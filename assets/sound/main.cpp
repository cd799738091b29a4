// soundgen: synthesises every sound the game plays into one folder.
//   soundgen <folder>
// The same build gives the same bytes every time: all noise is seeded and nothing reads a
// clock.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <CLI/CLI.hpp>

#include "Mixing.h"
#include "Recipes.h"
#include "SoundFiles.h"
#include "game/content/AssetNames.h"

namespace {

using namespace soundgen;

// Peaks in dBFS. The game wants every file at -1 dBFS or below; WAV keeps its samples as
// they are, while an MP3 decodes slightly louder than it went in, so it starts lower and is
// checked again after encoding.
constexpr double kWavPeak = -1.5;
constexpr double kMp3Peak = -1.6;
constexpr double kMp3DecodedCeiling = -1.4;

struct Recipe {
    const char* file;  // the name the game loads it by
    Sound (*make)();
};

const Recipe kSounds[] = {
    {sleuth::asset::kMusic, backgroundMusic},
    {sleuth::asset::kButtonTapSound, buttonTap},
    {sleuth::asset::kWrongTapSound, wrongTap},
    {sleuth::asset::kJailSound, jailDoor},
    {sleuth::asset::kCorrectTapSound, correctChime},
    {sleuth::asset::kWhooshSound, whoosh},
    {sleuth::asset::kMagicalStarsSound, magicalStars},
    {sleuth::asset::kScanningSound, scanning},
    {sleuth::asset::kLevelFinishSound, levelFinish},
    {sleuth::asset::kPopUpSound, popUp},
};

bool endsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Synthesises every sound the game plays into one folder.", "soundgen"};
    std::string folder;
    app.add_option("folder", folder, "where the sounds go")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        app.exit(error);
        return 2;
    }
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    int failures = 0;
    for (const Recipe& recipe : kSounds) {
        Sound sound = recipe.make();
        const std::string path = folder + "/" + recipe.file;
        const bool mp3 = endsWith(recipe.file, ".mp3");
        normalise(sound, mp3 ? kMp3Peak : kWavPeak);
        std::string error;
        const bool written = mp3 ? writeMp3(path, sound, kMp3DecodedCeiling, error) : writeWav(path, sound, error);
        if (!written) {
            std::fprintf(stderr, "soundgen: %s: %s\n", recipe.file, error.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
