/*
 * Reads a project message file (three header lines, then a body with values substituted), dates
 * the subject and picks a mail profile from the selector. It then starts the external sender
 * detached, with everything passed as arguments. Each failure is journalled and returns false.
 */
#include "runtime/fonctions/envoi_mail.h"

#include <cstring>

#include "platform/files.h"
#include "platform/process.h"
#include "runtime/fonctions/lignes_bornees.h"
#include "runtime/fonctions/substitution_valeurs.h"
#include "shell/codec/comparaison_texte.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/journal/horloge.h"
#include "shell/journal/message_journal.h"
#include "shell/preferences/preferences.h"
#include "platform/tr_text.h"

namespace {

const char* const programme_envoi = "SendMail.exe";

// Pads to two digits: 5 gives "05".
std::string deux(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

std::string sujet_date(const std::string& sujet) {
  const platform::SystemTime h = horloge_locale();
  std::string annee = std::to_string(h.year);
  while (annee.size() < 4) annee = "0" + annee;
  return sujet + " - Date=" + deux(h.day) + "-" + deux(h.month) + "-" + annee + " Time=" + deux(h.hour) + ":" +
         deux(h.minute) + ":" + deux(h.second);
}

std::string profil(int32_t selecteur) {
  // Integer division truncates: selectors -1, 0 and 1 give profile 0, 2 and 3 give profile 1, and
  // any other selector gives an empty profile.
  const int32_t k = selecteur / 2;
  if (k != 0 && k != 1) return std::string();
  return profil_mail(k);
}

}  // namespace

// The value starts at a fixed position, the keyword may stand anywhere.
bool entete_mail(const std::string& ligne, const char* mot, size_t position, std::string& valeur) {
  if (cherche_texte(mot, ligne) == 0) return false;
  // The value is cut at the fixed offset whatever the keyword's place, so "To: bob" yields " bob",
  // keeping the blank.
  valeur = ligne.size() > position ? ligne.substr(position) : std::string();
  return true;
}

std::string profil_mail(int k) {
  if (k != 0 && k != 1) return std::string();
  const char* texte = programme().preferences.profils_mail[k];
  // strnlen keeps the read within the preference array even when the text fills it without a
  // terminator.
  return std::string(texte, strnlen(texte, taille_texte_preference));
}

bool lit_message_mail(lignes_bornees& fichier, const std::string& nom, message_mail& m) {
  std::string l[3];
  for (std::string& ligne : l) fichier.suivante(ligne);
  // The bitwise & evaluates all three headers, so the error message shows every value that was
  // found.
  const bool complet = entete_mail(l[0], "From:", 5, m.expediteur) & entete_mail(l[1], "To:", 3, m.destinataire) &
                       entete_mail(l[2], "Subject:", 8, m.sujet);
  if (!complet) {
    const std::string texte = "Bad formated file format : From " + m.expediteur + " To " + m.destinataire +
                              " Subject " + m.sujet;
    message_journal(nom.c_str(), texte.c_str(), ERREUR);
    return false;
  }
  std::string ligne;
  while (fichier.suivante(ligne)) {
    std::string texte;
    substitue_valeurs(ligne, texte);
    // A line that would pass the bound ends the body without being added.
    if (m.corps.size() + texte.size() + 1 > taille_corps_max) break;
    m.corps += texte + "\n";
    // The test is on the raw line: a line starting with "." is kept and ends the body.
    if (!ligne.empty() && ligne[0] == '.') break;
  }
  return true;
}

std::vector<std::string> arguments_envoi(const std::string& profil, const message_mail& m) {
  return {"/conf:" + profil, "/de:" + m.expediteur, "/a:" + m.destinataire, "/o:" + m.sujet, "/ct:" + m.corps,
          "/l", "/r"};
}

bool envoie_mail(int32_t numero, int32_t selecteur) {
  const std::string nom = "DOR32_Email_" + std::to_string(numero) + ".txt";
  lignes_bornees fichier(chemin_fichier_projet(nom));
  if (!fichier.ouvert()) {
    message_journal(nom.c_str(), UI_TEXT("messages", "Email file does not exist on .SIM directory"), ERREUR);
    return false;
  }
  message_mail m;
  if (!lit_message_mail(fichier, nom, m)) return false;
  m.sujet = sujet_date(m.sujet);
  const std::string p = profil(selecteur);
  if (p.empty()) {
    message_journal("SOCK_EMAIL", "SendMail profil not found", ERREUR);
    return false;
  }
  std::string envoyeur = platform::find_side_file(programme().dossier, programme_envoi);
  // When the sender is not found, the plain path in the program folder is tried anyway.
  if (envoyeur.empty()) envoyeur = programme().dossier + "/" + programme_envoi;
  // A process id of zero or below is taken as a failed start.
  if (platform::spawn_detached(envoyeur, arguments_envoi(p, m), programme().dossier) <= 0) {
    message_journal(programme_envoi, UI_TEXT("messages", "could not be started"), ERREUR);
    return false;
  }
  message_journal(("SendMail " + nom).c_str(), "", AVIS);
  return true;
}
