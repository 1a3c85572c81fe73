#include "runtime/fenetres/presse_papier_fonctions.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/qt/clipboard.h"

// The chart's curve fit puts its Polynomial block on the clipboard for the
// function page to paste: one whole record under the program's own type.
TEST(PressePapierFonctions, OneRecordIsOneWholeCfFonctionsBlock) {
  bloc_fonction polynome{};
  polynome.type(304);
  polynome.cellule(4);
  polynome.libelle("Polynomial");
  for (int p = 0; p < bloc_fonction::nombre_ports; ++p) polynome.lien(p, bloc_fonction::port_libre);
  polynome.port(0, 1, 0.0f);
  polynome.port(3, 0, 2.5f);
  pose_blocs_presse_papier(std::span<const bloc_fonction>(&polynome, 1));
  const auto o = octets_presse_papier_fonctions();
  ASSERT_TRUE(o);
  ASSERT_EQ(o->size(), 238u);
  EXPECT_EQ(std::memcmp(o->data(), polynome.octets, 238), 0);
  EXPECT_TRUE(platform::private_clipboard("fonctions")) << "MIME application/x-tandoril-fonctions";

  const bloc_fonction trois[3] = {polynome, polynome, polynome};
  pose_blocs_presse_papier(trois);
  EXPECT_EQ(octets_presse_papier_fonctions()->size(), 714u);
  pose_blocs_presse_papier({});
  EXPECT_TRUE(octets_presse_papier_fonctions()->empty()) << "an empty block, as a copy without selection leaves";
}
