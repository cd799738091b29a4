// artgen: renders every picture of the game into a folder.
// Usage: artgen OUTPUT_FOLDER [--part K/N] [--only SUBSTRING] [--svg] [--list] [--positions] [--icons]
//               [--tap-boxes]
//   --part K/N  renders only every N-th picture from the K-th (0-based): the build runs N
//               parts side by side, as processes (the text layout library is not shared
//               between threads)
//   --svg       also writes each picture's SVG beside it, for looking at the sources
//   --list      prints "file width height" for every picture and renders nothing
//   --positions prints "file x y" for every hidden object, where a tap finds it in design
//               pixels (the case table's position), and renders nothing
//   --icons     renders only the application's icon, as the hicolor theme lays it out:
//               OUTPUT_FOLDER/hicolor/NxN/apps/sleuth.png and hicolor/scalable/apps/sleuth.svg
//   --tap-boxes renders only case-N-tap-boxes.png for every case: its scene with each hidden
//               object in the box where a tap finds it, for checking the scenes against the
//               case table (the game loads none of them)

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "AppIcon.h"
#include "Catalog.h"
#include "Render.h"
#include "Sizes.h"
#include "TapBoxes.h"
#include "game/content/CaseContent.h"

namespace {

// A part of the pictures, "K/N": every N-th picture from the K-th (0-based).
struct Part {
    std::size_t index = 0;
    std::size_t count = 1;
};

// Reads "K/N" with N > 0 and K < N, and nothing after it.
bool parsePart(const std::string& text, Part& part) {
    unsigned k = 0;
    unsigned n = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%u/%u%c", &k, &n, &rest) != 2 || n == 0 || k >= n) return false;
    part = {k, n};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders every picture of the game into a folder.", "artgen"};
    std::string folder;
    Part part;
    std::string only;
    bool keepSvg = false;
    bool listOnly = false;
    bool positionsOnly = false;
    bool iconsOnly = false;
    bool tapBoxesOnly = false;
    app.add_option("OUTPUT_FOLDER", folder, "where the pictures go")->required();
    app.add_option_function<std::string>(
           "--part",
           [&part](const std::string& text) {
               if (!parsePart(text, part)) throw CLI::ValidationError("--part", "wants K/N with 0 <= K < N, not " + text);
           },
           "renders only every N-th picture from the K-th (0-based)")
        ->type_name("K/N");
    app.add_option("--only", only, "renders only the pictures whose file names hold SUBSTRING")->type_name("SUBSTRING");
    app.add_flag("--svg", keepSvg, "also writes each picture's SVG beside it");
    app.add_flag("--list", listOnly, "prints \"file width height\" for every picture and renders nothing");
    app.add_flag("--positions", positionsOnly, "prints \"file x y\" for every hidden object and renders nothing");
    app.add_flag("--icons", iconsOnly, "renders only the application's icon, in the hicolor theme's layout");
    app.add_flag("--tap-boxes", tapBoxesOnly,
                 "renders only case-N-tap-boxes.png: each case's scene with its objects' tap boxes");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        app.exit(error);
        return 2;
    }

    if (positionsOnly) {
        for (int n = 1; n <= sleuth::kCaseCount; ++n) {
            const sleuth::CaseContent& content = sleuth::caseContent(n);
            for (int k = 0; k < sleuth::kObjectCount; ++k)
                std::printf("%s %g %g\n", content.objectImages[k].c_str(), content.objectPositions[k].x,
                            content.objectPositions[k].y);
        }
        return 0;
    }

    if (iconsOnly) {
        namespace fs = std::filesystem;
        const fs::path theme = fs::path(folder) / "hicolor";
        std::error_code failed;
        fs::create_directories(theme / "scalable" / "apps", failed);
        std::ofstream svg(theme / "scalable" / "apps" / "sleuth.svg", std::ios::binary);
        svg << art::scalableAppIcon();
        if (failed || !svg.flush()) {
            std::fprintf(stderr, "artgen: cannot write %s\n", (theme / "scalable").c_str());
            return 1;
        }
        for (int size : art::appIconSizes()) {
            const std::string name = std::to_string(size) + "x" + std::to_string(size);
            const fs::path apps = theme / name / "apps";
            std::string error;
            fs::create_directories(apps, failed);
            if (failed || !art::renderPng(art::appIcon(size), size, size, (apps / "sleuth.png").string(), error)) {
                std::fprintf(stderr, "artgen: icon %s: %s\n", name.c_str(), failed ? failed.message().c_str() : error.c_str());
                return 1;
            }
        }
        // The maskable icon of the browser version's manifest, outside the hicolor theme.
        std::string error;
        fs::create_directories(fs::path(folder) / "maskable", failed);
        if (failed || !art::renderPng(art::maskableAppIcon(512), 512, 512,
                                      (fs::path(folder) / "maskable" / "sleuth-512.png").string(), error)) {
            std::fprintf(stderr, "artgen: maskable icon: %s\n", failed ? failed.message().c_str() : error.c_str());
            return 1;
        }
        return 0;
    }

    art::Catalog catalog;
    art::addInterfacePictures(catalog);
    art::addScenePictures(catalog);
    art::addPeoplePictures(catalog);
    art::addParticlePictures(catalog);

    std::set<std::string> names;
    for (const art::Picture& picture : catalog.pictures()) {
        if (!names.insert(picture.file).second) {
            std::fprintf(stderr, "artgen: %s is made twice\n", picture.file.c_str());
            return 1;
        }
    }

    if (tapBoxesOnly) {
        std::error_code failed;
        std::filesystem::create_directories(folder, failed);
        int failures = 0;
        for (int n = 1; n <= sleuth::kCaseCount; ++n) {
            const std::string file = "case-" + std::to_string(n) + "-tap-boxes.png";
            const std::string svg = art::tapBoxesSvg(catalog, n);
            std::string error = svg.empty() ? "a picture of the case is missing" : "";
            if (svg.empty() ||
                !art::renderPng(svg, art::sizes::kScreenW, art::sizes::kScreenH, folder + "/" + file, error)) {
                std::fprintf(stderr, "artgen: %s: %s\n", file.c_str(), error.c_str());
                ++failures;
            }
        }
        return failures == 0 ? 0 : 1;
    }

    const auto& pictures = catalog.pictures();
    if (listOnly) {
        for (const art::Picture& picture : pictures) std::printf("%s %d %d\n", picture.file.c_str(), picture.width, picture.height);
        return 0;
    }
    // The folder is made as --icons and --tap-boxes make theirs; one that cannot be is said once.
    std::error_code unmade;
    std::filesystem::create_directories(folder, unmade);
    if (unmade) {
        std::fprintf(stderr, "artgen: cannot make %s: %s\n", folder.c_str(), unmade.message().c_str());
        return 1;
    }
    int failures = 0;
    for (std::size_t i = part.index; i < pictures.size(); i += part.count) {
        const art::Picture& picture = pictures[i];
        if (!only.empty() && picture.file.find(only) == std::string::npos) continue;
        const std::string svg = picture.svg();
        std::string error;
        if (keepSvg) std::ofstream(folder + "/" + picture.file + ".svg") << svg;
        if (!art::renderPng(svg, picture.width, picture.height, folder + "/" + picture.file, error)) {
            std::fprintf(stderr, "artgen: %s: %s\n", picture.file.c_str(), error.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
