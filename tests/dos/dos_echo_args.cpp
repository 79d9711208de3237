// Test child for Exec: writes each argument after argument 0 into the file
// named by argument 1, one per line, then exits with the number of arguments.
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) return 100;
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) return 101;
  for (int i = 2; i < argc; ++i) std::fprintf(out, "%s\n", argv[i]);
  std::fclose(out);
  return argc - 2;
}
