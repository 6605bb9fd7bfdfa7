// gridcost: least entry cost from a start cell to every cell of a grid.
// Reads "lee.in" in the working directory and writes "lee.out" (formats in README.md).
// A path moves up, right, down or left; its cost is the sum of the values of its cells, both
// ends included. Negative values are fine unless two neighbours add up to less than zero: then
// a step to and fro lowers a cost without end, and the input is refused.
// Cost: on grids of long runs of one value, row sweeps, a few passes of O(cells); on others, a
// wave over tiles of 8 x 8 cells, each closed in vectors, O(cells x solves a tile), a radix heap
// ordering the tiles; where falls are too deep for 32-bit sums, a radix heap over cells,
// O(cells x bytes of the spread of live keys). The table in Lee says which grid takes which.
// Memory: 8 bytes a cell, plus a bit for every 16 cells (sweeps), some 16 bytes a tile (tiles)
// or the cells waiting (radix heap), and a block of input and one of output (1 MiB each).
// Bad input, a lack of memory or a failed write: one diagnostic on standard error, exit status
// 1, "lee.out" left empty.
// Tested by tests/: case tables, random grids against a simple model, a malformed-input sweep,
// and the tile kernel at every width against a plain relaxation (KernelCheck).

// Files are plain descriptors: a read returns what a pipe holds so far (a stream would wait to
// fill its buffer), and a failed write keeps its errno.
#ifdef _WIN32
#include <io.h>  // _open, _read, _write, _chsize: the C runtime's descriptors

#include <filesystem>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <tuple>
#include <utility>
#include <vector>

// Why lee.out is not opened, when it is lee.in under another name.
const char SameIn[] = "is the same file as lee.in";

#ifdef _WIN32
#include <fcntl.h>
// Text files end their lines in CR LF on Windows; input accepts both everywhere.
const char Eol[] = "\r\n";
int OpenFile(const char* name, int flags) { return _open(name, flags | _O_BINARY, 0666); }
long ReadFile(int fd, char* to, std::size_t k) { return _read(fd, to, unsigned(k)); }
long WriteFile(int fd, const char* from, std::size_t k) { return _write(fd, from, unsigned(k)); }
void Empty(int fd) { (void)_chsize(fd, 0); }
// The C runtime's stat gives no file numbers on Windows; the library compares the files.
bool SameFile(const char* a, const char* b) {
  std::error_code e;
  return std::filesystem::equivalent(a, b, e);
}
int CloseFile(int fd) { return _close(fd); }
const char Dangles[] = "is a link that does not resolve";
// Why lee.out must not be created, or null. The C runtime reads no link, and to it a symbolic
// link that does not resolve is no file at all: Windows lists such a link by its name but
// cannot open it; wine lists nothing, and there an exclusive create finds the name taken.
// Either way, where it points cannot be told, and it is refused. A lee.in that names a missing
// lee.out is seen once lee.out exists: the new, empty file is then removed.
const char* Dangling(bool inMissing) {
  _finddata_t f;
  if (const intptr_t h = _findfirst("lee.out", &f); h != -1) {  // listed: does it open?
    _findclose(h);
    const int fd = OpenFile("lee.out", _O_RDONLY);
    if (fd < 0) return errno == ENOENT ? Dangles : nullptr;
    _close(fd);
    return nullptr;
  }
  const int fd = OpenFile("lee.out", _O_WRONLY | _O_CREAT | _O_EXCL);
  if (fd < 0) return errno == EEXIST ? Dangles : nullptr;  // other failures: OpenOut tells them
  _close(fd);
  if (!inMissing || !SameFile("lee.in", "lee.out")) return nullptr;
  _unlink("lee.out");
  return SameIn;
}
// The C runtime gives a process without standard handles descriptors that fail quietly, so a
// file opened later never takes their place: nothing to guard.
int GuardStandard() { return 0; }
#else
const char Eol[] = "\n";
int OpenFile(const char* name, int flags) { return open(name, flags | O_CLOEXEC, 0666); }
long ReadFile(int fd, char* to, std::size_t k) { return long(read(fd, to, k)); }
long WriteFile(int fd, const char* from, std::size_t k) { return long(write(fd, from, k)); }
void Empty(int fd) { (void)!ftruncate(fd, 0); }
// One device and file number, through any links; no allocation, so it holds under any limit.
bool SameFile(const char* a, const char* b) {
  struct stat x, y;
  return stat(a, &x) == 0 && stat(b, &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}
int CloseFile(int fd) { return close(fd); }
// Chains of symbolic links are followed a link at a time, from the folder of each, as the system
// follows them: no path is longer than one link's target, however long the chain. Past Hops
// links the system refuses a chain too, so the check stops there and refuses it first. The
// buffers are static: static initialisation may run on a stack of a few KiB.
constexpr int Hops = 40;              // Linux's own limit
constexpr std::size_t Target = 4096;  // bytes of a target read, the system's longest
#ifdef O_PATH
constexpr int Look = O_PATH;  // a folder opened only to look names up in it, as the system does
#else
constexpr int Look = O_RDONLY;
#endif
// Where a chain of links ends: a name in a folder (AT_FDCWD, or one opened on the way), which
// is a file (found), not a link, or missing.
struct End {
  int dir;
  bool found;
  char name[Target + 1];
};
End inEnd, outEnd;
char linked[Target + 1];  // the target of the link being read

// Follows the chain of links from name in this folder to its end. 0, or why the chain cannot be
// followed (a loop, a target too long, a folder that cannot be opened).
int Follow(const char* name, End& to) {
  to.dir = AT_FDCWD;
  std::snprintf(to.name, sizeof to.name, "%s", name);
  for (int hop = 0;; ++hop) {
    struct stat s;
    to.found = fstatat(to.dir, to.name, &s, AT_SYMLINK_NOFOLLOW) == 0;
    if (!to.found) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(s.st_mode)) return 0;
    if (hop == Hops) return ELOOP;
    const long k = long(readlinkat(to.dir, to.name, linked, Target));
    if (k < 0) return errno;
    if (k == long(Target)) return ENAMETOOLONG;  // perhaps cut short
    std::size_t e = std::size_t(k);
    while (e > 1 && linked[e - 1] == '/') --e;  // "x/" names x, which must then be a folder
    linked[e] = 0;
    const char* base = linked;
    if (char* slash = std::strrchr(linked, '/')) {  // the folder part, from the root when absolute
      *slash = 0;
      const int next =
          openat(to.dir, slash == linked ? "/" : linked, Look | O_DIRECTORY | O_CLOEXEC);
      if (next < 0) return errno;
      if (to.dir != AT_FDCWD) close(to.dir);
      to.dir = next;
      base = slash[1] ? slash + 1 : ".";  // "/" is the root itself
    }
    std::memmove(to.name, base, std::strlen(base) + 1);
  }
}

// Whether two ends are one missing name in one folder.
bool SameEnd(const End& a, const End& b) {
  struct stat s, t;
  return !a.found && !b.found && std::strcmp(a.name, b.name) == 0 &&
         fstatat(a.dir, ".", &s, 0) == 0 && fstatat(b.dir, ".", &t, 0) == 0 &&
         s.st_dev == t.st_dev && s.st_ino == t.st_ino;
}

// Why lee.out must not be created, or null: its chain of links ends where lee.in's does
// (through lee.in, or at the name lee.in's chain ends at), so creating it would create the
// input; or its chain cannot be followed to tell. Only a missing lee.in (inMissing: lee.in
// not found) ends at a missing name.
const char* Dangling(bool inMissing) {
  const char* why = nullptr;
  inEnd.dir = AT_FDCWD;
  if (int e = Follow("lee.out", outEnd)) {
    why = std::strerror(e);
  } else if (inMissing && !outEnd.found) {
    // A folder missing on lee.in's way is not made by creating a file: nothing to refuse.
    const int f = Follow("lee.in", inEnd);
    if (f != 0 && f != ENOENT && f != ENOTDIR)
      why = std::strerror(f);
    else if (f == 0 && SameEnd(inEnd, outEnd))
      why = SameIn;
  }
  for (int dir : {inEnd.dir, outEnd.dir})
    if (dir >= 0) close(dir);
  return why;
}
// A closed descriptor 0, 1 or 2 would be taken by the next file opened, and a diagnostic would
// land in it: the null device takes it first or, on a system without one, the root folder, which
// no read or write gets through.
int GuardStandard() {
  for (int fd = 0; fd < 3; ++fd)
    if (fcntl(fd, F_GETFD) < 0 && open("/dev/null", O_RDWR) < 0 && open("/", O_RDONLY) < 0)
      return -1;
  return 0;
}
#endif

// ---- Tuning ----
// The wave's constants, in one place (see the table in Lee). The test builds override the first
// ones (-DGRIDCOST_...), so that small grids reach every way at every width (tests/CMakeLists.txt).
#ifndef GRIDCOST_WAY
#define GRIDCOST_WAY 0  // 0: Choose; 1, 2, 3: sweeps, tiles, radix heap wherever they fit
#endif
#ifndef GRIDCOST_LANES
#define GRIDCOST_LANES 0  // 0: the processor's widest vectors; 1: the base ones; 2: none
#endif
#ifndef GRIDCOST_SWEEP_WORK
#define GRIDCOST_SWEEP_WORK 8
#endif
#ifndef GRIDCOST_SWEEP_LEFT
#define GRIDCOST_SWEEP_LEFT 0.125
#endif
#ifndef GRIDCOST_CUT
#define GRIDCOST_CUT 4096
#endif
constexpr int ForceWay = GRIDCOST_WAY;
constexpr int Lanes = GRIDCOST_LANES;
constexpr double SweepWork = GRIDCOST_SWEEP_WORK;  // cells a cell sweeps look at before they stop
constexpr double SweepLeft = GRIDCOST_SWEEP_LEFT;  // share of cells left that they hand over
constexpr std::size_t Cut = GRIDCOST_CUT;  // cells taken before a bucket's front is cut (Drain)
constexpr double SweepEqual = 1.0 / 3;     // share of cells like their right neighbour: sweeps
constexpr double SweepMargin = 1.0 / 8;    // by how much more of them than like the cell below
constexpr unsigned SweepAlike = 64;        // values within this part of each other are alike
constexpr int SweepRows = 7;               // rows apart of those counted for SweepEqual
constexpr unsigned SweepBlock = 16;        // columns a mark of sweeps stands for
constexpr int SweepBound = 1 << 28;        // largest value and fall sweeps take, with falls
constexpr int TileFall = 1 << 28;          // deepest fall tiles take: Inf + 3 falls fit an int
constexpr std::size_t Lookahead = 16;      // cells of the radix heap's next buckets asked for

// ---- State ----

int guard = GuardStandard();  // first of all, before any file is opened
int inErr, outErr;            // errno left by opening fin and fout

// Opens "lee.in"; -1 and inErr when it cannot.
int OpenIn() {
  int fd = OpenFile("lee.in", O_RDONLY);
  inErr = errno;
  return fd;
}

// Why lee.out must not be opened, or null. It must not be lee.in under another name (a link):
// emptying it would destroy the input, and creating it through a link to a missing lee.in
// would leave an input the run never had. inMissing: lee.in was not found. The links are
// looked at before lee.out is opened: one that another process changes in between goes unseen.
const char* Same(bool inMissing) {
  return SameFile("lee.in", "lee.out") ? SameIn : Dangling(inMissing);
}

// Creates or empties "lee.out", unless same says why not; -1 and outErr when it cannot.
int OpenOut(const char* same) {
  if (same) return -1;
  int fd = OpenFile("lee.out", O_WRONLY | O_CREAT | O_TRUNC);
  outErr = errno;
#ifndef _WIN32
  // Out of descriptors, an earlier lee.out is still emptied, by name.
  if (fd < 0 && (outErr == EMFILE || outErr == ENFILE)) (void)!truncate("lee.out", 0);
#endif
  return fd;
}

// Opened in this order before main runs, so "lee.out" exists, empty, from the start of a run.
int fin = OpenIn();
const char* same = Same(fin < 0 && inErr == ENOENT);
int fout = OpenOut(same);

// The grids are flat. Row i starts at index 1 + i * W; the index before each row, and the one
// after the last row, is a pad that no step can enter, so left and right steps need no test.
// A cell's value and cost side by side: the wave reads both of each neighbour, and one cache
// line then serves the two.
struct Cell {
  int L;  // value of the cell; entering it costs its value
  int c;  // best cost found so far, Inf until one below Inf is found
};
Cell* g;         // the grid
std::size_t T;   // cells of g, pads included: n x (m + 1) + 1, once they are all read
std::size_t LN;  // cells of g so far: it grows as the file backs them

const int Inf = 0x3f3f3f3f;  // the cost of a cell no path reaches below it
int n, m;                    // rows, columns
int ip, jp;                  // start cell, 0-based once read
int is, js;                  // target cell, 0-based once read
unsigned W;                  // row stride, m + 1
bool flip;         // the file's one column is kept as a row: n and m, ip and jp, is and js swapped
long long Lo, Hi;  // smallest and largest value

unsigned Id(int i, int j) { return 1 + unsigned(i) * W + unsigned(j); }

// Big grids are read and written all over by the wave, a tile's rows pages apart: 2 MB pages,
// where the system offers them, save most address translation misses.
#if defined(MADV_HUGEPAGE) && defined(MREMAP_FIXED)
// A big grid has a mapping of its own, on a 2 MB boundary, and moves only to another: a move
// keeps its 2 MB pages there, where realloc's moves shift the block's place within its pages
// and split them into small ones.
constexpr std::size_t HugePage = 2 << 20;
std::size_t mapped;  // bytes of g's own mapping; 0 while malloc holds it

// A fresh mapping of size bytes (a multiple of HugePage) on a HugePage boundary, or null.
char* MapAligned(std::size_t size) {
  void* r =
      mmap(nullptr, size + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (r == MAP_FAILED) return nullptr;
  char* const from = static_cast<char*>(r);
  char* const a = reinterpret_cast<char*>((std::uintptr_t(r) + HugePage - 1) & ~(HugePage - 1));
  if (a > from) munmap(from, std::size_t(a - from));
  munmap(a + size, std::size_t(from + HugePage - a));  // the rest after it, never empty
  madvise(a, size, MADV_HUGEPAGE);
  return a;
}

// Grows a grid of had cells to k, keeping its contents; null when the memory is not there.
Cell* Resize(Cell* old, std::size_t had, std::size_t k) {
  if (k > (SIZE_MAX - HugePage) / sizeof(Cell)) return nullptr;
  if (!mapped && k * sizeof(Cell) < HugePage)
    return static_cast<Cell*>(std::realloc(old, k * sizeof(Cell)));
  const std::size_t size = (k * sizeof(Cell) + HugePage - 1) & ~(HugePage - 1);
  if (size <= mapped) return old;
  if (mapped) {  // in place, where the addresses after it are free
    void* q = mremap(old, mapped, size, 0);
    if (q != MAP_FAILED) {
      madvise(q, size, MADV_HUGEPAGE);
      mapped = size;
      return old;
    }
  }
  char* a = MapAligned(size);
  if (!a) return nullptr;
  if (mapped) {
    if (mremap(old, mapped, size, MREMAP_MAYMOVE | MREMAP_FIXED, a) == MAP_FAILED) {
      munmap(a, size);
      return nullptr;
    }
  } else {
    std::memcpy(a, old, had * sizeof(Cell));
    std::free(old);
  }
  mapped = size;
  return reinterpret_cast<Cell*>(a);
}
#else
// Grows a grid of had cells to k, keeping its contents (realloc moves big blocks by remapping
// them, not by copying); null when the memory is not there.
Cell* Resize(Cell* old, std::size_t had, std::size_t k) {
  (void)had;
  if (k > SIZE_MAX / sizeof(Cell)) return nullptr;  // 32-bit size_t
  return static_cast<Cell*>(std::realloc(old, k * sizeof(Cell)));
}
#endif

// ---- Reader ----

// The input is read in blocks: memory stays the same whatever the file's size, and nothing
// after the block holding the last value is read. A token may span two blocks: its start is
// moved to the front of buf before the next block is read.
constexpr std::size_t Block = 1 << 20;
// Block bytes, then a NUL (not part of the file) that stops scans, and room that eight-byte
// loads may read. Static: with no allocation before the header, a lack of memory is always
// told for a grid of a size.
char buf[Block + 64];
const char* p;                // reading position in buf
const char* lim;              // tokens before lim are whole: a space ends them, or the file does
const char* end;              // end of the bytes read into buf
bool atEnd;                   // the file has no more bytes
std::uint64_t got;            // bytes read from the file so far
long long line0 = 1;          // line of buf[0]
long long col0;               // bytes of that line before buf[0]
long long dropped;            // zeros taken out of the very long token at buf[0]
const char* tok;              // start of the token last scanned, for diagnostics
long long headLine, headCol;  // position of the header, for a grid that does not fit

// Line ends in a..b. Counted in runs of 255 bytes into a byte, which the compiler turns into
// vector compares, far faster than std::count.
long long Lines(const char* a, const char* b) {
  long long k = 0;
  for (; b - a >= 255; a += 255) {
    unsigned char run = 0;
    for (int i = 0; i < 255; ++i) run += a[i] == '\n';
    k += run;
  }
  for (; a < b; ++a) k += *a == '\n';
  return k;
}

// Line and column (1-based) of at, a position in buf. Cost: a pass over buf, only on failure.
std::pair<long long, long long> Where(const char* at) {
  long long line = line0 + Lines(buf, at);
  const char* bol = at;
  while (bol > buf && bol[-1] != '\n') --bol;
  long long col = at - bol + 1;
  if (bol == buf) col += col0 + (at > buf ? dropped : 0);
  return {line, col};
}

// Prints "gridcost: FILE:LINE:COLUMN: msg" (no position when line is 0), empties lee.out and
// exits with 1. Formats into a fixed array: it may be called when memory has run out.
[[noreturn]] void FailAt(long long line, long long col, const char* msg, const char* file) {
  if (fout >= 0) Empty(fout);
  if (line)
    std::fprintf(stderr, "gridcost: %s:%lld:%lld: %s\n", file, line, col, msg);
  else
    std::fprintf(stderr, "gridcost: %s: %s\n", file, msg);
  std::exit(1);
}

[[noreturn]] void Fail(const char* at, const char* msg, const char* file = "lee.in") {
  auto [line, col] = at ? Where(at) : std::pair<long long, long long>(0, 0);
  FailAt(line, col, msg, file);
}

// A diagnostic's text, formatted into a fixed buffer: where memory has run out, a string on the
// heap, or the exception its failure throws, could not be made, and the run would abort.
[[gnu::format(printf, 1, 2)]] const char* Say(const char* format, ...) {
  static char text[256];
  std::va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// "N x M cells do not fit in memory", at the header: for every allocation that fails.
[[noreturn, gnu::cold, gnu::noinline]] void NoRoom() {
  char msg[80] = "the input does not fit in memory";  // before the header is read
  if (m)
    std::snprintf(msg, sizeof msg, "%d x %d cells do not fit in memory", flip ? m : n,
                  flip ? n : m);
  FailAt(headLine, headCol, msg, "lee.in");
}

// Space, tab, line feed, vertical tab, form feed, carriage return.
bool Space(char ch) { return ch == ' ' || unsigned(ch - '\t') < 5; }

// The token at tok, quoted, with unprintable bytes escaped and a long one cut short.
const char* Quote() {
  static char q[4 * 24 + 8];
  char* e = q;
  *e++ = '\'';
  int k = 0;
  for (const char* s = tok; s < end && !Space(*s); ++s, ++k) {
    if (k == 24) {
      std::memcpy(e, "...", 3), e += 3;
      break;
    }
    unsigned char ch = *s;
    if (ch >= 0x20 && ch < 0x7f)
      *e++ = char(ch);
    else
      e += std::snprintf(e, 5, "\\x%02x", ch);
  }
  *e++ = '\'';
  *e = 0;
  return q;
}

enum Got { Number, End, NotNumber, TooBig };

// A token that fills the whole block: a sign, zeros and up to 10 significant digits lose the
// zeros past its first 32 bytes (its value stays, and it may go on); anything else is judged
// now, as no int is that long.
Got Squeeze() {
  const char* s = buf + (*buf == '-' || *buf == '+');
  while (s < end && *s == '0') ++s;
  const char* d = s;
  while (d < end && unsigned(*d - '0') < 10) ++d;
  if (d < end) return NotNumber;
  if (d - s > 10) return TooBig;
  char* const keep = buf + 32;  // s is further on: the block holds more than 32 + 10 bytes
  dropped += s - keep;
  std::memmove(keep, s, std::size_t(end - s));
  end = keep + (end - s);
  return Number;
}

// Moves the unfinished token at p to the front of buf and reads on until a space ends it or the
// file ends; keeps the position of buf[0]. Returns how a token too long for buf was judged.
// Cost: one read a block, and a look back over the new bytes for the last space.
Got Refill() {
  if (p > buf) {
    const long long lines = Lines(buf, p);
    const char* nl = p;  // after the last line end, looked for only when there is one
    while (lines && nl[-1] != '\n') --nl;
    line0 += lines;
    col0 = lines ? p - nl : col0 + (p - buf) + dropped;
    dropped = 0;
    std::memmove(buf, p, end - p);
    end -= p - buf;
    p = buf;
  }
  for (;;) {
    if (end == buf + Block)
      if (Got g = Squeeze(); g != Number) return g;
    long k = ReadFile(fin, const_cast<char*>(end), buf + Block - end);
    if (k < 0 && errno == EINTR) continue;
    if (k < 0) Fail(nullptr, std::strerror(errno));
    buf[end - buf + k] = '\0';
    if (k == 0) {
      atEnd = true;
      lim = end;
      return Number;
    }
    got += std::uint64_t(k);
    const char* from = end;
    end += k;
    const char* s = end;
    while (s > from && !Space(s[-1])) --s;
    if (s > from) {
      lim = s;
      return Number;
    }
  }
}

// The digits at q, after a sign neg, into v: numbers of any length, and tokens that are not
// numbers. Cost: one pass over the token.
Got ScanLong(const char* q, bool neg, int& v) {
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

inline int Swar(const char* q, std::uint32_t& x);  // a shortcut (below)

// Scans the next whitespace-separated token as [+-]digits into v: the general case, which every
// token may take; the shortcuts below take the commonest ones faster.
Got Scan(int& v) {
  const char* q = p;
  for (;;) {
    while (Space(*q)) ++q;
    if (q < lim || atEnd) break;
    p = q;
    if (Got g = Refill(); g != Number) {
      tok = buf;
      return g;
    }
    q = p;
  }
  tok = q;
  if (q == end) return End;
  const bool neg = *q == '-';
  q += *q == '-' || *q == '+';
  if (unsigned(*q - '0') < 10 && Space(q[1])) {  // one digit, the commonest value
    p = q + 1;
    v = neg ? '0' - *q : *q - '0';
    return Number;
  }
  if (std::uint32_t x; int len = Swar(q, x)) {
    p = q + len;
    v = neg ? -int(x) : int(x);
    return Number;
  }
  return ScanLong(q, neg, v);
}

// ---- Reader: shortcuts ----
// The commonest values, small numbers after single spaces, read a word at a time; each falls
// back on Scan for anything else.

// The digits at q into x when there are 1 to 7 of them and a space or the end of the file
// follows; returns how many, 0 for anything else. Read eight bytes at a time (buf has room past
// its end): a mask finds the first byte that is not a digit, three multiplications add the
// digits up, faster than digit by digit.
inline int Swar(const char* q, std::uint32_t& x) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t w;
    std::memcpy(&w, q, 8);
    w ^= 0x3030303030303030;  // digits become 0..9
    const std::uint64_t other =
        (((w & 0x7f7f7f7f7f7f7f7f) + 0x7676767676767676) | w) & 0x8080808080808080;
    const int len = std::countr_zero(other) / 8;  // digits before the first other byte
    if (len > 0 && len < 8 && (Space(q[len]) || q + len == end)) {
      w <<= 64 - 8 * len;  // the last digit in the top byte: zeros lead
      w = (w * 10 + (w >> 8)) & 0x00ff00ff00ff00ff;
      w = (w * 100 + (w >> 16)) & 0x0000ffff0000ffff;
      x = std::uint32_t((w * 10000 + (w >> 32)) & 0xffffffff);
      return len;
    }
  }
  return 0;
}

// Scan, with the commonest values, up to 7 digits after single spaces, taken inline: the call
// and Scan's checks cost more than the number itself.
inline Got ScanValue(int& v) {
  const char* q = p;
  while (*q == ' ') ++q;
  if (q < lim && unsigned(*q - '0') < 10) {
    std::uint32_t x = unsigned(*q - '0');
    if (int len = Space(q[1]) ? 1 : Swar(q, x)) {
      tok = q;
      p = q + len;
      v = int(x);
      return Number;
    }
  }
  return Scan(v);
}

// Reads four one-digit values into cells k to k + 3, when the eight bytes at p are each a space
// (or the first a line end) and a digit, and a space follows: the commonest run on grids of small
// values, checked and added up a word at a time. Nothing is read otherwise.
bool Four(unsigned k) {
  if constexpr (std::endian::native == std::endian::little) {
    if (p + 8 >= lim) return false;
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    w ^= 0x3020302030203020 ^ (*p == '\n' ? '\n' ^ ' ' : 0);  // spaces 0, digits 0..9
    const std::uint64_t other =
        (w & 0x00ff00ff00ff00ff) |
        ((((w & 0x7f007f007f007f00) + 0x7600760076007600) | w) & 0x8000800080008000);
    if (other || !Space(p[8])) return false;
    int lo = 9, hi = 0;
    for (int d = 0; d < 4; ++d) {
      const int v = int(w >> (8 + 16 * d)) & 0xff;
      g[k + unsigned(d)].L = v;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    Lo = std::min<long long>(Lo, lo);
    Hi = std::max<long long>(Hi, hi);
    tok = p + 7;
    p += 8;
    return true;
  }
  return false;
}

// Reports a failed scan of the item called what.
[[noreturn, gnu::cold, gnu::noinline]] void Bad(Got got, const char* what) {
  if (got == End) Fail(tok, Say("%s: expected an integer, found the end of the file", what));
  if (got == NotNumber) Fail(tok, Say("%s: expected an integer, found %s", what, Quote()));
  Fail(tok, Say("%s: %s is outside the int range", what, Quote()));
}

// Reads an integer in lo..hi for the item called what.
int Need(const char* what, int lo, int hi) {
  int v = 0;
  if (Got got = Scan(v); got != Number) Bad(got, what);
  if (v < lo || v > hi) {
    if (hi == INT_MAX) Fail(tok, Say("%s: expected a positive integer, found %s", what, Quote()));
    Fail(tok, Say("%s: expected %d..%d, found %s", what, lo, hi, Quote()));
  }
  return v;
}

// "(row, column)" of cell k, 1-based as in the file.
struct Name {
  char s[32];
};
Name CellName(unsigned k) {
  Name name;
  const unsigned i = (k - 1) / W + 1, j = (k - 1) % W + 1;
  std::snprintf(name.s, sizeof name.s, "(%u, %u)", flip ? j : i, flip ? i : j);
  return name;
}

// Reports a failed scan of the value of cell k.
[[noreturn, gnu::cold, gnu::noinline]] void BadCell(Got got, unsigned k) {
  char what[40];
  std::snprintf(what, sizeof what, "cell %s", CellName(k).s);
  Bad(got, what);
}

[[noreturn, gnu::cold, gnu::noinline]] void BadPair(unsigned a, unsigned b) {
  Fail(tok, Say("cells %s and %s: values %d and %d add up to less than zero, so costs have no "
                "least value",
                CellName(a).s, CellName(b).s, g[a].L, g[b].L));
}

// Two neighbours whose values add up to less than zero leave no least cost.
void Pair(unsigned a, unsigned b) {
  if ((long long)g[a].L + g[b].L < 0) BadPair(a, b);
}

std::uint64_t base;   // bytes of the file before the first cell value
std::uint64_t total;  // cells the header claims, pads included: T once they are read

// Grows g to hold index k, doubling, but never to more cells than the bytes read so far can
// back: a value needs a byte and a space. So a claim the file does not back is refused at its
// missing cell, without being allocated, even when the file's size is not known (a pipe).
[[gnu::noinline]] void GrowL(unsigned k) {
  const std::uint64_t backed = (got - base + 1) / 2;  // cells
  const std::uint64_t room = backed + backed / unsigned(m) + 2;
  const std::uint64_t want = std::max<std::uint64_t>(
      k + 1, std::min<std::uint64_t>(std::max<std::uint64_t>(2 * LN, 1 << 12), room));
  const std::uint64_t size = std::min<std::uint64_t>(want, total);
  // Indices are 32-bit; a row end steps two, so two below the top no index wraps unseen.
  Cell* q = size > UINT_MAX - 2 ? nullptr : Resize(g, LN, std::size_t(size));
  if (!q) NoRoom();
  std::fill(q + LN, q + size, Cell{0, Inf});  // pads hold the value 0
  g = q;
  LN = std::size_t(size);
}

// Reads n, m, the start and target cells and the values into g. Stops at the last value.
void ReadData() {
  if (fin < 0) Fail(nullptr, std::strerror(inErr));
  p = lim = end = buf;
  *buf = '\0';
  n = Need("number of rows", 1, INT_MAX);
  std::tie(headLine, headCol) = Where(tok);
  m = Need("number of columns", 1, INT_MAX);
  ip = Need("start row", 1, n) - 1;
  jp = Need("start column", 1, m) - 1;
  is = Need("target row", 1, n) - 1;
  js = Need("target column", 1, m) - 1;
  // A grid one column wide is kept as one row: the pad each row needs would double its memory.
  // Only the names of cells and the line ends of the writer tell the two apart.
  if (m == 1 && n > 1) {
    flip = true;
    std::swap(n, m);
    std::swap(ip, jp);
    std::swap(is, js);
  }
  W = unsigned(m) + 1;
  total = std::uint64_t(n) * (std::uint64_t(m) + 1) + 1;
  base = got - std::uint64_t(end - p);

  Lo = INT_MAX;
  Hi = INT_MIN;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < m; ++j) {
      unsigned k = Id(i, j);
      // The sum in 64 bits: four past an index just under 2^32 would wrap.
      if (j + 4 <= m && Lo >= 0 && std::uint64_t(k) + 4 <= LN && Four(k)) {
        j += 3;
        continue;
      }
      int v = 0;
      if (Got got = ScanValue(v); got != Number) BadCell(got, k);
      if (k >= LN) GrowL(k);
      g[k].L = v;
      Lo = std::min<long long>(Lo, v);
      Hi = std::max<long long>(Hi, v);
      if (Lo < 0) {  // a pair below zero needs a negative value
        if (j > 0) Pair(k - 1, k);
        if (i > 0) Pair(k - W, k);
      }
    }
  }
  if (LN < total) GrowL(unsigned(total - 1));  // the pad after the last row
  T = LN;
  // The rest of the file is not read.

  for (std::size_t k = 0; k < T; k += W) g[k].c = INT_MIN;  // pads: no sum is below it
}

// ---- Wave ----

// Cells are taken cheapest first. Without negative values the key is g[v].c - g[start].L: every
// step into v costs g[v].L, so v's first cost is final and each cell is queued once. With them
// it is 2 g[v].c - g[v].L - g[start].L, the sum of g[u].L + g[v].L over the steps of v's best path:
// no step lowers it (no negative pair), and taking cells in its order settles every cost.
long long K0;  // value of the start cell
template <bool Doubled>
std::uint64_t KeyOf(unsigned v, long long cost) {
  return std::uint64_t((Doubled ? 2 * cost - g[v].L : cost) - K0);
}
template <bool Doubled>
std::uint64_t Key(unsigned v) {
  return KeyOf<Doubled>(v, g[v].c);
}

// Offers sum t to cell v: kept, and v queued, only when strictly below its cost (so never at or
// above Inf). Sums are formed wide enough not to wrap: 64 bits, or int where values are small.
template <bool Doubled, class Sum, class Push>
inline void Offer(unsigned v, Sum t, Push& push) {
  if (t < g[v].c) {
    g[v].c = int(t);
    push(v, KeyOf<Doubled>(v, t));
  }
}

// With negative values a sum t at or above Inf at v may still come back below it, but only in
// the very next step (after two steps at or above Inf every later sum stays there, as no two
// neighbours add up to less than zero): v is stepped over and the two-step sums are offered
// beyond it. Out of line and cold, so that the common step stays small enough to be inlined.
template <bool Doubled, class Sum, class Push>
[[gnu::noinline, gnu::cold]] void StepOver(unsigned v, Sum t, Push& push) {
  if (g[v].c == INT_MIN) return;  // a pad
  const unsigned beyond[4] = {v - W, v + 1, v + W, v - 1};
  for (unsigned w : beyond)
    if (w < T) Offer<Doubled, Sum>(w, t + g[w].L, push);
}

// Offers u's cost to its neighbours up, right, down, left.
template <bool Doubled, class Sum, class Push>
inline void Relax(unsigned u, Push& push) {
  const Sum cu = g[u].c;
  auto step = [&](unsigned v) {
    Sum t = cu + g[v].L;
    if (!Doubled || t < Inf)
      Offer<Doubled, Sum>(v, t, push);
    else
      StepOver<Doubled, Sum>(v, t, push);
  };
  if (u >= W) step(u - W);     // not above the first row
  step(u + 1);                 // a pad ends each row, so right and left need no test
  if (u < T - W) step(u + W);  // not below the last row
  step(u - 1);
}

// Asks for cell k's cache line ahead of its use, where the compiler offers a way to. Forced
// inline: it sits in the queues' hottest loops.
[[gnu::always_inline]] inline void Prefetch(unsigned k) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(g + k);
#else
  (void)k;
#endif
}

// Asks for cell k and the cells above and below it: what relaxing k reads.
[[gnu::always_inline]] inline void PrefetchAround(unsigned k) {
  Prefetch(k);
  Prefetch(k >= W ? k - W : k);
  Prefetch(k + W < T ? k + W : k);
}

// Relaxes the cells of bucket b, of key k (those whose key is still k, with negative values), in
// the order they came; the cells they lower to k join its end. Their order does not matter (one
// key). Cells taken are cut from its front once they are half of it (and at least Cut), so that
// it holds about two waves of a zero-cost region rather than all of it. A big wave's cells lie
// all over the grid, long since touched: each one some cells ahead is asked for, with the rows
// above and below it, so that the misses overlap. Returns how many cells it took.
template <bool Doubled, class Sum, class Push>
std::size_t Drain(std::vector<unsigned>& b, std::uint64_t k, Push& push) {
  constexpr std::size_t Ahead = 8;
  std::size_t taken = 0, i = 0;
  while (i < b.size()) {
    if (i + Ahead < b.size()) PrefetchAround(b[i + Ahead]);
    const unsigned u = b[i++];
    if (!Doubled || Key<Doubled>(u) == k) Relax<Doubled, Sum>(u, push);  // else lowered since
    if (i >= Cut && 2 * i >= b.size()) {
      b.erase(b.begin(), b.begin() + std::ptrdiff_t(i));
      taken += i;
      i = 0;
    }
  }
  b.clear();
  return taken + i;
}

// A radix heap: keys only rise, so an entry waits in a bucket named by how its key differs from
// the last key taken. Keys of the last's block of 4096 wait in exact buckets, one a key, taken in
// order, a bit a bucket finding the next. Any other waits at the level of the highest 8-bit digit
// above those 12 bits in which it differs from the last, in the bucket of its own digit there.
// The lowest level's lowest digit holds the least keys; it is emptied into lower levels around
// the least key pushed to it, so an entry moves at most once a level: once for a rise below
// 2^20, twice below 2^28, however large the largest value. Keys stay below 2^33 (costs below
// Inf, values in the int range), so three levels hold all. An entry is its cell alone (4 bytes),
// its key read from c when it is moved; an entry whose cell was lowered since is dropped when
// the cell's key is below the last taken, else it follows the new key, and the second turn of
// the cell there offers nothing. It starts from the cells that seed(push) pushes, whose keys are
// at or above from (the start cell, at 0).
// Cost: O(cells x levels spanned by the live keys).
template <bool Doubled, class Seed>
[[gnu::flatten]] void Radix(Seed seed, std::uint64_t from) {
  constexpr int Low = 12, Exact = 1 << Low;                       // exact buckets, of last's block
  constexpr int Bits = 8, Digits = 1 << Bits, Levels = 3;         // 12 + 3 x 8 bits cover 33
  std::vector<std::vector<unsigned>> exact(Exact);                // exact[key % Exact]
  std::uint64_t exactFull[Exact / 64] = {};                       // bit b % 64 of word b / 64
  std::uint64_t exactWords = 0;                                   // bit w: exactFull[w] is not 0
  std::vector<std::vector<unsigned>> q(Levels * Digits);          // q[level * Digits + digit]
  std::vector<std::uint64_t> least(Levels * Digits, UINT64_MAX);  // least key pushed since emptied
  std::uint64_t full[Levels][Digits / 64] = {};                   // bit d % 64 of word d / 64
  unsigned used = 0;                                              // bit l: level l is not empty
  std::uint64_t last = from;
  auto push = [&](unsigned v, std::uint64_t key) {
    const std::uint64_t x = key ^ last;
    if (x < Exact) {
      exact[key % Exact].push_back(v);
      exactFull[key % Exact / 64] |= 1ull << (key % 64);
      exactWords |= 1ull << (key % Exact / 64);
      return;
    }
    const int l = (std::bit_width(x) - 1 - Low) / Bits;
    const int d = int(key >> (Low + l * Bits)) & (Digits - 1);
    q[l * Digits + d].push_back(v);
    least[l * Digits + d] = std::min(least[l * Digits + d], key);
    used |= 1u << l;
    full[l][d / 64] |= 1ull << (d % 64);
  };
  // The first non-empty exact bucket at or after b (below Exact), or Exact when there is none.
  auto nextExact = [&](unsigned b) -> unsigned {
    const unsigned w = b / 64;
    if (const std::uint64_t bits = exactFull[w] & (~0ull << (b % 64)))
      return w * 64 + unsigned(std::countr_zero(bits));
    const std::uint64_t words = exactWords & ~((2ull << w) - 1);  // the words after w
    if (!words) return Exact;
    const unsigned v = unsigned(std::countr_zero(words));
    return v * 64 + unsigned(std::countr_zero(exactFull[v]));
  };
  seed(push);
  for (;;) {
    unsigned seen = 0;      // buckets below it have had their first cells asked for
    std::size_t asked = 0;  // cells asked for and not yet taken, about
    // The keys of last's block, in order, each drained (see Drain). Exact buckets are sparse on
    // wide values: a bit a word of bits finds the next one at once. Most hold a cell or two
    // there, too few for Drain to look ahead within: the first cells of the next buckets are
    // asked for too, up to Lookahead cells ahead.
    while (exactWords) {
      const unsigned w = unsigned(std::countr_zero(exactWords));
      const unsigned b = w * 64 + unsigned(std::countr_zero(exactFull[w]));
      last = (last & ~std::uint64_t(Exact - 1)) | b;
      if (b < seen) asked -= std::min(asked, std::min(exact[b].size(), Lookahead));
      for (seen = std::max(seen, b + 1); asked < Lookahead && seen < Exact;) {
        const unsigned next = nextExact(seen);
        if (next == Exact) break;
        const std::size_t ask = std::min(exact[next].size(), Lookahead);
        for (std::size_t i = 0; i < ask; ++i) PrefetchAround(exact[next][i]);
        asked += ask;
        seen = next + 1;
      }
      Drain<Doubled, long long>(exact[b], last, push);
      if ((exactFull[w] &= exactFull[w] - 1) == 0) exactWords &= exactWords - 1;
    }
    if (!used) return;
    const int l = std::countr_zero(used);
    int d = 0;
    while (!full[l][d / 64]) d += 64;
    d += std::countr_zero(full[l][d / 64]);
    full[l][d / 64] &= full[l][d / 64] - 1;
    if (!(full[l][0] | full[l][1] | full[l][2] | full[l][3])) used &= used - 1;
    // The least key pushed to the bucket is at or below each of its live keys (a cell lowered
    // since took a key below it, and has been taken) and above the last: one pass moves them
    // all. Its cells lie all over the grid: each is asked for some entries ahead, so that the
    // misses overlap.
    std::vector<unsigned>& b = q[l * Digits + d];
    last = least[l * Digits + d];
    least[l * Digits + d] = UINT64_MAX;
    constexpr std::size_t Ahead = 16;
    for (std::size_t i = 0, e = b.size(); i < e; ++i) {
      if (i + Ahead < e) Prefetch(b[i + Ahead]);
      if (std::uint64_t k = Key<Doubled>(b[i]); k >= last) push(b[i], k);  // else taken
    }
    // Its entries are elsewhere now: a big block goes back, a small one is kept for the next
    // keys of this digit.
    if (b.capacity() > 1024)
      std::vector<unsigned>().swap(b);
    else
      b.clear();
  }
}

// The radix heap from the cells in start, whose keys are at or above from.
template <bool Doubled>
void RadixFrom(std::vector<unsigned> start, std::uint64_t from) {
  Radix<Doubled>(
      [&](auto& push) {
        for (unsigned v : start) push(v, Key<Doubled>(v));
        std::vector<unsigned>().swap(start);
      },
      from);
}

// ---- Tiles ----

// The tile wave: the grid is cut into tiles of 8 x 8 cells, each closed at once in vectors (its
// eight rows, or after a transposition its eight columns, a vector each), and a radix heap takes
// the tiles whose edges were offered lower costs, least offer first. A tile is solved in place
// in g: no copy of the grid, a few bytes a tile for the heap.
// Costs are ints, held up to TileCap = Inf + the deepest fall F (Inf without falls): a cost at
// or above TileCap is cut to it. A path's sum that reaches TileCap never comes back below Inf
// (a step falls at most F, two steps never fall), and a path cut there stays at or above Inf, so
// every cost below Inf is exact and every other is at or above Inf. Values above TileTop =
// TileCap + F are taken as TileTop: from a cost of at least -F, both give a sum at or above
// TileCap. In a tile's vectors costs are held less TileCap (so at most 0): every sum there lies
// within -(Inf + 3F)..Inf + 2F, which fits an int while F <= TileFall.
// The start keeps its value: a path back to it adds pairs of neighbours, none below zero, and
// a path that was cut stays at or above Inf, above the start's value (Choose takes tiles only
// for a start below Inf).
constexpr int Side = 8;  // cells a side of a tile
int TileCap, TileTop;

// The lane types: 8 ints, one a column of a tile row. Vec is a 32-byte vector of GCC and Clang,
// for AVX2; Duo is two 16-byte vectors, the base ones of every x86-64 (the compiler would split
// Vec's shuffles and selects into single ints there); Plain is the same in plain loops, for a
// processor or compiler without vectors. Windows builds never take Vec: MinGW's GCC does not
// align the stack for 32-byte vectors.
struct Plain {
  int x[Side];
};
#if defined(__GNUC__) || defined(__clang__)
#define GRIDCOST_VECTORS 1
// A 32-bit x86 build for any processor has no SSE2 to start with: the functions of the base
// vectors are built for SSE2 and taken only where the processor has it (LanesHere). 32-bit
// Windows keeps the stack 4-byte aligned, so they align it for their vectors on entry.
#if defined(__i386__)
#define GRIDCOST_BASE gnu::target("sse2"), gnu::force_align_arg_pointer, gnu::flatten
#else
#define GRIDCOST_BASE gnu::flatten
#endif
// Vec's helpers are always inlined into code built for its width, so the calling convention
// that the warning is about never applies.
#pragma GCC diagnostic ignored "-Wpsabi"
typedef int Vec __attribute__((vector_size(4 * Side)));
typedef int Four4 __attribute__((vector_size(16)));
struct Duo {
  Four4 lo, hi;  // lanes 0..3, 4..7
};
#if (defined(__x86_64__) || defined(__i386__)) && !defined(_WIN32)
#define GRIDCOST_AVX2 1
#endif
#endif

// The operations the tile kernel uses, once a lane type.
template <class V>
V Splat(int v);  // v in every lane
template <class V>
V Count(int first);  // first, first + 1, ...
template <>
inline Plain Splat<Plain>(int v) {
  Plain a;
  for (int k = 0; k < Side; ++k) a.x[k] = v;
  return a;
}
inline Plain Min(Plain a, Plain b) {
  for (int k = 0; k < Side; ++k) a.x[k] = std::min(a.x[k], b.x[k]);
  return a;
}
inline Plain Add(Plain a, Plain b) {
  for (int k = 0; k < Side; ++k) a.x[k] += b.x[k];
  return a;
}
inline Plain Half(Plain a) {
  for (int k = 0; k < Side; ++k) a.x[k] >>= 1;
  return a;
}
inline Plain Sub(Plain a, Plain b) {
  for (int k = 0; k < Side; ++k) a.x[k] -= b.x[k];
  return a;
}
inline Plain Below(Plain a, Plain b) {  // all ones where a < b
  for (int k = 0; k < Side; ++k) a.x[k] = a.x[k] < b.x[k] ? -1 : 0;
  return a;
}
inline Plain Pick(Plain mask, Plain a, Plain b) {  // a where mask is set, else b
  for (int k = 0; k < Side; ++k) a.x[k] = mask.x[k] ? a.x[k] : b.x[k];
  return a;
}
inline Plain Or(Plain a, Plain b) {
  for (int k = 0; k < Side; ++k) a.x[k] |= b.x[k];
  return a;
}
inline bool Any(Plain a) {
  int any = 0;
  for (int k = 0; k < Side; ++k) any |= a.x[k];
  return any != 0;
}
inline int Lane(Plain a, int k) { return a.x[k]; }
template <>
inline Plain Count<Plain>(int first) {
  Plain a;
  for (int k = 0; k < Side; ++k) a.x[k] = first + k;
  return a;
}
// Swaps the blocks of B lanes that a transposition exchanges between rows x and y.
template <int B>
inline void Swap(Plain& x, Plain& y) {
  for (int k = 0; k < Side; ++k)
    if (k & B) std::swap(x.x[k], y.x[k - B]);
}
// The values and costs of 8 cells as they lie in g, and back.
inline void LoadRow(const Cell* r, Plain& l, Plain& c) {
  for (int k = 0; k < Side; ++k) l.x[k] = r[k].L, c.x[k] = r[k].c;
}
inline void StoreCosts(Cell* r, Plain c, Plain inside) {  // the lanes inside alone
  for (int k = 0; k < Side; ++k)
    if (inside.x[k]) r[k].c = c.x[k];
}

#if GRIDCOST_VECTORS
template <>
[[gnu::always_inline]] inline Vec Splat<Vec>(int v) {
  return Vec{} + v;
}
[[gnu::always_inline]] inline Vec Min(const Vec& a, const Vec& b) { return a < b ? a : b; }
[[gnu::always_inline]] inline Vec Add(const Vec& a, const Vec& b) { return a + b; }
[[gnu::always_inline]] inline Vec Half(const Vec& a) { return a >> 1; }
[[gnu::always_inline]] inline Vec Sub(const Vec& a, const Vec& b) { return a - b; }
[[gnu::always_inline]] inline Vec Below(const Vec& a, const Vec& b) { return a < b; }
[[gnu::always_inline]] inline Vec Pick(const Vec& mask, const Vec& a, const Vec& b) {
  return mask ? a : b;
}
[[gnu::always_inline]] inline Vec Or(const Vec& a, const Vec& b) { return a | b; }
[[gnu::always_inline]] inline bool Any(const Vec& a) {
  std::uint64_t w[sizeof(Vec) / 8], any = 0;
  std::memcpy(w, &a, sizeof w);
  for (std::uint64_t x : w) any |= x;
  return any != 0;
}
[[gnu::always_inline]] inline int Lane(const Vec& a, int k) { return a[k]; }
template <>
[[gnu::always_inline]] inline Vec Count<Vec>(int first) {
  return Vec{0, 1, 2, 3, 4, 5, 6, 7} + first;
}
template <int B>
[[gnu::always_inline]] inline void Swap(Vec& x, Vec& y) {
  const Vec a = x, b = y;
  if constexpr (B == 4) {
    x = __builtin_shufflevector(a, b, 0, 1, 2, 3, 8, 9, 10, 11);
    y = __builtin_shufflevector(a, b, 4, 5, 6, 7, 12, 13, 14, 15);
  } else if constexpr (B == 2) {
    x = __builtin_shufflevector(a, b, 0, 1, 8, 9, 4, 5, 12, 13);
    y = __builtin_shufflevector(a, b, 2, 3, 10, 11, 6, 7, 14, 15);
  } else {
    x = __builtin_shufflevector(a, b, 0, 8, 2, 10, 4, 12, 6, 14);
    y = __builtin_shufflevector(a, b, 1, 9, 3, 11, 5, 13, 7, 15);
  }
}
// A row's cells lie value, cost, value, cost: two vectors of four cells each.
[[gnu::always_inline]] inline void LoadRow(const Cell* r, Vec& l, Vec& c) {
  Vec a, b;
  std::memcpy(&a, r, sizeof a);
  std::memcpy(&b, r + Side / 2, sizeof b);
  l = __builtin_shufflevector(a, b, 0, 2, 4, 6, 8, 10, 12, 14);
  c = __builtin_shufflevector(a, b, 1, 3, 5, 7, 9, 11, 13, 15);
}
[[gnu::always_inline]] inline void StoreCosts(Cell* r, const Vec& to, const Vec& inside) {
  Vec a, b;
  std::memcpy(&a, r, sizeof a);
  std::memcpy(&b, r + Side / 2, sizeof b);
  const Vec c = inside ? to : __builtin_shufflevector(a, b, 1, 3, 5, 7, 9, 11, 13, 15);
  a = __builtin_shufflevector(a, c, 0, 8, 2, 9, 4, 10, 6, 11);
  b = __builtin_shufflevector(b, c, 0, 12, 2, 13, 4, 14, 6, 15);
  std::memcpy(r, &a, sizeof a);
  std::memcpy(r + Side / 2, &b, sizeof b);
}
#endif

#if GRIDCOST_VECTORS
template <>
[[gnu::always_inline]] inline Duo Splat<Duo>(int v) {
  return {Four4{} + v, Four4{} + v};
}
template <>
[[gnu::always_inline]] inline Duo Count<Duo>(int first) {
  return {Four4{0, 1, 2, 3} + first, Four4{4, 5, 6, 7} + first};
}
[[gnu::always_inline]] inline Duo Min(const Duo& a, const Duo& b) {
  return {a.lo < b.lo ? a.lo : b.lo, a.hi < b.hi ? a.hi : b.hi};
}
[[gnu::always_inline]] inline Duo Add(const Duo& a, const Duo& b) {
  return {a.lo + b.lo, a.hi + b.hi};
}
[[gnu::always_inline]] inline Duo Half(const Duo& a) { return {a.lo >> 1, a.hi >> 1}; }
[[gnu::always_inline]] inline Duo Sub(const Duo& a, const Duo& b) {
  return {a.lo - b.lo, a.hi - b.hi};
}
[[gnu::always_inline]] inline Duo Below(const Duo& a, const Duo& b) {
  return {a.lo < b.lo, a.hi < b.hi};
}
[[gnu::always_inline]] inline Duo Pick(const Duo& mask, const Duo& a, const Duo& b) {
  return {(a.lo & mask.lo) | (b.lo & ~mask.lo), (a.hi & mask.hi) | (b.hi & ~mask.hi)};
}
[[gnu::always_inline]] inline Duo Or(const Duo& a, const Duo& b) {
  return {a.lo | b.lo, a.hi | b.hi};
}
[[gnu::always_inline]] inline bool Any(const Duo& a) {
  const Four4 x = a.lo | a.hi;
  std::uint64_t w[2];
  std::memcpy(w, &x, sizeof w);
  return (w[0] | w[1]) != 0;
}
[[gnu::always_inline]] inline int Lane(const Duo& a, int k) {
  return k < 4 ? a.lo[k] : a.hi[k - 4];
}
// As Vec's, within each half; blocks of 4 lanes are the halves themselves.
template <int B>
[[gnu::always_inline]] inline void Swap(Duo& x, Duo& y) {
  if constexpr (B == 4) {
    std::swap(x.hi, y.lo);
  } else {
    for (auto half : {&Duo::lo, &Duo::hi}) {
      const Four4 a = x.*half, b = y.*half;
      if constexpr (B == 2) {
        x.*half = __builtin_shufflevector(a, b, 0, 1, 4, 5);
        y.*half = __builtin_shufflevector(a, b, 2, 3, 6, 7);
      } else {
        x.*half = __builtin_shufflevector(a, b, 0, 4, 2, 6);
        y.*half = __builtin_shufflevector(a, b, 1, 5, 3, 7);
      }
    }
  }
}
// A row's 8 cells are four vectors of two cells each.
[[gnu::always_inline]] inline void LoadRow(const Cell* r, Duo& l, Duo& c) {
  Four4 q[4];
  std::memcpy(q, r, sizeof q);
  l = {__builtin_shufflevector(q[0], q[1], 0, 2, 4, 6),
       __builtin_shufflevector(q[2], q[3], 0, 2, 4, 6)};
  c = {__builtin_shufflevector(q[0], q[1], 1, 3, 5, 7),
       __builtin_shufflevector(q[2], q[3], 1, 3, 5, 7)};
}
[[gnu::always_inline]] inline void StoreCosts(Cell* r, const Duo& to, const Duo& inside) {
  Four4 q[4];
  std::memcpy(q, r, sizeof q);
  const Duo was = {__builtin_shufflevector(q[0], q[1], 1, 3, 5, 7),
                   __builtin_shufflevector(q[2], q[3], 1, 3, 5, 7)};
  const Duo c = Pick(inside, to, was);
  q[0] = __builtin_shufflevector(q[0], c.lo, 0, 4, 2, 5);
  q[1] = __builtin_shufflevector(q[1], c.lo, 0, 6, 2, 7);
  q[2] = __builtin_shufflevector(q[2], c.hi, 0, 4, 2, 5);
  q[3] = __builtin_shufflevector(q[3], c.hi, 0, 6, 2, 7);
  std::memcpy(r, q, sizeof q);
}
#endif

// Lowers x to t where t is below it, marking those lanes in lowered. Duo takes the one compare
// for both: SSE2 has no 32-bit least, which would take a compare of its own.
template <class V>
[[gnu::always_inline]] inline void Lower(V& x, const V& t, V& lowered) {
  lowered = Or(lowered, Below(t, x));
  x = Min(x, t);
}
#if GRIDCOST_VECTORS
[[gnu::always_inline]] inline void Lower(Duo& x, const Duo& t, Duo& lowered) {
  const Duo below = Below(t, x);
  lowered = Or(lowered, below);
  x = Pick(below, t, x);
}
#endif

// Transposes the 8 x 8 tile held in rows r: blocks of 4, then 2, then 1 lane change places.
template <class V>
[[gnu::always_inline]] inline void Transpose(V (&r)[Side]) {
  for (int i : {0, 1, 2, 3}) Swap<4>(r[i], r[i + 4]);
  for (int i : {0, 1, 4, 5}) Swap<2>(r[i], r[i + 2]);
  for (int i : {0, 2, 4, 6}) Swap<1>(r[i], r[i + 1]);
}

// One pass of the tile's columns (its rows' lanes): first and last are offered to rows 0 and 7,
// then each row is relaxed from the row above, down the tile, and from the row below, up it.
// A pass closes every column: a best way along a line never turns back, as that would add a
// pair of neighbours, none below zero. Returns whether a cost was lowered.
template <class V>
[[gnu::always_inline]] inline bool Pass(V (&c)[Side], const V (&l)[Side], const V& first,
                                        const V& last) {
  V lowered = Splat<V>(0);
  auto step = [&](V& x, const V& from, const V& value) { Lower(x, Add(from, value), lowered); };
  step(c[0], first, l[0]);
  step(c[Side - 1], last, l[Side - 1]);
  for (int r = 1; r < Side; ++r) step(c[r], c[r - 1], l[r]);
  for (int r = Side - 2; r >= 0; --r) step(c[r], c[r + 1], l[r]);
  return Any(lowered);
}

// Closes a tile: costs c, values l (lt: the same transposed), and the costs beside its edges
// (all less TileCap, 0 where there is no cell). Passes down the columns and along the rows take
// turns until one lowers nothing: the tile is then closed both ways (the pass before closed the
// other way, and nothing changed since). Returns whether a cost was lowered. The kernel check calls
// it alone (KernelCheck).
template <class V>
[[gnu::always_inline]] inline bool Close(V (&c)[Side], const V (&l)[Side], const V (&lt)[Side],
                                         const V& up, const V& down, const V& left,
                                         const V& right) {
  bool any = Pass(c, l, up, down);
  for (bool columns = false;; columns = !columns) {
    bool lowered;
    if (columns) {
      lowered = Pass(c, l, up, down);
    } else {
      Transpose(c);
      lowered = Pass(c, lt, left, right);
      Transpose(c);
    }
    if (!lowered) return any;
    any = true;
  }
}

// The tiles waiting, in a radix heap: an entry is a tile's key (its least offer) above its
// number. Keys offered hardly ever fall below the last one taken (a tile's offers come from
// costs it was offered), and one that does is raised to it: the order only speeds the wave up.
// So an entry waits in the bucket of the highest bit in which its key differs from the last
// one taken (bucket 0: the same key), and moves only to a lower bucket. queued[t] is the key of
// t's live entry (UINT32_MAX: none); any other entry of t is stale.
std::vector<std::uint64_t> waiting[33];
std::uint32_t lastKey;
std::vector<std::uint32_t> queued;
unsigned across, down;  // tiles a row of tiles, rows of tiles

// Offers key k (an int, taken in order) to tile t.
void Queue(unsigned t, int k) {
  const std::uint32_t key = std::max(std::uint32_t(k) ^ 0x80000000u, lastKey);
  if (key >= queued[t]) return;
  queued[t] = key;
  waiting[std::bit_width(key ^ lastKey)].push_back(std::uint64_t(key) << 32 | t);
}

// Takes an entry of the least key into e; false when none waits. When bucket 0 is empty, the
// lowest bucket that is not has its least key made the last, and its entries move down.
bool Take(std::uint64_t& e) {
  if (waiting[0].empty()) {
    int b = 1;
    while (b < 33 && waiting[b].empty()) ++b;
    if (b == 33) return false;
    std::vector<std::uint64_t>& from = waiting[b];
    lastKey = UINT32_MAX;
    for (std::uint64_t x : from) lastKey = std::min(lastKey, std::uint32_t(x >> 32));
    for (std::uint64_t x : from)
      waiting[std::bit_width(std::uint32_t(x >> 32) ^ lastKey)].push_back(x);
    from.clear();
  }
  e = waiting[0].back();
  waiting[0].pop_back();
  return true;
}

// The key of offers from costs c of values l: the cost, or with falls half the doubled key (see
// KeyOf), which halves into an int.
template <class V, bool Doubled>
[[gnu::always_inline]] inline V TileKey(const V& c, const V& l) {
  if constexpr (Doubled)
    return Sub(c, Half(l));
  else
    return c;
}

// The cells of a tile's side: row i over the tile's columns, or column j over its rows. Costs
// are held less TileCap and values cut to TileTop, as in the tile; lanes outside the grid take
// cost TileCap (0) and value TileTop, so that nothing enters them.
template <class V>
struct Side8 {
  V l = Splat<V>(TileTop), c = Splat<V>(0);
};

template <class V>
[[gnu::always_inline]] inline Side8<V> SideRow(int i, int j0, const V& inside) {
  Side8<V> e;
  if (i < 0 || i >= n) return e;
  const V cap = Splat<V>(TileCap), top = Splat<V>(TileTop);
  V l, c;
  LoadRow(g + Id(i, j0), l, c);
  e.l = Pick(inside, Min(l, top), top);
  e.c = Sub(Pick(inside, c, cap), cap);
  return e;
}

// The cells of column j beside the tile's rows, from row i0 (rows of them in the grid).
template <class V>
[[gnu::always_inline]] inline Side8<V> SideColumn(int j, int i0, int rows) {
  Side8<V> e;
  if (j < 0 || j >= m) return e;
  int l[Side], c[Side];
  std::memcpy(l, &e.l, sizeof l);
  std::memcpy(c, &e.c, sizeof c);
  for (int r = 0; r < rows; ++r) {
    const Cell& v = g[Id(i0 + r, j)];
    l[r] = std::min(v.L, TileTop), c[r] = v.c - TileCap;
  }
  std::memcpy(&e.l, l, sizeof l);
  std::memcpy(&e.c, c, sizeof c);
  return e;
}

// The least lane of x.
template <class V>
[[gnu::always_inline]] inline int Least(const V& x) {
  int k = Lane(x, 0);
  for (int j = 1; j < Side; ++j) k = std::min(k, Lane(x, j));
  return k;
}

// Offers costs c (less TileCap) of a tile's edge to side e beside it (in tile t): queues t,
// keyed by the least key of the cells they lower, when they lower one. Testing the step here
// spares a solve of t for offers that lower nothing. With falls, a step from a cost at or above
// Inf to a sum at or above Inf is not offered: a path's sum passes Inf for one step at most
// before it comes back below (two steps there keep every later sum there), so such a step
// leads to no cost below Inf, and the wave stops where costs pass Inf for good.
template <class V, bool Doubled>
[[gnu::always_inline]] inline void OfferSide(unsigned t, const V& c, const Side8<V>& e) {
  V sum = Add(c, e.l);
  if constexpr (Doubled)  // a sum of 0 (TileCap) lowers no cell
    sum = Pick(Below(Min(c, sum), Splat<V>(Inf - TileCap)), sum, Splat<V>(0));
  const V lower = Below(sum, e.c);
  if (!Any(lower)) return;
  const V key =
      TileKey<V, Doubled>(Add(Min(sum, e.c), Splat<V>(TileCap)), e.l);  // below TileCap: no wrap
  Queue(t, Least(Pick(lower, key, Splat<V>(INT_MAX))));
}

// Solves tile t in g: loads it and the cells beside it, closes it, stores what it lowered and
// offers its edges to the tiles beside. Costs are held less TileCap (see TileCap). Cells outside
// the grid take cost TileCap and value TileTop: nothing enters them, and what they offer is a
// cost the unreached cells hold already. The cells beside keep their costs while t is solved.
template <class V, bool Doubled>
[[gnu::always_inline]] inline void Solve(unsigned t) {
  const V cap = Splat<V>(TileCap), top = Splat<V>(TileTop);
  const int i0 = int(t / across) * Side, j0 = int(t % across) * Side;
  const int rows = std::min(Side, n - i0);
  const V inside = Below(Count<V>(j0), Splat<V>(m));  // columns of the grid
  V c[Side], l[Side], lt[Side];
  for (int r = 0; r < Side; ++r) {
    if (r < rows) {
      LoadRow(g + Id(i0 + r, j0), l[r], c[r]);
      c[r] = Sub(Pick(inside, c[r], cap), cap);
      l[r] = Pick(inside, Min(l[r], top), top);
    } else {
      c[r] = Splat<V>(0), l[r] = top;
    }
    lt[r] = l[r];
  }
  Transpose(lt);
  const Side8<V> up = SideRow<V>(i0 - 1, j0, inside), down = SideRow<V>(i0 + Side, j0, inside);
  const Side8<V> left = SideColumn<V>(j0 - 1, i0, rows), right = SideColumn<V>(j0 + Side, i0, rows);
  if (!Close(c, l, lt, up.c, down.c, left.c, right.c)) return;
  if (j0 + Side / 2 >= m) {
    // A tile of the grid's last 1..4 columns stores cell by cell: in a narrow grid a row's 8
    // cells overlap the next row's (the stride is m + 1), whose load would wait for the store.
    for (int r = 0; r < rows; ++r) {
      Cell* const row = g + Id(i0 + r, j0);
      const V x = Add(c[r], cap);
      for (int j = 0; j < m - j0; ++j) row[j].c = Lane(x, j);
    }
  } else {
    for (int r = 0; r < rows; ++r) StoreCosts(g + Id(i0 + r, j0), Add(c[r], cap), inside);
  }
  if (i0 > 0) OfferSide<V, Doubled>(t - across, c[0], up);
  if (i0 + Side < n) OfferSide<V, Doubled>(t + across, c[Side - 1], down);
  if (j0 > 0 || j0 + Side < m) {
    int first[Side], last[Side];  // the tile's first and last columns
    for (int r = 0; r < Side; ++r) first[r] = Lane(c[r], 0), last[r] = Lane(c[r], Side - 1);
    V x;
    std::memcpy(&x, first, sizeof x);
    if (j0 > 0) OfferSide<V, Doubled>(t - 1, x, left);
    std::memcpy(&x, last, sizeof x);
    if (j0 + Side < m) OfferSide<V, Doubled>(t + 1, x, right);
  }
}

// Asks for the cache lines of tile t and the rows beside it, so that they come while the tile
// before is solved.
inline void PrefetchTile(unsigned t) {
  const int i0 = int(t / across) * Side, j0 = int(t % across) * Side;
  for (int i = std::max(0, i0 - 1), e = std::min(n, i0 + Side + 1); i < e; ++i) {
    Prefetch(Id(i, j0));
    Prefetch(Id(i, j0) + Side - 1);
  }
}

// Takes tiles from the heap, least key first, until none waits: then every tile is closed and
// no edge has an offer pending, a fixpoint, which is the least cost (see TileCap).
template <class V, bool Doubled>
[[gnu::always_inline]] inline void TileWave() {
  for (std::uint64_t e; Take(e);) {
    const unsigned t = unsigned(e);
    if (queued[t] != e >> 32) continue;  // a stale entry: t was queued lower since
    queued[t] = UINT32_MAX;
    if (!waiting[0].empty()) PrefetchTile(unsigned(waiting[0].back()));
    Solve<V, Doubled>(t);
  }
}

template <bool Doubled>
[[gnu::flatten]] void TilesPlain() {
  TileWave<Plain, Doubled>();
}
#if GRIDCOST_VECTORS
template <bool Doubled>
[[GRIDCOST_BASE]] void TilesBase() {
  TileWave<Duo, Doubled>();
}
#if GRIDCOST_AVX2
template <bool Doubled>
[[gnu::target("avx2"), gnu::flatten]] void TilesWide() {
  TileWave<Vec, Doubled>();
}
#endif
#endif

// The processor's lanes, chosen once: 0: the widest; 1: the base vectors; 2: plain loops.
int LanesHere() {
#if GRIDCOST_VECTORS
#if GRIDCOST_AVX2
  if (Lanes == 0 && __builtin_cpu_supports("avx2")) return 0;
#endif
#if defined(__i386__) && !defined(__SSE2__)
  if (Lanes <= 1 && __builtin_cpu_supports("sse2")) return 1;
#else
  if (Lanes <= 1) return 1;
#endif
#endif
  return 2;
}

// ---- Sweeps ----

// Row sweeps: a row is relaxed from the rows above and below, then along itself, left to right
// and right to left. Only the columns of a row whose neighbours changed are looked at, and a
// run along a row stops where it lowers nothing more. Rows are taken down the grid, then up,
// and so on until no row changes: a fixpoint of relaxations is the least cost, as no two
// neighbours add up to less than zero (so no cycle is below zero).
// Costs are ints. Sums past Inf may come back below it (with negative values), so costs are
// held up to Cap, the cost of a cell not yet reached, and a sum above Cap is cut to Cap:
// - a best path's sum never passes Inf + the largest value: it passes Inf only for one step;
// - a sum cut to Cap (or the Cap of a cell not reached) never comes back below Cap - (the
//   largest fall) >= Inf, as each two further steps add at least 0.
// So Cap = Inf + SweepBound with values within +-SweepBound; without negative values no sum
// comes back, and Cap = Inf, a value at or above Inf being cut to Inf (a wall).
// Every sum stays within the int range: Cap + Inf, or Cap + SweepBound.
int Cap;

// What a row lowered from the rows beside offers on: a cell lowered from the cost above it
// offers nothing back up, as that adds a pair of neighbours, none below zero; so it goes to the
// row below alone, and one lowered from below (or from both alike) to the row above alone.
constexpr unsigned ToBelow = 1, ToAbove = 2;

// Lowers cell x of a row from up and down (the same cell where the row has one neighbour);
// returns which rows it offers to (0: not lowered).
inline unsigned AcrossCell(Cell& x, const Cell& up, const Cell& down) {
  const int t = std::min(up.c, down.c) + std::min(x.L, Inf);
  if (t >= x.c) return 0;
  x.c = t;
  return up.c < down.c ? ToBelow : ToAbove;
}

// Relaxes the columns lo..hi - 1 of row r from the rows up and down; returns which rows the
// cells lowered offer to.
inline unsigned AcrossPlain(Cell* r, const Cell* up, const Cell* down, unsigned lo, unsigned hi) {
  unsigned to = 0;
  for (unsigned j = lo; j < hi; ++j) to |= AcrossCell(r[j], up[j], down[j]);
  return to;
}

// Vector extensions of GCC and Clang, where the build has them: N ints a vector, the value and
// cost of N / 2 cells, taken as they lie. Windows builds take no 32-byte vectors:
// MinGW's GCC does not align the stack for them.
#if GRIDCOST_VECTORS
template <int N>
struct AcrossLanes {
  typedef int V __attribute__((vector_size(4 * N)));
  typedef unsigned U __attribute__((vector_size(4 * N)));
};
template <int N>
[[gnu::always_inline]] inline unsigned AcrossVectors(Cell* r, const Cell* up, const Cell* down,
                                                     unsigned lo, unsigned hi) {
  using V = typename AcrossLanes<N>::V;
  using U = typename AcrossLanes<N>::U;
  constexpr unsigned C = N / 2;
  V value, inf;  // value: all ones in the lanes of values; inf: Inf in every lane
  for (int k = 0; k < N; ++k) value[k] = k % 2 ? 0 : -1, inf[k] = Inf;
  V to = {};  // ToBelow or ToAbove in the lanes of the cells lowered
  unsigned j = lo;
  for (; j + C <= hi; j += C) {
    V x, u, d;
    std::memcpy(&x, r + j, sizeof x);
    std::memcpy(&u, up + j, sizeof u);
    std::memcpy(&d, down + j, sizeof d);
    V l;  // each cell's value in both of its lanes
    if constexpr (N == 4)
      l = __builtin_shufflevector(x, x, 0, 0, 2, 2);
    else
      l = __builtin_shufflevector(x, x, 0, 0, 2, 2, 4, 4, 6, 6);
    l = l < inf ? l : inf;
    const V upLess = u < d;
    V t = upLess ? u : d;
    t = V(U(t) + U(l));              // unsigned: the lanes of values may wrap, and are dropped
    t = (t & ~value) | (x & value);  // values as they were
    const V y = t < x ? t : x;
    to |= (y != x) & (int(ToAbove) + upLess);  // upLess is -1 or 0
    std::memcpy(r + j, &y, sizeof y);
  }
  unsigned any = 0;
  for (int k = 0; k < N; ++k) any |= unsigned(to[k]);
  return AcrossPlain(r, up, down, j, hi) | any;
}
[[GRIDCOST_BASE]] unsigned AcrossBase(Cell* r, const Cell* up, const Cell* down, unsigned lo,
                                      unsigned hi) {
  return AcrossVectors<4>(r, up, down, lo, hi);
}
#if GRIDCOST_AVX2
[[gnu::target("avx2")]] unsigned AcrossWide(Cell* r, const Cell* up, const Cell* down, unsigned lo,
                                            unsigned hi) {
  return AcrossVectors<8>(r, up, down, lo, hi);
}
#endif
#endif

// The processor's way, chosen once (see LanesHere).
unsigned (*Across)(Cell*, const Cell*, const Cell*, unsigned, unsigned) = AcrossPlain;
void ChooseAcross() {
  const int lanes = LanesHere();
  Across = AcrossPlain;
#if GRIDCOST_VECTORS
  if (lanes == 1) Across = AcrossBase;
#endif
#if GRIDCOST_AVX2
  if (lanes == 0) Across = AcrossWide;
#endif
  (void)lanes;
}

// Rows' columns in blocks of SweepBlock, a bit each: the blocks of a row whose neighbours above
// or below changed since it was last looked at.
// A row takes its blocks' bits packed one after another where they fit a word (a grid of a few
// columns takes a few bits a row), else words of its own.
std::vector<std::uint64_t> need;
std::size_t words;  // words of a row looked at
unsigned rowBits;   // bits of need a row

void NeedRows() {
  const unsigned blocks = (unsigned(m) + SweepBlock - 1) / SweepBlock;
  rowBits = words == 1 ? blocks : unsigned(words) * 64;
  need.assign((std::size_t(n) * rowBits + 63) / 64 + 1, 0);
}

// The bits of row i, into to[words].
void ReadRow(int i, std::uint64_t* to) {
  const std::size_t at = std::size_t(i) * rowBits;
  if (words > 1) {
    std::copy_n(&need[at / 64], words, to);
    return;
  }
  const unsigned shift = at % 64;
  std::uint64_t x = need[at / 64] >> shift;
  if (shift + rowBits > 64) x |= need[at / 64 + 1] << (64 - shift);
  to[0] = rowBits == 64 ? x : x & ((1ull << rowBits) - 1);
}

// Adds the bits of from[words] to row i.
void MarkRow(int i, const std::uint64_t* from) {
  const std::size_t at = std::size_t(i) * rowBits;
  if (words > 1) {
    for (std::size_t k = 0; k < words; ++k) need[at / 64 + k] |= from[k];
    return;
  }
  const unsigned shift = at % 64;
  need[at / 64] |= from[0] << shift;
  if (shift + rowBits > 64) need[at / 64 + 1] |= from[0] >> (64 - shift);
}

// Takes the bits of row i into to[words], clearing them; whether any was set.
bool TakeRow(int i, std::uint64_t* to) {
  ReadRow(i, to);
  std::uint64_t any = 0;
  for (std::size_t k = 0; k < words; ++k) any |= to[k];
  if (!any) return false;
  const std::size_t at = std::size_t(i) * rowBits;
  if (words > 1) {
    std::fill_n(&need[at / 64], words, 0);
    return true;
  }
  const unsigned shift = at % 64;
  need[at / 64] &= ~(to[0] << shift);
  if (shift + rowBits > 64) need[at / 64 + 1] &= ~(to[0] >> (64 - shift));
  return true;
}

bool Has(const std::uint64_t* w, unsigned b) { return w[b / 64] >> (b % 64) & 1; }
void Set(std::uint64_t* w, unsigned b) { w[b / 64] |= 1ull << (b % 64); }

// The first block at or after b whose bit is set in w, or UINT_MAX.
unsigned NextSet(const std::uint64_t* w, unsigned b) {
  std::size_t k = b / 64;
  if (k >= words) return UINT_MAX;
  for (std::uint64_t bits = w[k] & (~0ull << (b % 64));; bits = w[k]) {
    if (bits) return unsigned(k * 64 + std::countr_zero(bits));
    if (++k == words) return UINT_MAX;
  }
}

// The last block at or before b whose bit is set in w, or UINT_MAX.
unsigned PrevSet(const std::uint64_t* w, unsigned b) {
  std::size_t k = b / 64;
  for (std::uint64_t bits = w[k] & (~0ull >> (63 - b % 64));; bits = w[k]) {
    if (bits) return unsigned(k * 64 + 63 - std::countl_zero(bits));
    if (k-- == 0) return UINT_MAX;
  }
}

// Calls f(lo, hi) for the columns of each block whose bit is set in the row at w.
template <class F>
void EachBlock(const std::uint64_t* w, F&& f) {
  for (unsigned b = NextSet(w, 0); b != UINT_MAX; b = NextSet(w, b + 1))
    f(b * SweepBlock, std::min((b + 1) * SweepBlock, unsigned(m)));
}

int Far;  // a cost beside the row's ends: no sum from it is below Cap

// One run along row r (see Along, below) from block b, rightwards or leftwards; adds the cells it
// looks at to seen, the blocks it lowers to changed and ran, and returns the block where the
// next run starts (UINT_MAX: none).
template <bool Right>
unsigned Run(Cell* r, std::uint64_t* changed, std::uint64_t* ran, unsigned b, unsigned& seen) {
  const unsigned w = unsigned(m), last = (w - 1) / SweepBlock;
  const unsigned from = Right ? b * SweepBlock - 1 : (b + 1) * SweepBlock;  // the cell before
  int x = (Right ? b > 0 : from < w) ? r[from].c : Far;
  for (;; b = Right ? b + 1 : b - 1) {
    const unsigned lo = b * SweepBlock, hi = std::min(lo + SweepBlock, w);
    const bool marked = Has(changed, b);
    bool lowered = false;
    for (unsigned t = 0; t < hi - lo; ++t) {
      const unsigned j = Right ? lo + t : hi - 1 - t;
      const int y = std::min(r[j].c, x + std::min(r[j].L, Inf));
      if (y < r[j].c) {
        r[j].c = y, lowered = true;
      } else if (!marked && !lowered) {
        seen += t;
        return Right ? NextSet(changed, b + 1) : b ? PrevSet(changed, b - 1) : UINT_MAX;
      }
      x = y;
    }
    seen += hi - lo;
    if (lowered) Set(changed, b), Set(ran, b);
    if (b == (Right ? last : 0)) return UINT_MAX;
  }
}

// Closes row r along itself after costs changed in the blocks set in changed: left to right,
// then right to left. Each run starts at a changed block and goes on past the changed blocks
// while it lowers a cost (a cell it does not lower had its neighbours offered its cost when that
// was set), then jumps to the next changed block; blocks it lowers join changed. A cell's least
// cost along the row comes from one side: a way that turns back adds pairs of neighbours, none
// below zero. The blocks lowered go to ran too. Returns the cells looked at.
unsigned Along(Cell* r, std::uint64_t* changed, std::uint64_t* ran) {
  unsigned seen = 0;
  for (unsigned b = NextSet(changed, 0); b != UINT_MAX;) b = Run<true>(r, changed, ran, b, seen);
  for (unsigned b = PrevSet(changed, (unsigned(m) - 1) / SweepBlock); b != UINT_MAX;)
    b = Run<false>(r, changed, ran, b, seen);
  return seen;
}

// The outcome of a way (see Lee): the costs are final; they stand, and need marks where the next
// way goes on from; or the next way starts afresh.
enum Outcome { Done, HandOver, StartOver };

// Sweeps from the start s until no row changes (Done) or until they have looked at more than
// SweepWork cells a cell: then the next way goes on from the blocks still marked (HandOver), or,
// when those hold more than SweepLeft of the cells, starts afresh (StartOver).
template <bool Doubled>
Outcome Sweeps(unsigned s) {
  Cap = Doubled ? Inf + SweepBound : Inf;
  Far = Doubled ? Cap + SweepBound : Cap;
  if (Doubled)
    for (std::size_t k = 0; k < T; ++k)
      if (g[k].c != INT_MIN) g[k].c = Cap;
  g[s].c = g[s].L;
  ChooseAcross();
  words = (unsigned(m) + SweepBlock * 64 - 1) / (SweepBlock * 64);
  NeedRows();
  // Of the row looked at: its marks, the blocks it lowered (ran: along itself), and those that
  // offer to the rows above and below (see ToBelow).
  std::vector<std::uint64_t> mine(words), changed(words), ran(words), above(words), below(words);
  auto spread = [&](int i) {
    if (i > 0) MarkRow(i - 1, above.data());
    if (i + 1 < n) MarkRow(i + 1, below.data());
  };
  const int i0 = int((s - 1) / W);
  Set(changed.data(), (s - 1) % W / SweepBlock);
  Along(g + Id(i0, 0), changed.data(), ran.data());
  above = below = changed;
  spread(i0);
  const double budget = double(n) * unsigned(m) * SweepWork;
  double work = 0;
  for (int pass = 0;; ++pass) {
    bool any = false;
    for (int t = 0; t < n; ++t) {
      const int i = pass % 2 ? n - 1 - t : t;
      if (!TakeRow(i, mine.data())) continue;
      any = true;
      Cell* r = g + Id(i, 0);
      const Cell* up = i > 0 ? r - W : r + W;
      const Cell* down = i + 1 < n ? r + W : up;
      for (auto* w : {&changed, &ran, &above, &below}) std::fill(w->begin(), w->end(), 0);
      bool lowered = false;
      EachBlock(mine.data(), [&](unsigned lo, unsigned hi) {
        if (const unsigned to = Across(r, up, down, lo, hi)) {
          const unsigned b = lo / SweepBlock;
          Set(changed.data(), b), lowered = true;
          if (to & ToAbove) Set(above.data(), b);
          if (to & ToBelow) Set(below.data(), b);
        }
        work += hi - lo;
      });
      if (!lowered) continue;
      work += Along(r, changed.data(), ran.data());
      for (std::size_t k = 0; k < words; ++k) above[k] |= ran[k], below[k] |= ran[k];
      spread(i);
    }
    if (!any) break;
    if (work > budget) {
      std::size_t left = 0;  // cells of the blocks still marked
      for (std::uint64_t x : need) left += std::size_t(std::popcount(x)) * SweepBlock;
      return double(left) <= double(n) * unsigned(m) * SweepLeft ? HandOver : StartOver;
    }
  }
  std::vector<std::uint64_t>().swap(need);
  return Done;
}

// ---- Ways ----

// The radix heap over cells, with 64-bit sums, from the start.
template <bool Doubled>
Outcome Radix(unsigned s) {
  RadixFrom<Doubled>({s}, 0);
  return Done;
}

// The tile wave, with 32-bit sums (see TileCap): from the start's tile, or (pending) from the
// tiles of the blocks the sweeps left marked, whose rows then take the offers of the rows beside.
template <bool Doubled>
Outcome Tiles(unsigned s, bool pending) {
  const int fall = int(std::max(0LL, -Lo));
  TileCap = Inf + fall;
  TileTop = Doubled ? TileCap + fall : Inf;
  // Loads take 8 cells from the start of a tile's row: room past the last row's end for them.
  Cell* q = Resize(g, T, T + Side);
  if (!q) NoRoom();
  g = q;
  std::fill(g + T, g + T + Side, Cell{0, Inf});
  if (Doubled)
    for (std::size_t k = 0; k < T; ++k)
      if (g[k].c != INT_MIN) g[k].c = pending ? std::min(g[k].c, TileCap) : TileCap;
  g[s].c = g[s].L;
  across = (unsigned(m) + Side - 1) / Side;
  down = (unsigned(n) + Side - 1) / Side;
  queued.assign(std::size_t(across) * down, UINT32_MAX);
  lastKey = 0;
  auto tileOf = [&](unsigned u) { return (u - 1) / W / Side * across + (u - 1) % W / Side; };
  auto keyOf = [&](unsigned u) {
    return Doubled ? g[u].c - (std::min(g[u].L, TileTop) >> 1) : g[u].c;
  };
  if (!pending) {  // the start's tile, and those its steps enter
    const unsigned i = (s - 1) / W, j = (s - 1) % W;
    Queue(tileOf(s), keyOf(s));
    if (i > 0) Queue(tileOf(s - W), keyOf(s));
    if (i + 1 < unsigned(n)) Queue(tileOf(s + W), keyOf(s));
    if (j > 0) Queue(tileOf(s - 1), keyOf(s));
    if (j + 1 < unsigned(m)) Queue(tileOf(s + 1), keyOf(s));
  } else {
    // Each pending row's marked block, through the tiles it spans, keyed by the cells beside.
    std::vector<std::uint64_t> row(words);
    for (int i = 0; i < n; ++i) {
      ReadRow(i, row.data());
      EachBlock(row.data(), [&](unsigned lo, unsigned hi) {
        int key = INT_MAX;
        for (unsigned j = lo; j < hi; ++j)
          for (int e : {i - 1, i + 1})
            if (e >= 0 && e < n) key = std::min(key, keyOf(Id(e, int(j))));
        for (unsigned j = lo; j < hi; j += Side) Queue(tileOf(Id(i, int(j))), key);
        Queue(tileOf(Id(i, int(hi - 1))), key);
      });
    }
    std::vector<std::uint64_t>().swap(need);
  }
  const int lanes = LanesHere();
#if GRIDCOST_AVX2
  if (lanes == 0) TilesWide<Doubled>();
#endif
#if GRIDCOST_VECTORS
  if (lanes == 1) TilesBase<Doubled>();
#endif
  if (lanes == 2) TilesPlain<Doubled>();
  std::vector<std::uint32_t>().swap(queued);
  for (std::vector<std::uint64_t>& b : waiting) std::vector<std::uint64_t>().swap(b);
  return Done;
}

// Whether two values are alike for Straight: within a SweepAlike-th of the larger, so that a
// wall of slightly uneven values counts as one. In unsigned ints and without branches, so that
// the compiler takes many at a time.
bool Alike(int a, int b) {
  const unsigned d = unsigned(std::max(a, b)) - unsigned(std::min(a, b));
  const unsigned sa = unsigned(a >> 31), sb = unsigned(b >> 31);  // all ones when below zero
  return d <= std::max((unsigned(a) ^ sa) - sa, (unsigned(b) ^ sb) - sb) / SweepAlike;
}

// Cells of a row equal to, and alike, the cell step further on (1: the right neighbour, W: the
// cell below), over the row's first m - 1 cells. 32-bit counts: the compiler keeps them in
// vectors.
std::pair<unsigned, unsigned> Likes(const Cell* r, unsigned step) {
  unsigned equal = 0, alike = 0;
  for (unsigned j = 0; j + 1 < unsigned(m); ++j) equal += r[j].L == r[j + step].L;
  for (unsigned j = 0; j + 1 < unsigned(m); ++j) alike += Alike(r[j].L, r[j + step].L);
  return {equal, alike};
}

// Whether least paths run along the rows: in every SweepRows-th row (an odd step, so that rows
// alternating in twos or fours are all counted), at least SweepEqual of the cells are like their
// right neighbour, and more of them than are like the cell below. Runs along the rows make
// corridors the sweeps follow in a pass; runs as long down the columns, or none, make regions
// the tiles close at once. Like is equal, or alike; alike takes a wall beside a floor of nearly
// its value as a run both ways, so there the share along must pass the share down by
// SweepMargin.
bool Straight() {
  std::uint64_t seen = 0, along[2] = {}, down[2] = {};  // equal, alike
  for (int i = 0; i < n; i += SweepRows) {
    const Cell* r = g + Id(i, 0);
    const auto [equal, alike] = Likes(r, 1);
    along[0] += equal, along[1] += alike;
    if (i + 1 < n) {
      const auto [equalDown, alikeDown] = Likes(r, W);
      down[0] += equalDown, down[1] += alikeDown;
    }
    seen += unsigned(m) - 1;
  }
  auto runs = [&](int like, double margin) {
    return double(along[like]) >= SweepEqual * double(seen) &&
           double(along[like]) > double(down[like]) + margin * double(seen);
  };
  return !seen || runs(0, 0) || runs(1, SweepMargin);
}

enum Way { SweepWay, TileWay, RadixWay };

// The way to run first (sweeps not yet run) or after the sweeps (see the table in Lee).
Way Choose(bool swept) {
  const bool falls = Lo < 0;
  const bool sweepsFit = !falls || std::max(Hi, -Lo) <= SweepBound;
  const bool tilesFit = !falls || (-Lo <= TileFall && g[Id(ip, jp)].L < Inf);
  if (ForceWay == 3) return RadixWay;
  if (!swept && sweepsFit) {
    if (ForceWay == 1) return SweepWay;
    if (ForceWay == 0 && (n == 1 || Straight())) return SweepWay;
  }
  return tilesFit ? TileWay : RadixWay;
}

// Spreads least costs from the start (i0, j0) over the whole of c, in the ways Choose picks:
//
// | way    | chosen when                                | exact because                      |
// |--------|--------------------------------------------|------------------------------------|
// | Sweeps | one row, or runs along the rows (see       | a fixpoint of relaxations is the   |
// |        | Straight), values within +-SweepBound (any | least cost (no cycle below zero);  |
// |        | without falls); they stop past SweepWork   | the next way goes on from every    |
// |        | cells a cell                               | row not yet offered, or afresh     |
// | Tiles  | others, and after sweeps, when falls are   | a fixpoint of tile closures; costs |
// |        | within TileFall and the start below Inf    | cut at TileCap stay at or above Inf|
// | Radix  | the rest: 64-bit sums                      | keys never lower                   |
//
// Keys are costs, or with falls the sums of neighbouring pairs along a path (see KeyOf). Sweeps
// pay where costs run straight for long stretches (regions of one value, walls): there a few
// passes settle the grid. On grids of mixed values, least paths turn up and down at every few
// cells, each turn costs sweeps a pass, and the tiles are faster: the shares of like neighbours
// along the rows and down the columns tell the two apart before either runs (Straight). Each way
// returns Done, HandOver or StartOver, and Lee runs the way Choose gives next.
void Lee(int i0, int j0) {
  const unsigned s = Id(i0, j0);
  g[s].c = g[s].L;
  K0 = g[s].L;
  const bool falls = Lo < 0;
  if (!falls && g[s].L >= Inf) return;  // every other sum is at or above Inf
  bool pending = false;
  for (Way way = Choose(false);;) {
    Outcome o = Done;
    if (way == SweepWay) o = falls ? Sweeps<true>(s) : Sweeps<false>(s);
    if (way == TileWay) o = falls ? Tiles<true>(s, pending) : Tiles<false>(s, pending);
    if (way == RadixWay) o = falls ? Radix<true>(s) : Radix<false>(s);
    if (o == Done) return;
    way = Choose(true);
    pending = o == HandOver && way == TileWay;  // the radix heap starts afresh
    if (!pending) {                             // all but the start unreached again
      std::vector<std::uint64_t>().swap(need);
      for (std::size_t k = 0; k < T; ++k)
        if (g[k].c != INT_MIN) g[k].c = Inf;
      g[s].c = g[s].L;
    }
  }
}

// ---- Writer ----

// The cost to show: the start keeps its own value, any other cost at or above Inf is Inf.
int Shown(unsigned k) { return k == Id(ip, jp) || g[k].c < Inf ? g[k].c : Inf; }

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
  // "%3d" and a spare byte below 1000, "%4d" from there.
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

// Writes bytes from..to to lee.out; a failure is told with its reason, and lee.out emptied.
void Flush(const char* from, const char* to) {
  while (from < to) {
    long k = WriteFile(fout, from, std::size_t(to - from));
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) Fail(nullptr, k < 0 ? std::strerror(errno) : "write error", "lee.out");
    from += k;
  }
}

// Writes the target's cost, then a token per cell: " []" for a value of 1, " oo" for Inf, else
// the cost right-aligned in 3 columns. Formatted in blocks; Cost: one pass.
void WriteSol() {
  constexpr std::size_t Out = 1 << 20;
  char* const out = static_cast<char*>(std::malloc(Out));
  if (!out) NoRoom();
  char* q = out;
  char* const high = out + Out - 32;
  q = std::to_chars(q, high, Shown(Id(is, js))).ptr;
  q = std::copy_n(Eol, sizeof Eol - 1, q);
  for (int i = 0; i < n; ++i) {
    for (unsigned k = Id(i, 0), e = k + unsigned(m); k < e; ++k) {
      if (q > high) Flush(out, q), q = out;
      int x = Shown(k);
      if (g[k].L == 1) {
        std::memcpy(q, " []", 3), q += 3;
      } else if (x == Inf) {
        std::memcpy(q, " oo", 3), q += 3;
      } else {
        q = Put(q, x);
      }
      if (flip) q = std::copy_n(Eol, sizeof Eol - 1, q);  // each cell is a row of the file
    }
    if (!flip) q = std::copy_n(Eol, sizeof Eol - 1, q);
  }
  Flush(out, q);
  std::free(out);
}

// ---- Kernel check ----
// A test build (GRIDCOST_KERNEL_CHECK) runs this in place of the program: the tile closure at
// every width the processor has, on random tiles, against a plain relaxation of the same tile.
#ifdef GRIDCOST_KERNEL_CHECK
// A tile as the check holds it: costs, values and the costs beside its four edges.
struct Grid8 {
  int c[Side][Side], l[Side][Side], edge[4][Side];  // edges: up, down, left, right
};

// Closes t through Close in lanes V.
template <class V>
[[gnu::always_inline]] inline void CloseIn(Grid8& t) {
  V c[Side], l[Side], lt[Side], e[4];
  for (int r = 0; r < Side; ++r) {
    std::memcpy(&c[r], t.c[r], sizeof c[r]);
    std::memcpy(&l[r], t.l[r], sizeof l[r]);
    lt[r] = l[r];
  }
  for (int k = 0; k < 4; ++k) std::memcpy(&e[k], t.edge[k], sizeof e[k]);
  Transpose(lt);
  Close(c, l, lt, e[0], e[1], e[2], e[3]);
  for (int r = 0; r < Side; ++r) std::memcpy(t.c[r], &c[r], sizeof c[r]);
}
[[gnu::flatten]] void ClosePlain(Grid8& t) { CloseIn<Plain>(t); }
#if GRIDCOST_VECTORS
[[GRIDCOST_BASE]] void CloseBase(Grid8& t) { CloseIn<Duo>(t); }
#endif
#if GRIDCOST_AVX2
[[gnu::target("avx2"), gnu::flatten]] void CloseWide(Grid8& t) { CloseIn<Vec>(t); }
#endif

// The least costs of t by plain relaxation in 64 bits, cell by cell until nothing changes.
void Relaxed(Grid8& t) {
  long long c[Side][Side];
  for (int r = 0; r < Side; ++r)
    for (int j = 0; j < Side; ++j) c[r][j] = t.c[r][j];
  for (bool changed = true; changed;) {
    changed = false;
    for (int r = 0; r < Side; ++r)
      for (int j = 0; j < Side; ++j) {
        long long best = c[r][j];
        const long long from[4] = {
            r ? c[r - 1][j] : t.edge[0][j], r + 1 < Side ? c[r + 1][j] : t.edge[1][j],
            j ? c[r][j - 1] : t.edge[2][r], j + 1 < Side ? c[r][j + 1] : t.edge[3][r]};
        for (long long f : from) best = std::min(best, f + t.l[r][j]);
        if (best < c[r][j]) c[r][j] = best, changed = true;
      }
  }
  for (int r = 0; r < Side; ++r)
    for (int j = 0; j < Side; ++j) t.c[r][j] = int(c[r][j]);
}

// A random tile within the bounds the wave keeps (see TileCap): values of -F..TileTop with no
// neighbouring pair below zero, costs of -F..TileCap held less TileCap, many at TileCap
// (unreached) or beside values of TileTop (outside the grid); small, wide and extreme values
// in turn.
Grid8 RandomTile(std::uint64_t& seed, int kind) {
  auto next = [&]() {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return seed >> 33;
  };
  auto in = [&](long long lo, long long hi) {
    return int(lo + (long long)(next() % (hi - lo + 1)));
  };
  const int fall = kind % 3 == 0 ? 0 : kind % 3 == 1 ? in(1, 9) : in(0, TileFall);
  TileCap = Inf + fall;
  TileTop = fall ? TileCap + fall : Inf;
  const long long hi = kind % 4 == 0 ? 9 : kind % 4 == 1 ? 1000000 : TileTop;
  Grid8 t;
  for (int r = 0; r < Side; ++r)  // cells of one colour: any value
    for (int j = (r & 1); j < Side; j += 2) t.l[r][j] = next() % 8 == 0 ? TileTop : in(-fall, hi);
  for (int r = 0; r < Side; ++r)  // the others: no pair with a neighbour below zero
    for (int j = 1 - (r & 1); j < Side; j += 2) {
      long long need = -fall;
      if (r) need = std::max<long long>(need, -t.l[r - 1][j]);
      if (r + 1 < Side) need = std::max<long long>(need, -t.l[r + 1][j]);
      if (j) need = std::max<long long>(need, -t.l[r][j - 1]);
      if (j + 1 < Side) need = std::max<long long>(need, -t.l[r][j + 1]);
      t.l[r][j] = next() % 8 == 0 ? TileTop : in(need, std::max(need, hi));
    }
  auto cost = [&]() {
    return (next() % 3 ? TileCap : in(-fall, next() % 2 ? 1000 : TileCap)) - TileCap;
  };
  for (int r = 0; r < Side; ++r)
    for (int j = 0; j < Side; ++j) t.c[r][j] = cost();
  for (auto& e : t.edge)
    for (int& x : e) x = cost();
  return t;
}

int KernelCheck() {
  std::uint64_t seed = 24;
  int widths = 0;
  for (int k = 0; k < 200000; ++k) {
    const Grid8 t = RandomTile(seed, k);
    Grid8 want = t;
    Relaxed(want);
    struct Width {
      const char* name;
      void (*close)(Grid8&);
      bool here;
    } ways[] = {
      {"plain", ClosePlain, true},
#if GRIDCOST_VECTORS
      {"base vectors", CloseBase, LanesHere() <= 1},
#endif
#if GRIDCOST_AVX2
      {"avx2", CloseWide, __builtin_cpu_supports("avx2") != 0},
#endif
    };
    widths = 0;
    for (const Width& w : ways) {
      if (!w.here) continue;
      ++widths;
      Grid8 got = t;
      w.close(got);
      if (std::memcmp(got.c, want.c, sizeof got.c) != 0) {
        std::fprintf(stderr,
                     "gridcost: kernel check: tile %d: %s lanes differ from the plain "
                     "relaxation\n",
                     k, w.name);
        return 1;
      }
    }
  }
  std::printf("gridcost: kernel check: 200000 tiles agree at %d widths\n", widths);
  return 0;
}
#endif

int main() {
#ifdef GRIDCOST_KERNEL_CHECK
  return KernelCheck();
#endif
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);  // past a file-size limit a write then fails with its reason
#endif
#ifdef SIGPIPE
  std::signal(SIGPIPE, SIG_IGN);  // a diagnostic to a pipe nobody reads: still exit status 1
#endif
  if (same) Fail(nullptr, same, "lee.out");
  if (fout < 0) Fail(nullptr, std::strerror(outErr), "lee.out");
  try {  // the queue's buckets may find no memory
    ReadData();
    Lee(ip, jp);
    WriteSol();
  } catch (const std::bad_alloc&) {
    NoRoom();
  }
  CloseFile(fin);
  if (CloseFile(fout) != 0) {  // a late write error: lee.out is emptied again by name
    const int e = errno;
    fout = OpenFile("lee.out", O_WRONLY | O_TRUNC);
    Fail(nullptr, std::strerror(e), "lee.out");
  }
  return 0;
}
