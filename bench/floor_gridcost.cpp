// The I/O floor for gridcost: parses every number of "lee.in" and writes exactly argv[1] bytes
// of width-3 tokens to "lee.out", with no search.
// Two ways to parse, so that a faster parser in gridcost is measured against a floor that has it
// too: by default the whole file is read in one block and parsed with from_chars (the floor of
// old); with "blocks" as argv[2] it is read in 1 MiB blocks, small numbers are parsed eight
// bytes at a time and numbers formatted, the way gridcost does.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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

// As gridcost: four one-digit values at once, 1 to 7 digits eight bytes at a time, longer ones
// digit by digit. [p, e) ends
// after a space (or at the end of the file), and readable bytes follow e.
const char* ParseSwar(const char* p, const char* e, std::vector<int>& v) {
  for (;;) {
    if (p + 8 < e) {  // four one-digit values after single spaces, a word at a time
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      w ^= 0x3020302030203020 ^ (*p == '\n' ? '\n' ^ ' ' : 0);
      const std::uint64_t other =
          (w & 0x00ff00ff00ff00ff) |
          ((((w & 0x7f007f007f007f00) + 0x7600760076007600) | w) & 0x8000800080008000);
      if (!other && Space(p[8])) {
        for (int d = 0; d < 4; ++d) v.push_back(int(w >> (8 + 16 * d)) & 0xff);
        p += 8;
        continue;
      }
    }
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

// As gridcost formats a cost (the same code): a table below 10000, 8 digits at once above.
// The 8 decimal digits of u < 10^8, zeros leading, as the bytes of a word from its lowest, each
// 0..9: halves of 4 digits, then of 2, then 1, split in all lanes at once (a multiplication by
// a reciprocal and a shift divide each lane; the lanes are wide enough not to mix).
std::uint64_t Digits8(unsigned u) {
  std::uint64_t w = u / 10000 | std::uint64_t(u % 10000) << 32;
  const std::uint64_t hundreds = (w * 10486) >> 20 & 0x0000007f0000007f;  // lane / 100
  w = (w - hundreds * 100) << 16 | hundreds;
  const std::uint64_t tens = (w * 103) >> 10 & 0x000f000f000f000f;  // lane / 10
  return (w - tens * 10) << 8 | tens;
}

// Writes the bytes of w from its lowest to q..q+7, on any byte order.
void Store8(char* q, std::uint64_t w) {
  for (int i = 0; i < 8; ++i) q[i] = char(w >> (8 * i));
}

// Writes x right-aligned in 3 columns, in full when it is wider; returns the end. May write up
// to 12 bytes at q whatever the width (fixed-size moves), so q needs that room.
char* Put(char* q, int x) {
  // Costs of 0..9999 (most, on grids of small values) are one copy of 4 bytes from a table:
  // "%3d" and a spare byte below 1000, "%4d" from there: the writer is then a small share of the
  // run (bench/RESULTS.md).
  static constexpr auto small = [] {
    std::array<char, 40000> a{};
    for (int k = 0; k < 10000; ++k) {
      char* t = &a[4 * k];
      const int w = k < 1000 ? 3 : 4;
      for (int d = 0; d < 4; ++d) t[d] = ' ';
      for (int d = w - 1, v = k; d >= 0; --d, v /= 10)
        t[d] = v || d == w - 1 ? char('0' + v % 10) : ' ';
    }
    return a;
  }();
  if (unsigned(x) < 10000) {
    std::memcpy(q, &small[4 * x], 4);
    return q + (x < 1000 ? 3 : 4);
  }
  if (x < 0 && x > -10) {  // the only negative costs narrower than 3 columns
    std::memcpy(q, " -", 2);
    q[2] = char('0' - x);
    return q + 3;
  }
  // Wider ones: 8 digits at once, each in a byte of one word, with no division loop.
  q[0] = '-';
  char* d = q + (x < 0);
  unsigned u = x < 0 ? 0u - unsigned(x) : unsigned(x);
  if (u >= 100000000) {  // 9 or 10 digits: the first one or two, then 8 in full
    const unsigned top = u / 100000000;
    u %= 100000000;
    d[0] = char('0' + top / 10);
    d[top >= 10] = char('0' + top % 10);
    d += 1 + (top >= 10);
    Store8(d, Digits8(u) | 0x3030303030303030);
    return d + 8;
  }
  const std::uint64_t w = Digits8(u);
  const int zeros = std::countr_zero(w) / 8;  // leading zero digits; u is at least 1
  Store8(d, (w | 0x3030303030303030) >> (8 * zeros));
  return d + 8 - zeros;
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
    if (blocks) {
      q = Put(q, v[k]);
    } else {
      char* d = std::to_chars(q, q + 24, v[k]).ptr;
      if (long len = d - q; len < 3) {
        std::memmove(q + 3 - len, q, len);
        std::memset(q, ' ', 3 - len);
        d = q + 3;
      }
      q = d;
    }
    if (q - out.data() > (1 << 20) - 32 || q - out.data() >= want) {
      long long n = std::min<long long>(want, q - out.data());
      fout.write(out.data(), n);
      want -= n;
      q = out.data();
    }
  }
  return 0;
}
