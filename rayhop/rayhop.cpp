// rayhop: fewest straight slides from the first row of a map to its last.
// Reads "asteroid07.in" in the working directory and writes "asteroid.out" (formats in
// README.md). A slide runs in one of eight directions over open cells, any of which it may land
// on; '1' blocks. The answer is the level, one less than the number of slides, at which a cell
// of the last row is first landed on, or "NO SOLUTION".
// Search: level by level from the whole first row. A slide stops where a cell expanded at this
// level or an earlier one takes over (that cell slides the same way itself), so each cell's
// slides are short. Memory: a byte a cell, touched only where the input or the search goes, and
// the frontiers.
// Bad input: one diagnostic on standard error, exit status 1, "asteroid.out" untouched.

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// ---- State ----

// The map, one state per cell. Row i of the input is row i + 1 here: a blocked row above and
// one below end every slide that leaves the map through the top or the bottom. Open is zero,
// so a row that no word fills is left as the allocator gives it, untouched.
enum : unsigned char {
  Open,   // not landed on yet
  New,    // landed on at the level being expanded: slides pass over it
  Pass,   // an input '#': reached, never landed on nor expanded; slides pass over it
  Block,  // an input '1', or the border
  Done,   // in a frontier of this level or an earlier one: a slide stops there
};
std::unique_ptr<unsigned char[], decltype(&std::free)> a(nullptr, &std::free);
int m, n;                   // rows, columns
std::vector<unsigned> c1;   // the current frontier, as cell indices
std::vector<unsigned> c2;   // the next frontier
int K, L, V;                // sizes of c1 and c2; the level being expanded
std::size_t row1, lastRow;  // index of the first cell of the second row and of the last row

const int di[8] = {-1, -1, 0, 1, 1, 1, 0, -1};  // up, up-right, right, ... clockwise
const int dj[8] = {0, 1, 1, 1, 0, -1, -1, -1};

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

// Reads m, n and a word per row: character j of word i is cell (i, j); characters past column
// n - 1 are not looked at, and a short or missing word leaves open cells.
void Read() {
  errno = 0;
  std::ifstream fin("asteroid07.in", std::ios::binary);
  if (!fin.is_open()) Fail(nullptr, std::strerror(errno));
  Slurp(fin);
  p = text.data();
  m = Count("number of rows");
  const char* header = tok;
  n = Count("number of columns");

  // Cell indices are 32-bit; the map is zeroed by the allocator, so pages that nothing writes
  // are never touched, and a header alone may claim a huge open map.
  std::uint64_t cells = (std::uint64_t(m) + 2) * std::uint64_t(n);
  std::string claim = std::to_string(m) + " x " + std::to_string(n) + " cells";
  if (cells >= UINT_MAX) Fail(header, claim + " do not fit in memory");
  a.reset(static_cast<unsigned char*>(std::calloc(std::max<std::uint64_t>(cells, 1), 1)));
  if (!a) Fail(header, claim + " do not fit in memory");
  row1 = 2 * std::size_t(n);
  lastRow = std::size_t(m) * n;
  std::fill_n(a.get(), n, Block);
  std::fill_n(a.get() + (std::size_t(m) + 1) * n, n, Block);

  static const auto kind = [] {  // the state of each input byte
    std::array<unsigned char, 256> t{};
    t['1'] = Block;
    t['#'] = Pass;
    return t;
  }();
  for (int i = 0; i < m; ++i) {
    while (Space(*p)) ++p;
    if (p == end) break;  // no more words: the rest of the rows are open
    unsigned char* row = a.get() + (std::size_t(i) + 1) * n;
    for (int j = 0; p < end && !Space(*p); ++p, ++j)
      if (j < n) row[j] = kind[static_cast<unsigned char>(*p)];
  }
  std::string().swap(text);  // the rest of the file is not read
  fin.close();
}

// ---- Search ----

// Slides from cell x in column j in direction d, landing on every open cell it passes. Returns
// true at once when that is a cell of the last row. It stops at a block, at the edge, or at a
// cell expanded at this level or an earlier one: that cell slides this way itself, so whatever
// lies beyond is landed on at a level no later than ours would. A first-row cell is such a
// cell too (every one is expanded at level 0), but one not landed on yet is landed on first.
bool Slide(std::size_t x, int j, int d) {
  const std::ptrdiff_t step = std::ptrdiff_t(di[d]) * n + dj[d];
  std::size_t room = dj[d] > 0 ? n - 1 - j : dj[d] < 0 ? j : SIZE_MAX;  // steps to the side edge
  for (std::size_t y = x + step; room--; y += step) {
    unsigned char s = a[y];
    if (s == Open) {
      if (y >= lastRow) return true;
      c2.push_back(unsigned(y));
      if (y < row1) {  // a first-row cell
        a[y] = Done;
        return false;
      }
      a[y] = New;
    } else if (s >= Block) {
      return false;
    }
  }
  return false;
}

// Level by level from the whole first row (level 0, which needs no list) until a cell of the
// last row is landed on: returns 1 with the level in V, or 0 when no cell is left to expand.
int Lee() {
  V = -1;
  K = m > 0 ? n : 0;  // no row: no seed
  while (K > 0) {
    ++V;
    c2.clear();
    for (int k = 0; k < K; ++k) {
      std::size_t x = V == 0 ? std::size_t(n) + k : c1[k];
      int j = V == 0 ? k : int(x % unsigned(n));
      for (int d = 0; d < 8; ++d)
        if (Slide(x, j, d)) return 1;
    }
    L = int(c2.size());
    K = L;
    std::swap(c1, c2);
    for (unsigned x : c1) a[x] = Done;  // the next level's cells are expanded from now on
  }
  return 0;
}

// ---- Writer ----

// Creates "asteroid.out", runs the search once and writes the level and a line end, or
// "NO SOLUTION" with nothing after it.
void Write() {
  errno = 0;
  std::ofstream fout("asteroid.out", std::ios::binary | std::ios::trunc);
  if (!fout.is_open()) Fail(nullptr, std::strerror(errno), "asteroid.out");
  if (Lee())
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
