// Velmor: boots the engine and runs the sample content of each module.
#include <cstdio>

int main(int argc, char** argv)
{
    std::printf("Velmor\n");
    return 0;
}
