// Starts a program and tells how many milliseconds pass until its first frame that is not black shows on
// the X display: the time that a player waits. It watches the whole screen, which must be black before.
//
//     first-picture PROGRAM [ARGUMENT...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// A frame counts once this share of the screen's pixels is lit, so that a stray pixel does not.
static const double kLitShare = 0.01;
static const int kDarkest = 24;
static const double kGiveUpSeconds = 30;
static const double kClearSeconds = 5;

static double Now(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

static int Lit(const XImage* image) {
  long lit = 0;
  const long needed = (long)(kLitShare * image->width * image->height);
  for (int y = 0; y < image->height; y += 2) {
    const unsigned char* row = (const unsigned char*)image->data + (long)y * image->bytes_per_line;
    for (int x = 0; x < image->width; x += 2) {
      const unsigned char* pixel = row + 4L * x;
      if (pixel[0] > kDarkest || pixel[1] > kDarkest || pixel[2] > kDarkest) lit += 4;
    }
  }
  return lit >= needed;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: first-picture PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (!display || !XShmQueryExtension(display)) {
    fprintf(stderr, "first-picture needs an X display with shared memory images\n");
    return 2;
  }
  const int screen = DefaultScreen(display);
  XShmSegmentInfo segment = {0};
  XImage* image =
      XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap, NULL,
                      &segment, DisplayWidth(display, screen), DisplayHeight(display, screen));
  segment.shmid = shmget(IPC_PRIVATE, (size_t)image->bytes_per_line * image->height, IPC_CREAT | 0600);
  segment.shmaddr = image->data = shmat(segment.shmid, NULL, 0);
  XShmAttach(display, &segment);
  shmctl(segment.shmid, IPC_RMID, NULL);
  const Window root = RootWindow(display, screen);
  // The window of a program that was measured before may take a moment to go.
  const double waited = Now();
  while (XShmGetImage(display, root, image, 0, 0, AllPlanes), Lit(image)) {
    if (Now() - waited > kClearSeconds) {
      fprintf(stderr, "first-picture: the screen is not black before the program starts\n");
      return 2;
    }
    usleep(10000);
  }

  const double start = Now();
  fprintf(stderr, "MARK exec %.1f\n", start * 1000);
  const pid_t child = fork();
  if (child == 0) {
    dup2(STDERR_FILENO, STDOUT_FILENO);  // Standard output is for the answer alone.
    execvp(argv[1], argv + 1);
    perror(argv[1]);
    _exit(127);
  }
  double seen = -1;
  while (Now() - start < kGiveUpSeconds) {
    XShmGetImage(display, root, image, 0, 0, AllPlanes);
    if (Lit(image)) {
      seen = Now() - start;
      break;
    }
    if (waitpid(child, NULL, WNOHANG) == child) break;
  }
  kill(child, SIGKILL);
  waitpid(child, NULL, 0);
  if (seen < 0) {
    fprintf(stderr, "first-picture: %s showed nothing\n", argv[1]);
    return 1;
  }
  printf("%.1f\n", seen * 1000);
  return 0;
}
