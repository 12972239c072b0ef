/*
 * Runs the quiz on one web platform, handed to the program twice.
 */
#include "quiz/title_menu.hpp"
#include "web/web_platform.hpp"

int main() {
  neurodrill::WebPlatform platform;
  neurodrill::Program program(platform, &platform);
  neurodrill::run_quiz(program);
}
