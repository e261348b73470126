#include <cstdio>
int main() { std::puts("kvedra-cli"); return 0; }
