// rayhop: fewest straight slides from the first row of a map to its last.
// Reads "asteroid07.in" in the working directory and writes "asteroid.out" (formats in
// README.md). A slide runs in one of eight directions over open cells, any of which it may land
// on; '1' blocks. The answer is the level, one less than the number of slides, at which a cell
// of the last row is first landed on, or "NO SOLUTION".
// Search: level by level from the whole first row. A slide stops where a cell expanded at this
// level or an earlier one takes over (that cell slides the same way itself), or where another
// slide has covered the rest, so a cell is passed at most once a direction before it is
// expanded. Memory: a byte a cell, touched only where the input or the search goes, and
// the frontiers.
// Bad input: one diagnostic on standard error, exit status 1, "asteroid.out" untouched.

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// ---- State ----

// The map, a byte a cell, row by row W = n + 1 bytes apart. Row i of the input is row i + 1
// here; the row above, the row below and the byte after each row (which also stands before the
// next row's first cell) stop every slide that leaves the map, and a spare byte before the
// first row serves the corner. A byte holds:
//   0      open: not landed on yet (or an input '#', told apart by the set below)
//   Stop   an input '1', the border, or a cell in a frontier of this level or an earlier one
//   other  passed: bit d says a slide in direction d has gone on from here at this level (or,
//          for an input '#', at any level): whatever lies beyond has been landed on, so a later
//          slide that way stops. From level 1 on, a slide also sets the bit of the opposite
//          direction: going back over its cells leads only to the expanded cell it came from.
// Open is zero, so pages that nothing writes are never touched: a header alone may claim a huge
// open map.
const unsigned char Stop = 0xff;
std::unique_ptr<unsigned char[], decltype(&std::free)> a(nullptr, &std::free);
// The input '#' cells, a bit each by map index.
std::unique_ptr<std::uint64_t[], decltype(&std::free)> hash(nullptr, &std::free);
int m, n;                   // rows, columns
std::size_t W;              // distance of rows in the map
std::vector<unsigned> c1;   // the current frontier, as map indices
std::vector<unsigned> c2;   // the next frontier
int K, L, V;                // sizes of c1 and c2; the level being expanded
std::size_t row1, lastRow;  // map index of the first cell of the second row and of the last row

// ---- Reader ----

std::string text;  // the whole of "asteroid07.in", then a NUL
const char* p;     // reading position in text
const char* end;   // end of the file's bytes in text
const char* tok;   // start of the token last scanned, for diagnostics

// Prints "rayhop: FILE:LINE:COLUMN: msg" (no position when at is null) and exits with 1.
[[noreturn]] void Fail(const char* at, const std::string& msg, const char* file = "asteroid07.in") {
  if (at) {
    const char* s = text.data();
    long line = 1 + std::count(s, at, '\n');
    const char* bol = at;
    while (bol > s && bol[-1] != '\n') --bol;
    std::fprintf(stderr, "rayhop: %s:%ld:%ld: %s\n", file, line, long(at - bol) + 1, msg.c_str());
  } else {
    std::fprintf(stderr, "rayhop: %s: %s\n", file, msg.c_str());
  }
  std::exit(1);
}

// Space, tab, line feed, vertical tab, form feed, carriage return.
bool Space(char ch) { return ch == ' ' || unsigned(ch - '\t') < 5; }

// The token at tok, quoted, with unprintable bytes escaped and a long one cut short.
std::string Quote() {
  std::string q = "'";
  int k = 0;
  for (const char* s = tok; s < end && !Space(*s); ++s, ++k) {
    if (k == 24) return q + "...'";
    unsigned char ch = *s;
    if (ch >= 0x20 && ch < 0x7f) {
      q += char(ch);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", ch);
      q += hex;
    }
  }
  return q + "'";
}

// Reads the next token as a count in 0..INT_MAX for the item called what: [+-]digits.
int Count(const char* what) {
  while (Space(*p)) ++p;
  tok = p;
  const std::string item = what;
  if (p == end) Fail(tok, item + ": expected an integer, found the end of the file");
  const char* q = p;
  bool neg = *q == '-';
  q += *q == '-' || *q == '+';
  const char* digits = q;
  while (unsigned(*q - '0') < 10) ++q;
  bool number = q > digits && (q == end || Space(*q));
  while (p < end && !Space(*p)) ++p;
  if (!number) Fail(tok, item + ": expected an integer, found " + Quote());
  while (*digits == '0' && q - digits > 1) ++digits;
  std::uint64_t x = q - digits > 10 ? UINT64_MAX : 0;
  for (const char* d = digits; d < q && x != UINT64_MAX; ++d) x = x * 10 + unsigned(*d - '0');
  if (x > (neg ? 1ull << 31 : (1ull << 31) - 1))
    Fail(tok, item + ": " + Quote() + " is outside the int range");
  if (neg && x) Fail(tok, item + ": expected a non-negative integer, found " + Quote());
  return int(x);
}

// Reads all of the input file into text; a read error is told with its reason.
void Slurp(std::ifstream& fin) {
  fin.seekg(0, std::ios::end);
  std::streamoff size = fin.tellg();
  fin.seekg(0);
  if (!fin || size < 0 || size >= (1LL << 40)) {  // not a plain file: grow as it comes
    fin.clear();
    size = 1 << 16;
  }
  text.resize(size + 1);
  std::size_t got = 0;
  try {
    for (;;) {
      got += fin.rdbuf()->sgetn(&text[got], text.size() - got);
      if (got < text.size()) break;
      text.resize(2 * text.size());
    }
  } catch (const std::exception&) {
    Fail(nullptr, errno ? std::strerror(errno) : "read error");
  }
  text.resize(got);
  text.push_back('\0');  // a sentinel: no digit and no space
  end = text.data() + got;
}

// Builds the map from a word per row: character j of word i is cell (i, j); characters past
// column n - 1 are not looked at, and a short or missing word leaves open cells. header is
// where the claim of m x n cells stands, for the diagnostic.
void Fill(const char* header) {
  // Map indices are 32-bit, and the map comes zeroed from the allocator.
  W = std::size_t(n) + 1;
  std::uint64_t size = (std::uint64_t(m) + 2) * W + 1;
  std::string claim = std::to_string(m) + " x " + std::to_string(n) + " cells";
  if (size >= UINT_MAX) Fail(header, claim + " do not fit in memory");
  a.reset(static_cast<unsigned char*>(std::calloc(size, 1)));
  if (!a) Fail(header, claim + " do not fit in memory");
  unsigned char* map = a.get() + 1;
  map[-1] = Stop;
  row1 = 2 * W;
  lastRow = std::size_t(m) * W;
  std::fill_n(map, W, Stop);
  std::fill_n(map + (std::size_t(m) + 1) * W, W, Stop);
  for (std::size_t i = 1; i <= std::size_t(m); ++i) map[i * W + n] = Stop;

  for (int i = 0; i < m; ++i) {
    while (Space(*p)) ++p;
    if (p == end) break;  // no more words: the rest of the rows are open
    const char* word = p;
    // The word ends at a space; eight bytes at a time while none of them is at or below ' '.
    for (std::uint64_t x; end - p >= 8; p += 8) {
      std::memcpy(&x, p, 8);
      if ((x - 0x2121212121212121) & ~x & 0x8080808080808080) break;
    }
    while (p < end && !Space(*p)) ++p;
    std::size_t len = std::min<std::size_t>(p - word, n);
    unsigned char* row = map + (std::size_t(i) + 1) * W;
    for (std::size_t j = 0; j < len; ++j) row[j] = word[j] == '1' ? Stop : 0;
    if (std::memchr(word, '#', len)) {
      if (!hash) hash.reset(static_cast<std::uint64_t*>(std::calloc(size / 64 + 1, 8)));
      if (!hash) Fail(header, claim + " do not fit in memory");
      for (std::size_t j = 0, k = (std::size_t(i) + 1) * W; j < len; ++j, ++k)
        if (word[j] == '#') hash[k / 64] |= 1ull << (k % 64);
    }
  }
}

// Reads m, n and the map. A map with no row or no column needs no cells: nothing is seeded.
void Read() {
  errno = 0;
  std::ifstream fin("asteroid07.in", std::ios::binary);
  if (!fin.is_open()) Fail(nullptr, std::strerror(errno));
  Slurp(fin);
  p = text.data();
  m = Count("number of rows");
  const char* header = tok;
  n = Count("number of columns");
  if (m > 0 && n > 0) Fill(header);
  std::string().swap(text);  // the rest of the file is not read
  fin.close();
}

// ---- Search ----

constexpr int di[8] = {-1, -1, 0, 1, 1, 1, 0, -1};  // up, up-right, right, ... clockwise
constexpr int dj[8] = {0, 1, 1, 1, 0, -1, -1, -1};

// Level by level from the whole first row (level 0, which needs no list) until a cell of the
// last row is landed on: returns 1 with the level in V, or 0 when no cell is left to expand.
// Hashes: whether the input has '#' cells (the check costs a little on every step).
template <bool Hashes>
int Search() {
  unsigned char* const map = a.get() + 1;  // local copies: a byte store could alias the globals
  const std::uint64_t* const hs = hash.get();
  const std::size_t first = row1, last = lastRow, longest = std::size_t(std::max(m, n)) + 1;
  std::ptrdiff_t step[8];  // direction d moves this far in the map
  for (int d = 0; d < 8; ++d) step[d] = di[d] * std::ptrdiff_t(W) + dj[d];
  std::size_t count = 0;  // cells in c2, which is kept longer than that
  unsigned* out = c2.data();
  std::size_t room = c2.size();  // a local copy: a byte store could alias the vector's own
  // Slides that go on past their first cell, a block of the frontier at a time: listed without
  // a branch for each (most slides stop at once, and which ones is hard to predict).
  constexpr int Block = 4096;
  std::vector<unsigned> todo(8 * Block);  // by direction

  // Slides from cell x in direction d, landing on every open cell it passes; true at once when
  // that is a cell of the last row. It stops at a block, at the edge, or where the rest is
  // covered: at a cell expanded at this level or an earlier one (it slides this way itself, so
  // what lies beyond is landed on at a level no later than ours would), or at a cell that a
  // slide this way has already gone on from. A first-row cell is expanded at level 0, but one
  // not landed on yet is landed on first. So a cell is passed at most once a direction before
  // it is expanded. Only a slide up or along the first row can reach the first row, and only
  // one down or along the last row the last: d says at compile time which tests a step needs.
  auto slide = [&]<int d>(std::size_t x, std::integral_constant<int, d>) {
    constexpr unsigned char bit = 1 << d, back = 1 << (d + 4) % 8;
    constexpr bool up = (di[d] < 0), down = (di[d] > 0);
    const bool seeds = up || (!down && x < first), ends = down || (!up && x >= last);
    // From level 1 on a slide starts at an expanded cell, so one coming back the other way
    // over the cells it passes could only end there: it may stop at once.
    const unsigned char mark = V > 0 ? bit | back : bit;
    if (room < count + longest) {  // room for all that the slide can land on
      c2.resize(2 * (count + longest));
      out = c2.data();
      room = c2.size();
    }
    for (std::size_t y = x + step[d];; y += step[d]) {
      unsigned char s = map[y];
      if (s & bit) return false;
      // Landing without a branch: whether a cell is open is hard to predict.
      bool land = s == 0 && !(Hashes && hs[y / 64] >> (y % 64) & 1);
      if (ends && (land & (y >= last))) return true;
      out[count] = unsigned(y);
      count += land;
      if (!seeds) {
        map[y] = s | mark;
      } else {
        bool seed = land & (y < first);  // a first-row cell
        map[y] = seed ? Stop : s | mark;
        if (seed) return false;
      }
    }
  };

  V = -1;
  K = m > 0 ? n : 0;  // no row: no seed
  while (K > 0) {
    ++V;
    count = 0;
    for (int k0 = 0; k0 < K; k0 += Block) {
      std::size_t listed[8] = {};
      for (int k = k0; k < std::min(K, k0 + Block); ++k) {
        std::size_t x = V == 0 ? W + k : c1[k];
        for (int d = 0; d < 8; ++d) {
          todo[d * Block + listed[d]] = unsigned(x);
          listed[d] += !(map[x + step[d]] >> d & 1);
        }
      }
      // The slides of each direction in turn, with d known at compile time.
      auto run = [&]<int d>(std::integral_constant<int, d> dir) {
        for (std::size_t t = 0; t < listed[d]; ++t)
          if (slide(todo[d * Block + t], dir)) return true;
        return false;
      };
      auto all = [&]<int... d>(std::integer_sequence<int, d...>) {
        return (run(std::integral_constant<int, d>{}) || ...);
      };
      if (all(std::make_integer_sequence<int, 8>{})) return 1;
    }
    c2.resize(count);
    L = int(count);
    K = L;
    std::swap(c1, c2);
    out = c2.data();
    room = c2.size();
    for (unsigned x : c1) map[x] = Stop;  // the next level's cells are expanded from now on
  }
  return 0;
}

// Kept out of line, so that the profile names the search.
// A map with no row or no column has no cells at all: nothing to seed.
[[gnu::noinline]] int Lee() {
  if (!a) return 0;
  return hash ? Search<true>() : Search<false>();
}

// ---- Writer ----

// Creates "asteroid.out", runs the search once and writes the level and a line end, or
// "NO SOLUTION" with nothing after it.
void Write() {
  errno = 0;
  std::ofstream fout("asteroid.out", std::ios::binary | std::ios::trunc);
  if (!fout.is_open()) Fail(nullptr, std::strerror(errno), "asteroid.out");
  int found = 0;
  try {
    found = Lee();
  } catch (const std::bad_alloc&) {
    Fail(nullptr, "out of memory for the frontier");
  }
  if (found)
    fout << V << '\n';
  else
    fout << "NO SOLUTION";
  errno = 0;
  fout.close();
  if (!fout) Fail(nullptr, errno ? std::strerror(errno) : "write error", "asteroid.out");
}

int main() {
  Read();
  Write();
  return 0;
}
