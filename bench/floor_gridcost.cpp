// The I/O floor for gridcost: reads "lee.in" in one block, parses every number by hand as
// gridcost does, and writes exactly argv[1] bytes of width-3 tokens to "lee.out", with no search.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  long long want = argc > 1 ? std::atoll(argv[1]) : 0;
  std::ifstream fin("lee.in", std::ios::binary);
  fin.seekg(0, std::ios::end);
  std::string text(std::size_t(fin.tellg()), '\0');
  fin.seekg(0);
  fin.read(text.data(), std::streamsize(text.size()));

  std::vector<int> v;
  v.reserve(text.size() / 2);
  const char *p = text.data(), *e = p + text.size();
  while (p < e) {
    while (p < e && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) ++p;
    if (p == e) break;
    if (*p == '+') ++p;
    int x = 0;
    p = std::from_chars(p, e, x).ptr;
    v.push_back(x);
  }

  std::ofstream fout("lee.out", std::ios::binary);
  std::vector<char> out(1 << 20);
  char* q = out.data();
  for (std::size_t k = 0; want > 0 && !v.empty(); k = (k + 1) % v.size()) {
    char* d = std::to_chars(q, q + 24, v[k]).ptr;
    if (long len = d - q; len < 3) {
      std::memmove(q + 3 - len, q, len);
      std::memset(q, ' ', 3 - len);
      d = q + 3;
    }
    q = d;
    if (q - out.data() > (1 << 20) - 32 || q - out.data() >= want) {
      long long n = std::min<long long>(want, q - out.data());
      fout.write(out.data(), n);
      want -= n;
      q = out.data();
    }
  }
  return 0;
}
