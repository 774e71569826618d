#include <cstdio>
#include <iostream>

extern "C" __declspec(dllexport) void Talk() {
  std::printf("printed\n");
  std::cout << "streamed\n";
  std::fputs("complained\n", stderr);
}
