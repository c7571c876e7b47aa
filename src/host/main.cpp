#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("varnel 4.1.1\n");
        return 0;
    }
    std::printf("usage: varnel --version | help\n");
    return 0;
}
