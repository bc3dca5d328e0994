// The least that a program on SDL2 and OpenGL does to show a picture: it opens a window, clears it
// and fills one rectangle, until it is closed. The benchmark times the game's start against it.

#include <SDL.h>

int main(int /*argc*/, char** /*argv*/)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow(
        "floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer)
        return 1;
    const SDL_Rect block{160, 480, 400, 320};
    for (bool open = true; open;) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            open = open && event.type != SDL_QUIT;
        SDL_SetRenderDrawColor(renderer, 0x1a, 0x1f, 0x3c, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 0xf0, 0xb0, 0x40, 255);
        SDL_RenderFillRect(renderer, &block);
        SDL_RenderPresent(renderer);
        SDL_Delay(1000 / 45);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
