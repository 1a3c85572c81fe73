/*
 * Opens the box library with dlopen and looks up its four entry points by their exported names,
 * owning the handle for the object's lifetime. Callers check complete() before calling any
 * pointer.
 */
#pragma once
// libDor32Box.so loaded the way a box program loads it: by dlopen, its four
// functions found by their exported names.
#include <dlfcn.h>

#include <cstdint>

struct bibliotheque_boite {
  using init_t = unsigned char (*)(int32_t, int32_t, int32_t);
  using lit_t = int32_t (*)(int32_t, int32_t);
  using ecrit_t = int32_t (*)(int32_t, int32_t, int32_t);
  using ferme_t = unsigned char (*)(int32_t);

  // RTLD_NOW resolves every symbol at load, so a missing dependency makes dlopen fail here rather
  // than at a later call. On failure all four pointers stay null.
  explicit bibliotheque_boite(const char* chemin) : module(::dlopen(chemin, RTLD_NOW | RTLD_LOCAL)) {
    if (!module) return;
    init = reinterpret_cast<init_t>(::dlsym(module, "__Dor32BoxInit"));
    lit = reinterpret_cast<lit_t>(::dlsym(module, "__Dor32BoxGetData"));
    ecrit = reinterpret_cast<ecrit_t>(::dlsym(module, "__Dor32BoxSetData"));
    ferme = reinterpret_cast<ferme_t>(::dlsym(module, "__Dor32BoxClose"));
  }
  // The handle is closed only if it was opened; copying is deleted so that it is closed once.
  ~bibliotheque_boite() {
    if (module) ::dlclose(module);
  }
  bibliotheque_boite(const bibliotheque_boite&) = delete;
  bibliotheque_boite& operator=(const bibliotheque_boite&) = delete;

  // False when the load failed or when any one of the four names was not found.
  bool complete() const { return init && lit && ecrit && ferme; }

  void* module;
  init_t init = nullptr;
  lit_t lit = nullptr;
  ecrit_t ecrit = nullptr;
  ferme_t ferme = nullptr;
};
