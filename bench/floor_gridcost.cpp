// The I/O floor for gridcost: parses every number of "lee.in" and writes exactly argv[1] bytes
// of width-3 tokens to "lee.out", with no search.
// Two ways to parse, so that a faster parser in gridcost is measured against a floor that has it
// too: by default the whole file is read in one block and parsed with from_chars (the floor of
// old); with "blocks" as argv[2] it is read in 1 MiB blocks and small numbers are parsed eight
// bytes at a time, the way gridcost does.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

bool Space(char ch) { return ch == ' ' || unsigned(ch - '\t') < 5; }

// Parses the whole numbers in [p, e) into v with from_chars; returns where a cut token starts.
const char* ParseChars(const char* p, const char* e, std::vector<int>& v) {
  while (p < e) {
    while (p < e && Space(*p)) ++p;
    if (p == e) break;
    if (*p == '+') ++p;
    int x = 0;
    p = std::from_chars(p, e, x).ptr;
    v.push_back(x);
  }
  return p;
}

// As gridcost: 1 to 7 digits eight bytes at a time, longer ones digit by digit. [p, e) ends
// after a space (or at the end of the file), and readable bytes follow e.
const char* ParseSwar(const char* p, const char* e, std::vector<int>& v) {
  for (;;) {
    while (p < e && Space(*p)) ++p;
    if (p >= e) return e;
    const bool neg = *p == '-';
    p += *p == '-' || *p == '+';
    if (unsigned(*p - '0') < 10 && Space(p[1])) {
      v.push_back(neg ? '0' - *p : *p - '0');
      ++p;
      continue;
    }
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    w ^= 0x3030303030303030;
    const std::uint64_t other =
        (((w & 0x7f7f7f7f7f7f7f7f) + 0x7676767676767676) | w) & 0x8080808080808080;
    const int len = std::countr_zero(other) / 8;
    long long x = 0;
    if (len > 0 && len < 8) {
      w <<= 64 - 8 * len;
      w = (w * 10 + (w >> 8)) & 0x00ff00ff00ff00ff;
      w = (w * 100 + (w >> 16)) & 0x0000ffff0000ffff;
      x = (w * 10000 + (w >> 32)) & 0xffffffff;
      p += len;
    } else {
      for (; unsigned(*p - '0') < 10; ++p) x = x * 10 + (*p - '0');
    }
    v.push_back(int(neg ? -x : x));
  }
}

int main(int argc, char** argv) {
  long long want = argc > 1 ? std::atoll(argv[1]) : 0;
  const bool blocks = argc > 2 && std::strcmp(argv[2], "blocks") == 0;
  std::vector<int> v;
  if (!blocks) {
    std::ifstream fin("lee.in", std::ios::binary);
    fin.seekg(0, std::ios::end);
    std::string text(std::size_t(fin.tellg()), '\0');
    fin.seekg(0);
    fin.read(text.data(), std::streamsize(text.size()));
    v.reserve(text.size() / 2);
    ParseChars(text.data(), text.data() + text.size(), v);
  } else {
    constexpr std::size_t Block = 1 << 20;
    std::vector<char> buf(Block + 64);
    int fd = open("lee.in", O_RDONLY);
    v.reserve(std::size_t(lseek(fd, 0, SEEK_END)) / 2);  // as the floor of old: no regrowth
    lseek(fd, 0, SEEK_SET);
    std::size_t have = 0;
    for (;;) {
      long k = long(read(fd, buf.data() + have, Block - have));
      if (k <= 0) {
        buf[have] = '\0';
        ParseSwar(buf.data(), buf.data() + have, v);
        break;
      }
      have += std::size_t(k);
      std::size_t cut = have;
      while (cut > 0 && !Space(buf[cut - 1])) --cut;
      buf[have] = '\0';
      ParseSwar(buf.data(), buf.data() + cut, v);
      std::memmove(buf.data(), buf.data() + cut, have - cut);
      have -= cut;
    }
    close(fd);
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
