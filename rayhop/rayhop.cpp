// rayhop: fewest straight slides from the first row of a map to its last.
// Reads "asteroid07.in" in the working directory and writes "asteroid.out" (formats in
// README.md). A slide runs in one of eight directions over open cells, any of which it may land
// on; '1' blocks. The answer is the level, one less than the number of slides, at which a cell
// of the last row is first landed on, or "NO SOLUTION".
// State: `a` is now the map's bitboards, a bit a cell: the closed cells (the '1' cells and the
// cells landed on so far: every slide stops at them) and the input's '#' cells; c1 and c2 are the
// frontier boards (this level's cells and the next level's). A tall map much narrower than a word
// (under 32 columns) is laid out along its rows' other side: the eight directions map onto
// themselves, and the first and last rows become the first and last bit of every board row.
// Search: a level at a time, 64 cells a word. The cells landed on at a level are the cells that
// a slide from the frontier passes, less those reached before: a sweep down carries the
// straight and diagonal reach from row to row, a sweep up does the same the other way, and
// within a row a carry fills the runs of open cells. A slide may stop at a landed cell: that
// cell slides the same way itself, at this level or an earlier one. Work follows the frontier:
// only rows, and the span of words in a row, that hold reach are visited; the fills within a
// row visit only the frontier's words, which a mask of a bit a word names (rows, and spans, of
// one or two words go without); and a frontier of a few cells is held as a list of its words
// instead, c1 left empty, and slid a cell at a time: such a level costs its cells' slides and the
// words they mark, nothing a row. Along the columns, a frontier within a few words of every board
// row goes as a band: the sweeps and the landing take the same words of every row, without
// spans to trim or lists to keep, in registers where the processor has 32-byte ones. Where it
// has them, the sweeps and the landing take four words a step, and so does the fill of a crowded
// row, over its whole span.
// Memory: every board is reserved by Read, before "asteroid.out" is opened; the search
// allocates nothing. The input is read in blocks of a fixed size, up to the last word needed.
// Bad input: one diagnostic on standard error, exit status 1, "asteroid.out" untouched.

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>
#ifdef _WIN32
#include <io.h>  // the C runtime's descriptor calls carry a leading underscore here

#include <filesystem>  // file identity: the C runtime's stat gives no file numbers here
#else
#include <unistd.h>
#endif
#if defined(__SSE2__) && !defined(RAYHOP_NO_SIMD)
#include <emmintrin.h>
#endif
// The sweeps, the fills of crowded rows and the landing take four words a step where the
// processor has 32-byte registers (checked at run time). Not on Windows, whose stack gcc does not
// align for them; test builds may go without.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(_WIN32) && !defined(RAYHOP_NO_SIMD) && \
    !defined(RAYHOP_NO_AVX2)
#define RAYHOP_AVX2 1
#include <immintrin.h>
#else
#define RAYHOP_AVX2 0
#endif

// Test builds choose the layout: 1 always along the rows, 2 always along the columns.
#ifndef RAYHOP_LAYOUT
#define RAYHOP_LAYOUT 0
#endif
// Maps taller than wide and narrower than this are laid out along their columns.
#ifndef RAYHOP_TALL
#define RAYHOP_TALL 32
#endif
// Frontiers of at most this many cells, in at most Few words, are held as a list and slid a cell
// at a time (test builds: never, whenever they fit the list). 64 takes a whole row of a narrow
// winding corridor, which along the columns is a word in each of up to 31 board rows: a level
// then costs a fifth of the sweeps'. The frontiers of random maps are far larger.
#ifndef RAYHOP_LIST
#define RAYHOP_LIST 64
#endif
// Words the list holds (test builds: a few, so that frontiers outgrow it everywhere).
#ifndef RAYHOP_FEW
#define RAYHOP_FEW 64
#endif
// A level slid from the list gives up after this many steps across rows, for the sweeps (test
// builds: fewer, so that levels give up often).
#ifndef RAYHOP_STEPS
#define RAYHOP_STEPS 256
#endif
// Levels along the columns whose frontier lies within this many words, the same in every board
// row, go as one band (test builds: never, always)...
#ifndef RAYHOP_BAND
#define RAYHOP_BAND 8
#endif
// ... when it holds cells in this many 64ths of the board rows or more: a band visits every row,
// the sweeps only those that reach goes on into (a frontier down one corridor visits a row or
// two). Test builds: any.
#ifndef RAYHOP_BANDROWS
#define RAYHOP_BANDROWS 32
#endif
// A band of fewer blocks of four words than this takes this many where its rows have room (test
// builds: three, so that reach crosses from block to block everywhere).
#ifndef RAYHOP_BLOCKS
#define RAYHOP_BLOCKS 1
#endif
// Boards of at most this many words a row fill every word of a frontier row's span, without the
// masks (test builds: never, always).
#ifndef RAYHOP_NARROW
#define RAYHOP_NARROW 2
#endif
// Test builds take tiny blocks, so that tokens and words span blocks everywhere; RAYHOP_NO_SIMD
// builds do without 16-byte compares and the popcount instruction.
#ifndef RAYHOP_BLOCK
#define RAYHOP_BLOCK (1 << 18)
#endif

// ---- State ----

using Word = std::uint64_t;
int m, n;        // rows, columns, as the input has them
Word* a;         // the closed ('1' or landed) and '#' boards in turn: R rows of Wd words each
Word* c1;        // the current frontier board
Word* c2;        // the next frontier board, built up during a level
std::int64_t K;  // cells in the current frontier
std::int64_t L;  // cells in the next frontier
int V;           // level being expanded; the answer on success
bool T;          // boards laid out along the columns: board row j, bit i is cell (i, j)
std::size_t R;   // board rows
std::size_t C;   // cells in a board row
std::size_t Wd;  // words in a board row
Word Last;       // the bits of a row's last word that are cells
Word* S;         // the sweep's reach into the row at hand, three rows: by dj + 1
// Per board row (32-bit, as R <= 2^32): the words of c1 and c2 that may hold bits, from lo to
// hi - 1 (hi 0: none); the rows of the current frontier in order; the rows where c2 holds reach.
// Rows of one word share lo1 and lo2, always 0: a board row then costs 52 bytes in all.
std::uint32_t *lo1, *hi1, *lo2, *hi2, *rows1, *touched;
using Mask = std::uint32_t;  // a bit a word of a board row
std::size_t Wm;              // mask words in a board row (none when not Masked)
// Per board row, Wm mask words: the words of c1 and c2 that hold bits, for the fills (when
// Masked). The level that lands a row writes every mask word over its span; those outside are
// stale, never read.
Mask *m1, *m2;
bool Masked;         // the fills take the masks: rows of more than RAYHOP_NARROW words
std::size_t nrows1;  // rows in rows1
// Rows in touched (where c2 holds reach); of them, those listed before the sweeps (in no order:
// the runs of a level that gave up its list), and those up to the sweep up's.
std::size_t ntouched, nfirst, ndown;
// A frontier of few cells is held as a list of its words, c1 left empty: a level slid from it
// costs its cells' slides, not its rows' bookkeeping.
struct Held {
  std::uint32_t r, w;  // board row, word
  Word x;              // the word's frontier cells
};
constexpr std::size_t Few = RAYHOP_FEW;  // words the list holds
Held held1[Few], held2[Few];
Held *F1 = held1, *F2 = held2;  // the current frontier's words and the next one's
std::size_t nf1;                // words in F1
bool Listed;                    // the frontier is held in F1, not in c1
bool Stale;                     // m1 does not name the words of c1 (a band landed them)
// The spans of words a level slid from the list has marked in c2, for its end to land and clear.
// At most one for each step across rows (RAYHOP_STEPS + 1 before the level gives up) and two
// for each cell (at most RAYHOP_LIST, in Few words).
struct Run {
  std::uint32_t r, lo, hi;  // board row; words lo .. hi - 1, counted from the board's first
};
Run runs[RAYHOP_STEPS + 1 + 2 * (RAYHOP_LIST < 64 * Few ? RAYHOP_LIST : 64 * Few)];
std::size_t nruns;

// ---- Reader ----

const char* const In = "asteroid07.in";
int fd = -1;                      // the input, read a block at a time
unsigned char buf[RAYHOP_BLOCK];  // one block
std::size_t bp, bn;               // reading position and bytes held in buf
std::uint64_t off;                // file offset of buf[0]
bool ended;                       // the end of the file was met
std::uint64_t line = 1, bol;      // line of the reading position and file offset of its start
std::uint64_t tline, tcol;        // position of the token last started, for diagnostics

// Prints "rayhop: FILE:LINE:COLUMN: msg" (no position when at is false) and exits with 1.
[[noreturn]] void Fail(bool at, const char* msg, const char* file = In) {
  if (at)
    std::fprintf(stderr, "rayhop: %s:%llu:%llu: %s\n", file, (unsigned long long)tline,
                 (unsigned long long)tcol, msg);
  else
    std::fprintf(stderr, "rayhop: %s: %s\n", file, msg);
  std::exit(1);
}

// A diagnostic's text, formatted into a fixed buffer: a refusal for want of memory must not
// need memory itself.
[[gnu::format(printf, 1, 2)]] const char* Say(const char* format, ...) {
  static char text[256];
  std::va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// Fetches the next block when the current one is used up; false at the end of the file.
[[gnu::always_inline]] inline bool More() {
  if (bp < bn) return true;
  if (ended) return false;
  off += bn;
  bp = bn = 0;
  for (;;) {
#ifdef _WIN32
    int got = _read(fd, buf, RAYHOP_BLOCK);
#else
    ssize_t got = read(fd, buf, RAYHOP_BLOCK);
#endif
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fail(false, std::strerror(errno));
    bn = std::size_t(got);
    ended = got == 0;
    return !ended;
  }
}

// Space, tab, line feed, vertical tab, form feed, carriage return.
[[gnu::always_inline]] inline bool Space(unsigned char ch) {
  return ch == ' ' || unsigned(ch - '\t') < 5;
}

// Skips whitespace, counting lines; marks where the next token starts.
[[gnu::always_inline]] inline void Skip() {
  while (More()) {
    while (bp < bn && Space(buf[bp])) {
      if (buf[bp++] == '\n') line++, bol = off + bp;
    }
    if (bp < bn) break;
  }
  tline = line;
  tcol = off + bp - bol + 1;
}

// A token's first bytes, quoted, with unprintable bytes escaped and a long one cut short.
const char* Quote(const char* t, std::size_t size) {
  static char q[4 * 24 + 8];
  char* e = q;
  *e++ = '\'';
  for (std::size_t k = 0; k < size; ++k) {
    if (k == 24) {
      std::memcpy(e, "...", 3), e += 3;
      break;
    }
    unsigned char ch = t[k];
    if (ch >= 0x20 && ch < 0x7f)
      *e++ = char(ch);
    else
      e += std::snprintf(e, 5, "\\x%02x", ch);
  }
  *e++ = '\'';
  *e = 0;
  return q;
}

// Reads the next token as a count in 0..INT_MAX for the item called what: [+-]digits. A token
// that cannot be one is refused as soon as enough of it is known for the diagnostic.
int Count(const char* what) {
  Skip();
  if (!More()) Fail(true, Say("%s: expected an integer, found the end of the file", what));
  char t[25];  // the token's first 25 bytes: enough to quote it (no allocation on success)
  std::size_t size = 0;
  bool bad = false, neg = false, any = false;
  std::uint64_t x = 0, digits = 0;  // value, saturated past 10 significant digits
  // A run of more than 10 significant digits over 1 MiB long is out of range whatever follows:
  // judged there, so that an endless one (a pipe, a device) is refused too.
  for (std::uint64_t k = 0;
       More() && !Space(buf[bp]) && !(bad && size == 25) && !(digits > 10 && k >= 1 << 20); ++k) {
    unsigned char ch = buf[bp++];
    if (size < 25) t[size++] = char(ch);
    if (unsigned(ch - '0') < 10) {
      any = true;
      digits += digits || ch != '0';
      x = digits > 10 ? UINT64_MAX : x * 10 + (ch - '0');
    } else if (k == 0 && (ch == '-' || ch == '+')) {
      neg = ch == '-';
    } else {
      bad = true;
    }
  }
  if (bad || !any) Fail(true, Say("%s: expected an integer, found %s", what, Quote(t, size)));
  if (x > (neg ? 1ull << 31 : (1ull << 31) - 1))
    Fail(true, Say("%s: %s is outside the int range", what, Quote(t, size)));
  if (neg && x)
    Fail(true, Say("%s: expected a non-negative integer, found %s", what, Quote(t, size)));
  return int(x);
}

// Reserves every board the search needs, zeroed: all cells open, nothing landed. hline and hcol
// are where the claim of m x n cells was read, for the diagnostic. Map limit as before the boards:
// (m + 2) x (n + 1) + 1 below 2^32 - 1.
void Reserve(std::uint64_t hline, std::uint64_t hcol) {
  tline = hline, tcol = hcol;
  auto refuse = [] { Fail(true, Say("%d x %d cells do not fit in memory", m, n)); };
  if ((std::uint64_t(m) + 2) * (std::uint64_t(n) + 1) + 1 >= UINT_MAX) refuse();
  // A board row of one word costs 52 bytes (four words and five list slots): 1.63 bytes a cell
  // at RAYHOP_TALL columns, more below. A wider map keeps its rows even under 64 columns, as a
  // tall one then has fewer board rows to visit a level (along its columns every level visits
  // all of them: tall 33 to 39 at density 0.3 take 1.6 times as long so; an open map, whose one
  // level lands every row, takes half the time).
  T = RAYHOP_LAYOUT == 2 || (RAYHOP_LAYOUT == 0 && n < RAYHOP_TALL && m > n);
  R = T ? n : m;
  C = T ? m : n;
  Wd = (C + 63) / 64;
  Last = C % 64 ? (Word(1) << C % 64) - 1 : ~Word(0);
  // Sizes in 64 bits: on a 32-bit system they may not fit a size_t.
  Masked = Wd > std::size_t(RAYHOP_NARROW);
  Wm = Masked ? (Wd + 31) / 32 : 0;  // the fills of narrow boards take no masks
  std::uint64_t words = 4 * std::uint64_t(R) * Wd + 3 * Wd;
  const std::size_t lists = Wd == 1 ? 5 : 6;
  std::uint64_t slots = lists * std::uint64_t(R) + 2 * std::uint64_t(R) * Wm;
  if (words > SIZE_MAX / 8 || slots > SIZE_MAX / 4) refuse();
  a = static_cast<Word*>(std::calloc(std::size_t(words), 8));
  auto* s = static_cast<std::uint32_t*>(std::calloc(std::size_t(slots), 4));
  if (!a || !s) refuse();
  c1 = a + 2 * R * Wd;
  c2 = c1 + R * Wd;
  S = c2 + R * Wd;
  // Rows of one word: lo2 is lo1, the sixth list not reserved.
  std::uint32_t** list[] = {&hi1, &hi2, &rows1, &touched, &lo1, &lo2};
  for (std::size_t k = 0; k < 6; ++k) *list[k] = s + std::min(k, lists - 1) * R;
  m1 = s + lists * R;
  m2 = m1 + R * Wm;
  if (C % 64)  // the bits past a row's end block, so that no fill or shift leaves the row
    for (std::size_t r = 0; r < R; ++r) a[r * Wd + Wd - 1] = ~Last;
}

// Sets the bits of cells j .. j + 63 of map row i from a mask: into the board b ('1' or '#').
// Along the rows a shift; along the columns a bit in each column's row.
[[gnu::always_inline]] inline void Put(Word* b, Word mask, std::size_t i, std::size_t j) {
  if (!mask) return;
  if (!T) {
    Word* row = b + i * Wd;
    row[j / 64] |= mask << j % 64;
    if (j % 64 && (mask >> (64 - j % 64))) row[j / 64 + 1] |= mask >> (64 - j % 64);
    return;
  }
  for (; mask; mask &= mask - 1) b[(j + std::countr_zero(mask)) * Wd + i / 64] |= Word(1) << i % 64;
}

#if defined(__SSE2__) && !defined(RAYHOP_NO_SIMD)
// The bytes of x that end a word: space, tab, line feed, vertical tab, form feed, carriage return.
[[gnu::always_inline]] inline __m128i Ends(__m128i x) {
  return _mm_or_si128(
      _mm_cmpeq_epi8(x, _mm_set1_epi8(' ')),
      _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8(8)), _mm_cmplt_epi8(x, _mm_set1_epi8(14))));
}
#endif

// Reads the word of map row i straight into bits: character j is cell (i, j), '1' blocks,
// '#' is reached; characters past column n - 1 are skipped unstored. The last row's word stops
// being read at its n-th character. False when the file has no more words.
[[gnu::always_inline]] inline bool Row(std::size_t i) {
  Skip();
  if (!More()) return false;
  Word* hash = a + R * Wd;
  const bool last = i + 1 == std::size_t(m);
  for (std::uint64_t j = 0;;) {  // cells of the word so far
    if (last && j >= std::uint64_t(n)) return true;
    if (!More()) return true;
#if defined(__SSE2__) && !defined(RAYHOP_NO_SIMD)
    // 64 bytes a step inside the row while no word ends: which bytes are '1' or '#'.
    for (; bn - bp >= 64 && j + 64 <= std::uint64_t(n); bp += 64, j += 64) {
      Word ends = 0, ones = 0, hashes = 0;
      for (int k = 0; k < 4; ++k) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + bp + 16 * k));
        ends |= Word(unsigned(_mm_movemask_epi8(Ends(x)))) << 16 * k;
        ones |= Word(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8('1'))))) << 16 * k;
        hashes |= Word(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8('#')))))
                  << 16 * k;
      }
      if (ends) break;  // the 16-byte steps find where
      Put(a, ones, i, j);
      Put(hash, hashes, i, j);
    }
    // 16 bytes a step: where the word ends, and which bytes are '1' or '#'.
    for (; bn - bp >= 16 && !(last && j >= std::uint64_t(n));) {
      __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + bp));
      unsigned ends = _mm_movemask_epi8(Ends(x));
      unsigned len = ends ? std::countr_zero(ends) : 16;
      if (j < std::uint64_t(n)) {
        std::uint64_t take = std::min<std::uint64_t>(len, n - j);
        unsigned keep = (1u << take) - 1;
        Put(a, keep & _mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8('1'))), i, j);
        Put(hash, keep & _mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8('#'))), i, j);
      }
      bp += len;
      j += len;
      if (ends) return true;
    }
#endif
    for (; bp < bn && !(last && j >= std::uint64_t(n)); ++bp, ++j) {
      unsigned char ch = buf[bp];
      if (Space(ch)) return true;
      if (j < std::uint64_t(n)) {
        if (ch == '1') Put(a, 1, i, j);
        if (ch == '#') Put(hash, 1, i, j);
      }
    }
  }
}

// Reads m, n and the map; reserves the boards. A map with no row or no column needs no cells.
void Read() {
  errno = 0;
#ifdef _WIN32
  fd = _open(In, _O_RDONLY | _O_BINARY);
#else
  fd = open(In, O_RDONLY);
#endif
  if (fd < 0) Fail(false, std::strerror(errno));
  m = Count("number of rows");
  const std::uint64_t hline = tline, hcol = tcol;
  n = Count("number of columns");
  if (m > 0 && n > 0) {
    Reserve(hline, hcol);
    for (std::size_t i = 0; i < std::size_t(m) && Row(i);) ++i;
  }
#ifdef _WIN32
  _close(fd);
#else
  close(fd);
#endif
}

// ---- Search ----

constexpr int di[8] = {-1, -1, 0, 1, 1, 1, 0, -1};  // up, up-right, right, ... clockwise
constexpr int dj[8] = {0, 1, 1, 1, 0, -1, -1, -1};
// A sweep down takes the three directions with di 1, one up those with di -1, the fills
// within a row those with di 0; dj is the shift of a bit from one row to the next.
static_assert(di[3] + di[4] + di[5] == 3 && di[7] + di[0] + di[1] == -3 && !di[2] && !di[6] &&
              dj[3] == 1 && !dj[4] && dj[5] == -1 && dj[1] == 1 && !dj[0] && dj[7] == -1);

// Widens the words of board row r that the next frontier holds reach in to lo .. hi - 1.
[[gnu::always_inline]] inline void Span(std::size_t r, std::size_t lo, std::size_t hi) {
  if (lo >= hi) return;
  if (!hi2[r]) {
    lo2[r] = std::uint32_t(lo), hi2[r] = std::uint32_t(hi);
    touched[ntouched++] = std::uint32_t(r);
  } else {
    lo2[r] = std::min(lo2[r], std::uint32_t(lo));
    hi2[r] = std::max(hi2[r], std::uint32_t(hi));
  }
}

// The slides to higher bits within a word from seeds g (cells of o) through the cells not closed
// (o), and from the carry in: adding the seeds to o carries through each run, o & ~(o + g) | g
// being the run from a seed on. carry becomes the carry out, into the next word.
[[gnu::always_inline]] inline Word Right(Word o, Word g, Word& carry) {
  const Word sum = o + g, over = sum < o, total = sum + carry;
  carry = over | (total < sum);
  return (o & ~total) | g;
}

// The slides to lower bits within a word from seeds g, as Right: a doubling fill. carry becomes
// 1 when a run reaches bit 0 (it goes on into the word below).
[[gnu::always_inline]] inline Word Left(Word o, Word g, Word& carry) {
  // Each step doubles the distance covered: p holds the open runs of the length so far.
  Word p = o;
  g |= p & g >> 1, p &= p >> 1;
  g |= p & g >> 2, p &= p >> 2;
  g |= p & g >> 4, p &= p >> 4;
  if (p & g >> 8) {  // a run of more than 8 cells goes on: rare on a crowded map
    g |= p & g >> 8, p &= p >> 8;
    g |= p & g >> 16, p &= p >> 16;
    g |= p & g >> 32;
  }
  carry = g & 1;
  return g;
}

// Fill on a narrow board: every word of the span and those a run carries on into, the empty
// ones skipped. On rows of a word or two the masks' bookkeeping costs more than it saves.
// Returns the words reached, lo .. hi - 1 (none when lo >= hi): FillSpan widens the next
// frontier's span to them, a band its landing.
[[gnu::always_inline]] inline std::pair<std::size_t, std::size_t> FillRow(std::size_t r) {
  const std::size_t wd = Wd;  // local copies: a store through a board could alias the globals
  const Word* __restrict f = c1 + r * wd, * __restrict b = a + r * wd;  // b: the closed cells
  Word* __restrict out = c2 + r * wd;
  const std::size_t flo = lo1[r], fhi = hi1[r];
  std::size_t lo = wd, hi = 0;  // words reached
  Word carry = 0, before = 0;   // the frontier word before, whose top bit moves on into this one
  for (std::size_t w = flo; w < wd && (w <= fhi || carry); ++w) {
    const Word seeds = f[w] << 1 | before >> 63;
    before = f[w];
    if (!(seeds | carry)) continue;
    const Word x = Right(~b[w], seeds & ~b[w], carry);
    out[w] |= x;
    if (x) lo = std::min(lo, w), hi = w + 1;
  }
  carry = 0;
  Word after = 0;  // the frontier word after (none past the span)
  for (std::size_t w = fhi; w-- > 0 && (w + 1 >= flo || carry);) {
    const Word seeds = f[w] >> 1 | after << 63 | carry << 63;
    after = f[w];
    if (!seeds) continue;
    const Word x = Left(~b[w], seeds & ~b[w], carry);
    out[w] |= x;
    if (x) lo = std::min(lo, w), hi = std::max(hi, w + 1);
  }
  return {lo, hi};
}
void FillSpan(std::size_t r) {
  const auto [lo, hi] = FillRow(r);
  Span(r, lo, hi);
}

// Slides within board row r from its frontier cells both ways, visiting only the words the mask
// m1 names and those a run carries on into: on a crowded map two words in three of a frontier
// row's span are empty, and a branch to skip each costs more than the words held. Cost: the
// frontier's words, and the runs' length in words.
void Fill(std::size_t r) {
  const std::size_t wd = Wd;  // local copies: a store through a board could alias the globals
  const Word* __restrict f = c1 + r * wd, * __restrict b = a + r * wd;  // b: the closed cells
  Word* __restrict out = c2 + r * wd;
  const Mask* __restrict fm = m1 + r * Wm;
  const std::size_t qlo = lo1[r] / 32, qhi = (hi1[r] + 31) / 32;
  const auto in = [&](std::size_t w) { return Word(f[w] != 0); };  // the mask's bit, at hand
  const auto open = [&](std::size_t w) { return ~b[w]; };
  std::size_t lo = lo1[r], hi = std::min<std::size_t>(hi1[r] + 1, wd);  // words reached
  // To higher bits: a frontier word's top cell seeds bit 0 of the next, and a run that fills a
  // word carries on; a chain stops at the next frontier word, which takes its carry over.
  std::size_t at = wd;  // the word the carry goes into
  Word carry = 0;
  for (std::size_t q = qlo; q < qhi; ++q) {
    for (Mask x = fm[q]; x; x &= x - 1) {
      const std::size_t w = q * 32 + std::countr_zero(x);
      Word c = at == w ? carry : 0;
      out[w] |= Right(open(w), (f[w] << 1 | (w ? f[w - 1] >> 63 : 0)) & ~b[w], c);
      Word top = f[w] >> 63;
      std::size_t v = w + 1;
      // One branch, seldom taken on any map: a run goes on into a word of no frontier cells.
      if (v < wd && ((c | top) & ~in(v))) {
        for (; v < wd && (c | top) && !in(v); ++v, top = 0)
          out[v] |= Right(open(v), top & ~b[v], c);
        hi = std::max(hi, v);
      }
      at = v, carry = c;
    }
  }
  // To lower bits, the mirror image, from the last frontier word down.
  at = wd, carry = 0;
  for (std::size_t q = qhi; q-- > qlo;) {
    for (Mask x = fm[q]; x;) {
      const int bit = 31 - std::countl_zero(x);
      x &= ~(Mask(1) << bit);
      const std::size_t w = q * 32 + bit;
      Word c = at == w ? carry : 0;
      const Word above = w + 1 < wd ? f[w + 1] << 63 : 0;
      out[w] |= Left(open(w), (f[w] >> 1 | above | c << 63) & ~b[w], c);
      Word low = f[w] & 1;
      std::size_t v = w;
      if (v > 0 && ((c | low) & ~in(v - 1))) {
        for (; v > 0 && (c | low) && !in(v - 1); low = 0) {
          --v;
          out[v] |= Left(open(v), (c | low) << 63 & ~b[v], c);
        }
        lo = std::min(lo, v);
      }
      at = v - 1, carry = c;  // v 0: the index wraps to past the row
    }
  }
  Span(r, lo, hi);
}

// The reach into the next row, a word at a time from word w to nhi - 1, in place: S's three
// reaches into this row (sl, sd, sr) and its frontier f, shifted by dj, less the next row's
// closed cells b, become the reaches into the next row and join its next frontier out. prev is
// the xr of the word before w; the words past nhi hold none.
[[gnu::always_inline]] inline void Reach(Word* sl, Word* sd, Word* sr, const Word* f, const Word* b,
                                         Word* out, std::size_t w, std::size_t nhi, Word prev) {
  for (; w < nhi; ++w) {
    Word o = ~b[w];
    Word xr = sr[w] | f[w], xl = sl[w] | f[w];
    Word right = w + 1 < nhi ? sl[w + 1] | f[w + 1] : 0;
    sd[w] = (sd[w] | f[w]) & o;
    sl[w] = (xl >> 1 | right << 63) & o;
    sr[w] = (xr << 1 | prev >> 63) & o;
    out[w] |= sl[w] | sd[w] | sr[w];
    prev = xr;
  }
}

#if RAYHOP_AVX2
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Load4(const Word* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
[[gnu::target("avx2"), gnu::always_inline]] inline void Store4(Word* p, __m256i x) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), x);
}

// The reach into the next row, four words a step from word w while the word after the four is
// below nhi, the same sums as in Sweep: returns the first word not done; prev is the xr of the
// word before w, in and out.
[[gnu::target("avx2")]] std::size_t Reach4(Word* sl, Word* sd, Word* sr, const Word* f,
                                           const Word* b, Word* out, std::size_t w, std::size_t nhi,
                                           Word& prev) {
  const auto load = Load4;
  const auto store = Store4;
  __m256i before = _mm256_set_epi64x(std::int64_t(prev), 0, 0, 0);  // its top word counts
  for (; w + 4 < nhi; w += 4) {
    const __m256i f4 = load(f + w), b4 = load(b + w);
    const __m256i xl = _mm256_or_si256(load(sl + w), f4);
    const __m256i xr = _mm256_or_si256(load(sr + w), f4);
    const __m256i xd = _mm256_or_si256(load(sd + w), f4);
    const __m256i right = _mm256_or_si256(load(sl + w + 1), load(f + w + 1));
    // xr of the words w - 1 .. w + 2: the top word of before, then the low three of xr.
    const __m256i left = _mm256_alignr_epi8(xr, _mm256_permute2x128_si256(before, xr, 0x21), 8);
    const __m256i nd = _mm256_andnot_si256(b4, xd);
    const __m256i nl = _mm256_andnot_si256(
        b4, _mm256_or_si256(_mm256_srli_epi64(xl, 1), _mm256_slli_epi64(right, 63)));
    const __m256i nr = _mm256_andnot_si256(
        b4, _mm256_or_si256(_mm256_slli_epi64(xr, 1), _mm256_srli_epi64(left, 63)));
    store(sd + w, nd), store(sl + w, nl), store(sr + w, nr);
    store(out + w, _mm256_or_si256(load(out + w), _mm256_or_si256(nd, _mm256_or_si256(nl, nr))));
    before = xr;
  }
  prev = Word(_mm256_extract_epi64(before, 3));
  return w;
}

// The four lanes' carries along a block, from the carry c into it: a lane carries on when its
// own run reaches the lane's end (generate g) or it is all open and a carry comes in (p). Lane k
// is bit k, the carry going to higher bits; the sum carries just so. c becomes the carry out.
[[gnu::always_inline]] inline unsigned Carries(unsigned g, unsigned p, unsigned& c) {
  const unsigned sum = (g | p) + g + c;
  c = sum >> 4 & 1;
  return ((g | p) ^ g ^ sum) & 15;
}

// The lanes named by the low four bits of x, all ones.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Lanes(unsigned x) {
  const __m256i bits = _mm256_setr_epi64x(1, 2, 4, 8);
  return _mm256_cmpeq_epi64(_mm256_and_si256(_mm256_set1_epi64x(x), bits), bits);
}

// Fill on a crowded row, four words a step over the span and a word beside it each side: each
// word fills from its own seeds alone (Right's sum, Left's doubling fill), and then the runs
// that a carry from the word beside starts are added, their lanes found for four words at once
// by Carries (rare on a crowded map). Runs carry on past the span a word at a time. Cost: the
// span's words; so it is taken (true) only when one word in four of the span or more holds
// frontier cells, which the masks count, and Fill does the row otherwise.
[[gnu::target("avx2,popcnt")]] bool Fill4(std::size_t r) {
  const std::size_t wd = Wd;  // local copies: a store through a board could alias the globals
  const Word* __restrict f = c1 + r * wd, * __restrict b = a + r * wd;  // b: the closed cells
  Word* __restrict out = c2 + r * wd;
  std::size_t held = 0;
  for (std::size_t q = lo1[r] / 32; q < (hi1[r] + 31) / 32; ++q)
    held += std::popcount(m1[r * Wm + q]);
  if (held * 4 < hi1[r] - lo1[r]) return false;
  const std::size_t s = lo1[r] ? lo1[r] - 1 : 0, e = std::min<std::size_t>(hi1[r] + 1, wd);
  const std::size_t top = s + (e - s) / 4 * 4;  // blocks of four from s; words top .. e - 1 alone
  const __m256i ones = _mm256_set1_epi64x(-1);
  const auto open = [&](std::size_t w) { return ~b[w]; };
  std::size_t lo = s, hi = e;  // words reached
  // To higher bits: the carry from bit 63 starts the run at bit 0 of the next word.
  unsigned c = 0;
  __m256i before = _mm256_setzero_si256();  // the frontier's four words before: the top counts
  for (std::size_t w = s; w < top; w += 4) {
    const __m256i o = _mm256_xor_si256(Load4(b + w), ones), f4 = Load4(f + w);
    const __m256i below = _mm256_alignr_epi8(f4, _mm256_permute2x128_si256(before, f4, 0x21), 8);
    const __m256i g = _mm256_and_si256(
        o, _mm256_or_si256(_mm256_slli_epi64(f4, 1), _mm256_srli_epi64(below, 63)));
    const __m256i x = _mm256_or_si256(_mm256_andnot_si256(_mm256_add_epi64(o, g), o), g);
    const __m256i run = _mm256_andnot_si256(_mm256_sub_epi64(o, ones), o);  // from bit 0 on
    const unsigned full =
        unsigned(_mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpeq_epi64(o, ones))));
    const unsigned in = Carries(unsigned(_mm256_movemask_pd(_mm256_castsi256_pd(x))), full, c);
    Store4(out + w,
           _mm256_or_si256(Load4(out + w), _mm256_or_si256(x, _mm256_and_si256(run, Lanes(in)))));
    before = f4;
  }
  Word carry = c;
  for (std::size_t w = top; w < e; ++w) {
    const Word seeds = (f[w] << 1 | (w ? f[w - 1] >> 63 : 0)) & open(w);
    out[w] |= Right(open(w), seeds, carry);
  }
  for (; carry && hi < wd; ++hi) out[hi] |= Right(open(hi), 0, carry);
  // To lower bits, the mirror image, from the top word down.
  carry = 0;
  for (std::size_t w = e; w-- > top;) {
    const Word above = w + 1 < wd ? f[w + 1] << 63 : 0;
    out[w] |= Left(open(w), (f[w] >> 1 | above | carry << 63) & open(w), carry);
  }
  // Lanes run from high to low here: the table turns a lane mask round for Carries.
  static constexpr unsigned char turn[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
  c = unsigned(carry);
  __m256i after = _mm256_set_epi64x(0, 0, 0, top < wd ? std::int64_t(f[top]) : 0);  // lane 0 counts
  for (std::size_t w = top; w > s;) {
    w -= 4;
    const __m256i o = _mm256_xor_si256(Load4(b + w), ones), f4 = Load4(f + w);
    const __m256i above = _mm256_alignr_epi8(_mm256_permute2x128_si256(f4, after, 0x21), f4, 8);
    __m256i g = _mm256_and_si256(
        o, _mm256_or_si256(_mm256_srli_epi64(f4, 1), _mm256_slli_epi64(above, 63)));
    // The doubling fill of Left, and the run from bit 63 down (above the highest closed cell).
    __m256i p = o, h = _mm256_xor_si256(o, ones);
    g = _mm256_or_si256(g, _mm256_and_si256(p, _mm256_srli_epi64(g, 1)));
    p = _mm256_and_si256(p, _mm256_srli_epi64(p, 1));
    h = _mm256_or_si256(h, _mm256_srli_epi64(h, 1));
    g = _mm256_or_si256(g, _mm256_and_si256(p, _mm256_srli_epi64(g, 2)));
    p = _mm256_and_si256(p, _mm256_srli_epi64(p, 2));
    h = _mm256_or_si256(h, _mm256_srli_epi64(h, 2));
    g = _mm256_or_si256(g, _mm256_and_si256(p, _mm256_srli_epi64(g, 4)));
    p = _mm256_and_si256(p, _mm256_srli_epi64(p, 4));
    h = _mm256_or_si256(h, _mm256_srli_epi64(h, 4));
    g = _mm256_or_si256(g, _mm256_and_si256(p, _mm256_srli_epi64(g, 8)));
    p = _mm256_and_si256(p, _mm256_srli_epi64(p, 8));
    h = _mm256_or_si256(h, _mm256_srli_epi64(h, 8));
    g = _mm256_or_si256(g, _mm256_and_si256(p, _mm256_srli_epi64(g, 16)));
    p = _mm256_and_si256(p, _mm256_srli_epi64(p, 16));
    h = _mm256_or_si256(h, _mm256_srli_epi64(h, 16));
    g = _mm256_or_si256(g, _mm256_and_si256(p, _mm256_srli_epi64(g, 32)));
    h = _mm256_or_si256(h, _mm256_srli_epi64(h, 32));
    const unsigned full =
        unsigned(_mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpeq_epi64(o, ones))));
    const unsigned ends =
        unsigned(_mm256_movemask_pd(_mm256_castsi256_pd(_mm256_slli_epi64(g, 63))));
    const unsigned in = turn[Carries(turn[ends], turn[full], c)];
    Store4(out + w,
           _mm256_or_si256(Load4(out + w), _mm256_or_si256(g, _mm256_andnot_si256(h, Lanes(in)))));
    after = f4;
  }
  carry = c;
  for (; carry && lo > 0; --lo)
    out[lo - 1] |= Left(open(lo - 1), (carry << 63) & open(lo - 1), carry);
  Span(r, lo, hi);
  return true;
}
#else
bool Fill4(std::size_t) { return false; }
#endif

// One sweep over the frontier's rows, down (s 1) or up (s -1): S holds the straight and the
// two diagonal reaches into the row at hand (cells a slide from a frontier cell above it
// passes, less the closed ones, where slides stop); the next row's is this row's reach and
// frontier, shifted by dj, less the next row's closed cells, and joins the next frontier
// as it is made, while its words are at hand. Rows where no reach goes on
// are skipped to the next frontier row. The sweep down also runs the fills within each frontier
// row. Wide: the processor has 32-byte registers (the body is then built for them as a whole).
template <bool Wide>
[[gnu::always_inline]] inline void SweepRows(int s) {
  std::size_t k = s > 0 ? 0 : nrows1 - 1, slo = 0, shi = 0;  // S's words that may hold bits
  Word *sl = S, *sd = S + Wd, *sr = S + 2 * Wd;              // dj -1, 0, 1
#if RAYHOP_AVX2
  const bool wide = Wide, crowded = wide && Masked;  // crowded: Fill4
#else
  const bool crowded = false;
#endif
  std::size_t r = rows1[k];
  for (;;) {
    Span(r, slo, shi);  // S's span has bits at both ends; the step before added S into the row
    std::size_t lo = slo, hi = shi;
    const Word* f = c1 + r * Wd;
    if (k < nrows1 && rows1[k] == r) {
      // A frontier span of a word or two takes FillSpan whatever the board: the masks and the
      // four-word steps cost more than its words (the tall maps along their columns).
      if (s > 0 && hi1[r] - lo1[r] <= 2)
        FillSpan(r);
      else if (s > 0 && !(crowded && Fill4(r)))
        Masked ? Fill(r) : FillSpan(r);
      lo = shi ? std::min<std::size_t>(slo, lo1[r]) : lo1[r];
      hi = std::max<std::size_t>(shi, hi1[r]);
      k += s;  // past either end: the index wraps to beyond nrows1
    }
    std::size_t next = r + s;
    if (lo >= hi || next >= R) {
      for (std::size_t w = slo; w < shi; ++w) sl[w] = sd[w] = sr[w] = 0;
      slo = shi = 0;
      if (k >= nrows1) return;
      r = rows1[k];
      continue;
    }
    // The reach into the next row, in place: a word's old value to the left is kept in prev.
    std::size_t nlo = lo ? lo - 1 : 0, nhi = std::min(hi + 1, Wd);
    Word prev = 0;
    const Word* b = a + next * Wd;  // the next row's closed cells
    Word* out = c2 + next * Wd;     // the next row's reach joins the next frontier at once
    std::size_t w = nlo;
#if RAYHOP_AVX2
    const bool four = wide && w + 4 < nhi;  // the last words then go a word at a time
    if (four) w = Reach4(sl, sd, sr, f, b, out, w, nhi, prev);
#else
    [[maybe_unused]] const bool four = false;
#endif
#if defined(__SSE2__) && !defined(RAYHOP_NO_SIMD)
    // Two words a step while the word after both is in the span (the same sums as below).
    if (!four && w + 2 < nhi) {
      const auto load = [](const Word* p) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      };
      const auto store = [](Word* p, __m128i x) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), x);
      };
      __m128i before = _mm_setzero_si128();  // xr of the two words before: its high half counts
      for (; w + 2 < nhi; w += 2) {
        const __m128i f2 = load(f + w), b2 = load(b + w);
        const __m128i xl = _mm_or_si128(load(sl + w), f2);
        const __m128i xr = _mm_or_si128(load(sr + w), f2);
        const __m128i xd = _mm_or_si128(load(sd + w), f2);
        const __m128i right = _mm_or_si128(load(sl + w + 1), load(f + w + 1));
        const __m128i left = _mm_unpacklo_epi64(_mm_unpackhi_epi64(before, before), xr);
        const __m128i nd = _mm_andnot_si128(b2, xd);
        const __m128i nl =
            _mm_andnot_si128(b2, _mm_or_si128(_mm_srli_epi64(xl, 1), _mm_slli_epi64(right, 63)));
        const __m128i nr =
            _mm_andnot_si128(b2, _mm_or_si128(_mm_slli_epi64(xr, 1), _mm_srli_epi64(left, 63)));
        store(sd + w, nd), store(sl + w, nl), store(sr + w, nr);
        store(out + w, _mm_or_si128(load(out + w), _mm_or_si128(nd, _mm_or_si128(nl, nr))));
        before = xr;
      }
      Word halves[2];
      store(halves, before);
      prev = halves[1];
    }
#endif
    Reach(sl, sd, sr, f, b, out, w, nhi, prev);
    while (nlo < nhi && !(sl[nlo] | sd[nlo] | sr[nlo])) ++nlo;
    while (nhi > nlo && !(sl[nhi - 1] | sd[nhi - 1] | sr[nhi - 1])) --nhi;
    slo = nlo, shi = nhi;
    if (slo == shi) slo = shi = 0;
    r = next;
  }
}

// The sweep, built a second time for 32-byte registers where the processor has them, with the
// four-word steps and the fills inlined into it: a call a row, and the spills around it, cost as
// much as a short row's words (tall 39: 4 % less time; blocks 0.58: 1 to 3 %).
#if RAYHOP_AVX2
[[gnu::target("avx2,popcnt"), gnu::flatten]] void SweepWide(int s) { SweepRows<true>(s); }
void Sweep(int s) { __builtin_cpu_supports("avx2") ? SweepWide(s) : SweepRows<false>(s); }
#else
void Sweep(int s) { SweepRows<false>(s); }
#endif

// A slide along board row r from cell j0, to higher bits (s 1) or lower (s -1), a word at a
// time: marks the cells before the first block, landed cell or the row's end, and records the
// words marked as a run. Returns the words visited, give or take one. Cost: the words passed,
// so that a slide along an open row stays cheap. board is the closed board, passed in with the
// sizes: a store to a board may alias the globals.
template <int s>
[[gnu::always_inline]] inline std::size_t Along(std::size_t r, std::size_t j0, std::size_t& nr,
                                                const Word* board, std::size_t cols,
                                                std::size_t wd) {
  const Word* const stops = board + r * wd;  // the bits past the row's end block too
  Word* const out = c2 + r * wd;
  const std::size_t j = j0 + s;
  if (j >= cols) return 0;
  // The cells before the nearest stop among those ahead (from), all of them when none stops.
  const auto before = [](Word from, Word stop) {
    if constexpr (s > 0)
      return stop ? from & ((stop & (Word(0) - stop)) - 1) : from;
    else
      return stop ? from & ~Word(0) << (63 - std::countl_zero(stop)) << 1 : from;
  };
  const std::size_t first = j / 64;
  std::size_t w = first;
  Word from = s > 0 ? ~Word(0) << j % 64 : ~Word(0) >> (63 - j % 64);  // cells still ahead
  Word stop = stops[w] & from;
  if (stop) {  // the slide ends in its first word: most slides on a crowded map
    if (const Word run = before(from, stop)) {
      out[w] |= run;
      runs[nr++] = {std::uint32_t(r), std::uint32_t(r * wd + w), std::uint32_t(r * wd + w + 1)};
    }
    return 1;
  }
  out[w] |= from;
  while (s > 0 ? w + 1 < wd : w > 0) {
    w += s;
    stop = stops[w];
    const Word run = before(~Word(0), stop);
    out[w] |= run;
    if (stop) {
      if (!run) w -= s;  // the stop is the word's first cell
      break;
    }
  }
  const std::size_t lo = std::min(first, w), hi = std::max(first, w) + 1;
  runs[nr++] = {std::uint32_t(r), std::uint32_t(r * wd + lo), std::uint32_t(r * wd + hi)};
  return hi - lo + 1;
}

// One slide from cell j0 of board row r0 in direction d, marking the reach up to a block, the
// edge or a landed cell: along the board row a word at a time, otherwise bit by bit, a run for
// each word it is the first to mark. False once the level has taken more than RAYHOP_STEPS steps
// across rows. closed is the closed board, passed in with the sizes: a store to a board may alias
// the globals.
template <int d>
[[gnu::always_inline]] inline bool Slide(std::size_t r0, std::size_t j0, std::size_t& steps,
                                         std::size_t& nr, const Word* closed, std::size_t rows,
                                         std::size_t cols, std::size_t wd) {
  if constexpr (!di[d]) {
    steps += Along<dj[d]>(r0, j0, nr, closed, cols, wd);
    return true;
  } else {
    std::size_t r = r0 + di[d], j = j0 + dj[d];
    for (; r < rows && (!dj[d] || j < cols); r += di[d], j += dj[d]) {
      const std::size_t at = r * wd + j / 64;
      const Word bit = Word(1) << j % 64;
      if (closed[at] & bit) break;
      if (!c2[at])  // a word marked before is in a run already
        runs[nr++] = {std::uint32_t(r), std::uint32_t(at), std::uint32_t(at + 1)};
      c2[at] |= bit;
      if (++steps > RAYHOP_STEPS) return false;
    }
    return true;
  }
}

// The eight slides from one cell, each compiled for its direction; false as Slide. The three
// that cross into the board row above, or below, and the two along the row, are skipped together
// when the cells they step on first all stop them (blocks, landed cells, the edge): mostly so on
// a corridor map.
[[gnu::always_inline]] inline bool Slides(std::size_t r0, std::size_t j0, std::size_t& steps,
                                          std::size_t& nr, const Word* closed, std::size_t rows,
                                          std::size_t cols, std::size_t wd) {
  const std::size_t b = j0 % 64, at0 = r0 * wd + j0 / 64;
  const auto shut = [&](std::size_t r, std::size_t at) {  // at: the cell's word in row r
    if (r >= rows) return true;
    if (b == 0 || b == 63) return false;      // the three cells lie in two words: slide them
    return (closed[at] >> (b - 1) & 7) == 7;  // past the row's end: blocks
  };
  if (!shut(r0, at0) &&  // the cell itself is landed (a seed may not be: then it slides)
      (!Slide<2>(r0, j0, steps, nr, closed, rows, cols, wd) ||
       !Slide<6>(r0, j0, steps, nr, closed, rows, cols, wd)))
    return false;
  if (!shut(r0 - 1, at0 - wd) && !(Slide<7>(r0, j0, steps, nr, closed, rows, cols, wd) &&
                                   Slide<0>(r0, j0, steps, nr, closed, rows, cols, wd) &&
                                   Slide<1>(r0, j0, steps, nr, closed, rows, cols, wd)))
    return false;
  return shut(r0 + 1, at0 + wd) || (Slide<3>(r0, j0, steps, nr, closed, rows, cols, wd) &&
                                    Slide<4>(r0, j0, steps, nr, closed, rows, cols, wd) &&
                                    Slide<5>(r0, j0, steps, nr, closed, rows, cols, wd));
}

// A level slid from the list, a cell at a time: each cell slides in the eight directions (the
// board's directions are the map's, in either layout). Gives up after RAYHOP_STEPS steps across
// rows (long runs over '#' cells), leaving what it marked in runs: the sweeps then add the rest
// of the reach.
[[gnu::always_inline]] inline bool Slides() {
  // Local copies, the run count too: a store through a board could alias the globals.
  const std::size_t rows = R, cols = C, wd = Wd, nf = nf1;
  const Word* const closed = a;
  const Held* const f = F1;
  std::size_t steps = 0, nr = 0;
  bool done = true;
  for (std::size_t k = 0; k < nf && done; ++k)
    for (Word x = f[k].x; x && done; x &= x - 1)
      done = Slides(f[k].r, std::size_t(f[k].w) * 64 + std::countr_zero(x), steps, nr, closed, rows,
                    cols, wd);
  nruns = nr;
  return done;
}

// Cells in a word: the processor's instruction (Hw), or a few shifts, which beat a library call.
template <bool Hw>
[[gnu::always_inline]] inline int Bits(Word x) {
  if constexpr (Hw) return std::popcount(x);
  x -= x >> 1 & 0x5555555555555555;
  x = (x & 0x3333333333333333) + (x >> 2 & 0x3333333333333333);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0f;
  return int(x * 0x0101010101010101 >> 56);
}

#if RAYHOP_AVX2
// Land's words of a row four at a time, from word w while four are left below hi: the same
// sums, with a table of the cells in each half byte for the counts. Returns the first word not
// done; count, any and held (the bits of mask word w / 32 so far) as Land keeps them.
[[gnu::target("avx2")]] std::size_t Land4(Word* __restrict next, Word* __restrict closed,
                                          const Word* __restrict hash, Mask* __restrict mask,
                                          std::size_t w, std::size_t hi, bool masked,
                                          std::int64_t& count, Word& any, Mask& held) {
  const __m256i nibble = _mm256_set1_epi8(0x0f), zero = _mm256_setzero_si256();
  const __m256i cells = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0, 1, 1, 2,
                                         1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
  __m256i sums = zero, seen = zero;
  std::size_t q = w / 32;  // the mask word at hand; pending holds its bits and the next one's
  Word pending = held;
  for (; w + 4 <= hi; w += 4) {
    const __m256i x = _mm256_andnot_si256(Load4(hash + w), Load4(next + w));
    Store4(next + w, x);
    Store4(closed + w, _mm256_or_si256(Load4(closed + w), x));
    const __m256i halves = _mm256_add_epi8(
        _mm256_shuffle_epi8(cells, _mm256_and_si256(x, nibble)),
        _mm256_shuffle_epi8(cells, _mm256_and_si256(_mm256_srli_epi16(x, 4), nibble)));
    sums = _mm256_add_epi64(sums, _mm256_sad_epu8(halves, zero));
    seen = _mm256_or_si256(seen, x);
    const unsigned empty =
        unsigned(_mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpeq_epi64(x, zero))));
    pending |= Word(~empty & 15) << (w - 32 * q);
    if (w + 4 >= 32 * (q + 1)) {
      if (masked) mask[q] = Mask(pending);
      pending >>= 32, ++q;
    }
  }
  held = Mask(pending);
  count += _mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) +
           _mm256_extract_epi64(sums, 2) + _mm256_extract_epi64(sums, 3);
  any |= Word(!_mm256_testz_si256(seen, seen));
  return w;
}
#endif

// Puts n board rows in order: mostly a few, which an insertion sort orders fastest.
inline void SortRows(std::uint32_t* rows, std::size_t n) {
  if (n > 32) return std::sort(rows, rows + n);
  for (std::size_t t = 1; t < n; ++t)
    for (std::size_t u = t; u > 0 && rows[u - 1] > rows[u]; --u) std::swap(rows[u - 1], rows[u]);
}

// Lands the reach in the span lo2 .. hi2 - 1 of board row r of the next frontier: less the '#'
// cells, it joins the closed board, the masks name the words that hold it, its cells are
// added to count and the span is trimmed to the words kept. False when none is kept (hi2 0).
// wide: Land4 may take four words a step.
template <bool Hw>
[[gnu::always_inline]] inline bool LandRow(std::size_t r, std::size_t wd, bool masked,
                                           [[maybe_unused]] bool wide, std::int64_t& count) {
  const std::size_t lo = lo2[r], hi = hi2[r];
  Word* __restrict next = c2 + r * wd;
  Word* __restrict closed = a + r * wd;
  const Word* __restrict hash = a + R * wd + r * wd;
  Mask* __restrict mask = m2 + r * Wm;
  Word any = 0;
  Mask held = 0;  // the mask word at hand, written out at its last word and the span's end
  std::size_t w = lo;
#if RAYHOP_AVX2
  if (wide && w + 4 <= hi) w = Land4(next, closed, hash, mask, w, hi, masked, count, any, held);
#endif
  for (; w < hi; ++w) {
    Word x = next[w] & ~hash[w];
    next[w] = x;
    closed[w] |= x;
    count += Bits<Hw>(x);
    any |= x;
    held |= Mask(x != 0) << w % 32;
    if (masked && w % 32 == 31) mask[w / 32] = held, held = 0;
  }
  if (masked && hi % 32) mask[hi / 32] = held;
  if (!any) {
    hi2[r] = 0;
    return false;
  }
  std::size_t first = lo, last = hi;  // the span's ends, from the words kept: mostly at hand
  while (!next[first]) ++first;
  while (!next[last - 1]) --last;
  lo2[r] = std::uint32_t(first), hi2[r] = std::uint32_t(last);
  return true;
}

// The current frontier is done with: its spans are cleared through local copies, which its
// stores cannot change (on a crowded map its spans cost as much as the landing).
[[gnu::always_inline]] inline void Clear(std::size_t wd) {
  Word* const done = c1;
  std::uint32_t *const los = lo1, *const his = hi1;
  const std::uint32_t* const rows = rows1;
  for (std::size_t k = 0, nr = nrows1; k < nr; ++k) {
    const std::size_t r = rows[k];
    std::fill(done + r * wd + los[r], done + r * wd + his[r], Word(0));
    his[r] = 0;
  }
}

// Ends a level: the current frontier is cleared; the next one is the reach (never a closed cell)
// less the '#' cells; it joins the closed board, and its rows' masks name the words that hold it;
// the rows that keep cells become rows1 in order, in place of the old. True when a cell of the
// last row is landed on. Cost: the words reached at this level.
template <bool Hw>
[[gnu::always_inline]] inline bool Land() {
  // Local copies: a store through a board could alias the globals.
  const std::size_t wd = Wd, nt = ntouched, lastRow = T ? R : R - 1;
  Clear(wd);
  // The rows reached, in order, in rows1's room: the sweep down listed its rows in order and the
  // sweep up its own after them the other way round; the few listed before the sweeps are sorted
  // and merged in from the end.
  std::uint32_t* const merged = rows1;
  const std::size_t early = nfirst;
  std::merge(touched + early, touched + ndown, std::reverse_iterator(touched + nt),
             std::reverse_iterator(touched + ndown), merged);
  if (early) {
    SortRows(touched, early);
    for (std::size_t u = nt - early, v = early, at = nt; v > 0;)
      merged[--at] = u > 0 && merged[u - 1] > touched[v - 1] ? merged[--u] : touched[--v];
  }
  const bool masked = Masked;
#if RAYHOP_AVX2
  const bool wide = __builtin_cpu_supports("avx2");
#else
  const bool wide = false;
#endif
  const Word top = T ? Word(1) << (C - 1) % 64 : ~Word(0);
  std::size_t kept = 0;
  std::int64_t count = 0;
  for (std::size_t t = 0; t < nt; ++t) {
    const std::size_t r = merged[t];
    if (!LandRow<Hw>(r, wd, masked, wide, count)) continue;
    merged[kept++] = std::uint32_t(r);
    if (r == lastRow || (T && hi2[r] == wd && (c2[r * wd + wd - 1] & top))) return true;
  }
  L = count;
  std::swap(c1, c2), std::swap(m1, m2), std::swap(lo1, lo2), std::swap(hi1, hi2);
  nrows1 = kept;
  ntouched = 0;
  return false;
}

#if RAYHOP_AVX2
// A step of the band's sweeps from board row r to row to, K blocks of four words from the band's
// first word (f, closed and next start there), the same sums as in Reach: sl, sd and sr, the
// reaches into row r, become those into row to, held in registers.
template <int K>
[[gnu::target("avx2"), gnu::always_inline]] inline void BandStep(const Word* f, const Word* closed,
                                                                 Word* next, std::size_t wd,
                                                                 std::size_t r, std::size_t to,
                                                                 __m256i* sl, __m256i* sd,
                                                                 __m256i* sr) {
  const __m256i zero = _mm256_setzero_si256();
  __m256i xl[K], xr[K];
  for (int j = 0; j < K; ++j) {
    const __m256i f4 = Load4(f + r * wd + 4 * j);
    xl[j] = _mm256_or_si256(sl[j], f4), xr[j] = _mm256_or_si256(sr[j], f4);
    sd[j] = _mm256_or_si256(sd[j], f4);
  }
  for (int j = 0; j < K; ++j) {
    const __m256i b4 = Load4(closed + to * wd + 4 * j);
    // xr of the words below these four and xl of those above, across the blocks.
    const __m256i left =
        _mm256_alignr_epi8(xr[j], _mm256_permute2x128_si256(j ? xr[j - 1] : zero, xr[j], 0x21), 8);
    const __m256i right = _mm256_alignr_epi8(
        _mm256_permute2x128_si256(xl[j], j + 1 < K ? xl[j + 1] : zero, 0x21), xl[j], 8);
    sd[j] = _mm256_andnot_si256(b4, sd[j]);
    sl[j] = _mm256_andnot_si256(
        b4, _mm256_or_si256(_mm256_srli_epi64(xl[j], 1), _mm256_slli_epi64(right, 63)));
    sr[j] = _mm256_andnot_si256(
        b4, _mm256_or_si256(_mm256_slli_epi64(xr[j], 1), _mm256_srli_epi64(left, 63)));
    Word* const out = next + to * wd + 4 * j;
    Store4(out, _mm256_or_si256(Load4(out), _mm256_or_si256(sd[j], _mm256_or_si256(sl[j], sr[j]))));
  }
}

// The band's two sweeps over K blocks of four words from word lo of every board row
// (lo + 4K <= Wd); the frontier's rows run from first to last.
template <int K>
[[gnu::target("avx2")]] void SweepBand(std::size_t lo, std::size_t first, std::size_t last) {
  const std::size_t wd = Wd, rows = R;  // local copies: a store could alias the globals
  const Word* const f = c1 + lo;
  const Word* const closed = a + lo;
  Word* const next = c2 + lo;
  __m256i sl[K], sd[K], sr[K];
  for (int j = 0; j < K; ++j) sl[j] = sd[j] = sr[j] = _mm256_setzero_si256();
  for (std::size_t r = first; r + 1 < rows; ++r)
    BandStep<K>(f, closed, next, wd, r, r + 1, sl, sd, sr);
  for (int j = 0; j < K; ++j) sl[j] = sd[j] = sr[j] = _mm256_setzero_si256();
  for (std::size_t r = last; r > 0; --r) BandStep<K>(f, closed, next, wd, r, r - 1, sl, sd, sr);
}
#endif

#if RAYHOP_AVX2
// The band's landing, as LandRow's, over K blocks of four words from word at of every board row
// (at + 4K <= Wd): the words kept and their cells come from the blocks at once, the masks are
// left stale (Order writes them, should a sweep follow). Rows whose fills ran past the blocks
// take LandRow. kept and count as Band keeps them; true when a cell of the last row is landed
// on.
template <int K>
[[gnu::target("avx2,popcnt")]] bool LandBand(std::size_t at, std::size_t& kept,
                                             std::int64_t& count) {
  // Local copies: a store through a board could alias the globals.
  const std::size_t wd = Wd, rows = R, end = at + 4 * K;
  const bool masked = Masked;
  const Word top = Word(1) << (C - 1) % 64;
  std::uint32_t *const los = lo2, *const his = hi2, *const list = rows1;
  Word* const next = c2;
  Word* const closed = a;
  const Word* const hash = a + rows * wd;
  const __m256i zero = _mm256_setzero_si256();
  std::int64_t cells = count;
  std::size_t k = kept;
  for (std::size_t r = 0; r < rows; ++r) {
    if (los[r] < at || his[r] > end) {
      if (!LandRow<true>(r, wd, masked, true, cells)) continue;
    } else {
      unsigned held = 0;  // a bit a word of the blocks
      for (int j = 0; j < K; ++j) {
        const std::size_t w = r * wd + at + 4 * j;
        const __m256i x = _mm256_andnot_si256(Load4(hash + w), Load4(next + w));
        Store4(next + w, x);
        Store4(closed + w, _mm256_or_si256(Load4(closed + w), x));
        const unsigned empty =
            unsigned(_mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpeq_epi64(x, zero))));
        held |= (~empty & 15) << 4 * j;
        for (int i = 0; i < 4; ++i) cells += std::popcount(next[w + i]);
      }
      if (!held) {
        his[r] = 0;
        continue;
      }
      const std::size_t first = at + std::countr_zero(held),
                        last = at + 32 - std::countl_zero(held);
      los[r] = std::uint32_t(first), his[r] = std::uint32_t(last);
    }
    list[k++] = std::uint32_t(r);
    if (his[r] == wd && (next[r * wd + wd - 1] & top)) return true;
  }
  count = cells, kept = k;
  return false;
}
#endif

// The frontier's words, lo .. hi - 1 over all its rows together, when a level may go as a band:
// along the columns, with no reach marked before the sweeps, within RAYHOP_BAND words and over
// RAYHOP_BANDROWS 64ths of the rows.
bool Banded(std::size_t& lo, std::size_t& hi) {
  if (!T || ntouched || nrows1 * 64 < R * std::size_t(RAYHOP_BANDROWS)) return false;
  lo = Wd, hi = 0;
  for (std::size_t k = 0; k < nrows1; ++k)
    lo = std::min<std::size_t>(lo, lo1[rows1[k]]), hi = std::max<std::size_t>(hi, hi1[rows1[k]]);
  return hi - lo <= std::size_t(RAYHOP_BAND);
}

// A level along the columns over the same words of every board row, the frontier's lo .. hi - 1
// and the words a slide across all the rows shifts into: the sweeps' steps visit the band's
// words whole, with no span to trim or list to keep, and the landing goes over every row at
// once. Cost: the band's words in every row, and the runs of the fills past them. True when a
// cell of the last row is landed on.
template <bool Hw>
[[gnu::always_inline]] inline bool Band(std::size_t lo, std::size_t hi) {
  // Local copies: a store through a board could alias the globals.
  const std::size_t wd = Wd, rows = R, pad = (rows + 62) / 64, nf = nrows1;
  lo = lo > pad ? lo - pad : 0, hi = std::min(hi + pad, wd);
  Word *const sl = S, *const sd = S + wd, *const sr = S + 2 * wd;  // left empty, as found
  const Word* const f = c1;
  const Word* const closed = a;
  Word* const next = c2;
  const std::size_t first = rows1[0], last = rows1[nf - 1];
  // Blocks of four words, held in registers, where the processor has them and the row has room.
#if RAYHOP_AVX2
  std::size_t blocks = (hi - lo + 3) / 4;
  if (blocks < RAYHOP_BLOCKS && 4 * std::size_t(RAYHOP_BLOCKS) <= wd) blocks = RAYHOP_BLOCKS;
  const bool wide = blocks <= 3 && 4 * blocks <= wd && __builtin_cpu_supports("avx2");
  const std::size_t at = wide ? std::min(lo, wd - 4 * blocks) : 0;
  if (wide)
    blocks == 1   ? SweepBand<1>(at, first, last)
    : blocks == 2 ? SweepBand<2>(at, first, last)
                  : SweepBand<3>(at, first, last);
#else
  const bool wide = false;
#endif
  if (!wide) {
    auto empty = [&] {  // the reaches left after a sweep
      for (Word* x : {sl, sd, sr}) std::fill(x + lo, x + hi, Word(0));
    };
    for (std::size_t r = first; r + 1 < rows; ++r)
      Reach(sl, sd, sr, f + r * wd, closed + (r + 1) * wd, next + (r + 1) * wd, lo, hi, 0);
    empty();
    for (std::size_t r = last; r > 0; --r)
      Reach(sl, sd, sr, f + r * wd, closed + (r - 1) * wd, next + (r - 1) * wd, lo, hi, 0);
    empty();
  }
  std::uint32_t *const los = lo2, *const his = hi2;
  for (std::size_t r = 0; r < rows; ++r) los[r] = std::uint32_t(lo), his[r] = std::uint32_t(hi);
  for (std::size_t k = 0; k < nf; ++k) {  // the fills, whose runs may go on past the band
    const std::size_t r = rows1[k];
    const auto [flo, fhi] = FillRow(r);
    if (flo < fhi)
      los[r] = std::min(los[r], std::uint32_t(flo)), his[r] = std::max(his[r], std::uint32_t(fhi));
  }
  Clear(wd);
  std::size_t kept = 0;
  std::int64_t count = 0;
#if RAYHOP_AVX2
  if (wide) {
    if (blocks == 1   ? LandBand<1>(at, kept, count)
        : blocks == 2 ? LandBand<2>(at, kept, count)
                      : LandBand<3>(at, kept, count))
      return true;
    Stale = Masked;
  }
#endif
  if (!wide) {
    const bool masked = Masked;
    const Word top = Word(1) << (C - 1) % 64;
    for (std::size_t r = 0; r < rows; ++r) {
      if (!LandRow<Hw>(r, wd, masked, false, count)) continue;
      rows1[kept++] = std::uint32_t(r);
      if (his[r] == wd && (next[r * wd + wd - 1] & top)) return true;
    }
  }
  L = count;
  std::swap(c1, c2), std::swap(m1, m2), std::swap(lo1, lo2), std::swap(hi1, hi2);
  nrows1 = kept;
  return false;
}

// Widens the span of board row r of c1 to words lo .. hi - 1; a new row joins rows1, out of
// order until Order.
[[gnu::always_inline]] inline void Widen(std::size_t r, std::size_t lo, std::size_t hi) {
  if (!hi1[r]) {
    lo1[r] = std::uint32_t(lo), hi1[r] = std::uint32_t(hi);
    rows1[nrows1++] = std::uint32_t(r);
  } else {
    lo1[r] = std::min(lo1[r], std::uint32_t(lo));
    hi1[r] = std::max(hi1[r], std::uint32_t(hi));
  }
}

// Adds the frontier cells x to word w of board row r of c1.
[[gnu::always_inline]] inline void Board(std::size_t r, std::size_t w, Word x) {
  c1[r * Wd + w] |= x;
  Widen(r, w, w + 1);
}

// Finishes a frontier that Board built in c1 for the sweeps: its rows in order and, for the
// fills, its rows' masks. Cost: the spans' words.
void Order() {
  SortRows(rows1, nrows1);
  Stale = false;
  if (!Masked) return;
  for (std::size_t k = 0; k < nrows1; ++k) {
    const std::size_t r = rows1[k], lo = lo1[r], hi = hi1[r];
    Mask* const mask = m1 + r * Wm;
    for (std::size_t q = lo / 32; q <= (hi - 1) / 32; ++q) mask[q] = 0;
    for (std::size_t w = lo; w < hi; ++w) mask[w / 32] |= Mask(c1[r * Wd + w] != 0) << w % 32;
  }
}

// Moves a frontier of few cells from c1 into the list, leaving c1 empty; false when it has more
// than RAYHOP_LIST cells or Few words (it stays). Cost: the frontier's words.
bool ToList() {
  if (K > RAYHOP_LIST) return false;
  std::size_t kept = 0;
  for (std::size_t k = 0; k < nrows1; ++k) {
    const std::size_t r = rows1[k];
    for (std::size_t w = lo1[r]; w < hi1[r]; ++w)
      if (const Word x = c1[r * Wd + w]) {
        if (kept == Few) return false;
        F1[kept++] = {std::uint32_t(r), std::uint32_t(w), x};
      }
  }
  for (std::size_t k = 0; k < kept; ++k) c1[F1[k].r * Wd + F1[k].w] = 0;
  for (std::size_t k = 0; k < nrows1; ++k) hi1[rows1[k]] = 0;
  nrows1 = 0, nf1 = kept;
  return true;
}

// A level slid from the list gave up: the list's cells go back into c1 for the sweeps, and the
// reach marked so far gets the sweeps' bookkeeping.
void ToBoard() {
  for (std::size_t k = 0; k < nf1; ++k) Board(F1[k].r, F1[k].w, F1[k].x);
  Order();
  for (std::size_t k = 0; k < nruns; ++k)
    Span(runs[k].r, runs[k].lo - runs[k].r * Wd, runs[k].hi - runs[k].r * Wd);
  nf1 = nruns = 0;
}

// The next frontier of a level slid from the list outgrew F2 (holding its first words) or has
// more than RAYHOP_LIST cells: it goes into c1 for the sweeps, beside the words put there.
void Spill(std::size_t kept) {
  for (std::size_t t = 0; t < kept; ++t) Board(F2[t].r, F2[t].w, F2[t].x);
  const std::size_t wd = Wd, nr = nruns;  // local copies: a store could alias the globals
  const Word* const f = c1;
  for (std::size_t k = 0; k < nr; ++k) {  // a run's span, trimmed to the words that hold cells
    const std::size_t r = runs[k].r;
    std::size_t lo = runs[k].lo, hi = runs[k].hi;
    while (lo < hi && !f[lo]) ++lo;
    while (hi > lo && !f[hi - 1]) --hi;
    if (lo < hi) Widen(r, lo - r * wd, hi - r * wd);
  }
  Order();
}

// Ends a level slid from the list, as Land over the runs marked: the reach less the '#' cells and
// the closed cells joins the closed board, and c2 is cleared as it is read (a word marked
// twice is taken once). The next frontier goes into F2 while it fits, then into c1 for the
// sweeps. True when a cell of the last row is landed on. Cost: the words marked.
template <bool Hw>
[[gnu::always_inline]] inline bool LandRuns() {
  // Local copies: a store through a board could alias the globals.
  const std::size_t wd = Wd, nr = nruns, lastRow = T ? R : R - 1, lastWord = T ? wd - 1 : wd;
  const Word top = Word(1) << (C - 1) % 64;  // a last-row cell, in the last word (along columns)
  Word* const next = c2;
  Word* const closed = a;
  const Word* const hash = a + R * wd;
  Word* const spill = c1;
  Held* const f = F2;
  std::size_t kept = 0;
  bool full = false;  // words went into c1: F2 had no room, or the cells outgrew the list
  std::int64_t count = 0;
  for (std::size_t k = 0; k < nr; ++k) {
    const std::size_t r = runs[k].r, base = r * wd;
    for (std::size_t at = runs[k].lo; at < runs[k].hi; ++at) {
      const Word x = next[at] & ~(hash[at] | closed[at]);
      next[at] = 0;
      if (!x) continue;
      closed[at] |= x;
      count += Bits<Hw>(x);
      if (r == lastRow || (at - base == lastWord && (x & top))) return true;
      if (kept < Few && count <= RAYHOP_LIST)
        f[kept++] = {std::uint32_t(r), std::uint32_t(at - base), x};
      else
        spill[at] = x, full = true;
    }
  }
  L = count;
  Listed = !full && count <= RAYHOP_LIST;
  if (Listed)
    std::swap(F1, F2), nf1 = kept;
  else
    Spill(kept), nf1 = 0;
  nruns = 0;
  return false;
}

// Ends a level slid from the list (slid) or swept; runs a level as a band. Each is a function of
// its own: the short one, taken a level in a corridor, keeps a short entry.
#if defined(RAYHOP_NO_SIMD)
bool Ends(bool slid) { return slid ? LandRuns<false>() : Land<false>(); }
bool Bands(std::size_t lo, std::size_t hi) { return Band<false>(lo, hi); }
#elif defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
[[gnu::target("popcnt")]] bool LandCounting() { return Land<true>(); }
[[gnu::target("popcnt")]] bool LandRunsCounting() { return LandRuns<true>(); }
[[gnu::target("popcnt")]] bool BandCounting(std::size_t lo, std::size_t hi) {
  return Band<true>(lo, hi);
}
[[gnu::noinline]] bool LandShifting() { return Land<false>(); }
[[gnu::noinline]] bool LandRunsShifting() { return LandRuns<false>(); }
[[gnu::noinline]] bool BandShifting(std::size_t lo, std::size_t hi) { return Band<false>(lo, hi); }
// The check reads a word the runtime fills before main; a guarded static would need the C++
// runtime library loaded at start, which costs more than the whole search on a small map.
bool Ends(bool slid) {
  if (__builtin_cpu_supports("popcnt")) return slid ? LandRunsCounting() : LandCounting();
  return slid ? LandRunsShifting() : LandShifting();
}
bool Bands(std::size_t lo, std::size_t hi) {
  return __builtin_cpu_supports("popcnt") ? BandCounting(lo, hi) : BandShifting(lo, hi);
}
#else
bool Ends(bool slid) { return slid ? LandRuns<true>() : Land<true>(); }
bool Bands(std::size_t lo, std::size_t hi) { return Band<true>(lo, hi); }
#endif

// Level by level from the whole first row (level 0) until a cell of the last row is landed on:
// returns 1 with the level in V, or 0 when no cell is left to expand. Seeds are not reached:
// a first-row cell may still be landed on later. Kept out of line, so that the profile names it.
[[gnu::noinline]] int Lee() {
  if (!a) return 0;  // no row or no column: nothing to seed
  if (T) {           // the first row is bit 0 of every board row
    for (std::size_t r = 0; r < R; ++r)
      c1[r * Wd] = 1, lo1[r] = 0, hi1[r] = 1, rows1[r] = std::uint32_t(r);
    if (Masked)
      for (std::size_t r = 0; r < R; ++r) m1[r * Wm] = 1;
    nrows1 = R;
  } else {
    std::fill(c1, c1 + Wd, ~Word(0));
    c1[Wd - 1] = Last;
    std::fill(m1, m1 + Wm, ~Mask(0));
    if (Masked && Wd % 32) m1[Wm - 1] = (Mask(1) << Wd % 32) - 1;
    lo1[0] = 0, hi1[0] = std::uint32_t(Wd), rows1[0] = 0;
    nrows1 = 1;
  }
  K = n;
  V = -1;
  Listed = ToList();
  while (K > 0) {
    ++V;
    if (Listed && Slides()) {  // a frontier of few cells (mazes, corridors), a cell at a time
      if (Ends(true)) return 1;
      K = L;
      continue;
    }
    if (Listed) ToBoard(), Listed = false;
    std::size_t lo, hi;
    if (Banded(lo, hi)) {  // a tall map's frontier over few words of each row
      if (Bands(lo, hi)) return 1;
    } else {
      if (Stale) Order();
      nfirst = ntouched;
      Sweep(1);
      ndown = ntouched;
      Sweep(-1);
      if (Ends(false)) return 1;
    }
    K = L;
    Listed = ToList();
  }
  return 0;
}

// ---- Writer ----

const char* const Out = "asteroid.out";

// Whether two names are one file, through any links: one device and file number. False when
// either is missing.
bool SameFile(const char* x, const char* y) {
#ifdef _WIN32
  std::error_code e;
  return std::filesystem::equivalent(x, y, e);
#else
  struct stat s, t;
  return stat(x, &s) == 0 && stat(y, &t) == 0 && s.st_dev == t.st_dev && s.st_ino == t.st_ino;
#endif
}

bool Done;  // main got through: the run's status is 0

#ifdef RAYHOP_PROFILE
// Why the profile must not go to "gmon.out", or null. Into a FIFO the runtime would wait for a
// reader for ever, a device is no place for it, and through another name of the answer or
// the map it would replace them. A symbolic link the runtime refuses itself (glibc follows none),
// and Windows has no FIFO or device by that name.
const char* Unfit() {
#ifndef _WIN32
  struct stat s;
  if (lstat("gmon.out", &s) != 0 || S_ISLNK(s.st_mode)) return nullptr;
  if (S_ISFIFO(s.st_mode)) return "is a FIFO";
  if (S_ISCHR(s.st_mode) || S_ISBLK(s.st_mode)) return "is a device";
  if (!S_ISREG(s.st_mode)) return "is not a regular file";
#endif
  if (SameFile("gmon.out", Out)) return "is the same file as asteroid.out";
  if (SameFile("gmon.out", In)) return "is the same file as asteroid07.in";
  return nullptr;
}

// Runs at every exit, before the profiling runtime's own handler, which was registered before
// main. Where "gmon.out" is unfit, the run ends here with _Exit, which skips that handler, so
// no profile is written; nothing else is lost, as the program's files are plain descriptors
// with nothing buffered. The status stays the run's: 1 for a refusal, 0 once main got through.
void Profile() {
  if (const char* why = Unfit()) {
    std::fprintf(stderr, "rayhop: gmon.out: %s; profile not written\n", why);
    std::_Exit(Done ? 0 : 1);
  }
}
#endif

// Creates "asteroid.out", runs the search once and writes the level and a line end, or
// "NO SOLUTION" with nothing after it. Windows text files end their lines with "\r\n".
// Refused when asteroid.out is the map under another name (a link): creating it would empty
// the map.
void Write() {
  if (SameFile(In, Out)) Fail(false, "is the same file as asteroid07.in", Out);
  errno = 0;
#ifdef _WIN32
  int out = _open(Out, _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
  const char* const eol = "\r\n";
#else
  int out = open(Out, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  const char* const eol = "\n";
#endif
  if (out < 0) Fail(false, std::strerror(errno), Out);
  char text[32];
  const std::size_t size = Lee() ? std::snprintf(text, sizeof text, "%d%s", V, eol)
                                 : std::snprintf(text, sizeof text, "NO SOLUTION");
  for (std::size_t done = 0; done < size;) {
#ifdef _WIN32
    int put = _write(out, text + done, unsigned(size - done));
#else
    ssize_t put = write(out, text + done, size - done);
#endif
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {  // no part of an answer is left behind
      const int e = put < 0 ? errno : ENOSPC;
#ifdef _WIN32
      (void)_chsize(out, 0);
#else
      (void)!ftruncate(out, 0);
#endif
      Fail(false, std::strerror(e), Out);
    }
    done += std::size_t(put);
  }
  // A write error found only at close (a full disk behind a network file system): the answer is
  // emptied again, by name, so that a failed run leaves no answer behind.
#ifdef _WIN32
  if (_close(out) != 0) {
    const int e = errno;
    if (int again = _open(Out, _O_WRONLY | _O_TRUNC | _O_BINARY); again >= 0) _close(again);
    Fail(false, std::strerror(e), Out);
  }
#else
  if (close(out) != 0) {
    const int e = errno;
    (void)!truncate(Out, 0);
    Fail(false, std::strerror(e), Out);
  }
#endif
}

// A standard descriptor closed at start would be taken by the first file opened, and a
// diagnostic would then land in it: the null device takes its place or, on a system without one,
// the root folder, which no read or write gets through. A file-size limit is to
// fail the write with its reason, and a closed pipe the diagnostic, not to kill the run. On Windows
// the C runtime keeps descriptors 0 to 2 for the standard streams even without a console, so no
// file takes them, and there is no such signal.
void Guard() {
#ifdef RAYHOP_PROFILE
  std::atexit(Profile);  // first, so that every exit looks at gmon.out
#endif
#ifndef _WIN32
  for (int k = 0; k < 3; ++k)
    if (fcntl(k, F_GETFD) < 0 && errno == EBADF && open("/dev/null", O_RDWR) != k &&
        open("/", O_RDONLY) != k)
      std::exit(1);
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);  // a diagnostic to a pipe nobody reads: still exit status 1
#endif
}

int main() {
  Guard();
  Read();
  Write();
  Done = true;
  return 0;
}
