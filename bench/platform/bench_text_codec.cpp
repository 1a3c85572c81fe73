/*
 * Times converting a symbol name that holds one byte above 0x7F from code page 1252 to UTF-8.
 */
#include <benchmark/benchmark.h>

#include "platform/text_codec.h"

static void conversion_symbole_1252_utf8(benchmark::State& state) {
  std::string symbole = "POMPE_\xC9TAGE_NIVEAU_HAUT";
  for (auto _ : state) benchmark::DoNotOptimize(platform::cp1252_to_utf8(symbole));
}
BENCHMARK(conversion_symbole_1252_utf8);
