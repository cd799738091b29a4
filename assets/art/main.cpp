// artgen: renders every picture of the game into a folder.
// Usage: artgen OUTPUT_FOLDER [--part K/N] [--only SUBSTRING] [--svg] [--list] [--positions] [--icons]
//   --part K/N  renders only every N-th picture from the K-th (0-based): the build runs N
//               parts side by side, as processes (the text layout library is not shared
//               between threads)
//   --svg       also writes each picture's SVG beside it, for looking at the sources
//   --list      prints "file width height" for every picture and renders nothing
//   --positions prints "file x y" for every hidden object, where a tap finds it in design
//               pixels (the case table's position), and renders nothing
//   --icons     renders only the application's icon, as the hicolor theme lays it out:
//               OUTPUT_FOLDER/hicolor/NxN/apps/sleuth.png and hicolor/scalable/apps/sleuth.svg

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "AppIcon.h"
#include "Catalog.h"
#include "Render.h"
#include "game/case/CaseContent.h"
#include "game/common/Progress.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: artgen OUTPUT_FOLDER [--part K/N] [--only SUBSTRING] [--svg] [--list] [--positions] [--icons]\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::size_t part = 0;
    std::size_t parts = 1;
    std::string only;
    bool keepSvg = false;
    bool listOnly = false;
    bool positionsOnly = false;
    bool iconsOnly = false;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        unsigned k = 0;
        unsigned n = 0;
        if (option == "--part" && i + 1 < argc && std::sscanf(argv[i + 1], "%u/%u", &k, &n) == 2 && n > 0 && k < n) {
            part = k;
            parts = n;
            ++i;
        } else if (option == "--list") {
            listOnly = true;
        } else if (option == "--icons") {
            iconsOnly = true;
        } else if (option == "--positions") {
            positionsOnly = true;
        } else if (option == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else if (option == "--svg") {
            keepSvg = true;
        } else {
            std::fprintf(stderr, "artgen: unknown option %s\n", option.c_str());
            return 2;
        }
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

    const auto& pictures = catalog.pictures();
    if (listOnly) {
        for (const art::Picture& picture : pictures) std::printf("%s %d %d\n", picture.file.c_str(), picture.width, picture.height);
        return 0;
    }
    int failures = 0;
    for (std::size_t i = part; i < pictures.size(); i += parts) {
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
