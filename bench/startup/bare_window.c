// The least that a program can do to show a frame: an SDL window whose renderer clears it to one colour.
// It is the yardstick of the game's start-up.
#include <SDL.h>

int main(void) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                        960, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : NULL;
  if (!renderer) return 1;
  for (SDL_Event event;;) {
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) return 0;
    SDL_SetRenderDrawColor(renderer, 60, 140, 110, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Delay(16);
  }
}
