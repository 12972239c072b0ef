// The floor of a key's round trip: reads one byte at a time from its terminal, raw, and writes
// it straight back.
#include <termios.h>
#include <unistd.h>

int main() {
  termios modes{};
  tcgetattr(STDIN_FILENO, &modes);
  cfmakeraw(&modes);
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  char byte = 0;
  while (read(STDIN_FILENO, &byte, 1) == 1) {
    if (write(STDOUT_FILENO, &byte, 1) != 1) {
      return 1;
    }
  }
  return 0;
}
