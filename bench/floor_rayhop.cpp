// The I/O floor for rayhop: reads "asteroid07.in" in one block and copies its words into a map
// of the same size, with no search, then writes "NO SOLUTION" to "asteroid.out".
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

int main() {
  std::ifstream fin("asteroid07.in", std::ios::binary);
  fin.seekg(0, std::ios::end);
  std::string text(std::size_t(fin.tellg()), '\0');
  fin.seekg(0);
  fin.read(text.data(), std::streamsize(text.size()));
  const char *p = text.data(), *e = p + text.size();
  auto space = [](char ch) { return ch == ' ' || unsigned(ch - '\t') < 5; };
  auto word = [&] {
    while (p < e && space(*p)) ++p;
    const char* s = p;
    while (p < e && !space(*p)) ++p;
    return std::string_view(s, std::size_t(p - s));
  };
  long m = std::atol(std::string(word()).c_str()), n = std::atol(std::string(word()).c_str());
  std::vector<unsigned char> a(std::size_t(m) * std::size_t(n));
  for (long i = 0; i < m; ++i) {
    std::string_view w = word();
    for (std::size_t j = 0; j < w.size() && j < std::size_t(n); ++j)
      a[std::size_t(i) * n + j] = w[j] == '1';
  }
  volatile unsigned char keep = a.empty() ? 0 : a[a.size() / 2];  // the map is not optimised away
  (void)keep;
  std::ofstream("asteroid.out") << "NO SOLUTION";
  return 0;
}
