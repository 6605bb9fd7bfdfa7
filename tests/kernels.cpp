// The kernel check: every rayhop kernel written over a lane type, run at every lane width the
// processor has on random boards, against its one-word form, word for word, and the one-word
// form against plain slides a cell at a time. Built from rayhop.cpp itself, so the kernels
// checked are the shipped ones. The boards are drawn to hold what random maps rarely do: long
// open and '#' runs covering whole lanes at every alignment, frontier cells at the words' edges,
// sparse and crowded rows, masks on and off, the open rows past the file.
// Usage: rayhop-kernels [TRIALS [SEED]]; a failure prints the kernel, the width, the trial and
// the first word that differs, and exits with status 1.
#define RAYHOP_CHECK
#include <cinttypes>
#include <vector>

#include "rayhop.cpp"

namespace check {

std::uint64_t seed;
std::uint64_t Next() {  // splitmix64
  std::uint64_t z = (seed += 0x9e3779b97f4a7c15);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}
std::uint64_t Below(std::uint64_t k) { return Next() % k; }
bool Chance(int percent) { return Below(100) < std::uint64_t(percent); }

// ---- Boards ----

// What a kernel reads and writes: the two blocks Boards reserves, the pointers into them (Land
// swaps them) and the scalars of the level.
struct State {
  std::vector<Word> words;
  std::vector<std::uint32_t> slots;
  Word *c1, *c2;
  Mask *m1, *m2;
  std::uint32_t *lo1, *lo2, *hi1, *hi2, *f1, *f2;
  std::int64_t L, Swept, Crossed, Spent, K;
  std::uint32_t nrows1, ntouched, nslid, ndown, nf1, nf2;
  std::int64_t words1;
  unsigned Form;
  int answer;  // the kernel's return: 1 when it answered
};
Word* base;                    // the blocks, as Boards reserved them
std::uint32_t* slotbase;       // (hi1 is the first list)
std::uint64_t nwords, nslots;  // their sizes

State Save(int answer) {
  State s{{base, base + nwords},
          {slotbase, slotbase + nslots},
          c1,
          c2,
          m1,
          m2,
          lo1,
          lo2,
          hi1,
          hi2,
          f1,
          f2,
          ::L,
          Swept,
          Crossed,
          Spent,
          K,
          nrows1,
          ntouched,
          nslid,
          ndown,
          nf1,
          nf2,
          words1,
          Form,
          answer};
  return s;
}
void Restore(const State& s) {
  std::copy(s.words.begin(), s.words.end(), base);
  std::copy(s.slots.begin(), s.slots.end(), slotbase);
  c1 = s.c1, c2 = s.c2, m1 = s.m1, m2 = s.m2, lo1 = s.lo1, lo2 = s.lo2, hi1 = s.hi1, hi2 = s.hi2;
  f1 = s.f1, f2 = s.f2, ::L = s.L, Swept = s.Swept, Crossed = s.Crossed, Spent = s.Spent;
  K = s.K, nrows1 = s.nrows1;
  ntouched = s.ntouched, nslid = s.nslid, ndown = s.ndown, nf1 = s.nf1, nf2 = s.nf2;
  words1 = s.words1, Form = s.Form;
}

// A word of a board row's closed cells ('1' and landed) and stamps ('#' and landed): all open,
// all '1', all '#', few blocks, many, or a mix.
void Cells(Word& closed, Word& stamp) {
  const std::uint64_t kind = Below(10);
  closed = stamp = 0;
  if (kind < 4) return;  // open: long open runs
  if (kind == 4) closed = ~Word(0);
  if (kind == 5) stamp = ~Word(0);
  if (kind == 6) closed = Word(1) << Below(64);
  if (kind == 7) closed = Next() | Next();
  if (kind >= 8) {
    closed = Next() & Next() & Next();
    stamp = Next() & Next() & ~closed;
  }
}

// A frontier cell's bit: mostly at a word's edge, where carries and shifts cross.
Word Seed() {
  const std::uint64_t k = Below(4);
  return Word(1) << (k == 0 ? 0 : k == 1 ? 63 : Below(64));
}

// A random board: b board rows of c cells, along the columns or not, with frontier cells in
// the words lo .. hi - 1 of each board row (a band's), masks on or off, the file ending at a
// random row now and then. The frontier is listed and masked as a swept level leaves it; the
// reach, the touched rows and S are empty. The frontier is listed as a level of chains leaves it,
// its words, and given its rows (Give) as the sweeps take it.
void Board(std::uint32_t b, std::uint32_t c, bool t, std::size_t lo, std::size_t hi) {
  m = int(t ? c : b), n = int(t ? b : c);
  if (!Boards(t)) std::abort();
  base = a, slotbase = hi1;
  Sizes(t, nwords, nslots);
  Masked = Chance(50);
  Hashed = Chance(50);  // the chains leave stamped cells unmarked, or mark them for End to drop
  Tail = T ? C : R;
  if (Chance(20)) Tail = std::uint32_t(Below(T ? C : R));
  const std::size_t wd = Wd;
  hi = std::min(hi, wd);
  const int crowd = int(Below(4));  // 0: sparse rows
  for (std::size_t r = 0; r < R; ++r) {
    // Runs of words of one kind, so that open runs cover whole lanes.
    Word closed = 0, stamp = 0;
    for (std::size_t w = 0; w < wd; ++w) {
      if (w == 0 || Chance(30)) Cells(closed, stamp);
      a[r * wd + w] = closed, St[r * wd + w] = stamp;
    }
    if (!Chance(70) || lo >= hi) continue;
    for (std::size_t w = lo; w < hi; ++w) {
      if (crowd ? !Chance(100 / (crowd + 1)) : !Chance(5)) continue;
      for (std::uint64_t k = Below(3) + 1; k-- > 0;) c1[r * wd + w] |= Seed();
    }
    if (Chance(20)) c1[r * wd + lo + Below(hi - lo)] |= Seed();
  }
  // The open rows past the file: no block, stamp or frontier there.
  for (std::size_t r = 0; r < R; ++r)
    for (std::size_t w = 0; w < wd; ++w) {
      const std::size_t at = r * wd + w;
      Word past = 0;
      if (!T && r >= Tail) past = ~Word(0);
      if (T && 64 * w + 64 > Tail) past = 64 * w >= Tail ? ~Word(0) : ~Word(0) << Tail % 64;
      if (w + 1 == wd) c1[at] &= Last;
      c1[at] &= ~past, a[at] &= ~past, St[at] &= ~past;
      a[at] |= c1[at];  // frontier cells were landed: closed, and never stamped
    }
  nrows1 = ntouched = nslid = ndown = nf1 = nf2 = 0, K = Swept = Crossed = Spent = 0;
  for (std::size_t at = 0; at < std::size_t(R) * wd; ++at)
    if (c1[at]) f1[nf1++] = std::uint32_t(at), K += std::popcount(c1[at]);
  words1 = nf1, Form = kWords;
  Give(kRows);
}

// ---- The plain forms ----

// The reach of the frontier's slides a cell at a time, in the directions given as (board row,
// bit) steps; true when one answers: it passes a cell of the map's last row not stamped, or
// straight down a row past the file.
bool Slides(std::vector<Word>& reach, bool rows_too) {
  const std::size_t wd = Wd;
  reach.assign(std::size_t(R) * wd, 0);
  bool answer = false;
  const auto closed = [&](long r, long x) {
    return r < 0 || x < 0 || r >= long(R) || x >= long(C) ||
           (a[std::size_t(r) * wd + std::size_t(x) / 64] >> (x % 64) & 1);
  };
  for (std::size_t r = 0; r < R; ++r)
    for (std::size_t x = 0; x < C; ++x) {
      if (!(c1[r * wd + x / 64] >> (x % 64) & 1)) continue;
      for (int dr = -1; dr <= 1; ++dr)
        for (int dx = -1; dx <= 1; ++dx) {
          if ((!dr && !dx) || (dr && !rows_too)) continue;
          for (long i = long(r) + dr, j = long(x) + dx; !closed(i, j); i += dr, j += dx) {
            const std::size_t at = std::size_t(i) * wd + std::size_t(j) / 64;
            const Word bit = Word(1) << (j % 64);
            reach[at] |= bit;
            const bool last = T ? std::size_t(j) + 1 == C : std::size_t(i) + 1 == R;
            const bool down = T ? !dr && dx == 1 && std::size_t(j) >= Tail
                                : dr == 1 && !dx && std::size_t(i) >= Tail;
            answer |= (last && !(St[at] & bit)) || down;
          }
        }
    }
  return answer;
}

// ---- The kernels, each at a lane width: the state they leave ----

// The fills of every frontier row, within the row.
struct Fills {
  static constexpr bool rows = false;
  template <class Lane>
  [[gnu::always_inline]] static int Run() {
    for (std::size_t k = 0; k < nrows1; ++k)
      if (Fill<Lane>(rows1[k])) return 1;
    return 0;
  }
};

// A level swept, down and up (the reaches, carried row to row, and the fills), then landed.
struct Sweeps {
  static constexpr bool rows = true;
  template <class Lane>
  [[gnu::always_inline]] static int Run() {
    if (Sweep<Lane>(1)) return 1;
    ndown = ntouched;
    if (Sweep<Lane>(-1)) return 1;
    End<Lane>(true);
    return 0;
  }
};

// A level of chains, then landed: the chains are of words alone, the landing at each width. With
// a budget (Budget not INT64_MAX) the chains hand over to the sweeps where they pass it.
std::int64_t Budget;
struct Chained {
  static constexpr bool rows = true;
  template <class Lane>
  [[gnu::always_inline]] static int Run() {
    const int got = Chains(Budget);
    if (got > 0 || (got < 0 && ::Sweeps<Lane>(0, 0))) return 1;
    End<Lane>(got < 0);
    return 0;
  }
};

// A level as a band of B lanes from word At, then landed: against the one-word band of as many
// words.
std::size_t At;
template <int B>
struct Bands {
  static constexpr bool rows = true;
  template <class Lane>
  [[gnu::always_inline]] static int Run() {
    if (Band<Lane, B>(At)) return 1;
    End<Lane>(true);
    return 0;
  }
};
template <int B>
struct WordBands {  // the one-word form of a band of B words
  template <class Lane>
  [[gnu::always_inline]] static int Run() {
    if (Band<Word, B>(At)) return 1;
    End<Word>(true);
    return 0;
  }
};

#if RAYHOP_QUAD
template <class Kernel>
[[gnu::target("avx2,popcnt"), gnu::flatten]] int RunQuad() {
  return Kernel::template Run<Quad>();
}
#endif
template <class Kernel>
[[gnu::flatten]] int RunPair() {
  return Kernel::template Run<Pair>();
}
template <class Kernel>
[[gnu::flatten]] int RunWord() {
  return Kernel::template Run<Word>();
}

// ---- Comparing ----

std::uint64_t trial;
const char* kernel;

[[noreturn]] void Failed(const char* width, const char* what) {
  if (!R) {  // a kernel checked alone, on no board
    std::printf("FAIL %s at %s words: %s\n", kernel, width, what);
    std::exit(1);
  }
  std::printf("FAIL %s at %s words, trial %" PRIu64
              ": %s; %u board rows of %u cells (%s), %s, "
              "the file's end at %u\n",
              kernel, width, trial, what, R, C, T ? "along the columns" : "along the rows",
              Masked ? "masks" : "no masks", Tail);
  std::exit(1);
}

// Word for word: the state a width left against the one-word form's.
void Same(const char* width, const State& want, const State& got) {
  if (want.answer != got.answer)
    Failed(width, Say("answered %d where a word a lane answers %d", got.answer, want.answer));
  if (got.answer) return;  // the search stops there: what it left is not read
  for (std::size_t k = 0; k < want.words.size(); ++k)
    if (want.words[k] != got.words[k])
      Failed(width, Say("board word %u (board row %u, word %u): %016" PRIx64
                        " where a word a lane gives %016" PRIx64,
                        unsigned(k), unsigned(k % (std::size_t(R) * Wd) / Wd), unsigned(k % Wd),
                        got.words[k], want.words[k]));
  for (std::size_t k = 0; k < want.slots.size(); ++k)
    if (want.slots[k] != got.slots[k])
      Failed(width, Say("list slot %u: %u where a word a lane gives %u", unsigned(k), got.slots[k],
                        want.slots[k]));
  const std::uint64_t w[] = {std::uint64_t(want.L),
                             std::uint64_t(want.Swept),
                             want.nrows1,
                             want.ntouched,
                             want.ndown,
                             std::uint64_t(want.words1)},
                      g[] = {std::uint64_t(got.L),
                             std::uint64_t(got.Swept),
                             got.nrows1,
                             got.ntouched,
                             got.ndown,
                             std::uint64_t(got.words1)};
  for (std::size_t k = 0; k < std::size(w); ++k)
    if (w[k] != g[k])
      Failed(width, Say("count %u (L, Swept, nrows1, ntouched, ndown, words1): %" PRIu64
                        " where a word a lane gives %" PRIu64,
                        unsigned(k), g[k], w[k]));
}

// The one-word form against the plain slides: what it answered, and the reach it left (the
// fills' in c2; a landed level's as the next frontier, less the stamped cells).
void Plain(const State& start, const State& got, bool rows_too, bool landed) {
  std::vector<Word> reach;
  Restore(start);
  const bool answer = Slides(reach, rows_too);
  if (answer != bool(got.answer))
    Failed("1", Say("answered %d where the plain slides answer %d", got.answer, int(answer)));
  if (answer) return;
  const std::size_t board = std::size_t(R) * Wd;
  const Word* const stamp = start.words.data() + board;
  const Word* const left =
      landed ? got.words.data() + (got.c1 - base) : got.words.data() + (got.c2 - base);
  for (std::size_t k = 0; k < board; ++k)
    if (left[k] != (landed ? reach[k] & ~stamp[k] : reach[k]))
      Failed("1", Say("reach word %u (board row %u, word %u): %016" PRIx64
                      " where the plain slides give %016" PRIx64,
                      unsigned(k), unsigned(k / Wd), unsigned(k % Wd), left[k],
                      landed ? reach[k] & ~stamp[k] : reach[k]));
}

bool quad;  // the processor has 32-byte lanes

// Runs a kernel at every width from one start, word for word against the one-word form, and
// that against the plain slides. Word is the one-word form (a band's of as many words).
template <class Kernel, class WordKernel = Kernel>
void Widths(const char* name, bool landed, int widths = 7) {
  kernel = name;
  if (!nrows1) return;  // no level runs without a frontier
  const State start = Save(0);
  const State one = Save(RunWord<WordKernel>());
  Plain(start, one, Kernel::rows, landed);
  if (widths & 2) {
    Restore(start);
    const int got = RunPair<Kernel>();
    Same("2", one, Save(got));
  }
#if RAYHOP_QUAD
  if (quad && widths & 4) {
    Restore(start);
    Same("4", one, Save(RunQuad<Kernel>()));
  }
#endif
}

void Free() { std::free(a), std::free(slotbase); }

// Carried alone: the carries of every mask pattern of a lane, against a word at a time.
template <bool Higher, class Lane>
[[gnu::always_inline]] inline void CarriedAll(const char* width) {
  constexpr std::size_t N = Width<Lane>;
  kernel = Higher ? "Carried to higher words" : "Carried to lower words";
  for (unsigned bits = 0; bits < 1u << (2 * N + 1); ++bits) {
    Word gen[N], prop[N], want[N], c = bits >> (2 * N) & 1;
    for (std::size_t k = 0; k < N; ++k)
      gen[k] = Word(0) - (bits >> k & 1), prop[k] = Word(0) - (bits >> (N + k) & 1);
    Word cw = c;
    for (std::size_t j = 0; j < N; ++j) {
      const std::size_t k = Higher ? j : N - 1 - j;
      want[k] = Carried<Higher, Word>(gen[k], prop[k], cw);
    }
    Lane g, p;
    std::memcpy(&g, gen, sizeof g), std::memcpy(&p, prop, sizeof p);
    const Lane got = Carried<Higher>(g, p, c);
    for (std::size_t k = 0; k < N; ++k)
      if (Part(got, k) != want[k] || c != cw)
        Failed(width, Say("gen %#x, prop %#x, carry in %u: word %u %#" PRIx64 ", carry out %" PRIu64
                          " where a word at a time gives %#" PRIx64 ", %" PRIu64,
                          bits & ((1u << N) - 1), bits >> N & ((1u << N) - 1), bits >> (2 * N) & 1,
                          unsigned(k), Part(got, k), c, want[k], cw));
  }
}
#if RAYHOP_QUAD
[[gnu::target("avx2,popcnt"), gnu::flatten]] void CarriedQuad() {
  CarriedAll<true, Quad>("4"), CarriedAll<false, Quad>("4");
}
#endif

// The fills of board rows one to four.
void CheckFills(std::uint32_t c, bool t) {
  Board(std::uint32_t(1 + Below(4)), c, t, 0, SIZE_MAX);
  Widths<Fills>("Fill", false);
  Free();
}

// A level swept and landed, on a board of up to 40 rows.
void CheckSweeps(std::uint32_t c, bool t) {
  Board(std::uint32_t(1 + Below(40)), c, t, 0, SIZE_MAX);
  Widths<Sweeps>("Sweep and Land", true);
  Free();
}

// A level of chains and landed, on a board of up to 40 rows; and again with a budget that
// hands over to the sweeps part way.
void CheckChains(std::uint32_t c, bool t) {
  Board(std::uint32_t(1 + Below(40)), c, t, 0, SIZE_MAX);
  Budget = INT64_MAX;
  Widths<Chained>("Chains and End", true);
  Budget = std::int64_t(Below(64));
  Widths<Chained>("Chains handing over to Sweeps, and End", true);
  Free();
}

// A band's B lanes of N words, along the columns, from a random word where the board has room:
// its frontier within, less the words a slide across every row shifts into (Banded's padding).
template <int N, int B>
void CheckBand(std::uint32_t c, bool) {
  const std::uint32_t rows = std::uint32_t(2 + Below(63)), wd = (c + 63) / 64;  // pad: a word
  if ((N > 2 && !quad) || wd < N * B) return;
  At = Below(wd - N * B + 1);
  const std::size_t lo = At ? At + 1 : 0, hi = At + N * B == wd ? wd : At + N * B - 1;
  Board(rows, c, true, lo, hi);
  Widths<Bands<B>, WordBands<N * B>>(Say("Band of %d lanes", B), true, N == 2 ? 2 : 4);
  Free();
}

// The kernels checked on boards, each a row: what it runs, at every width, on a board it draws
// for rows of c cells, along the columns (t) or not. Carried is checked alone, exhaustively.
void (*const checks[])(std::uint32_t c, bool t) = {
    CheckFills,      CheckSweeps,     CheckChains,     CheckBand<2, 1>, CheckBand<2, 2>,
    CheckBand<2, 3>, CheckBand<4, 1>, CheckBand<4, 2>, CheckBand<4, 3>};

// One trial: rows of one word to fourteen, their last word full or not, wider now and then.
void Trial() {
  const std::uint32_t wd = std::uint32_t(1 + Below(14));
  std::uint32_t c = 64 * (wd - 1) + std::uint32_t(1 + Below(64));
  if (Chance(25)) c = 64 * wd;
  if (Chance(5)) c = 64 * std::uint32_t(33 + Below(40)) - std::uint32_t(Below(2));
  const bool t = Chance(50);
  for (const auto check : checks) check(c, t);
}

}  // namespace check

int main(int argc, char** argv) {
  const std::uint64_t trials = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 20000;
  check::seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
#if RAYHOP_QUAD
  check::quad = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
  if (check::quad) check::CarriedQuad();
#endif
  check::CarriedAll<true, Pair>("2"), check::CarriedAll<false, Pair>("2");
  for (check::trial = 0; check::trial < trials; ++check::trial) check::Trial();
  std::printf("rayhop kernels: %" PRIu64 " random boards agree at every width (%s)\n", trials,
              check::quad ? "1, 2 and 4 words" : "1 and 2 words");
  return 0;
}
