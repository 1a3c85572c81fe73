/*
 * Draws the media objects: fills, file bitmaps, sounds, cached pictures, animated GIF frames, the
 * video placeholder, 3D snapshots and custom objects, choosing among them by the type numbers in
 * the enum. Files come from the label, resolved in the project folder. Several drawings change the
 * object: the picture cache index is kept in police, the GIF frame number is written back, and a
 * still picture changes type once it has been drawn while running. 3D objects exchange requests
 * and images through a shared slot block. Registration leaves out the types between those in the
 * enum.
 */
#include "synoptic/fenetres/dessin_medias.h"

#include <QPoint>
#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>

#include "platform/text_codec.h"
#include "shared/fiche_3d.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/entete_projet.h"
#include "shell/variables/ecriture_variable.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/operandes_objet.h"
#include "synoptic/animation/images_3d.h"
#include "synoptic/dessin/etoile_remplissage.h"
#include "synoptic/dessin/fichier_texte_objet.h"
#include "synoptic/fenetres/liaisons_page_ima.h"
#include "synoptic/fenetres/rendu_page.h"
#include "synoptic/fenetres/trace_type.h"
#include "enregistrements/objet_ima_dyn.h"
#include "synoptic/rendu/zone_objet.h"

namespace {

using platform::Dc;

enum : int { REMPLISSAGE = 1500, BITMAP = 1501, SON = 1502, IMAGE = 1503, GIF = 1507, VIDEO = 1510, OBJ3D = 1511,
             PERSONNALISE = 1600 };

bool edition() { return projet().etat.load() == etat_run::edition; }

// A run-time value to an integer by truncation; NaN and out of range give 0.
int32_t entier(float v) { return std::isfinite(v) && std::fabs(v) < 2e9f ? static_cast<int32_t>(v) : 0; }

// The file the label names in the project folder; empty when there is none.
std::string fichier(const objet_ima_dyn& o) { return chemin_fichier_objet(projet().dossier, o.texte()); }

void icone(trace_type& t, const objet_ima_dyn& o, const char* nom) { dessine_bmp_objet(t.page, t.dc, o, false, nom); }

void dessine_remplissage(trace_type& t, const objet_ima_dyn& o) {
  Dc& dc = t.dc;
  const int32_t mode = valeur_operande(o.variable(1));
  const int cx = (o.xa() + o.xb()) / 2, cy = (o.ya() + o.yb()) / 2;
  // A positive marque draws the fill icon instead of flooding, in modes 0 and 10.
  const bool selectionne = t.cadre.marque > 0;
  switch (mode) {
    case 0:
      if (selectionne) icone(t, o, "BMP_FILL");
      else dc.flood_fill(cx, cy, o.couleur_trait(), platform::floodfill_border);
      break;
    case 1: dc.rectangle(o.xa(), o.ya(), o.xb(), o.yb()); break;
    // The ellipse takes its size from the frame's w and h, not from B.
    case 2: dc.ellipse(o.xa(), o.ya(), o.xa() + t.cadre.w, o.ya() + t.cadre.h); break;
    case 3: {
      const auto etoile = etoile_remplissage(o.xa(), o.ya(), o.xb(), o.yb());
      std::array<QPoint, 11> points;
      for (size_t i = 0; i < etoile.size(); ++i) points[i] = QPoint(etoile[i].x, etoile[i].y);
      dc.polyline(points.data(), static_cast<int>(points.size()));
      // The star outline is drawn first so that the flood stops at it.
      dc.flood_fill(cx, cy, o.couleur_trait(), platform::floodfill_border);
      break;
    }
    case 10:
      if (selectionne) icone(t, o, "BMP_FILL");
      else dc.flood_fill(cx, cy, dc.get_pixel(cx, cy), platform::floodfill_surface);
      break;
    default: icone(t, o, "BMP_FILL"); break;
  }
}

void dessine_bitmap(trace_type& t, const objet_ima_dyn& o) {
  const std::string chemin = fichier(o);
  // Without a file, the icon shows. A value 1 of zero or less hides the bitmap without one.
  if (chemin.empty()) return icone(t, o, "BMP_BITMAP");
  if (entier(o.valeur_1()) <= 0) return;
  QImage bitmap;
  if (!bitmap.load(QString::fromStdString(chemin), "BMP")) return icone(t, o, "BMP_BITMAP");
  // The whole picture is stretched to the frame, then outlined with a hollow brush.
  t.dc.stretch_image(o.xa(), o.ya(), t.cadre.w, t.cadre.h, bitmap.convertToFormat(QImage::Format_RGB32), 0, 0,
                     bitmap.width(), bitmap.height(), platform::srccopy);
  t.dc.select_brush(platform::Brush::make_hollow());
  t.dc.rectangle(o.xa(), o.ya(), o.xb(), o.yb());
}

void dessine_son(trace_type& t, const objet_ima_dyn& o) {
  const std::string chemin = fichier(o);
  const int marque = t.cadre.marque;
  // The sound plays only when there is a file, options are set and value 1 is positive, and then
  // only for marque 1, or for marque -2 while running.
  if (!chemin.empty() && o.options() != 0 && entier(o.valeur_1()) > 0 &&
      (marque == 1 || (marque == -2 && projet().etat.load() == etat_run::en_marche)))
    liaisons_page_ima().joue_son(chemin);
  if (edition()) icone(t, o, chemin.empty() ? "BMP_NOOBJ" : "BMP_SOUND");
}

// The cache index of the picture the label names. A name with a folder in it
// is never looked up; a missing file is journalled by the cache.
int16_t index_image(rendu_page& page, const objet_ima_dyn& o) {
  // A resolved path is looked up by file name alone. Otherwise the label itself is used, unless
  // the text is empty, "." or "..", or holds a separator, which gives -1.
  const std::string chemin = fichier(o);
  if (!chemin.empty()) {
    const std::string nom = std::filesystem::path(chemin).filename().string();
    return static_cast<int16_t>(page.graphique.image_cache(platform::utf8_to_utf16(nom), projet().dossier));
  }
  const std::string texte = o.texte();
  if (texte.empty() || texte == "." || texte == ".." || texte.find_first_of("/\\:") != std::string::npos) return -1;
  return static_cast<int16_t>(page.graphique.image_cache(o.libelle(), projet().dossier));
}

void dessine_image(trace_type& t, objet_ima_dyn& o) {
  const float angle = o.options() != 0 ? o.valeur_2() : 0.0f;
  int32_t px = 0, py = 0;
  point_reference(o, px, py);
  // police keeps the cache index, found only when not running and still -1, so a run reuses the
  // index found before it.
  if (projet().etat.load() != etat_run::en_marche && o.police() == -1) o.police(index_image(t.page, o));
  if (!t.page.graphique.draw_image(o.police(), o.xa(), o.ya(), px, py, t.cadre.w, t.cadre.h, -angle))
    icone(t, o, "BMP_IMAGE");
  // A still picture is drawn once and then left out of the redraws.
  if (projet().etat.load() == etat_run::en_marche && o.options() == 0 && superviseur_page()) o.type_objet(60);
}

void dessine_gif(trace_type& t, objet_ima_dyn& o) {
  int image = entier(o.valeur_1());
  // A frame of -1 erases the object with the page colour and resets value 2.
  if (image == -1) {
    o.valeur_2(0);
    t.plein(t.page.etat.couleur_page);
    t.dc.rectangle(o.xa(), o.ya(), o.xb(), o.yb());
    return;
  }
  // With options clear, the animation always stays on frame 0.
  if (o.options() == 0) {
    image = 0;
    o.valeur_1(0);
    o.valeur_2(0);
  }
  if (projet().etat.load() != etat_run::en_marche && o.police() == -1) o.police(index_image(t.page, o));
  const bool dessinee = t.page.graphique.draw_gif_frame(o.police(), o.xa(), o.ya(), t.cadre.w, t.cadre.h, image);
  o.valeur_1(static_cast<float>(image));
  const operande& numero = o.variable(3);
  // Variable 3 receives the frame number only when it is not empty and its type is at most ENTIER.
  if (!(numero.type() & K_VIDE) && numero.type() <= ENTIER) ecrit_variable(numero, image, 2);
  if (!dessinee) icone(t, o, "BMP_IMAGE");
}

void dessine_video(trace_type& t, const objet_ima_dyn& o) {
  if (edition()) icone(t, o, fichier(o).empty() ? "BMP_NOOBJ" : "BMP_VIDEO");
}

void dessine_obj3d(trace_type& t, const objet_ima_dyn& o) {
  // With no shared 3D block, nothing is drawn.
  uint8_t* bloc = t.page.slots_3d ? t.page.slots_3d->bloc : nullptr;
  if (!bloc) return;
  const int n = o.police();
  // police is the slot index; any index outside the fiche_3d::nombre slots shows the icon only in
  // edit mode.
  if (n < 0 || n >= fiche_3d::nombre) {
    if (edition()) icone(t, o, "BMP_NOOBJ");
    return;
  }
  fiche_3d f = fiche_3d::dans(bloc, n);
  // The request flag and the view values are read before this drawing can change them, so
  // plus_recente can compare against them.
  const bool demande_en_cours = f.indicateurs() & fiche_3d::demande_image;
  const int32_t zoom = f.zoom(), rotation = f.rotation(), couleur = f.couleur_lumiere();
  if (f.indicateurs() & fiche_3d::change_par_utilisateur) {
    // The user turned or zoomed the model in the viewer: the object follows.
    ecrit_operande_objet(f.page(), f.objet(), 0, f.zoom(), 10);
    ecrit_operande_objet(f.page(), f.objet(), 1, f.rotation(), 10);
    ecrit_operande_objet(f.page(), f.objet(), 2, f.couleur_lumiere(), 16);
    f.retire(fiche_3d::change_par_utilisateur);
  } else {
    // Otherwise the object's own values are posted as a new image request.
    demande_image_3d(bloc, o);
  }
  // A request made since the viewer took its last one (before this drawing, or by
  // it with other values) asks for a newer view than the snapshot drawn now: it
  // stays for the viewer, or the page would keep showing the older view.
  const bool plus_recente =
      demande_en_cours || f.zoom() != zoom || f.rotation() != rotation || f.couleur_lumiere() != couleur;
  // Only vivant and masque survive a handled image, plus demande_image when a newer view is
  // wanted. For example, a zoom moved from 100 to 120 by the request keeps demande_image set.
  const uint32_t reste = fiche_3d::vivant | fiche_3d::masque | (plus_recente ? fiche_3d::demande_image : 0u);
  const uint32_t drapeaux = f.indicateurs();
  // A too-large image is reported rather than drawn; both it and a ready image clear every other
  // flag.
  if (drapeaux & fiche_3d::image_trop_grande) {
    f.garde(reste);
    message_barre("3D", "object too large", ERREUR);
  } else if (drapeaux & fiche_3d::image_prete) {
    f.garde(reste);
    t.page.graphique.draw_snapshot(f.image(), f.largeur(), f.hauteur(), f.pas(), fiche_3d::taille_image, o.xa(),
                                   o.ya());
  }
}

void dessine_personnalise(trace_type& t, const objet_ima_dyn& o) {
  // Options 3 hides the object outside edit mode; in edit mode it gets a centre circle.
  if (!edition() && o.options() == 3) return;
  if (fichier(o).empty()) return icone(t, o, "BMP_CUSTOM");
  Dc& dc = t.dc;
  // The two diagonals cross the object's rectangle.
  dc.move_to(o.xa(), o.ya());
  dc.line_to(o.xb(), o.yb());
  dc.move_to(o.xa(), o.yb());
  dc.line_to(o.xb(), o.ya());
  if (o.options() == 3) {
    const int cx = (o.xa() + o.xb()) / 2, cy = (o.ya() + o.yb()) / 2;
    dc.ellipse(cx - 5, cy - 5, cx + 5, cy + 5);
  }
}

}  // namespace


// Types not listed in the switch draw nothing.
void dessine_media(rendu_page& page, Dc& dc, objet_ima_dyn& o, const cadre_dessin& cadre) {
  trace_type t{page, dc, cadre};
  switch (o.type_objet()) {
    case REMPLISSAGE: dessine_remplissage(t, o); break;
    case BITMAP: dessine_bitmap(t, o); break;
    case SON: dessine_son(t, o); break;
    case IMAGE: dessine_image(t, o); break;
    case GIF: dessine_gif(t, o); break;
    case VIDEO: dessine_video(t, o); break;
    case OBJ3D: dessine_obj3d(t, o); break;
    case PERSONNALISE: dessine_personnalise(t, o); break;
    default: break;
  }
}

// Four ranges cover 1500 to 1503, 1507, 1510 to 1511 and 1600.
void enregistre_dessin_medias() {
  enregistre_dessin(REMPLISSAGE, IMAGE, dessine_media);
  enregistre_dessin(GIF, GIF, dessine_media);
  enregistre_dessin(VIDEO, OBJ3D, dessine_media);
  enregistre_dessin(PERSONNALISE, PERSONNALISE, dessine_media);
}
