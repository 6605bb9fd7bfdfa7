// gridcost: least entry cost from a start cell to every cell of a grid.
// Reads "lee.in" in the working directory and writes "lee.out" (formats in README.md).
// A path moves up, right, down or left; its cost is the sum of the values of its cells, both
// ends included. Negative values are fine unless two neighbours add up to less than zero: then
// a step to and fro lowers a cost without end, and the input is refused.
// Cost: O(cells) with a bucket queue when neighbouring values are small, O(cells log range)
// with a radix heap otherwise. Memory: 12 bytes a cell plus the frontier.
// Bad input: one diagnostic on standard error, exit status 1, "lee.out" left empty.

#include <algorithm>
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

// The grids are flat. Row i starts at index 1 + i * W; the index before each row, and the one
// after the last row, is a pad that no step can enter, so left and right steps need no test.
std::vector<long long> c;  // best cost of each cell: 64 bits, so that no sum can wrap
std::vector<int> L;        // value of each cell; entering a cell costs its value

const int Inf = 0x3f3f3f3f;  // the cost of a cell no path reaches below it
int n, m;                    // rows, columns
int ip, jp;                  // start cell, 0-based once read
int is, js;                  // target cell, 0-based once read
unsigned W;                  // row stride, m + 1
long long Lo, Hi;            // smallest and largest value

unsigned Id(int i, int j) { return 1 + unsigned(i) * W + unsigned(j); }

// ---- Reader ----

std::string text;  // the whole of "lee.in"
const char* p;     // reading position in text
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

bool Space(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

// The token at tok, quoted, with unprintable bytes escaped and a long one cut short.
std::string Quote() {
  std::string q = "'";
  const char* end = text.data() + text.size() - 1;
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
  const char* e = text.data() + text.size() - 1;
  while (Space(*p)) ++p;
  tok = p;
  if (p == e) return End;
  bool neg = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  const char* digits = p;
  std::uint64_t x = 0;
  for (; unsigned(*p - '0') < 10; ++p) x = x * 10 + unsigned(*p - '0');
  bool whole = p > digits && (p == e || Space(*p));
  while (p < e && !Space(*p)) ++p;
  if (!whole) return NotNumber;
  if (p - digits > 10) {  // x may have wrapped: look again without the leading zeros
    while (*digits == '0' && p - digits > 1) ++digits;
    if (p - digits > 10) return TooBig;
    x = 0;
    for (const char* d = digits; d < p; ++d) x = x * 10 + unsigned(*d - '0');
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
    std::string range = hi == INT_MAX ? "a positive integer" : std::to_string(lo) + ".." + std::to_string(hi);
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
                " and " + std::to_string(L[b]) + " add up to less than zero, so costs have no least value");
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
  std::uint64_t room = std::uint64_t(text.data() + text.size() - 1 - p) / 2;
  std::uint64_t total = std::uint64_t(n) * (std::uint64_t(m) + 1) + 1;
  std::string claim = std::to_string(n) + " x " + std::to_string(m) + " cells";
  std::uint64_t size = std::min(total, 1 + (room / unsigned(m) + 1) * (std::uint64_t(m) + 1));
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
    c.assign(total, LLONG_MAX);  // not reached yet: shown as Inf
  } catch (const std::bad_alloc&) {
    Fail(nullptr, claim + " do not fit in memory");
  }
  for (std::uint64_t k = 0; k < total; k += W) c[k] = LLONG_MIN;  // pads: no sum is below it
}

// ---- Wave ----

// Cells are taken cheapest first. Without negative values the key is c[v] - L[start]: every
// step into v costs L[v], so v's first cost is final and each cell is queued once. With them
// it is 2 c[v] - L[v] - L[start], the sum of L[u] + L[v] over the steps of v's best path: no
// step lowers it (no negative pair), and taking cells in its order settles every cost.
long long K0;  // value of the start cell
template <bool Doubled>
std::uint64_t Key(unsigned v) { return std::uint64_t((Doubled ? 2 * c[v] - L[v] : c[v]) - K0); }

// Offers u's cost to its neighbours up, right, down, left. A neighbour takes the sum only when
// it is strictly below its cost and below cap; push then gets it with its key.
template <bool Doubled, class Push>
inline void Relax(unsigned u, long long cap, Push push) {
  const unsigned T = unsigned(c.size());
  const long long cu = c[u];
  const unsigned next[4] = {u - W, u + 1, u + W, u - 1};
  for (unsigned v : next) {
    if (v >= T) continue;  // above the first row or below the last
    long long t = cu + L[v];
    if (t < c[v] && t < cap) {
      c[v] = t;
      push(v, Key<Doubled>(v));
    }
  }
}

// Exact buckets, one per key, in a ring of 64: live keys never span more than a step, below
// 64. A mask of non-empty buckets finds the next key in one step. Cost: O(cells).
template <bool Doubled>
void Buckets(unsigned s, long long cap) {
  std::vector<unsigned> q[64];
  std::uint64_t full = 1;  // bit b: q[b] is not empty
  q[0].push_back(s);
  auto push = [&](unsigned v, std::uint64_t key) {
    q[key & 63].push_back(v);
    full |= 1ull << (key & 63);
  };
  for (std::uint64_t k = 0; full; full &= ~(1ull << (k & 63))) {
    k += std::countr_zero(std::rotr(full, int(k & 63)));
    std::vector<unsigned>& b = q[k & 63];
    while (!b.empty()) {
      unsigned u = b.back();
      b.pop_back();
      if (Doubled && Key<Doubled>(u) != k) continue;  // u was lowered since
      Relax<Doubled>(u, cap, push);
    }
  }
}

// Radix heap: q[b] holds keys whose highest bit that differs from last is bit b - 1; the least
// key is found by emptying the lowest non-empty bucket into the ones below.
// Cost: O(cells log range).
template <bool Doubled>
void Radix(unsigned s, long long cap) {
  std::vector<std::pair<std::uint64_t, unsigned>> q[65];
  std::uint64_t last = 0;
  auto push = [&](unsigned v, std::uint64_t key) { q[std::bit_width(key ^ last)].push_back({key, v}); };
  q[0].push_back({0, s});
  for (;;) {
    if (q[0].empty()) {
      int b = 1;
      while (b < 65 && q[b].empty()) ++b;
      if (b == 65) return;
      last = std::min_element(q[b].begin(), q[b].end())->first;
      for (auto& e : q[b]) q[std::bit_width(e.first ^ last)].push_back(e);
      q[b].clear();
    }
    auto [k, u] = q[0].back();
    q[0].pop_back();
    if (!Doubled || Key<Doubled>(u) == k) Relax<Doubled>(u, cap, push);  // else u was lowered
  }
}

// Spreads least costs from the start (i0, j0) over the whole of c. A cell is queued again
// only when its cost strictly drops.
void Lee(int i0, int j0, std::vector<long long>& cost) {
  const unsigned s = Id(i0, j0);
  // Along a path a sum never falls by more than the largest negative value before it, so a sum
  // at or above Inf plus that fall cannot lead back below Inf: it is not kept.
  const long long cap = Inf + std::max(0LL, -Lo);
  cost[s] = L[s];
  K0 = L[s];
  const long long step = Lo < 0 ? 2 * Hi : Hi;  // the largest rise of a key in one step
  if (Lo >= 0)
    step < 64 ? Buckets<false>(s, cap) : Radix<false>(s, cap);
  else
    step < 64 ? Buckets<true>(s, cap) : Radix<true>(s, cap);
}

// ---- Writer ----

// The cost to show: the start keeps its own value, any other cost at or above Inf is Inf.
long long Shown(unsigned k) { return k == Id(ip, jp) || c[k] < Inf ? c[k] : Inf; }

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
      long long x = Shown(k);
      if (L[k] == 1) {
        std::memcpy(q, " []", 3), q += 3;
      } else if (x == Inf) {
        std::memcpy(q, " oo", 3), q += 3;
      } else {
        char* d = std::to_chars(q, q + 24, x).ptr;
        if (long len = d - q; len < 3) {
          std::memmove(q + 3 - len, q, len);
          std::memset(q, ' ', 3 - len);
          d = q + 3;
        }
        q = d;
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
