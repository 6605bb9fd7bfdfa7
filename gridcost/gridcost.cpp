// gridcost: least entry cost from a start cell to every cell of a grid.
// Reads "lee.in" in the working directory and writes "lee.out" (formats in README.md).
// A path moves up, right, down or left; its cost is the sum of the values of its cells, both
// ends included. Negative values are fine unless two neighbours add up to less than zero: then
// a step to and fro lowers a cost without end, and the input is refused.
// Cost: on grids of long runs of one value, row sweeps, a few passes of O(cells); else a bucket
// queue, O(cells), when values are small; with wide values spread evenly, coarse buckets, O(cells)
// for most inputs and O(cells log cells) at worst; with other wide values, a radix heap,
// O(cells x bytes of the spread of live keys). The table in Lee says which grid takes which.
// Memory: 8 bytes a cell plus the cells waiting in the queue (sweeps: a bit for every 16 cells),
// and a block of input and one of output (1 MiB each) whatever the file's size.
// Bad input, a lack of memory or a failed write: one diagnostic on standard error, exit status
// 1, "lee.out" left empty.
// Tested by tests/: case tables, random grids against a simple model, a malformed-input sweep.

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
// ones (-DGRIDCOST_...), so that small grids reach every way (tests/CMakeLists.txt).
#ifndef GRIDCOST_WAY
#define GRIDCOST_WAY 0  // 0: the table; 1: sweeps where values fit; 2, 3: coarse, radix for all
#endif
#ifndef GRIDCOST_VECTORS
#define GRIDCOST_VECTORS 2  // sweeps' vectors: 2: the processor's widest; 1: the base ones; 0: none
#endif
#ifndef GRIDCOST_SWEEP_WORK
#define GRIDCOST_SWEEP_WORK 8
#endif
#ifndef GRIDCOST_SWEEP_LEFT
#define GRIDCOST_SWEEP_LEFT 0.125
#endif
#ifndef GRIDCOST_MOST
#define GRIDCOST_MOST 0.125
#endif
#ifndef GRIDCOST_CUT
#define GRIDCOST_CUT 4096
#endif
constexpr int Way = GRIDCOST_WAY;
constexpr int Vectors = GRIDCOST_VECTORS;
constexpr double SweepWork = GRIDCOST_SWEEP_WORK;  // cells a cell sweeps look at before they stop
constexpr double SweepLeft = GRIDCOST_SWEEP_LEFT;  // share of cells left that they hand over
constexpr double Most = GRIDCOST_MOST;     // share of cells waiting before coarse buckets hand over
constexpr std::size_t Cut = GRIDCOST_CUT;  // cells taken before a bucket's front is cut (Drain)
constexpr double SweepEqual = 1.0 / 3;     // share of cells like their right neighbour: sweeps
constexpr int SweepRows = 7;               // rows apart of those counted for SweepEqual
constexpr unsigned SweepBlock = 16;        // columns a mark of sweeps stands for
constexpr int SweepBound = 1 << 28;        // largest value and fall sweeps take, with falls
constexpr double NarrowShare = 1.0 / 16;   // share of narrow cells that sends wide values to radix
constexpr int Spread = 4;                  // coarse buckets: 2^Spread times the least width
constexpr int NegSpread = 2;               // the same with falls: pairs make more cells narrow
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

// Big grids are read and written all over by the wave: 2 MB pages, where the system offers
// them, save most address translation misses.
// Grows a grid to k cells, keeping its contents (realloc moves big blocks by remapping them,
// not by copying); null when the memory is not there.
Cell* Resize(Cell* old, std::size_t k) {
  if (k > SIZE_MAX / sizeof(Cell)) return nullptr;  // 32-bit size_t
  void* q = std::realloc(old, k * sizeof(Cell));
#ifdef MADV_HUGEPAGE
  // The whole mapping, to its page ends: one set of flags keeps it one region, which the next
  // realloc can still move by remapping.
  constexpr std::uintptr_t Page = 4096;
  if (q && k * sizeof(Cell) >= 8 << 20) {
    std::uintptr_t a = std::uintptr_t(q) & ~(Page - 1);
    std::uintptr_t b = (std::uintptr_t(q) + k * sizeof(Cell) + Page - 1) & ~(Page - 1);
    madvise((void*)a, b - a, MADV_HUGEPAGE);
  }
#endif
  return static_cast<Cell*>(q);
}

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
  Cell* q = size > UINT_MAX - 2 ? nullptr : Resize(g, std::size_t(size));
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
[[gnu::flatten]] void Buckets(unsigned s) {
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
    live -= Drain<Doubled, int>(q[k % Ring], k, push);
    full[k % Ring / 64] &= ~(1ull << (k % 64));
  }
}

// A radix heap: keys only rise, so an entry waits in a bucket named by how its key differs from
// the last key taken. Keys of the last's block of 4096 wait in exact buckets, one a key, taken in
// order as the ring of buckets does. Any other waits at the level of the highest 8-bit digit
// above those 12 bits in which it differs from the last, in the bucket of its own digit there.
// The lowest level's lowest digit holds the least keys; it is emptied into lower levels around
// the least key pushed to it, so an entry moves at most once a level: once for a rise below
// 2^20, twice below 2^28, however large the largest value. Keys stay below 2^33 (costs below
// Inf, values in the int range), so three levels hold all. An entry is its cell alone (4 bytes),
// its key read from c when it is moved; an entry whose cell was lowered since is dropped when
// the cell's key is below the last taken, else it follows the new key, and the second turn of
// the cell there offers nothing. It starts from the cells that seed(push) pushes, whose keys are
// at or above from: the start cell at 0, or the cells that coarse buckets or sweeps hand over.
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

// Coarse buckets for wide values spread evenly: a ring of buckets, each 2^shift keys wide, so
// that live keys never wrap onto each other (a key a whole turn ahead lands in the current
// bucket's own, emptied when its turn began); an entry holds its key less its bucket's base
// (below 2^32) and its cell. A cell whose least rise (see Rise) is at least a bucket's width
// (wide) cannot be lowered by a cell of its own bucket, so once its bucket's turn comes its cost
// is final, and the cells of a bucket are taken in any order, their misses overlapping. Narrow
// cells, those left, go to a binary heap once their bucket is current, after its wide cells. A
// cell may be queued again (lowered before its turn by a cell of its bucket taken earlier): an
// entry whose key is above its cell's is dropped. Cost: O(cells) when narrow cells are few,
// O(cells log cells) at worst. Entries of 8 bytes: when more than Most of the cells wait at
// once, the waiting cells go over to the radix heap, 4 bytes an entry.
// The least rise of a key in a step into u: its value, or with doubled keys its value and the
// least of its neighbours' (a pad counts as 0, which can only make a cell narrow).
template <bool Doubled>
inline long long Rise(unsigned u) {
  if constexpr (!Doubled) {
    return g[u].L;
  } else {
    int lo = std::min(g[u - 1].L, g[u + 1].L);
    if (u >= W) lo = std::min(lo, g[u - W].L);
    if (u < T - W) lo = std::min(lo, g[u + W].L);
    return (long long)g[u].L + lo;
  }
}

template <bool Doubled, unsigned Ring>
[[gnu::flatten]] void Coarse(unsigned s, int shift) {
  std::vector<std::vector<std::uint64_t>> q(Ring);
  std::uint64_t full[Ring / 64] = {};  // bit b % 64 of word b / 64: q[b] is not empty
  std::vector<std::uint64_t> work;     // the current bucket's entries
  std::vector<std::uint64_t> heap;     // its narrow cells, least key first
  std::size_t live = 0;
  std::uint64_t k = 0;  // the current bucket, counted from the start's
  const std::uint64_t low = (1ull << shift) - 1;
  const long long width = 1ll << shift;
  const std::size_t most = std::size_t(double(n) * unsigned(m) * Most);  // entries held at most
  auto toHeap = [&](std::uint64_t e) {
    heap.push_back(e);
    std::push_heap(heap.begin(), heap.end(), std::greater<>());
  };
  auto push = [&](unsigned v, std::uint64_t key) {
    const std::uint64_t e = (key & low) << 32 | v, at = (key >> shift) % Ring;
    ++live;
    if (key >> shift == k) return toHeap(e);  // a narrow cell: a wide one rises a bucket
    q[at].push_back(e);
    full[at / 64] |= 1ull << (at % 64);
  };
  // Takes entry e of the current bucket: relaxes its cell unless a lower key has taken it.
  auto take = [&](std::uint64_t e) {
    --live;
    const unsigned u = unsigned(e);
    if (Key<Doubled>(u) == (k << shift | e >> 32)) Relax<Doubled, long long>(u, push);
  };
  // Many wait at once: the radix heap holds them in half the memory. The entries still to be
  // taken (work's from i on) have keys at or above the bucket's base; those below it are done.
  auto handOver = [&](std::size_t i) {
    const std::uint64_t from = k << shift;
    std::vector<unsigned> cells;
    auto add = [&](std::uint64_t e) {
      if (Key<Doubled>(unsigned(e)) >= from) cells.push_back(unsigned(e));
    };
    for (; i < work.size(); ++i) add(work[i]);
    for (std::uint64_t e : heap) add(e);
    for (std::vector<std::uint64_t>& r : q) {
      for (std::uint64_t e : r) add(e);
      std::vector<std::uint64_t>().swap(r);
    }
    std::vector<std::uint64_t>().swap(work);
    std::vector<std::uint64_t>().swap(heap);
    RadixFrom<Doubled>(std::move(cells), from);
  };
  push(s, 0);
  for (;;) {
    // Wide cells first, each asked for some entries ahead with its rows above and below (as a
    // wave's are); narrow ones wait in the heap.
    constexpr std::size_t Ahead = 8;
    for (std::size_t i = 0, e = work.size(); i < e; ++i) {
      if (i + Ahead < e) PrefetchAround(unsigned(work[i + Ahead]));
      if (Rise<Doubled>(unsigned(work[i])) < width) {
        toHeap(work[i]);
        continue;
      }
      take(work[i]);
      if (live > most) return handOver(i + 1);
    }
    work.clear();
    while (!heap.empty()) {
      std::pop_heap(heap.begin(), heap.end(), std::greater<>());
      const std::uint64_t e = heap.back();
      heap.pop_back();
      take(e);
      if (live > most) return handOver(0);
    }
    if (!live) return;
    k = NextFull<Ring>(full, k + 1);
    work.swap(q[k % Ring]);
    full[k % Ring / 64] &= ~(1ull << (k % 64));
  }
}

// Counts, in one pass over the grid, the cells whose least rise is below 2^close.
template <bool Doubled>
std::uint64_t Narrow(int close) {
  std::uint64_t near = 0;
  for (int i = 0; i < n; ++i)
    for (unsigned k = Id(i, 0), e = k + unsigned(m); k < e; ++k)
      near += Rise<Doubled>(k) < (1ll << close);
  return near;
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

// Lowers cell x of a row from up and down (the same cell where the row has one neighbour).
inline bool AcrossCell(Cell& x, const Cell& up, const Cell& down) {
  const int t = std::min(up.c, down.c) + std::min(x.L, Inf);
  if (t >= x.c) return false;
  x.c = t;
  return true;
}

// Relaxes the columns lo..hi - 1 of row r from the rows up and down; true when a cost changed.
inline bool AcrossPlain(Cell* r, const Cell* up, const Cell* down, unsigned lo, unsigned hi) {
  bool any = false;
  for (unsigned j = lo; j < hi; ++j) any |= AcrossCell(r[j], up[j], down[j]);
  return any;
}

// Vector extensions of GCC and Clang, where the build has them: N ints a vector, the value and
// cost of N / 2 cells, taken as they lie. Windows builds take the plain loop: MinGW's GCC does
// not align the stack for 32-byte vectors there.
#if (defined(__GNUC__) || defined(__clang__)) && !defined(_WIN32) && GRIDCOST_VECTORS
#define GRIDCOST_HAVE_VECTORS 1
template <int N>
struct Lanes {
  typedef int V __attribute__((vector_size(4 * N)));
  typedef unsigned U __attribute__((vector_size(4 * N)));
};
template <int N>
[[gnu::always_inline]] inline bool AcrossVectors(Cell* r, const Cell* up, const Cell* down,
                                                 unsigned lo, unsigned hi) {
  using V = typename Lanes<N>::V;
  using U = typename Lanes<N>::U;
  constexpr unsigned C = N / 2;
  V value, inf;  // value: all ones in the lanes of values; inf: Inf in every lane
  for (int k = 0; k < N; ++k) value[k] = k % 2 ? 0 : -1, inf[k] = Inf;
  V changed = {};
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
    V t = u < d ? u : d;
    t = V(U(t) + U(l));              // unsigned: the lanes of values may wrap, and are dropped
    t = (t & ~value) | (x & value);  // values as they were
    const V y = t < x ? t : x;
    changed |= y != x;
    std::memcpy(r + j, &y, sizeof y);
  }
  std::uint64_t lanes[sizeof(V) / 8], any = 0;
  std::memcpy(lanes, &changed, sizeof lanes);
  for (std::uint64_t w : lanes) any |= w;
  return AcrossPlain(r, up, down, j, hi) || any;
}
bool AcrossBase(Cell* r, const Cell* up, const Cell* down, unsigned lo, unsigned hi) {
  return AcrossVectors<4>(r, up, down, lo, hi);
}
#if defined(__x86_64__) || defined(__i386__)
[[gnu::target("avx2")]] bool AcrossWide(Cell* r, const Cell* up, const Cell* down, unsigned lo,
                                        unsigned hi) {
  return AcrossVectors<8>(r, up, down, lo, hi);
}
#endif
#endif

// The processor's way, chosen once.
bool (*Across)(Cell*, const Cell*, const Cell*, unsigned, unsigned) = AcrossPlain;
void ChooseAcross() {
  Across = AcrossPlain;
  if (Vectors == 0) return;
#if GRIDCOST_HAVE_VECTORS
  Across = AcrossBase;
#if defined(__x86_64__) || defined(__i386__)
  if (Vectors > 1 && __builtin_cpu_supports("avx2")) Across = AcrossWide;
#endif
#endif
}

// Rows' columns in blocks of SweepBlock, a bit each: the blocks of a row whose neighbours above
// or below changed since it was last looked at.
std::vector<std::uint64_t> need;
std::size_t words;  // words of need a row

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
// looks at to seen and returns the block where the next run starts (UINT_MAX: none).
template <bool Right>
unsigned Run(Cell* r, std::uint64_t* changed, unsigned b, unsigned& seen) {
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
    if (lowered) Set(changed, b);
    if (b == (Right ? last : 0)) return UINT_MAX;
  }
}

// Closes row r along itself after costs changed in the blocks set in changed: left to right,
// then right to left. Each run starts at a changed block and goes on past the changed blocks
// while it lowers a cost (a cell it does not lower had its neighbours offered its cost when that
// was set), then jumps to the next changed block; blocks it lowers join changed. A cell's least
// cost along the row comes from one side: a way that turns back adds pairs of neighbours, none
// below zero. Returns the cells looked at.
unsigned Along(Cell* r, std::uint64_t* changed) {
  unsigned seen = 0;
  for (unsigned b = NextSet(changed, 0); b != UINT_MAX;) b = Run<true>(r, changed, b, seen);
  for (unsigned b = PrevSet(changed, (unsigned(m) - 1) / SweepBlock); b != UINT_MAX;)
    b = Run<false>(r, changed, b, seen);
  return seen;
}

// Hands the sweeps' work over to the radix heap. Costs at or above Inf become Inf, as the queue
// holds them. It starts from the cells whose steps into the blocks marked in row i were not yet
// offered: those of rows i - 1 and i + 1 there. A cell at or above Inf is not queued: with
// negative values its neighbours below Inf are, and offer the sums beyond it (see StepOver).
template <bool Doubled>
void HandOver() {
  for (std::size_t k = 0; k < T; ++k) g[k].c = std::min(g[k].c, Inf);
  std::vector<std::uint64_t> from(words);  // the blocks of a row whose steps are pending
  auto each = [&](auto&& seed) {
    for (int i = 0; i < n; ++i) {
      std::fill(from.begin(), from.end(), 0);
      for (int e : {i - 1, i + 1})
        if (e >= 0 && e < n)
          for (std::size_t k = 0; k < words; ++k) from[k] |= need[std::size_t(e) * words + k];
      EachBlock(from.data(), [&](unsigned lo, unsigned hi) {
        for (unsigned j = lo; j < hi; ++j) {
          const unsigned u = Id(i, int(j));
          if (g[u].c < Inf) {
            seed(u);
          } else if (Doubled) {
            if (i > 0 && g[u - W].c < Inf) seed(u - W);
            if (i + 1 < n && g[u + W].c < Inf) seed(u + W);
            if (j > 0 && g[u - 1].c < Inf) seed(u - 1);
            if (j + 1 < unsigned(m) && g[u + 1].c < Inf) seed(u + 1);
          }
        }
      });
    }
  };
  std::uint64_t least = UINT64_MAX;
  each([&](unsigned u) { least = std::min(least, Key<Doubled>(u)); });
  if (least != UINT64_MAX)
    Radix<Doubled>([&](auto& push) { each([&](unsigned u) { push(u, Key<Doubled>(u)); }); }, least);
  std::vector<std::uint64_t>().swap(need);
}

void Queue(unsigned s);

// The queue from the start, all else unreached, where sweeps leave too much to hand over.
void Restart(unsigned s) {
  for (std::size_t k = 0; k < T; ++k)
    if (g[k].c != INT_MIN) g[k].c = Inf;
  g[s].c = g[s].L;
  Queue(s);
}

// Sweeps from the start s until no row changes (true) or until they have looked at more than
// SweepWork cells a cell (false); then the queue finishes from the cells whose neighbours were
// not yet offered their costs, or, when those are more than SweepLeft of the cells, starts
// again.
template <bool Doubled>
bool Sweeps(unsigned s) {
  Cap = Doubled ? Inf + SweepBound : Inf;
  Far = Doubled ? Cap + SweepBound : Cap;
  if (Doubled)
    for (std::size_t k = 0; k < T; ++k)
      if (g[k].c != INT_MIN) g[k].c = Cap;
  g[s].c = g[s].L;
  ChooseAcross();
  words = (unsigned(m) + SweepBlock * 64 - 1) / (SweepBlock * 64);
  need.assign(std::size_t(n) * words, 0);
  std::vector<std::uint64_t> mine(words), changed(words);  // of the row looked at
  // Offers the changed blocks' costs to the rows above and below.
  auto spread = [&](int i) {
    for (int e : {i - 1, i + 1})
      if (e >= 0 && e < n)
        for (std::size_t k = 0; k < words; ++k) need[std::size_t(e) * words + k] |= changed[k];
  };
  const int i0 = int((s - 1) / W);
  Set(changed.data(), (s - 1) % W / SweepBlock);
  Along(g + Id(i0, 0), changed.data());
  spread(i0);
  const double budget = double(n) * unsigned(m) * SweepWork;
  double work = 0;
  for (int pass = 0;; ++pass) {
    bool any = false;
    for (int t = 0; t < n; ++t) {
      const int i = pass % 2 ? n - 1 - t : t;
      std::uint64_t* w = &need[std::size_t(i) * words];
      std::uint64_t marked = 0;
      for (std::size_t k = 0; k < words; ++k) marked |= mine[k] = w[k], w[k] = 0;
      if (!marked) continue;
      any = true;
      Cell* r = g + Id(i, 0);
      const Cell* up = i > 0 ? r - W : r + W;
      const Cell* down = i + 1 < n ? r + W : up;
      std::fill(changed.begin(), changed.end(), 0);
      bool lowered = false;
      EachBlock(mine.data(), [&](unsigned lo, unsigned hi) {
        if (Across(r, up, down, lo, hi)) Set(changed.data(), lo / SweepBlock), lowered = true;
        work += hi - lo;
      });
      if (!lowered) continue;
      work += Along(r, changed.data());
      spread(i);
    }
    if (!any) break;
    if (work > budget) {
      std::size_t left = 0;  // cells of the blocks still marked
      for (std::uint64_t x : need) left += std::size_t(std::popcount(x)) * SweepBlock;
      if (double(left) <= double(n) * unsigned(m) * SweepLeft) {
        HandOver<Doubled>();
      } else {
        std::vector<std::uint64_t>().swap(need);
        Restart(s);
      }
      return false;
    }
  }
  std::vector<std::uint64_t>().swap(need);
  return true;
}

// The queue for the grids sweeps do not take (see Lee), from the start alone.
void Queue(unsigned s) {
  // The largest rise of a key in one relaxation: a value, or two pair sums with a step over.
  const long long rise = std::max(0LL, Lo < 0 ? 4 * Hi : Hi);
  if (rise < 4096 && Way < 2) {
    if (Lo >= 0)
      rise < 64 ? Buckets<false, 64>(s) : Buckets<false, 4096>(s);
    else
      rise < 64 ? Buckets<true, 64>(s) : Buckets<true, 4096>(s);
    return;
  }
  // Wide values: coarse buckets 2^shift keys wide, unless many cells are narrow: cheap regions
  // of those would crowd into few buckets, whose heaps would do all the work. Those take the
  // radix heap, which the largest value does not slow. rise < 4095 << least: a ring of 4096
  // buckets that wide, or of 4096 >> Spread wider ones, never wraps.
  const int least = std::bit_width(std::uint64_t(std::max(rise, 1LL)) / 4095);
  const int shift = least + (Lo >= 0 ? Spread : NegSpread);
  const double few = double(n) * unsigned(m) * NarrowShare;
  if (Lo >= 0) {
    const bool even = Way >= 2 ? Way == 2 : double(Narrow<false>(shift)) < few;
    even ? Coarse<false, (4096 >> Spread)>(s, shift) : RadixFrom<false>({s}, 0);
  } else {
    const bool even = Way >= 2 ? Way == 2 : double(Narrow<true>(shift)) < few;
    even ? Coarse<true, (4096 >> NegSpread)>(s, shift) : RadixFrom<true>({s}, 0);
  }
}

// The share of cells, in every SweepRows-th row (an odd step, so that rows alternating in twos or
// fours are all counted), whose value is that of the cell on their right.
double Equal() {
  std::uint64_t same = 0, seen = 0;
  for (int i = 0; i < n; i += SweepRows)
    for (unsigned k = Id(i, 0), e = k + unsigned(m) - 1; k < e; ++k, ++seen)
      same += g[k].L == g[k + 1].L;
  return seen ? double(same) / double(seen) : 1;
}

// Spreads least costs from the start (i0, j0) over the whole of c. The way is chosen by the
// values (falls: negative values; rise: the most a key rises in a step, see Queue):
//
// | grid                                  | way                          | exact because         |
// |---------------------------------------|------------------------------|-----------------------|
// | one row; or values within             | Sweeps; past SweepWork cells | a fixpoint of sweeps  |
// | +-SweepBound (any without falls), and | a cell, the radix heap from  | is the least cost; the|
// | at least SweepEqual of the cells like | the cells left (or Queue     | heap starts from every|
// | their right neighbour                 | afresh past SweepLeft)       | cell not yet offered  |
// | others, rise below 64 or 4096         | Buckets: a ring, one a key   | keys never lower; the |
// |                                       |                              | ring outlasts a rise  |
// | wide, under NarrowShare of the cells  | Coarse buckets; the radix    | a wide cell is final  |
// | narrow                                | heap once Most of them wait  | when its bucket comes |
// | wide, others                          | Radix heap                   | keys never lower      |
//
// Keys are costs, or with falls the sums of neighbouring pairs along a path (see KeyOf): a queue
// taking them in order settles each cost. Sweeps pay where costs run straight for long
// stretches (regions of one value, walls): there a few passes settle the grid. On grids of mixed
// values, least paths turn up and down at every few cells, each turn costs sweeps a pass, and the
// queue is faster: their share of like neighbours tells the two apart before either runs.
void Lee(int i0, int j0) {
  const unsigned s = Id(i0, j0);
  g[s].c = g[s].L;
  K0 = g[s].L;
  const bool falls = Lo < 0;
  if (!falls && g[s].L >= Inf) return;  // every other sum is at or above Inf
  const bool fit = !falls || std::max(Hi, -Lo) <= SweepBound;
  if (fit && Way <= 1 && (Way == 1 || n == 1 || Equal() >= SweepEqual)) {
    falls ? Sweeps<true>(s) : Sweeps<false>(s);
    return;
  }
  Queue(s);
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

int main() {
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
