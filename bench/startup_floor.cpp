// The least a headless start can cost: SDL's video on its dummy driver, a software renderer
// over a 1024 x 768 surface in memory, the title screen's three pictures decoded into
// textures and drawn once. Compare a whole `sleuth --headless` run of one frame with this,
// as whole processes, several runs each, with any timer (`/usr/bin/time -v` will do):
//
//     printf 'frames 1\n' > /tmp/one-frame.txt
//     build-release/sleuth --headless --script /tmp/one-frame.txt
//     build-release/bench/startup_floor build-release/assets

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: startup_floor ASSET_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    int status = 0;
    for (const char* file : {"bg.png", "title.png", "play.png"}) {
        SDL_Surface* picture = IMG_Load((folder + "/" + file).c_str());
        if (!picture) {
            std::fprintf(stderr, "startup_floor: %s does not load\n", file);
            status = 1;
            continue;
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
        SDL_FreeSurface(picture);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_DestroyTexture(texture);
    }
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    SDL_Quit();
    return status;
}
