// The faster I/O floor for rayhop: maps "asteroid07.in" and packs its words into one bit a cell
// (a '1' bit board), 16 bytes a compare, with no search; then writes "NO SOLUTION".
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Maps the input, reads the row and column counts, then packs each row's word into whole 64-bit
// words, so a row starts on a word boundary. The lambdas and the row loop share one cursor, p, so
// they must run in file order.
int main() {
  int fd = open("asteroid07.in", O_RDONLY);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) return 1;
  std::size_t size = std::size_t(st.st_size);
  const char* p = static_cast<const char*>(mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0));
  const char* e = p + size;
  auto space = [](char ch) { return ch == ' ' || unsigned(ch - '\t') < 5; };
  auto skip = [&] {
    while (p < e && space(*p)) ++p;
  };
  auto number = [&] {
    skip();
    long v = 0;
    while (p < e && !space(*p)) v = v * 10 + (*p++ - '0');
    return v;
  };
  long m = number(), n = number();
  // Rounds up: 65 columns take two words.
  std::size_t w = (std::size_t(n) + 63) / 64;
  std::vector<std::uint64_t> a(std::size_t(m) * w);
  for (long i = 0; i < m; ++i) {
    skip();
    std::uint64_t* row = a.data() + std::size_t(i) * w;
    long j = 0;
#ifdef __SSE2__
    // A load needs 16 bytes left, so it never reads past the file's end.
    for (; e - p >= 16; p += 16, j += 16) {
      __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      unsigned ends =
          _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(' ')),
                                         _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8(8)),
                                                       _mm_cmplt_epi8(x, _mm_set1_epi8(14)))));
      std::uint64_t ones = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8('1'))));
      // Keeps the columns before the first space: ends of binary 10100 gives 4 - 1 = 3, two
      // columns.
      if (ends) ones &= (ends & -ends) - 1;
      // Columns past n are scanned but not stored, which keeps a long word inside its row.
      if (j < n) {
        row[j / 64] |= ones << (j % 64);
        if (j % 64 > 48 && j / 64 + 1 < long(w)) row[j / 64 + 1] |= ones >> (64 - j % 64);
      }
      if (ends) {
        p += __builtin_ctz(ends);
        break;
      }
    }
#endif
    // Finishes a tail under 16 bytes, or the whole row without SSE2; after the break p is on a
    // space, so nothing runs.
    for (; p < e && !space(*p); ++p, ++j)
      if (j < n && *p == '1') row[j / 64] |= 1ull << (j % 64);
  }
  volatile std::uint64_t keep = a.empty() ? 0 : a[a.size() / 2];  // the map is not optimised away
  (void)keep;
  std::ofstream("asteroid.out") << "NO SOLUTION";
  return 0;
}
