#pragma once
// The message file "DOR32_Email_<n>.txt" of the project handed to the external
// mail sender "SendMail.exe" of the program folder, as an argument vector.
#include <cstdint>
#include <string>
#include <vector>

struct message_mail {
  std::string expediteur, destinataire, sujet, corps;
};

// The body is bounded so that the sender's command line stays within what a
// system accepts.
constexpr size_t taille_corps_max = 16000;

// A header line: true when the keyword stands anywhere in it (any case); the
// value is the rest of the line from a fixed position.
bool entete_mail(const std::string& ligne, const char* mot, size_t position, std::string& valeur);
// The text of mail profile k (0 or 1) of the preferences; empty for another k.
std::string profil_mail(int k);

// The header lines and the body (placeholders replaced) of an open message
// file; false (journalled) with fewer than three header lines.
class lignes_bornees;
bool lit_message_mail(lignes_bornees& fichier, const std::string& nom, message_mail& m);

// The sender's arguments: profile, sender, recipient, subject, body.
std::vector<std::string> arguments_envoi(const std::string& profil, const message_mail& m);

// Message n sent with the profile chosen by selecteur / 2 (0: profile 1, 1:
// profile 2). True when the sender was started. The profile never reaches the journal.
bool envoie_mail(int32_t numero, int32_t selecteur);
