#pragma once
// The message file "DOR32_Email_<n>.txt" of the project sent straight to a mail
// server over SMTP: profile 1 of the preferences names the server, profile 2 its
// port. Nothing calls it in the program yet; the external sender is the way
// the programs send mail.
#include <cstddef>
#include <cstdint>

// Time-out of each connection, send and reply of the dialogue.
constexpr int delai_smtp_ms = 30000;
// A command line is cut to this length before its CR LF.
constexpr size_t longueur_commande_smtp = 4092;
// What is kept of one reply of the server.
constexpr size_t longueur_reponse_smtp = 1023;
// Recipients of line 2, separated by ";".
constexpr int destinataires_smtp_max = 5;

// Sends message n, greeting with "HELO" (selector 0) or "EHLO" (selector 1).
// True when the server accepted the message; every failure is journalled.
bool envoie_mail_smtp(int32_t numero, int32_t selecteur, int delai_ms = delai_smtp_ms);
