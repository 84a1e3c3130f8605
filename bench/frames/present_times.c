// Loaded into the game with LD_PRELOAD, it writes a line to the file that JV_FRAME_LOG names for each wait of
// the main thread outside a present, as the frame loop's, "s BEGIN" as it falls asleep and "w END" as it wakes,
// and for each present, "p END TRIANGLES BEAT": the triangles drawn since the present before, and the
// nanoseconds that the present spent waiting for the display's beat, as SDL does where the driver cannot wait
// for it. BEGIN and END are the monotonic clock in nanoseconds as the call starts and returns. It changes
// nothing that the game does.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;
typedef struct SDL_Vertex SDL_Vertex;

static int sLog = -1;
static long sTriangles;
static long long sBeat;
static int sPresenting;
static void (*sPresent)(SDL_Renderer*);
static int (*sGeometry)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
static int (*sSleep)(const struct timespec*, struct timespec*);

__attribute__((constructor)) static void Open(void) {
  const char* name = getenv("JV_FRAME_LOG");
  if (name) sLog = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  sPresent = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  sGeometry = (int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int))dlsym(
      RTLD_NEXT, "SDL_RenderGeometry");
  sSleep = (int (*)(const struct timespec*, struct timespec*))dlsym(RTLD_NEXT, "nanosleep");
}

static long long Now(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

static void Write(const char* line, int length) {
  if (sLog >= 0 && write(sLog, line, length) != length) sLog = -1;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  sPresenting = 1;
  sPresent(renderer);
  sPresenting = 0;
  char line[80];
  Write(line, snprintf(line, sizeof line, "p %lld %ld %lld\n", Now(), sTriangles, sBeat));
  sTriangles = 0;
  sBeat = 0;
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int vertexCount, const int* indices, int indexCount) {
  sTriangles += (indices ? indexCount : vertexCount) / 3;
  return sGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}

// Only the main thread's waits bear on its frames.
int nanosleep(const struct timespec* duration, struct timespec* left) {
  if (gettid() != getpid()) return sSleep(duration, left);
  const long long begun = Now();
  char line[32];
  if (!sPresenting) Write(line, snprintf(line, sizeof line, "s %lld\n", begun));
  const int result = sSleep(duration, left);
  const long long end = Now();
  if (sPresenting) {
    sBeat += end - begun;
  } else {
    Write(line, snprintf(line, sizeof line, "w %lld\n", end));
  }
  return result;
}
