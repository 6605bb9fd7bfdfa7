// gridcost: least entry cost from a start cell to every cell of a grid.
// Reads "lee.in" in the working directory and writes "lee.out" (formats in README.md).
// A path moves up, right, down or left; its cost is the sum of the values of its cells, both
// ends included. Negative values are fine unless two neighbours add up to less than zero: then
// a step to and fro lowers a cost without end, and the input is refused.
// Cost: O(cells) with a bucket queue when neighbouring values are small; with coarse buckets
// otherwise, O(cells) for most inputs and O(cells log cells) at worst.
// Memory: 8 bytes a cell plus the cells waiting in the queue.
// Bad input: one diagnostic on standard error, exit status 1, "lee.out" left empty.

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <string>
#include <utility>
#include <vector>

// ---- State ----

// Opens a stream and keeps errno, so that a failure can be told with its reason.
template <class Stream>
Stream Open(const char* name, std::ios::openmode mode, int& err) {
  errno = 0;
  Stream s(name, mode);
  err = errno;
  return s;
}

int inErr, outErr;  // errno left by opening fin and fout
// Opened in this order before main runs, so "lee.out" exists, empty, from the start of a run.
std::ifstream fin = Open<std::ifstream>("lee.in", std::ios::binary, inErr);
std::ofstream fout = Open<std::ofstream>("lee.out", std::ios::binary | std::ios::trunc, outErr);

// Grids of a few megabytes or more are read and written all over by the wave: 2 MB pages,
// where the system offers them, save most address translation misses (about a tenth of the
// run time on a 2000 x 2000 grid).
template <class T>
struct Pages {
  using value_type = T;
  Pages() = default;
  template <class U>
  Pages(const Pages<U>&) {}
  T* allocate(std::size_t k) {
    std::size_t bytes = k * sizeof(T);
    void* p = nullptr;
#ifdef MADV_HUGEPAGE
    constexpr std::size_t Huge = 2 << 20;
    if (bytes >= 4 * Huge) {
      bytes = (bytes + Huge - 1) / Huge * Huge;
      if ((p = std::aligned_alloc(Huge, bytes))) madvise(p, bytes, MADV_HUGEPAGE);
    } else
#endif
      p = std::malloc(bytes);
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t) { std::free(p); }
  friend bool operator==(const Pages&, const Pages&) { return true; }
};
using Grid = std::vector<int, Pages<int>>;

// The grids are flat. Row i starts at index 1 + i * W; the index before each row, and the one
// after the last row, is a pad that no step can enter, so left and right steps need no test.
Grid c;  // best cost of each cell found so far, Inf until one below Inf is found
Grid L;  // value of each cell; entering a cell costs its value

const int Inf = 0x3f3f3f3f;  // the cost of a cell no path reaches below it
int n, m;                    // rows, columns
int ip, jp;                  // start cell, 0-based once read
int is, js;                  // target cell, 0-based once read
unsigned W;                  // row stride, m + 1
long long Lo, Hi;            // smallest and largest value

unsigned Id(int i, int j) { return 1 + unsigned(i) * W + unsigned(j); }

// ---- Reader ----

std::string text;  // the whole of "lee.in", then a NUL
const char* p;     // reading position in text
const char* end;   // end of the file's bytes in text
const char* tok;   // start of the token last scanned, for diagnostics

// Prints "gridcost: lee.in:LINE:COLUMN: msg" (no position when at is null) and exits with 1.
[[noreturn]] void Fail(const char* at, const std::string& msg, const char* file = "lee.in") {
  if (at) {
    const char* s = text.data();
    long line = 1 + std::count(s, at, '\n');
    const char* bol = at;
    while (bol > s && bol[-1] != '\n') --bol;
    std::fprintf(stderr, "gridcost: %s:%ld:%ld: %s\n", file, line, long(at - bol) + 1, msg.c_str());
  } else {
    std::fprintf(stderr, "gridcost: %s: %s\n", file, msg.c_str());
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

enum Got { Number, End, NotNumber, TooBig };

// Scans the next whitespace-separated token as [+-]digits into v. text ends in a NUL that is
// not part of the file: it stops the loops below. Cost: one pass over the token.
Got Scan(int& v) {
  const char* q = p;
  while (Space(*q)) ++q;
  tok = q;
  if (q == end) return End;
  bool neg = *q == '-';
  q += *q == '-' || *q == '+';
  const char* digits = q;
  std::uint64_t x = 0;
  for (; unsigned(*q - '0') < 10; ++q) x = x * 10 + unsigned(*q - '0');
  std::size_t len = q - digits;
  if (len == 0 || !(Space(*q) || q == end)) {
    while (q < end && !Space(*q)) ++q;
    p = q;
    return NotNumber;
  }
  p = q;
  if (len > 10) {  // x may have wrapped: look again without the leading zeros
    while (*digits == '0' && q - digits > 1) ++digits;
    if (q - digits > 10) return TooBig;
    x = 0;
    for (const char* d = digits; d < q; ++d) x = x * 10 + unsigned(*d - '0');
  }
  if (x > (neg ? 1ull << 31 : (1ull << 31) - 1)) return TooBig;
  v = neg ? int(-std::int64_t(x)) : int(x);
  return Number;
}

// Reports a failed scan of the item called what.
[[noreturn, gnu::cold, gnu::noinline]] void Bad(Got got, const std::string& what) {
  if (got == End) Fail(tok, what + ": expected an integer, found the end of the file");
  if (got == NotNumber) Fail(tok, what + ": expected an integer, found " + Quote());
  Fail(tok, what + ": " + Quote() + " is outside the int range");
}

// Reads an integer in lo..hi for the item called what.
int Need(const std::string& what, int lo, int hi) {
  int v = 0;
  if (Got got = Scan(v); got != Number) Bad(got, what);
  if (v < lo || v > hi) {
    std::string range =
        hi == INT_MAX ? "a positive integer" : std::to_string(lo) + ".." + std::to_string(hi);
    Fail(tok, what + ": expected " + range + ", found " + Quote());
  }
  return v;
}

// "(row, column)" of cell k, 1-based as in the file.
std::string CellName(unsigned k) {
  char s[32];
  std::snprintf(s, sizeof s, "(%u, %u)", (k - 1) / W + 1, (k - 1) % W + 1);
  return s;
}

[[noreturn, gnu::cold, gnu::noinline]] void BadPair(unsigned a, unsigned b) {
  Fail(tok, "cells " + CellName(a) + " and " + CellName(b) + ": values " + std::to_string(L[a]) +
                " and " + std::to_string(L[b]) +
                " add up to less than zero, so costs have no least value");
}

// Two neighbours whose values add up to less than zero leave no least cost.
void Pair(unsigned a, unsigned b) {
  if ((long long)L[a] + L[b] < 0) BadPair(a, b);
}

// Reads all of fin into text; a read error is told with its reason.
void Slurp() {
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
  text.push_back('\0');  // a sentinel for Scan
  end = text.data() + got;
}

// Reads n, m, the start and target cells and the values; sizes c.
void ReadData() {
  if (!fin.is_open()) Fail(nullptr, std::strerror(inErr));
  Slurp();
  p = text.data();
  n = Need("number of rows", 1, INT_MAX);
  const char* header = tok;
  m = Need("number of columns", 1, INT_MAX);
  ip = Need("start row", 1, n) - 1;
  jp = Need("start column", 1, m) - 1;
  is = Need("target row", 1, n) - 1;
  js = Need("target column", 1, m) - 1;

  // Each value needs a byte and a space before it, so a file too short for its claim ends
  // within its first `room` cells: L is then sized to that, never to the claim, and the read
  // below stops at the missing cell.
  std::uint64_t room = std::uint64_t(end - p) / 2;
  std::uint64_t total = std::uint64_t(n) * (std::uint64_t(m) + 1) + 1;
  std::string claim = std::to_string(n) + " x " + std::to_string(m) + " cells";
  const std::uint64_t w = std::uint64_t(m) + 1;
  std::uint64_t size = std::min(total, 1 + room / unsigned(m) * w + room % unsigned(m) + 1);
  if (size > UINT_MAX) Fail(header, claim + " do not fit in memory");  // indices are 32-bit
  W = unsigned(m) + 1;
  try {
    L.assign(size, 0);
  } catch (const std::bad_alloc&) {
    Fail(header, claim + " do not fit in memory");
  }

  Lo = INT_MAX;
  Hi = INT_MIN;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < m; ++j) {
      unsigned k = Id(i, j);
      int v = 0;
      if (Got got = Scan(v); got != Number) Bad(got, "cell " + CellName(k));
      L[k] = v;
      Lo = std::min<long long>(Lo, v);
      Hi = std::max<long long>(Hi, v);
      if (j > 0) Pair(k - 1, k);
      if (i > 0) Pair(k - W, k);
    }
  }
  std::string().swap(text);  // the rest of the file is not read

  try {
    c.assign(total, Inf);
  } catch (const std::bad_alloc&) {
    Fail(nullptr, claim + " do not fit in memory");
  }
  for (std::uint64_t k = 0; k < total; k += W) c[k] = INT_MIN;  // pads: no sum is below it
}

// ---- Wave ----

// Cells are taken cheapest first. Without negative values the key is c[v] - L[start]: every
// step into v costs L[v], so v's first cost is final and each cell is queued once. With them
// it is 2 c[v] - L[v] - L[start], the sum of L[u] + L[v] over the steps of v's best path: no
// step lowers it (no negative pair), and taking cells in its order settles every cost.
long long K0;  // value of the start cell
template <bool Doubled>
std::uint64_t KeyOf(unsigned v, long long cost) {
  return std::uint64_t((Doubled ? 2 * cost - L[v] : cost) - K0);
}
template <bool Doubled>
std::uint64_t Key(unsigned v) {
  return KeyOf<Doubled>(v, c[v]);
}

// Offers sum t to cell v: kept, and v queued, only when strictly below its cost (so never at or
// above Inf). Sums are formed wide enough not to wrap: 64 bits, or int where values are small.
template <bool Doubled, class Sum, class Push>
inline void Offer(unsigned v, Sum t, Push& push) {
  if (t < c[v]) {
    c[v] = int(t);
    push(v, KeyOf<Doubled>(v, t));
  }
}

// Offers u's cost to its neighbours up, right, down, left. With negative values a sum at or
// above Inf may still come back below it, but only in the very next step (after two steps at
// or above Inf every later sum stays there, as no two neighbours add up to less than zero):
// such a cell is stepped over and the two-step sums are offered beyond it.
template <bool Doubled, class Sum, class Push>
inline void Relax(unsigned u, Push& push) {
  const unsigned T = unsigned(c.size());
  const Sum cu = c[u];
  auto step = [&](unsigned v) {
    Sum t = cu + L[v];
    if (!Doubled || t < Inf) {
      Offer<Doubled, Sum>(v, t, push);
    } else if (c[v] != INT_MIN) {  // not a pad
      const unsigned beyond[4] = {v - W, v + 1, v + W, v - 1};
      for (unsigned w : beyond)
        if (w < T) Offer<Doubled, Sum>(w, t + L[w], push);
    }
  };
  if (u - W < T) step(u - W);  // not above the first row
  step(u + 1);                 // a pad ends each row, so right and left need no test
  if (u + W < T) step(u + W);  // not below the last row
  step(u - 1);
}

// The first non-empty bucket at or after k in a ring whose buckets have a bit each in full (one
// must be non-empty): the rest of k's word, then whole words.
template <unsigned Ring>
std::uint64_t NextFull(const std::uint64_t* full, std::uint64_t k) {
  std::uint64_t word = full[k % Ring / 64] >> (k % 64);
  while (!word) {
    k = (k | 63) + 1;
    word = full[k % Ring / 64];
  }
  return k + std::countr_zero(word);
}

// Exact buckets, one per key, in a ring longer than any rise of a key in one relaxation, so
// live keys never wrap onto each other; a bit per bucket finds the next key. Values are below
// 4096 here, so int sums cannot wrap. Cost: O(cells).
template <bool Doubled, unsigned Ring>
void Buckets(unsigned s) {
  std::vector<std::vector<unsigned>> q(Ring);
  std::uint64_t full[Ring / 64] = {};  // bit b % 64 of word b / 64: q[b] is not empty
  std::size_t live = 0;
  auto push = [&](unsigned v, std::uint64_t key) {
    q[key % Ring].push_back(v);
    full[key % Ring / 64] |= 1ull << (key % 64);
    ++live;
  };
  push(s, 0);
  for (std::uint64_t k = 0; live; ++k) {
    k = NextFull<Ring>(full, k);
    std::vector<unsigned>& b = q[k % Ring];
    while (!b.empty()) {
      unsigned u = b.back();
      b.pop_back();
      --live;
      if (Doubled && Key<Doubled>(u) != k) continue;  // u was lowered since
      Relax<Doubled, int>(u, push);
    }
    full[k % Ring / 64] &= ~(1ull << (k % 64));
  }
}

// Coarse buckets for wide steps: a ring of 4096 buckets, each 2^shift keys wide, so that live
// keys never wrap onto each other. The current bucket is kept as a binary heap, the others as
// plain lists; an entry holds its key less its bucket's base (below 2^32) and its cell.
// Cost: O(cells) when the cells of a bucket are few, O(cells log cells) at worst.
template <bool Doubled>
void Coarse(unsigned s, int shift) {
  constexpr unsigned Ring = 4096;
  std::vector<std::vector<std::uint64_t>> q(Ring);
  std::uint64_t full[Ring / 64] = {};  // bit b % 64 of word b / 64: q[b] is not empty
  std::size_t live = 0;
  std::uint64_t k = 0;  // the current bucket, counted from the start's
  const std::uint64_t low = (1ull << shift) - 1;
  auto push = [&](unsigned v, std::uint64_t key) {
    std::vector<std::uint64_t>& b = q[(key >> shift) % Ring];
    b.push_back((key & low) << 32 | v);
    if (key >> shift == k) std::push_heap(b.begin(), b.end(), std::greater<>());
    full[(key >> shift) % Ring / 64] |= 1ull << ((key >> shift) % 64);
    ++live;
  };
  push(s, 0);
  for (; live; ++k) {
    k = NextFull<Ring>(full, k);
    std::vector<std::uint64_t>& b = q[k % Ring];
    std::make_heap(b.begin(), b.end(), std::greater<>());
    while (!b.empty()) {
      std::pop_heap(b.begin(), b.end(), std::greater<>());
      const std::uint64_t e = b.back();
      b.pop_back();
      --live;
      unsigned u = unsigned(e);
      if (!Doubled || Key<Doubled>(u) == (k << shift | e >> 32)) Relax<Doubled, long long>(u, push);
    }
    full[k % Ring / 64] &= ~(1ull << (k % 64));
  }
}

// Spreads least costs from the start (i0, j0) over the whole of cost. A cell is queued again
// only when its cost strictly drops.
void Lee(int i0, int j0, Grid& cost) {
  const unsigned s = Id(i0, j0);
  cost[s] = L[s];
  K0 = L[s];
  // The largest rise of a key in one relaxation: a value, or two pair sums with a step over.
  const long long rise = std::max(0LL, Lo < 0 ? 4 * Hi : Hi);
  const int shift = std::bit_width(std::uint64_t(rise) / 4095);  // rise < 4095 << shift
  if (Lo >= 0)
    rise < 64     ? Buckets<false, 64>(s)
    : rise < 4096 ? Buckets<false, 4096>(s)
                  : Coarse<false>(s, shift);
  else
    rise < 64     ? Buckets<true, 64>(s)
    : rise < 4096 ? Buckets<true, 4096>(s)
                  : Coarse<true>(s, shift);
}

// ---- Writer ----

// The cost to show: the start keeps its own value, any other cost at or above Inf is Inf.
int Shown(unsigned k) { return k == Id(ip, jp) || c[k] < Inf ? c[k] : Inf; }

// Writes x right-aligned in 3 columns, in full when it is wider; returns the end. Copies 12
// bytes to q whatever the width (one fixed-size move), so q needs that room.
char* Put(char* q, int x) {
  static constexpr auto pairs = [] {  // "00" to "99"
    std::array<char, 200> a{};
    for (int k = 0; k < 100; ++k) a[2 * k] = char('0' + k / 10), a[2 * k + 1] = char('0' + k % 10);
    return a;
  }();
  char t[24];  // the token ends at t + 12; the bytes after it only pad the fixed-size move
  char* d = t + 12;
  unsigned u = x < 0 ? 0u - unsigned(x) : unsigned(x);
  for (; u >= 100; u /= 100) d -= 2, std::memcpy(d, &pairs[2 * (u % 100)], 2);
  if (u >= 10)
    d -= 2, std::memcpy(d, &pairs[2 * u], 2);
  else
    *--d = char('0' + u);
  if (x < 0) *--d = '-';
  while (d > t + 9) *--d = ' ';
  std::memcpy(q, d, 12);
  return q + (t + 12 - d);
}

// Writes the target's cost, then a token per cell: " []" for a value of 1, " oo" for Inf, else
// the cost right-aligned in 3 columns. Formatted in blocks; Cost: one pass.
void WriteSol() {
  std::vector<char> out(1 << 20);
  char* q = out.data();
  char* const high = out.data() + out.size() - 32;
  auto flush = [&] {
    fout.write(out.data(), q - out.data());
    q = out.data();
  };
  q = std::to_chars(q, high, Shown(Id(is, js))).ptr;
  *q++ = '\n';
  for (int i = 0; i < n; ++i) {
    for (unsigned k = Id(i, 0), e = k + unsigned(m); k < e; ++k) {
      if (q > high) flush();
      int x = Shown(k);
      if (L[k] == 1) {
        std::memcpy(q, " []", 3), q += 3;
      } else if (x == Inf) {
        std::memcpy(q, " oo", 3), q += 3;
      } else {
        q = Put(q, x);
      }
    }
    *q++ = '\n';
  }
  flush();
}

int main() {
  if (!fout.is_open()) Fail(nullptr, std::strerror(outErr), "lee.out");
  ReadData();
  Lee(ip, jp, c);
  WriteSol();
  fin.close();
  errno = 0;
  fout.close();
  if (!fout) Fail(nullptr, errno ? std::strerror(errno) : "write error", "lee.out");
  return 0;
}
