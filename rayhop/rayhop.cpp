// rayhop: fewest straight slides from the first row of a map to its last.
// Reads "asteroid07.in" in the working directory and writes "asteroid.out" (formats in
// README.md). A slide runs in one of eight directions over open cells, any of which it may land
// on; '1' blocks. The answer is the level, one less than the number of slides, at which a cell
// of the last row is first landed on, or "NO SOLUTION".
// Boards, a bit a cell, R rows of Wd words: `a` the closed cells ('1' and landed: slides stop
// there), St the input's '#' cells (never landed on), c1 the frontier and c2 the reach of the
// level at hand. A tall map under RAYHOP_TALL columns is laid out along its columns (board row
// j, bit i is cell (i, j)): the eight directions map onto themselves.
// A level runs one of these ways, chosen by Choose from what the last level of each way cost:
//   way     takes                              costs                          functions
//   chains  thin levels: few frontier words    each frontier word's chains:   Chains, Fan, Ray,
//                                              a step a row for a side's      Along
//                                              three while in their word,
//                                              then each alone; a word along
//                                              the row
//   spans   fat levels                         the rows the reach crosses,    Sweep, Reach, Fill
//                                              over their spans of words
//   band    fat levels along the columns, the  every board row, a few lanes   Band, Fill
//           frontier within a few lanes
// The frontier is held in the form its level's way needs (Give: its words, or its rows in order
// with spans and masks). Every way marks the reach in c2, and End lands it as the next frontier.
// Every way keeps: a slide passes any open cell and stops at a '1', the edge or a cell landed
// before this level (which slides the same way itself), so the reach holds no closed cell; '#'
// cells are never landed on; first-row cells slide at level 0 but are reached only once landed
// on; a last-row cell reached answers at once (Final, Mark), and so does a slide straight down
// into the open rows the file did not hold (Deep). A chain's marks are reach whatever follows, so
// a level whose chains overrun their budget goes on as spans over the same marks.
// Memory: every board is reserved by Read, before "asteroid.out" is opened, and is touched only
// where the search goes (in huge pages where the file holds the map: Huge); the search
// allocates nothing. The input is read in blocks.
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
#include <iterator>
#include <type_traits>
#ifdef _WIN32
#include <io.h>  // the C runtime's descriptor calls carry a leading underscore here

#include <filesystem>  // file identity: the C runtime's stat gives no file numbers here
#else
#include <unistd.h>
#endif
#ifdef __linux__
#include <sys/mman.h>  // huge pages for the boards (Huge)
#endif
#if defined(__SSE2__) && !defined(RAYHOP_NO_SIMD)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__) && !defined(_WIN32)
#include <immintrin.h>
#endif

// ---- Tuning ----
// What each value does in a normal build; tests/CMakeLists.txt says what the test builds force.
#ifndef RAYHOP_LAYOUT  // 0: by the map's shape; 1: along the rows; 2: along the columns, where
                       // that costs little more memory (Reserve)
#define RAYHOP_LAYOUT 0
#endif
#ifndef RAYHOP_TALL  // maps taller than wide and narrower than this go along their columns
#define RAYHOP_TALL 32
#endif
#ifndef RAYHOP_WAY  // 0: each level's way by cost; 1: chains; 2: spans or band; 3: at random
#define RAYHOP_WAY 0
#endif
// Costs, in units of about a nanosecond: a step of a chain (a row of a side's three, or a word
// along a row); a word a sweep visits; a row a sweep visits (its bookkeeping); a frontier word
// of a swept level (its fill, landing and clearing); a swept level's own (the rows' order and
// merge); a frontier word's chains before any level measured them.
#ifndef RAYHOP_STEP
#define RAYHOP_STEP 10
#endif
#ifndef RAYHOP_WORD
#define RAYHOP_WORD 2
#endif
#ifndef RAYHOP_ROW
#define RAYHOP_ROW 21
#endif
#ifndef RAYHOP_FRONT
#define RAYHOP_FRONT 15
#endif
#ifndef RAYHOP_LEVEL
#define RAYHOP_LEVEL 100
#endif
#ifndef RAYHOP_CHAIN
#define RAYHOP_CHAIN 100
#endif
// A level's chains hand over to the sweeps once their cost passes this many times the sweeps'
// estimate (and RAYHOP_SLACK), so that no level costs much more than its cheaper way.
#ifndef RAYHOP_OVERRUN
#define RAYHOP_OVERRUN 2
#endif
#ifndef RAYHOP_SLACK
#define RAYHOP_SLACK 1024
#endif
// The chains' cost is measured only where they run: after this many levels swept in a row, the
// chains try one within half the sweeps' estimate, and wait twice as long after each try that
// hands over, up to RAYHOP_PATIENT levels.
#ifndef RAYHOP_PROBE
#define RAYHOP_PROBE 8
#endif
#ifndef RAYHOP_PATIENT
#define RAYHOP_PATIENT 64
#endif
// Levels along the columns go as a band when their frontier lies in this many 64ths of the board
// rows or more, within this many lanes.
#ifndef RAYHOP_BANDROWS
#define RAYHOP_BANDROWS 32
#endif
#ifndef RAYHOP_BAND
#define RAYHOP_BAND 3
#endif
static_assert(RAYHOP_BAND <= 3, "bands of one to three lanes are built");
#ifndef RAYHOP_CROWD  // a row fills a lane at a time when one word in this many of its span holds
                      // cells
#define RAYHOP_CROWD 4
#endif
#ifndef RAYHOP_NARROW  // boards of at most this many words a row keep no masks for the fills
#define RAYHOP_NARROW 2
#endif
#ifndef RAYHOP_LANES  // 0: the processor's widest lanes; 1: a word; 2: 16 bytes
#define RAYHOP_LANES 0
#endif
#ifndef RAYHOP_PICK  // 1 (test builds): the layout, the masks and the lanes picked at random by
                     // the map's size, in place of RAYHOP_LAYOUT, RAYHOP_NARROW and RAYHOP_LANES
#define RAYHOP_PICK 0
#endif
#ifndef RAYHOP_AHEAD  // the chains and the landing fetch the words of the frontier word this
                      // many ahead in their list
#define RAYHOP_AHEAD 8
#endif
#ifndef RAYHOP_HUGE  // 1: the boards of a map the file holds in huge pages, where the system has
                     // them; 0: in the system's usual pages
#define RAYHOP_HUGE 1
#endif
#ifndef RAYHOP_BLOCK  // bytes the reader takes at a time
#define RAYHOP_BLOCK (1 << 18)
#endif
// 32-byte lanes where the processor has them (checked at run time): not on Windows, whose stack
// gcc does not align for them.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(_WIN32) && RAYHOP_LANES == 0
#define RAYHOP_QUAD 1
#else
#define RAYHOP_QUAD 0
#endif

// ---- State ----

using Word = std::uint64_t;
using Mask = std::uint32_t;  // a bit a word of a board row
int m, n;                    // rows, columns, as the input has them
int V;                       // level being expanded; the answer on success
// The map's geometry, 32-bit so that a store through a board cannot alias it.
bool T;                // boards laid out along the columns: board row j, bit i is cell (i, j)
std::uint32_t R;       // board rows
std::uint32_t C;       // cells in a board row
std::uint32_t Wd;      // words in a board row
std::uint32_t Wm;      // mask words in a board row (none when not Masked)
bool Masked;           // rows of more than RAYHOP_NARROW words keep masks for the fills
std::uint64_t Picked;  // RAYHOP_PICK: random bits from the map's size, the same on every run
Word Last;             // the bits of a row's last word that are cells
Word Top;              // the bit of a board row's last word that is in the map's last row (T)
std::uint32_t Tail;    // the first map row the file did not hold: it and all below are open
// The boards.
Word* a;      // the closed cells: '1' cells and cells landed so far
Word* St;     // the stamped cells: the input's '#' (the reach never holds a landed cell)
bool Hashed;  // St holds a cell
Word* S;      // the sweep's reach into the row at hand, three rows: by dj + 1
// The frontier, c1: its cells, and beside its board the forms that Form names, for the way its
// level takes: its words as indices into c1 (f1), and its rows in order (rows1) with each row's
// span of words lo1 .. hi1 - 1 (hi1 0: none) and its masks m1 (a bit a word, where Masked).
Word* c1;
std::int64_t K;  // cells
std::uint32_t *f1, nf1;
std::uint32_t *rows1, nrows1, *lo1, *hi1;
Mask* m1;
std::int64_t words1;  // words that hold cells
enum : unsigned { kWords = 1, kRows = 2 };
unsigned Form;  // which of the two forms the frontier holds, one or both
// The reach of the level at hand, c2, landed at its end as the next frontier, with what each
// way lists of it: the words the chains mark first (f2), the rows the sweeps reach (touched,
// the first nslid from chains that handed over, up to ndown the sweep down's) with their spans
// lo2 .. hi2 - 1. The masks m2 are written by the landing. Rows of one word share lo1 and lo2,
// always 0.
Word* c2;
std::int64_t L;  // cells landed
std::uint32_t *f2, nf2;
std::uint32_t *touched, ntouched, nslid, ndown, *lo2, *hi2;
Mask* m2;
// What the level at hand costs, and what the last level each way took cost, for Choose.
std::int64_t Spent;                                 // steps of the chains
std::int64_t Swept, Crossed;                        // words and rows the sweeps visited
std::int64_t PerChain = RAYHOP_CHAIN;               // the chains' cost a frontier word
std::int64_t PerWord = RAYHOP_WORD + RAYHOP_FRONT;  // the sweeps' cost a frontier word
std::int64_t Waited, Wait = RAYHOP_PROBE;  // levels swept since the chains last tried, and how many
bool Trying;                               // the level at hand tries the chains

// ---- Diagnostics ----

const char* const In = "asteroid07.in";
std::uint64_t tline, tcol;  // position of the token last started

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

// ---- Reader ----

int fd = -1;                      // the input, read a block at a time
unsigned char buf[RAYHOP_BLOCK];  // one block
std::size_t bp, bn;               // reading position and bytes held in buf
std::uint64_t off;                // file offset of buf[0]
bool ended;                       // the end of the file was met
std::uint64_t line = 1, bol;      // line of the reading position and file offset of its start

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

// The boards' sizes for the layout t (along the columns or not): 64-bit words and 32-bit
// slots, in 64 bits, as on a 32-bit system they may not fit a size_t. A board row of one word
// costs 60 bytes (four words and seven list slots).
void Sizes(bool t, std::uint64_t& words, std::uint64_t& slots) {
  const std::uint64_t rows = t ? n : m, wd = ((t ? m : n) + 63ull) / 64;
  const std::uint64_t board = rows * wd,
                      wm = RAYHOP_PICK || wd > RAYHOP_NARROW ? (wd + 31) / 32 : 0;
  words = 4 * board + 3 * wd;
  slots = (wd == 1 ? 5 : 6) * rows + 2 * rows * wm + 2 * board;
}

// Reserves every board for the layout t, zeroed: all cells open, nothing landed, and untouched
// until the search goes there. False when they do not fit in memory.
bool Boards(bool t) {
  T = t;
  R = T ? n : m;
  C = T ? m : n;
  Wd = (C + 63) / 64;
  Last = C % 64 ? (Word(1) << C % 64) - 1 : ~Word(0);
  Top = Word(1) << (C - 1) % 64;
  Masked = RAYHOP_PICK ? Picked >> 1 & 1 : Wd > std::uint32_t(RAYHOP_NARROW);
  Wm = RAYHOP_PICK || Masked ? (Wd + 31) / 32 : 0;
  std::uint64_t words, slots;
  Sizes(T, words, slots);
  if (words > SIZE_MAX / 8 || slots > SIZE_MAX / 4) return false;
  a = static_cast<Word*>(std::calloc(std::size_t(words), 8));
  auto* s = static_cast<std::uint32_t*>(std::calloc(std::size_t(slots), 4));
  if (!a || !s) {  // both or neither
    std::free(a), std::free(s);
    a = nullptr;
    return false;
  }
  const std::size_t board = std::size_t(R) * Wd, lists = Wd == 1 ? 5 : 6;
  St = a + board;
  c1 = St + board;
  c2 = c1 + board;
  S = c2 + board;
  // Rows of one word: lo2 is lo1, the sixth list not reserved.
  std::uint32_t** list[] = {&hi1, &hi2, &rows1, &touched, &lo1, &lo2};
  for (std::size_t k = 0; k < 6; ++k) *list[k] = s + std::min<std::size_t>(k, lists - 1) * R;
  m1 = s + lists * R;
  m2 = m1 + std::size_t(R) * Wm;
  f1 = m2 + std::size_t(R) * Wm;
  f2 = f1 + board;
  return true;
}

// The bytes of the boards for the layout t.
std::uint64_t Bytes(bool t) {
  std::uint64_t words, slots;
  Sizes(t, words, slots);
  return 8 * words + 4 * slots;
}

// Asks for the boards in huge pages, where the file holds as many bytes as the map has cells:
// the search touches most of such boards, and a fault for each small page costs about as much
// as a sweep over it. A bare claim keeps small pages, as it touches a few rows alone, and so do
// the lists, touched only in part.
void Huge() {
#if defined(__linux__) && defined(MADV_HUGEPAGE) && RAYHOP_HUGE
  struct stat st;
  if (fstat(fd, &st) || std::uint64_t(st.st_size) < std::uint64_t(m) * std::uint64_t(n)) return;
  std::uint64_t words, slots;
  Sizes(T, words, slots);
  const std::uintptr_t page = std::uintptr_t(1) << 21, at = std::uintptr_t(a);
  const std::uintptr_t lo = (at + page - 1) & ~(page - 1), hi = (at + 8 * words) & ~(page - 1);
  if (hi > lo) madvise(reinterpret_cast<void*>(lo), hi - lo, MADV_HUGEPAGE);  // a hint only
#endif
}

// Reserves every board the search needs, laid out by the map's shape: a wider map keeps its
// rows even under 64 columns, as along its columns every level would visit every board row.
// A test build's layout is taken where its boards need at most twice those and 64 MiB, so that
// it keeps the shipped build's memory bounds. hline and hcol are where the claim of m x n cells
// was read, for the diagnostic. Map limit: (m + 2) x (n + 1) + 1 below 2^32 - 1.
void Reserve(std::uint64_t hline, std::uint64_t hcol) {
  tline = hline, tcol = hcol;
  bool t = n < RAYHOP_TALL && m > n;
  Picked = (std::uint64_t(m) << 32 | unsigned(n)) * 0x9e3779b97f4a7c15;
  Picked ^= Picked >> 29, Picked *= 0xbf58476d1ce4e5b9, Picked ^= Picked >> 32;
  const bool want = RAYHOP_PICK ? Picked & 1 : RAYHOP_LAYOUT == 2;
  if ((RAYHOP_PICK || RAYHOP_LAYOUT) && Bytes(want) <= 2 * Bytes(t) + (1 << 26)) t = want;
  if ((std::uint64_t(m) + 2) * (std::uint64_t(n) + 1) + 1 >= UINT_MAX || !Boards(t))
    Fail(true, Say("%d x %d cells do not fit in memory", m, n));
  Huge();
}

// Sets the bits of cells j .. j + 63 of map row i from a mask: into the board b ('1' or '#').
// Along the rows a shift; along the columns a bit in each column's row.
[[gnu::always_inline]] inline void Put(Word* b, Word mask, std::size_t i, std::size_t j) {
  if (!mask) return;
  Hashed |= b == St;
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
[[gnu::always_inline]] inline __m128i Blanks(__m128i x) {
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
  Word* const hash = St;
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
        ends |= Word(unsigned(_mm_movemask_epi8(Blanks(x)))) << 16 * k;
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
      unsigned ends = _mm_movemask_epi8(Blanks(x));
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
    std::size_t i = 0;
    while (i < std::size_t(m) && Row(i)) ++i;
    Tail = std::uint32_t(i);
  }
#ifdef _WIN32
  _close(fd);
#else
  close(fd);
#endif
}

// ---- Kernels ----

constexpr int di[8] = {-1, -1, 0, 1, 1, 1, 0, -1};  // up, up-right, right, ... clockwise
constexpr int dj[8] = {0, 1, 1, 1, 0, -1, -1, -1};
// A sweep down takes the three directions with di 1, one up those with di -1, the fills
// within a row those with di 0; dj is the shift of a bit from one row to the next. Direction 4
// is straight down. The chains take the same eight, a direction each.
static_assert(di[3] + di[4] + di[5] == 3 && di[7] + di[0] + di[1] == -3 && !di[2] && !di[6] &&
              dj[3] == 1 && !dj[4] && dj[5] == -1 && dj[1] == 1 && !dj[0] && dj[7] == -1);

// A lane: a word, or two or four in a vector register. Each kernel is written once over it; the
// processor's lanes are chosen once, in Lee. The helpers of 32-byte lanes are always inlined
// into code built for them, so the calling convention that the warning is about never applies.
#pragma GCC diagnostic ignored "-Wpsabi"
typedef Word Pair __attribute__((vector_size(16)));
typedef Word Quad __attribute__((vector_size(32)));
template <class Lane>
constexpr std::size_t Width = sizeof(Lane) / sizeof(Word);

template <class Lane>
[[gnu::always_inline]] inline Lane Load(const Word* p) {
  Lane x;
  std::memcpy(&x, p, sizeof x);
  return x;
}
template <class Lane>
[[gnu::always_inline]] inline void Store(Word* p, const Lane& x) {
  std::memcpy(p, &x, sizeof x);
}
// The lane's words moved up by one: word k of the result is word k - 1 of x, word 0 the last
// word of below (the lane before x).
[[gnu::always_inline]] inline Word Up(Word, Word below) { return below; }
[[gnu::always_inline]] inline Pair Up(const Pair& x, const Pair& below) {
  return __builtin_shufflevector(below, x, 1, 2);
}
[[gnu::always_inline]] inline Quad Up(const Quad& x, const Quad& below) {
  return __builtin_shufflevector(below, x, 3, 4, 5, 6);
}
// The lane's words moved down by one: word k of the result is word k + 1 of x, the last word 0
// of above (the lane after x).
[[gnu::always_inline]] inline Word Down(Word, Word above) { return above; }
[[gnu::always_inline]] inline Pair Down(const Pair& x, const Pair& above) {
  return __builtin_shufflevector(x, above, 1, 2);
}
[[gnu::always_inline]] inline Quad Down(const Quad& x, const Quad& above) {
  return __builtin_shufflevector(x, above, 1, 2, 3, 4);
}
// Word k of the lane.
template <class Lane>
[[gnu::always_inline]] inline Word Part(const Lane& x, std::size_t k) {
  if constexpr (Width<Lane> == 1)
    return x;
  else
    return x[k];
}
template <class Lane>
[[gnu::always_inline]] inline Word High(const Lane& x) {  // the lane's last word
  return Part(x, Width<Lane> - 1);
}

// Cells in a word: the processor's instruction where the 32-byte path has it, else a few shifts,
// which beat a library call.
template <class Lane>
[[gnu::always_inline]] inline std::int64_t Cells(Word x) {
  if constexpr (Width<Lane> == 4) return std::popcount(x);
  x -= x >> 1 & 0x5555555555555555;
  x = (x & 0x3333333333333333) + (x >> 2 & 0x3333333333333333);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0f;
  return std::int64_t(x * 0x0101010101010101 >> 56);
}

// Asks for the cache line at p ahead of its use, where the compiler can.
[[gnu::always_inline]] inline void Fetch(const void* p) {
#ifdef __GNUC__
  __builtin_prefetch(p);
#else
  (void)p;
#endif
}

// The open cells of word w of a board row whose closed cells are b: not closed, and in the row.
[[gnu::always_inline]] inline Word Open(const Word* b, std::size_t w, std::size_t wd) {
  return ~b[w] & (w + 1 == wd ? Last : ~Word(0));
}

// True when reach x in word w of a board row, along the columns, passes map row tail or beyond
// to higher bits (tail SIZE_MAX: never).
[[gnu::always_inline]] inline bool Past(std::size_t w, Word x, std::size_t tail) {
  return 64 * w + 63 >= tail && x && 64 * w + 63 - std::countl_zero(x) >= tail;
}

// The reach into the next row, for a lane: xl, xd and xr are the reaches into this row with its
// frontier, left, straight and right; above is xl of the words after the lane, below xr of the
// words before it; shifted by dj, less the next row's closed cells (o the open ones), they become
// the reaches into the next row, sl, sd and sr.
template <class Lane>
[[gnu::always_inline]] inline void Pass(Lane& sl, Lane& sd, Lane& sr, const Lane& xl,
                                        const Lane& xd, const Lane& xr, const Lane& above,
                                        const Lane& below, const Lane& o) {
  sd = xd & o;
  sl = (xl >> 1 | above << 63) & o;
  sr = (xr << 1 | below >> 63) & o;
}

// Pass at word w, in place on S's rows sl, sd and sr, with the row's frontier f and the next
// row's closed cells b; the reach joins the next row's out. below is the xr of the lane below w,
// in and out; End: w is the span's last word, with nothing above it.
template <class Lane, bool End>
[[gnu::always_inline]] inline void Step(Word* sl, Word* sd, Word* sr, const Word* f, const Word* b,
                                        Word* out, std::size_t w, std::size_t wd, Lane& below) {
  const Lane fw = Load<Lane>(f + w);
  Lane o;
  if constexpr (Width<Lane> == 1)
    o = Open(b, w, wd);
  else  // a lane never holds a row's last word
    o = ~Load<Lane>(b + w);
  Lane above{};
  if constexpr (!End) above = Load<Lane>(sl + w + 1) | Load<Lane>(f + w + 1);
  const Lane xl = Load<Lane>(sl + w) | fw, xr = Load<Lane>(sr + w) | fw;
  const Lane xd = Load<Lane>(sd + w) | fw;
  Lane nl, nd, nr;
  Pass(nl, nd, nr, xl, xd, xr, above, Up(xr, below), o);
  Store(sd + w, nd), Store(sl + w, nl), Store(sr + w, nr);
  Store(out + w, Load<Lane>(out + w) | nd | nl | nr);
  below = xr;
}

// The reach into the next row over words w .. nhi - 1, in place: lanes while the word after a
// lane is in the span, then a word at a time.
template <class Lane>
[[gnu::always_inline]] inline void Reach(Word* sl, Word* sd, Word* sr, const Word* f, const Word* b,
                                         Word* out, std::size_t w, std::size_t nhi,
                                         std::size_t wd) {
  Lane lanes{};
  for (; w + Width<Lane> < nhi; w += Width<Lane>)
    Step<Lane, false>(sl, sd, sr, f, b, out, w, wd, lanes);
  Word below = High(lanes);
  for (; w + 1 < nhi; ++w) Step<Word, false>(sl, sd, sr, f, b, out, w, wd, below);
  if (w < nhi) Step<Word, true>(sl, sd, sr, f, b, out, w, wd, below);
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

// The fill of a sparse row: the slides within a board row (frontier f, closed cells b, reach
// out, wd words) from its frontier cells in words flo .. fhi - 1 both ways, visiting only the
// frontier's words (named by the masks fm, or found in the span when fm is null) and those a run
// carries on into. Cost: the frontier's words, and the runs' length in words. lo and hi become
// the words reached; true when a slide to higher bits passes bit tail (Past).
bool FillSparse(const Word* __restrict f, const Word* __restrict b, Word* __restrict out,
                const Mask* __restrict fm, std::size_t wd, std::size_t flo, std::size_t fhi,
                std::size_t tail, std::size_t& lo, std::size_t& hi) {
  bool deep = false;
  // To higher bits: a frontier word's top cell seeds bit 0 of the next, and a run that fills a
  // word carries on; a chain stops at the next frontier word, which takes its carry over.
  std::size_t at = wd;  // the word the carry goes into
  Word carry = 0;
  const auto reached = [&](std::size_t w, Word x) { out[w] |= x, deep |= Past(w, x, tail); };
  const auto up = [&](std::size_t w) {
    Word c = at == w ? carry : 0;
    const Word o = Open(b, w, wd);
    reached(w, Right(o, (f[w] << 1 | (w ? f[w - 1] >> 63 : 0)) & o, c));
    Word top = f[w] >> 63;
    std::size_t v = w + 1;
    if (v < wd && (c | top) && !f[v]) {  // a run goes on into a word of no frontier cells
      for (; v < wd && (c | top) && !f[v] && !deep; ++v, top = 0)
        reached(v, Right(Open(b, v, wd), top & Open(b, v, wd), c));
      hi = std::max(hi, v);
    }
    at = v, carry = c;
  };
  // To lower bits, the mirror image, from the last frontier word down.
  const auto down = [&](std::size_t w) {
    Word c = at == w ? carry : 0;
    const Word o = Open(b, w, wd), above = w + 1 < wd ? f[w + 1] << 63 : 0;
    out[w] |= Left(o, (f[w] >> 1 | above | c << 63) & o, c);
    Word low = f[w] & 1;
    std::size_t v = w;
    if (v > 0 && (c | low) && !f[v - 1]) {
      for (; v > 0 && (c | low) && !f[v - 1]; low = 0) {
        --v;
        out[v] |= Left(Open(b, v, wd), (c | low) << 63 & Open(b, v, wd), c);
      }
      lo = std::min(lo, v);
    }
    at = v - 1, carry = c;  // v 0: the index wraps to past the row
  };
  if (fm) {
    for (std::size_t q = flo / 32; q < (fhi + 31) / 32 && !deep; ++q)
      for (Mask x = fm[q]; x && !deep; x &= x - 1) up(q * 32 + std::countr_zero(x));
  } else {
    for (std::size_t w = flo; w < fhi && !deep; ++w)
      if (f[w]) up(w);
  }
  if (deep) return true;
  at = wd, carry = 0;
  if (fm) {
    for (std::size_t q = (fhi + 31) / 32; q-- > flo / 32;)
      for (Mask x = fm[q]; x; x &= ~(Mask(1) << (31 - std::countl_zero(x))))
        down(q * 32 + 31 - std::countl_zero(x));
  } else {
    for (std::size_t w = fhi; w-- > flo;)
      if (f[w]) down(w);
  }
  return false;
}

// The top bits of the lane's words, bit k for word k: one instruction where the processor has
// it, which the vector extension does not reach. The 32-byte form is inlined only into code
// built for it (flatten), so it cannot be always_inline.
[[gnu::always_inline]] inline unsigned Signs(Word x) { return unsigned(x >> 63); }
[[gnu::always_inline]] inline unsigned Signs(const Pair& x) {
#if defined(__SSE2__) && !defined(RAYHOP_NO_SIMD)
  return unsigned(_mm_movemask_pd(__m128d(x)));
#else
  return unsigned(x[0] >> 63 | (x[1] >> 63) << 1);
#endif
}
#if RAYHOP_QUAD
[[gnu::target("avx2")]] inline unsigned Signs(const Quad& x) {
  return unsigned(_mm256_movemask_pd(__m256d(x)));
}
#endif

// The top bits of the lane's words, bit k for word k (Higher) or word N - 1 - k.
template <bool Higher, class Lane>
[[gnu::always_inline]] inline unsigned Tops(const Lane& x) {
  constexpr std::size_t N = Width<Lane>;
  const unsigned bits = Signs(x);
  if constexpr (Higher || N == 1)
    return bits;
  else if constexpr (N == 2)
    return (bits >> 1 | bits << 1) & 3;
  else
    return unsigned(0xf7b3d591e6a2c480 >> 4 * bits & 15);  // nibble k: k's four bits turned round
}

// All ones in word k of the lane where bit k of bits is set (Higher), or bit N - 1 - k.
template <bool Higher, class Lane>
[[gnu::always_inline]] inline Lane Spread(unsigned bits) {
  constexpr std::size_t N = Width<Lane>;
  if constexpr (N == 1) {
    return Word(0) - (bits & 1);
  } else {
    Lane k;
    for (std::size_t j = 0; j < N; ++j) k[j] = Word(1) << (Higher ? j : N - 1 - j);
    return Lane((k & Word(bits)) == k);
  }
}

// A bit a word of the lane, bit k for word k, set where the word is nonzero.
template <class Lane>
[[gnu::always_inline]] inline unsigned Held(const Lane& x) {
  if constexpr (Width<Lane> == 1)
    return x != 0;
  else
    return Signs(Lane(x != 0));
}

// Which words of a lane a carry along the row reaches, to higher words (Higher) or lower: word k
// takes one when the word before it makes one (gen) or passes on one it took (prop: all open);
// c is the carry into the lane, and becomes the carry out of it. gen and prop are read at each
// word's top bit, and the result is all ones or none a word. The lane's words become bits of a
// sum, whose carries run from bit to bit as the carries run from word to word: the chain from
// one lane's carry to the next is an add.
template <bool Higher, class Lane>
[[gnu::always_inline]] inline Lane Carried(const Lane& gen, const Lane& prop, Word& c) {
  const unsigned g = Tops<Higher>(gen), p = Tops<Higher>(prop), sum = (g | p) + g + unsigned(c);
  c = sum >> Width<Lane> & 1;
  return Spread<Higher, Lane>((g | p) ^ g ^ sum);
}

// All ones in each word of the lane that is all ones, else none.
template <class Lane>
[[gnu::always_inline]] inline Lane Full(const Lane& x) {
  if constexpr (Width<Lane> == 1)
    return Word(0) - Word(x == ~Word(0));
  else
    return Lane(x == ~Lane{});
}

// The fill of a crowded row, as FillSparse's: a lane at a time over the frontier's span
// flo .. fhi - 1 and a word beside it each side. Each word fills from its own seeds (Right's sum,
// Left's doubling fill), and then from the runs that a word beside carries into it (Carried).
// Runs carry on past the span a word at a time. Cost: the span's words.
template <class Lane>
[[gnu::always_inline]] inline bool FillDense(const Word* __restrict f, const Word* __restrict b,
                                             Word* __restrict out, std::size_t wd, std::size_t flo,
                                             std::size_t fhi, std::size_t tail, std::size_t& lo,
                                             std::size_t& hi) {
  constexpr std::size_t N = Width<Lane>;
  const std::size_t s = flo ? flo - 1 : 0, e = std::min<std::size_t>(fhi + 1, wd);
  // Lanes over s .. t - 1, never the row's last word (Open masks it); words t .. e - 1 alone.
  const std::size_t t = s + (std::min(e, wd - 1) - std::min(s, wd - 1)) / N * N;
  bool deep = false;
  // To higher bits: the carry from bit 63 starts the run at bit 0 of the next word.
  Word c = 0;
  Lane before = Lane{} + (s ? f[s - 1] : 0);  // the frontier's lane before: its last word counts
  for (std::size_t w = s; w < t; w += N) {
    const Lane o = ~Load<Lane>(b + w), fw = Load<Lane>(f + w);
    const Lane g = (fw << 1 | Up(fw, before) >> 63) & o;
    before = fw;
    const Lane x = (o & ~(o + g)) | g;
    const Lane in = Carried<true>(x, Full(o), c);
    const Lane got = x | (o & ~(o + 1) & in);  // and the run from bit 0
    // Past is tested only past the lanes: they hold the frontier's span, touched already, and a
    // run into the open rows goes on past it.
    Store(out + w, Load<Lane>(out + w) | got);
  }
  const auto reached = [&](std::size_t w, Word x) { out[w] |= x, deep |= Past(w, x, tail); };
  for (std::size_t w = t; w < e; ++w) {
    const Word o = Open(b, w, wd);
    reached(w, Right(o, (f[w] << 1 | (w ? f[w - 1] >> 63 : 0)) & o, c));
  }
  for (hi = e; c && hi < wd && !deep; ++hi) reached(hi, Right(Open(b, hi, wd), 0, c));
  if (deep) return true;
  // To lower bits, the mirror image, from the top word down.
  c = 0;
  for (std::size_t w = e; w-- > t;) {
    const Word o = Open(b, w, wd), above = w + 1 < wd ? f[w + 1] << 63 : 0;
    out[w] |= Left(o, (f[w] >> 1 | above | c << 63) & o, c);
  }
  for (std::size_t w = t; w > s;) {
    w -= N;
    const Lane o = ~Load<Lane>(b + w), fw = Load<Lane>(f + w);
    Lane g = (fw >> 1 | Load<Lane>(f + w + 1) << 63) & o, p = o;
    g |= p & g >> 1, p &= p >> 1;
    g |= p & g >> 2, p &= p >> 2;
    g |= p & g >> 4, p &= p >> 4;
    g |= p & g >> 8, p &= p >> 8;
    g |= p & g >> 16, p &= p >> 16;
    g |= p & g >> 32;
    const Lane in = Carried<false>(g << 63, Full(o), c);
    Lane h = ~o;  // below the highest closed cell: the run from bit 63 down stops there
    h |= h >> 1, h |= h >> 2, h |= h >> 4, h |= h >> 8, h |= h >> 16, h |= h >> 32;
    Store(out + w, Load<Lane>(out + w) | g | (o & ~h & in));
  }
  for (lo = s; c && lo > 0; --lo)
    out[lo - 1] |= Left(Open(b, lo - 1, wd), (c << 63) & Open(b, lo - 1, wd), c);
  return false;
}

// Lands the reach in words lo .. hi - 1 of a board row (reach next, closed cells closed, '#'
// cells stamp): less the stamped cells it is the row's next frontier and joins the closed cells;
// the masks (where mask is not null) name the words that hold it; returns its cells, and adds
// the words that hold them to words.
template <class Lane>
[[gnu::always_inline]] inline std::int64_t LandSpan(Word* __restrict next, Word* __restrict closed,
                                                    const Word* __restrict stamp,
                                                    Mask* __restrict mask, std::size_t lo,
                                                    std::size_t hi, std::int64_t& words) {
  std::int64_t cells = 0, kept = 0;
  std::size_t q = lo / 32;  // the mask word at hand: pending holds its bits and the next one's
  Word pending = 0;
  const auto land = [&]<class Lane_>(std::size_t w) {
    const Lane_ x = Load<Lane_>(next + w) & ~Load<Lane_>(stamp + w);
    Store(next + w, x);
    Store(closed + w, Load<Lane_>(closed + w) | x);
    for (std::size_t k = 0; k < Width<Lane_>; ++k) cells += Cells<Lane>(Part(x, k));
    const unsigned held = Held(x);
    kept += Cells<Lane>(held);
    pending |= Word(held) << (w - 32 * q);
    if (w + Width<Lane_> >= 32 * (q + 1)) {
      if (mask) mask[q] = Mask(pending);
      pending >>= 32, ++q;
    }
  };
  std::size_t w = lo;
  for (; w + Width<Lane> <= hi; w += Width<Lane>) land.template operator()<Lane>(w);
  for (; w < hi; ++w) land.template operator()<Word>(w);
  if (mask && hi % 32) mask[q] = Mask(pending);
  words += kept;
  return cells;
}

// ---- Chains ----

// Marks x, cells of word w of board row r, as reach: the word is listed in f2 at its first mark.
// True when one is a cell of the map's last row not stamped: the level's answer. Stamped cells
// are left unmarked where the map has them: they would land nothing, and slides across a block
// of them are long.
[[gnu::always_inline]] inline bool Mark(std::size_t r, std::size_t w, Word x) {
  const std::size_t at = r * Wd + w;
  const Word final = x & (T ? (w + 1 == Wd ? Top : 0) : (r + 1 == R ? ~Word(0) : 0));
  if (final && (final & ~St[at])) return true;
  if (Hashed && !(x &= ~St[at])) return false;
  if (!c2[at]) f2[nf2++] = std::uint32_t(at);
  c2[at] |= x;
  return false;
}

// True when a slide straight down passes map row i in the rows the file did not hold: those
// are open and hold no '#', so it goes on to a last-row cell not reached before (else the search
// would have answered): the level's answer, found without landing the rows between.
[[gnu::always_inline]] inline bool Deep(std::size_t i) { return i >= Tail; }

// A chain from board row r on, s a step (1 or -1), its cells moving t bits a step (-1, 0 or 1)
// less the closed cells at each row: x, cells of word v before the row's step, and y those moved
// on into word v + t; v + t becomes v once x dies out (a cell crosses a word in 64 steps, so the
// two words hold them all). Counts its steps in spent; true when it answers.
template <int s, int t>
[[gnu::always_inline]] inline bool Ray(std::size_t r, std::size_t v, Word x, Word y,
                                       std::int64_t& spent) {
  const std::size_t wd = Wd, rows = R;
  for (; x && r < rows; r += s) {  // past row 0 the index wraps to beyond rows
    ++spent;
    const Word* const b = a + r * wd;
    if constexpr (t > 0) y = y << 1 | x >> 63, x <<= 1;
    if constexpr (t < 0) y = y >> 1 | x << 63, x >>= 1;
    x &= Open(b, v, wd);
    if constexpr (t != 0) y = v + t < wd ? y & Open(b, v + t, wd) : 0;
    if (!x) v += t, x = y, y = 0;
    if ((x && Mark(r, v, x)) || (t && y && Mark(r, v + t, y))) return true;
    if (!t && s > 0 && !T && x && Deep(r)) return true;
  }
  return false;
}

// The three chains of cells x of word w of board row r into the board rows beyond, s a step (1
// or -1), as Ray's: while no cell leaves word w they are one word's, marked together, the most
// a crowded map's chains ever go; then each goes on alone. True when one answers.
template <int s>
[[gnu::always_inline]] inline bool Fan(std::size_t r, std::size_t w, Word x, std::int64_t& spent) {
  const std::size_t wd = Wd, rows = R;
  Word left = x, down = x, right = x;
  for (r += s; r < rows && !(left & 1) && !(right >> 63); r += s) {
    ++spent;
    const Word o = Open(a + r * wd, w, wd);
    left = left >> 1 & o, down &= o, right = right << 1 & o;
    const Word got = left | down | right;
    if (!got) return false;
    if (Mark(r, w, got) || (!T && s > 0 && down && Deep(r))) return true;
  }
  return Ray<s, 0>(r, w, down, 0, spent) || Ray<s, -1>(r, w, left, 0, spent) ||
         Ray<s, 1>(r, w, right, 0, spent);
}

// The slides along board row r from cells x of word w, both ways: the word's fill, marked once,
// then a word at a time to higher bits (t 1) and lower (t -1) while a run carries on. Counts its
// words in spent; true when it answers.
[[gnu::always_inline]] inline bool Along(std::size_t r, std::size_t w, Word x,
                                         std::int64_t& spent) {
  const std::size_t wd = Wd, tail = T ? Tail : SIZE_MAX;
  const Word* const b = a + r * wd;
  const Word o = Open(b, w, wd);
  Word up = 0, down = 0;
  const Word higher = Right(o, x << 1 & o, up), got = higher | Left(o, x >> 1 & o, down);
  ++spent;
  if (got && (Mark(r, w, got) || Past(w, higher, tail))) return true;
  up |= x >> 63, down |= x & 1;  // an end cell seeds the next word's first
  for (std::size_t v = w + 1; up && v < wd; ++v) {
    ++spent;
    const Word y = Right(Open(b, v, wd), 0, up);
    if (y && (Mark(r, v, y) || Past(v, y, tail))) return true;
  }
  for (std::size_t v = w; down && v-- > 0;) {
    ++spent;
    const Word ob = Open(b, v, wd), y = Left(ob, down << 63 & ob, down);
    if (y && Mark(r, v, y)) return true;
  }
  return false;
}

// A level of chains: each frontier word's eight, those down first, which on a map the file
// cut short answers at once. 1 when it answers, -1 when spent passes budget (the marks stay, for
// the sweeps), else 0.
int Chains(std::int64_t budget) {
  std::int64_t spent = 0;
  const std::uint32_t wd = Wd;  // word indices fit 32 bits: a 32-bit division
  for (std::size_t k = 0, nf = nf1; k < nf; ++k) {
    if (k + RAYHOP_AHEAD < nf) {  // the words its chains start from: the frontier's order may
      const std::size_t next = f1[k + RAYHOP_AHEAD];  // alternate strides no prefetcher follows
      Fetch(c1 + next);
      Fetch(a + next);
      if (next + wd < std::size_t(R) * wd) Fetch(a + (next + wd));  // the rows beside
      if (next >= wd) Fetch(a + (next - wd));
    }
    const std::uint32_t at = f1[k], r = at / wd, w = at - r * wd;
    const Word x = c1[at];
    if (T ? Along(r, w, x, spent) || Fan<1>(r, w, x, spent) || Fan<-1>(r, w, x, spent)
          : Fan<1>(r, w, x, spent) || Along(r, w, x, spent) || Fan<-1>(r, w, x, spent))
      return 1;
    if (spent > budget) {
      Spent = spent * std::int64_t(nf) / std::int64_t(k + 1);  // the whole level's, at this pace
      return -1;
    }
  }
  Spent = spent;
  return 0;
}

// ---- Sweeps ----

// Widens the words of board row r that c2 holds reach in to lo .. hi - 1, listing a new row.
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

// True when the reach in words lo .. hi - 1 of board row r holds a cell of the map's last row
// that may be landed on: the level's answer.
[[gnu::always_inline]] inline bool Final(std::size_t r, std::size_t lo, std::size_t hi) {
  const std::size_t wd = Wd;
  const Word *x = c2 + r * wd, *h = St + r * wd;
  if (T) return hi == wd && (x[wd - 1] & ~h[wd - 1] & Top);
  if (r + 1 != R) return false;
  for (std::size_t w = lo; w < hi; ++w)
    if (x[w] & ~h[w]) return true;
  return false;
}

// The slides within board row r from its frontier cells: a crowded row (one word in RAYHOP_CROWD
// of its span or more holds frontier cells, as the masks count) a lane at a time over its span, a
// sparse one a frontier word at a time. True when it answers.
template <class Lane>
[[gnu::always_inline]] inline bool Fill(std::size_t r) {
  const std::size_t wd = Wd, flo = lo1[r], fhi = hi1[r], tail = T ? Tail : SIZE_MAX;
  const Word* const f = c1 + r * wd;
  const Word* const b = a + r * wd;
  Word* const out = c2 + r * wd;
  // A span of a word or two goes without its masks: counting them costs more than its words.
  const Mask* const fm = Masked && fhi - flo > 2 ? m1 + r * Wm : nullptr;
  std::size_t lo = flo, hi = std::min<std::size_t>(fhi + 1, wd), held = 0;
  if (fm)
    for (std::size_t q = flo / 32; q < (fhi + 31) / 32; ++q) held += Cells<Lane>(fm[q]);
  if (fm && held * RAYHOP_CROWD >= fhi - flo
          ? FillDense<Lane>(f, b, out, wd, flo, fhi, tail, lo, hi)
          : FillSparse(f, b, out, fm, wd, flo, fhi, tail, lo, hi))
    return true;
  Span(r, lo, hi);
  return Final(r, lo, hi);
}

// One sweep over the frontier's rows, down (s 1) or up (s -1): S holds the straight and the two
// diagonal reaches into the row at hand (cells a slide from a frontier cell above it passes,
// less the closed ones, where slides stop); Reach carries them into the next row with the row's
// frontier. Rows where no reach goes on are skipped to the next frontier row, and S's span is
// trimmed to the words that hold reach. The sweep down also runs the fills within each frontier
// row. True when it answers.
template <class Lane>
[[gnu::always_inline]] inline bool Sweep(int s) {
  const std::size_t wd = Wd, rows = R, nf = nrows1;
  std::size_t k = s > 0 ? 0 : nf - 1, slo = 0, shi = 0;  // S's words that may hold bits
  Word *sl = S, *sd = S + wd, *sr = S + 2 * wd;          // dj -1, 0, 1
  std::size_t r = rows1[k];
  for (;;) {
    Span(r, slo, shi);  // the step before added S into the row
    std::size_t lo = slo, hi = shi;
    if (k < nf && rows1[k] == r) {
      if (s > 0 && Fill<Lane>(r)) return true;
      lo = shi ? std::min<std::size_t>(slo, lo1[r]) : lo1[r];
      hi = std::max<std::size_t>(shi, hi1[r]);
      k += s;  // past either end: the index wraps to beyond nf
    }
    const std::size_t next = r + s;
    if (lo >= hi || next >= rows) {
      for (std::size_t w = slo; w < shi; ++w) sl[w] = sd[w] = sr[w] = 0;
      slo = shi = 0;
      if (k >= nf) return false;
      r = rows1[k];
      continue;
    }
    std::size_t nlo = lo ? lo - 1 : 0, nhi = std::min(hi + 1, wd);
    Word* const out = c2 + next * wd;
    Reach<Lane>(sl, sd, sr, c1 + r * wd, a + next * wd, out, nlo, nhi, wd);
    Swept += nhi - nlo, ++Crossed;
    while (nlo < nhi && !(sl[nlo] | sd[nlo] | sr[nlo])) ++nlo;
    while (nhi > nlo && !(sl[nhi - 1] | sd[nhi - 1] | sr[nhi - 1])) --nhi;
    if (Final(next, nlo, nhi)) return true;
    if (!T && s > 0 && Deep(next))
      for (std::size_t w = nlo; w < nhi; ++w)
        if (sd[w]) return true;
    slo = nlo, shi = nhi;
    if (slo == shi) slo = shi = 0;
    r = next;
  }
}

// A level along the columns whose frontier lies within a few words of every board row, B lanes
// from word at: the two sweeps hold the reaches in registers and visit every row below the first
// frontier row and above the last, with no spans to trim; the sweep down runs the fills. Cost:
// the band's words in every row, and the fills. True when it answers.
template <class Lane, int B>
[[gnu::always_inline]] inline bool Band(std::size_t at) {
  constexpr std::size_t N = Width<Lane>;
  const std::size_t wd = Wd, rows = R, nf = nrows1;
  const Word* const f = c1 + at;
  const Word* const closed = a + at;
  Word* const next = c2 + at;
  Lane keep[B];  // the cells of the band's words: the row's last word holds fewer
  for (int j = 0; j < B; ++j) {
    keep[j] = ~Lane{};
    if (at + N * (j + 1) == wd) {
      if constexpr (N == 1)
        keep[j] = Last;
      else
        keep[j][N - 1] = Last;
    }
  }
  for (std::size_t r = 0; r < rows; ++r) Span(r, at, at + N * B);  // the sweeps reach every row
  ndown = ntouched;
  for (int s : {1, -1}) {
    Lane sl[B] = {}, sd[B] = {}, sr[B] = {};
    for (std::size_t r = s > 0 ? rows1[0] : rows1[nf - 1], k = 0;; r += s) {
      if (s > 0 && k < nf && rows1[k] == r) {
        if (Fill<Lane>(r)) return true;
        ++k;
      }
      const std::size_t to = r + s;
      if (to >= rows) break;
      Lane xl[B], xd[B], xr[B];
      for (int j = 0; j < B; ++j) {
        const Lane fw = Load<Lane>(f + r * wd + N * j);
        xl[j] = sl[j] | fw, xd[j] = sd[j] | fw, xr[j] = sr[j] | fw;
      }
      for (int j = 0; j < B; ++j) {
        const Lane o = ~Load<Lane>(closed + to * wd + N * j) & keep[j];
        const Lane above = Down(xl[j], j + 1 < B ? xl[j + 1] : Lane{});
        const Lane below = Up(xr[j], j ? xr[j - 1] : Lane{});
        Pass(sl[j], sd[j], sr[j], xl[j], xd[j], xr[j], above, below, o);
        Word* const out = next + to * wd + N * j;
        Store(out, Load<Lane>(out) | sl[j] | sd[j] | sr[j]);
      }
      Swept += N * B, ++Crossed;
      if (Final(to, at, at + N * B)) return true;
    }
  }
  return false;
}

// The first word of the band a level may go as, and its lanes (0: not as a band): along the
// columns, with frontier cells in RAYHOP_BANDROWS 64ths of the board rows or more, all within
// RAYHOP_BAND lanes, widened by the words a slide across every row shifts into.
template <class Lane>
int Banded(std::size_t& at) {
  constexpr std::size_t N = Width<Lane>;
  if (!T || std::uint64_t(nrows1) * 64 < std::uint64_t(R) * RAYHOP_BANDROWS) return 0;
  std::size_t lo = Wd, hi = 0;
  for (std::size_t k = 0; k < nrows1; ++k)
    lo = std::min<std::size_t>(lo, lo1[rows1[k]]), hi = std::max<std::size_t>(hi, hi1[rows1[k]]);
  const std::size_t pad = (R + 62) / 64, first = lo > pad ? lo - pad : 0;
  const std::size_t lanes = (std::min<std::size_t>(hi + pad, Wd) - first + N - 1) / N;
  if (lanes > RAYHOP_BAND || N * lanes > Wd) return 0;
  at = std::min(first, Wd - N * lanes);
  return int(lanes);
}

// ---- Lee ----

// Puts n board rows in order: mostly a few, which an insertion sort orders fastest.
[[gnu::noinline]] void SortRows(std::uint32_t* rows, std::size_t n) {
  if (n > 32) return std::sort(rows, rows + n);
  for (std::size_t t = 1; t < n; ++t)
    for (std::size_t u = t; u > 0 && rows[u - 1] > rows[u]; --u) std::swap(rows[u - 1], rows[u]);
}

// Gives the frontier the form it lacks: its words from its rows' spans, or its rows in order,
// their spans and masks from its words. Cost: the spans' words, or the words.
void Give(unsigned form) {
  if (form & ~Form & kWords) {
    // The words by their place in the row, then by row: a chain's rows are those of the words
    // after it, where row by row would alternate between far places that no prefetcher follows.
    // Sorted by counts of the places the rows' spans cover, in f2's room (the reach lists
    // nothing yet): the counts at its end, where the words leave room for them. Along the
    // columns the board rows are few, each a stride of its own: left in row order.
    const std::size_t wd = Wd, board = std::size_t(R) * wd;
    std::size_t first = wd, end = 0;
    for (std::size_t k = 0; k < nrows1; ++k)
      first = std::min<std::size_t>(first, lo1[rows1[k]]),
      end = std::max<std::size_t>(end, hi1[rows1[k]]);
    const bool sort = !T && end > first + 1 && std::size_t(words1) + (end - first) <= board;
    std::uint32_t *const words = sort ? f2 : f1, *const count = f2 + board - (end - first);
    std::uint32_t n = 0;
    if (sort) std::fill(count, count + (end - first), 0);
    for (std::size_t k = 0; k < nrows1; ++k) {
      const std::size_t r = rows1[k];
      for (std::size_t w = lo1[r]; w < hi1[r]; ++w)
        if (c1[r * wd + w]) {
          words[n++] = std::uint32_t(r * wd + w);
          if (sort) ++count[w - first];
        }
    }
    nf1 = n;
    if (sort) {
      for (std::uint32_t w = 0, sum = 0, c; w < end - first; ++w)
        c = count[w], count[w] = sum, sum += c;
      for (std::uint32_t k = 0; k < n; ++k) f1[count[words[k] % wd - first]++] = words[k];
    }
  }
  if (form & ~Form & kRows) {
    const std::uint32_t wd = Wd;
    for (std::size_t k = 0; k < nf1; ++k) {
      const std::uint32_t r = f1[k] / wd, w = f1[k] - r * wd;
      if (!hi1[r])
        lo1[r] = w, hi1[r] = w + 1, rows1[nrows1++] = r;
      else
        lo1[r] = std::min(lo1[r], w), hi1[r] = std::max(hi1[r], w + 1);
    }
    SortRows(rows1, nrows1);
    for (std::size_t k = 0; k < nrows1 && Masked; ++k) {
      const std::size_t r = rows1[k], lo = lo1[r], hi = hi1[r];
      Mask* const mask = m1 + r * Wm;
      for (std::size_t q = lo / 32; q <= (hi - 1) / 32; ++q) mask[q] = 0;
      for (std::size_t w = lo; w < hi; ++w) mask[w / 32] |= Mask(c1[r * Wd + w] != 0) << w % 32;
    }
  }
  Form |= form;
}

// A level as spans or as a band of B lanes from word at (B 0: spans), over the reach that chains
// which handed over marked. True when it answers.
template <class Lane>
[[gnu::always_inline]] inline bool Sweeps(int B, std::size_t at) {
  Give(kRows);
  for (std::size_t k = 0, nm = nf2; k < nm; ++k) Span(f2[k] / Wd, f2[k] % Wd, f2[k] % Wd + 1);
  nf2 = 0;
  nslid = ndown = ntouched;
  switch (B) {
    case 1:
      return Band<Lane, 1>(at);
    case 2:
      return Band<Lane, 2>(at);
    case 3:
      return Band<Lane, 3>(at);
    default:
      if (Sweep<Lane>(1)) return true;
      ndown = ntouched;
      return Sweep<Lane>(-1);
  }
}

// The way to run the level at hand, from what the last landing counted, with the frontier given
// the form it needs: -1 chains, which may take budget steps before they hand over to the sweeps;
// 0 spans; B > 0 a band of B lanes from word at. Test builds force a way here.
template <class Lane>
int Choose(std::int64_t& budget, std::size_t& at) {
  // Each way's cost as the last level it took measured it, a frontier cell or word at a time; the
  // sweeps visit at least the frontier's words and rows (at most its words).
  const std::int64_t rows = Form & kRows ? nrows1 : words1;
  const std::int64_t spans =
      std::max(words1 * PerWord, words1 * (RAYHOP_WORD + RAYHOP_FRONT) + rows * RAYHOP_ROW) +
      RAYHOP_LEVEL;
  budget = (RAYHOP_OVERRUN * spans + RAYHOP_SLACK) / RAYHOP_STEP;
#if RAYHOP_WAY == 1
  budget = INT64_MAX;
  const bool chains = true;
#elif RAYHOP_WAY == 2
  const bool chains = false;
#elif RAYHOP_WAY == 3
  static std::uint64_t seed = 0x9e3779b97f4a7c15;  // xorshift: the same ways on every run
  seed ^= seed << 13, seed ^= seed >> 7, seed ^= seed << 17;
  budget = std::int64_t(seed >> 8 & 63);
  const bool chains = seed & 1;
#else
  // A map of one row is its own last: the chains answer at their first mark, where the sweeps
  // fill the row first.
  bool chains = words1 * PerChain < spans || (!T && R == 1);
  if (!chains && ++Waited >= Wait)
    chains = Trying = true, Waited = 0, budget = spans / 2 / RAYHOP_STEP;
#endif
  Give(chains ? kWords : kRows);
  if (chains) return -1;
#if RAYHOP_WAY == 3
  if (seed & 2) return 0;  // spans, where a band would do
#endif
  return Banded<Lane>(at);
}

// The current frontier is done with: its words are cleared, and its rows' spans.
void Clear() {
  const std::size_t wd = Wd;
  Word* const done = c1;
  if (Form & kWords)
    for (std::size_t k = 0, nf = nf1; k < nf; ++k) done[f1[k]] = 0;
  if (Form & kRows)
    for (std::size_t k = 0, nr = nrows1; k < nr; ++k) {
      const std::size_t r = rows1[k];
      if (!(Form & kWords)) std::fill(done + r * wd + lo1[r], done + r * wd + hi1[r], Word(0));
      hi1[r] = 0;
    }
  nf1 = nrows1 = 0;
}

// Ends a level: the current frontier is cleared; the reach (never a closed cell) less the
// stamped cells is the next frontier and joins the closed cells, in the form its way listed it:
// the words the chains marked, or the rows the sweeps reached, in order, with their spans and
// masks. What the level cost is kept for Choose. Cost: the words reached.
template <class Lane>
[[gnu::always_inline]] inline void End(bool swept) {
  Clear();
  std::int64_t count = 0;
  std::size_t kept = 0;
  for (std::size_t k = 0, nm = nf2; k < nm; ++k) {
    if (k + RAYHOP_AHEAD < nm) {  // as in Chains
      const std::size_t next = f2[k + RAYHOP_AHEAD];
      Fetch(c2 + next);
      Fetch(St + next);
      Fetch(a + next);
    }
    const std::uint32_t at = f2[k];
    const Word x = c2[at] & ~St[at];
    c2[at] = x;
    if (!x) continue;
    a[at] |= x;
    count += Cells<Lane>(x);
    f2[kept++] = at;
  }
  // The rows reached, in order, in rows1's room: the sweep down listed its rows in order and the
  // sweep up its own after them the other way round; those that chains listed first are sorted
  // and merged in from the end.
  const std::size_t nt = ntouched, slid = nslid, down = ndown, wd = Wd;
  std::uint32_t* const merged = rows1;
  std::merge(touched + slid, touched + down, std::reverse_iterator(touched + nt),
             std::reverse_iterator(touched + down), merged);
  if (slid) {
    SortRows(touched, slid);
    for (std::size_t u = nt - slid, v = slid, at = nt; v > 0;)
      merged[--at] = u > 0 && merged[u - 1] > touched[v - 1] ? merged[--u] : touched[--v];
  }
  std::size_t rows = 0;
  std::int64_t words = std::int64_t(kept);
  for (std::size_t t = 0; t < nt; ++t) {
    const std::size_t r = merged[t], lo = lo2[r], hi = hi2[r];
    Word* const next = c2 + r * wd;
    const std::int64_t cells = LandSpan<Lane>(next, a + r * wd, St + r * wd,
                                              Masked ? m2 + r * Wm : nullptr, lo, hi, words);
    if (!cells) {
      hi2[r] = 0;
      continue;
    }
    count += cells;
    std::size_t first = lo, last = hi;  // the span's ends, from the words kept: mostly at hand
    while (!next[first]) ++first;
    while (!next[last - 1]) --last;
    lo2[r] = std::uint32_t(first), hi2[r] = std::uint32_t(last);
    merged[rows++] = std::uint32_t(r);
  }
  if (swept && V) PerWord = (Swept * RAYHOP_WORD + Crossed * RAYHOP_ROW) / words1 + RAYHOP_FRONT;
  if (Trying) Wait = swept ? std::min(2 * Wait, std::int64_t(RAYHOP_PATIENT)) : RAYHOP_PROBE;
  Trying = false;
  if (Spent) PerChain = Spent * RAYHOP_STEP / words1 + 1;
  Swept = Crossed = Spent = 0;
  K = L = count;
  std::swap(c1, c2), std::swap(m1, m2), std::swap(lo1, lo2), std::swap(hi1, hi2);
  std::swap(f1, f2), nf1 = std::uint32_t(kept), nf2 = 0;
  nrows1 = std::uint32_t(rows), words1 = words;
  ntouched = nslid = ndown = 0;
  Form = swept ? kRows : kWords;
}

// The first row is level 0: every cell of it a frontier cell, none landed, in both forms.
void Seed() {
  if (T) {  // the first row is bit 0 of every board row
    for (std::size_t r = 0; r < R; ++r)
      c1[r * Wd] = 1, lo1[r] = 0, hi1[r] = 1, rows1[r] = std::uint32_t(r);
    if (Masked)
      for (std::size_t r = 0; r < R; ++r) m1[r * Wm] = 1;
    for (std::size_t r = 0; r < R; ++r) f1[r] = std::uint32_t(r * Wd);
    nrows1 = R, words1 = R, nf1 = R;
  } else {
    std::fill(c1, c1 + Wd, ~Word(0));
    c1[Wd - 1] = Last;
    std::fill(m1, m1 + Wm, ~Mask(0));
    if (Masked && Wd % 32) m1[Wm - 1] = (Mask(1) << Wd % 32) - 1;
    lo1[0] = 0, hi1[0] = Wd, rows1[0] = 0;
    for (std::size_t w = 0; w < Wd; ++w) f1[w] = std::uint32_t(w);
    nrows1 = 1, words1 = Wd, nf1 = Wd;
  }
  K = n;
  Form = kWords | kRows;
}

// Level by level from the whole first row until a cell of the last row is landed on: 1 with the
// level in V, or 0 when no cell is left to expand.
template <class Lane>
[[gnu::always_inline]] inline int Search() {
  Seed();
  for (V = 0; K > 0; ++V) {
    std::int64_t budget;
    std::size_t at = 0;
    const int way = Choose<Lane>(budget, at);
    const int got = way < 0 ? Chains(budget) : -1;
    if (got > 0 || (got < 0 && Sweeps<Lane>(way < 0 ? 0 : way, at))) return 1;
    End<Lane>(got < 0);
  }
  return 0;
}

#if RAYHOP_QUAD
[[gnu::target("avx2,popcnt"), gnu::flatten]] int SearchQuad() { return Search<Quad>(); }
#endif
[[gnu::flatten]] int SearchPlain() {
  return Search<std::conditional_t<RAYHOP_LANES == 1, Word, Pair>>();
}
#if RAYHOP_PICK
[[gnu::flatten]] int SearchWord() { return Search<Word>(); }
#endif

// The search, on the processor's widest lanes, chosen once. Kept out of line, so that the
// profile names it.
[[gnu::noinline]] int Lee() {
  if (!a) return 0;  // no row or no column: nothing to seed
#if RAYHOP_PICK
  if (!(Picked >> 2 & 3)) return SearchWord();
  if ((Picked >> 2 & 3) == 1) return SearchPlain();
#endif
#if RAYHOP_QUAD
  // The check reads a word the runtime fills before main.
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt")) return SearchQuad();
#endif
  return SearchPlain();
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
#ifndef _WIN32
  // With GMON_OUT_PREFIX set, glibc's runtime names the profile PREFIX.PID, outside the checks
  // below and perhaps outside this folder; it reads the variable as it writes. MinGW's runtime
  // writes gmon.out whatever the environment says.
  unsetenv("GMON_OUT_PREFIX");
#endif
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

#ifndef RAYHOP_CHECK  // the kernel check (tests/kernels.cpp) brings its own
int main() {
  Guard();
  Read();
  Write();
  Done = true;
  return 0;
}
#endif
