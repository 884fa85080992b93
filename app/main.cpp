// Zantoro: a scoreboard for karate kumite bouts. Starts with the splash; the console follows a click on it.
#include "app/application_start.h"

int main(int argc, char* argv[])
{
    return runApplication(argc, argv);
}
