/*
 * Sets a project header's six lock code bytes and its lock byte, which is their XOR. A new project
 * draws the code from a seeded generator, and each read rebuilds it from a fixed base.
 */
#include "shell/projet/verrou_projet.h"

#include <random>

namespace {
constexpr uint8_t base_verrou[6] = {0x4F, 0x53, 0x4B, 0x41, 0x33, 0x32};
// Example: 0x06 gives 0x06 ^ 0x03 = 0x05.
uint8_t gray(uint8_t v) { return static_cast<uint8_t>(v ^ (v >> 1)); }
}  // namespace

uint8_t octet_de_code(const uint8_t code[6]) {
  uint8_t o = 0;
  for (int i = 0; i < 6; ++i) o = static_cast<uint8_t>(o ^ code[i]);
  return o;
}

void nouveau_code_verrou(entete_projet& e, uint32_t graine) {
  std::minstd_rand generateur(graine == 0 ? 1 : graine);
  for (int i = 0; i < 6; ++i) e.code_verrou()[i] = static_cast<uint8_t>(generateur() & 0xFF);
  e.octet_verrou(octet_de_code(e.code_verrou()));
}

uint8_t derive_verrou(entete_projet& e) {
  for (int i = 0; i < 6; ++i) e.code_verrou()[i] = gray(base_verrou[i]);
  e.octet_verrou(octet_de_code(e.code_verrou()));
  return e.octet_verrou();
}
